# The Windows resource script: the icon, the application manifest and the version information,
# at the project's version. Sets TOBRELIN_WINDOWS_RC to the script written into the current build
# folder.
string(REPLACE . , TOBRELIN_FILE_VERSION_COMMAS ${TOBRELIN_FILE_VERSION})
set(TOBRELIN_WINDOWS_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/tobrelin.manifest)
configure_file(${TOBRELIN_RESOURCES}/tobrelin.manifest.in ${TOBRELIN_WINDOWS_MANIFEST} @ONLY)
set(TOBRELIN_WINDOWS_RC ${CMAKE_CURRENT_BINARY_DIR}/tobrelin.rc)
configure_file(${TOBRELIN_RESOURCES}/tobrelin.rc.in ${TOBRELIN_WINDOWS_RC} @ONLY)
