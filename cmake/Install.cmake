# `cmake --install build` puts the game where desktops look: the program in bin/, its assets in share/zentara/, and
# its menu entry and icons in share/applications/ and share/icons/.
set(ZENTARA_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(icon_folder ${CMAKE_BINARY_DIR}/icons)
set(icon_svg ${PROJECT_SOURCE_DIR}/assets/art/ui/app_icon.svg)
add_custom_command(
    OUTPUT ${icon_folder}/256x256/apps/zentara.png
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:zentara-icon> ${icon_svg} ${icon_folder}
            ${ZENTARA_ICON_SIZES}
    DEPENDS zentara-icon ${icon_svg}
    COMMENT "Drawing the desktop icons")
add_custom_target(icons ALL DEPENDS ${icon_folder}/256x256/apps/zentara.png)

install(TARGETS zentara RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets DESTINATION ${CMAKE_INSTALL_DATADIR}/zentara)
install(FILES cmake/zentara.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${icon_folder}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME zentara.svg)
