zentara_sources(test_sources tests)
zentara_program(zentara-tests ${test_sources})
target_include_directories(zentara-tests PRIVATE tests)
target_link_libraries(zentara-tests PRIVATE zentara_player GTest::gmock GTest::gtest_main)

include(GoogleTest)
gtest_discover_tests(zentara-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)

# Every script is a test of its own, and zentara-play gives each a fresh data folder.
file(GLOB_RECURSE play_scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/play/*.play)
foreach(script ${play_scripts})
    string(REGEX REPLACE "\\.play$" "" name ${script})
    add_test(NAME ${name} COMMAND zentara-play ${PROJECT_SOURCE_DIR}/tests/${script})
endforeach()

add_test(NAME window COMMAND xvfb-run -a -s "-screen 0 1280x1100x24" ${PROJECT_SOURCE_DIR}/tests/window.sh
                             $<TARGET_FILE:zentara> $<TARGET_FILE:zentara-play>)

add_test(NAME start-failure COMMAND xvfb-run -a ${PROJECT_SOURCE_DIR}/tests/start-failure.sh $<TARGET_FILE:zentara>)

add_test(NAME same-screenshot COMMAND ${PROJECT_SOURCE_DIR}/tests/same-screenshot.sh $<TARGET_FILE:zentara-play>)
