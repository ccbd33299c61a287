if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Zentara needs clang 19 or later: g++ 12 frees temporaries inside co_await twice. "
                        "Use ./run.sh, or cmake --preset release.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# NaN and infinity are game values and single precision is deliberate, so no fast-math and no contraction.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-mismatched-tags)
add_compile_options("SHELL:-Xclang -fno-pch-timestamp") # lets ccache reuse precompiled headers
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold)

if(ZENTARA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

function(zentara_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library made of every source file under a folder.
function(zentara_layer name folder flags precompiled_header)
    zentara_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_compile_options(${name} PRIVATE ${flags})
    target_precompile_headers(${name} PRIVATE ${precompiled_header})
endfunction()

function(zentara_program name)
    add_executable(${name} ${ARGN})
    target_compile_options(${name} PRIVATE ${ZENTARA_GAME_FLAGS})
    target_precompile_headers(${name} REUSE_FROM zentara_game)
    target_link_libraries(${name} PRIVATE zentara_game)
endfunction()
