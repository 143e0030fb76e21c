# The Windows release as one ZIP of what `cmake --install` lays out, licence texts included:
#   cmake --build build/windows-i686 --target package    (or cpack in that folder)
# gives build/windows-i686/kvrplugins-<version>-win32.zip.
if(NOT WIN32 OR NOT TARGET kvrhost)
  return()
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "the project's maintainers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Kept apart: including CPack leaves its source package's name in CPACK_PACKAGE_FILE_NAME.
set(KVR_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win32)
set(CPACK_PACKAGE_FILE_NAME ${KVR_PACKAGE_FILE_NAME})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The DLLs and programs without their debugging information.
set(CPACK_STRIP_FILES ON)
include(CPack)
