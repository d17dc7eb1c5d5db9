# Read by cpack once for each generator of the Windows package: the installer is named as one,
# beside the zip of the same version.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()
