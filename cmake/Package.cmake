# The Linux program as a Debian package: `cpack -G DEB` in a build folder packs what
# `cmake --install` puts in place (ui/wx/CMakeLists.txt) under /usr, with the shared libraries it
# needs found by dpkg-shlibdeps. The version is the project's.
set(CPACK_PACKAGE_NAME tessaly)
set(CPACK_PACKAGE_VENDOR "The Tessaly developers")
set(CPACK_PACKAGE_CONTACT "The Tessaly developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "assistant for a jigsaw game played in the browser")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tessaly finds the browser window that shows the jigsaw game, reads the game from the screen, "
    "shows the next step as a hint or plays it with the mouse, game after game. A practice game "
    "comes with it.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The practice game opens in Chromium; the real game in whichever Chromium-family browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS chromium)
include(CPack)
