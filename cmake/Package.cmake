# What `cpack` makes in a build folder, from what `cmake --install` puts in place; the version is
# the project's.
# - Linux: the program as a Debian package (`cpack -G DEB`), installed under /usr by the rules of
#   ui/wx/CMakeLists.txt, with the shared libraries it needs found by dpkg-shlibdeps.
# - Windows (the windows and windows-release presets): a portable zip and a per-user installer
#   made by NSIS (Debian's nsis, `makensis`) from a template of our own
#   (cmake/nsis/NSIS.template.in): CPack's own installs for all users and asks for administrator
#   rights.
set(CPACK_PACKAGE_VENDOR "The Tessaly developers")
set(CPACK_PACKAGE_CONTACT "The Tessaly developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "assistant for a jigsaw game played in the browser")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tessaly finds the browser window that shows the jigsaw game, reads the game from the screen, "
    "shows the next step as a hint or plays it with the mouse, game after game. A practice game "
    "comes with it.")
set(CPACK_STRIP_FILES ON)

if(WIN32)
    # Everything in one folder: the program, the help page its Help menu opens beside it, and the
    # practice browser.
    install(TARGETS tessaly-win RUNTIME DESTINATION .)
    if(TARGET tessaly-practice-browser)
        install(TARGETS tessaly-practice-browser RUNTIME DESTINATION .)
    endif()
    install(FILES ${PROJECT_BINARY_DIR}/ui/win32/instructions.html DESTINATION .)

    set(CPACK_PACKAGE_NAME Tessaly)
    set(CPACK_GENERATOR ZIP NSIS)
    set(CPACK_PACKAGE_FILE_NAME Tessaly-${PROJECT_VERSION}-windows-x64)
    # The installer's name says that it installs (cmake/nsis/CPackOptions.cmake).
    set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/nsis/CPackOptions.cmake)
    list(APPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/nsis)
    set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/ui/win32/resources/tessaly.ico)
    set(CPACK_NSIS_MUI_UNIICON ${CPACK_NSIS_MUI_ICON})
else()
    set(CPACK_PACKAGE_NAME tessaly)
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_SECTION games)
    # The practice game opens in Chromium; the real game in whichever Chromium-family browser.
    # The StatusNotifierItem tray's library is loaded when there, so it is no dependency.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "chromium, libayatana-appindicator3-1")
endif()
include(CPack)
