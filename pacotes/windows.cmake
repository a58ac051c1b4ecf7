# The Windows packages, two .zip files, each unpacked into a folder of its
# own, so that both can be unpacked side by side:
#   * racionais-<version>-<system>.zip, the program to run, with its licence
#     and its readme (component programa);
#   * libracional-dev-<version>-<system>.zip, the developer's kit for
#     MinGW-w64 (Dev-C++, Code::Blocks, MSYS2): the headers, the static library, the
#     DLL and its import library, the CMake package and the pkg-config file,
#     with its licence and a readme that says how to build with it
#     (components biblioteca and desenvolvimento).
# where <system> is win64 or win32, after the build's bitness, and then
# -ucrt for a build for the UCRT (RACIONAL_WINDOWS in CMakeLists.txt), for
# CPack's own folders as for the files' names.
# Included by pacotes/CMakeLists.txt before CPack.

set(CPACK_GENERATOR ZIP)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENT_BIBLIOTECA_GROUP kit)
set(CPACK_COMPONENT_DESENVOLVIMENTO_GROUP kit)
set(CPACK_SYSTEM_NAME ${RACIONAL_WINDOWS})
set(programa racionais-${PROJECT_VERSION}-${RACIONAL_WINDOWS})
set(kit ${RACIONAL_KIT})
set(CPACK_ARCHIVE_PROGRAMA_FILE_NAME ${programa})
set(CPACK_ARCHIVE_KIT_FILE_NAME ${kit})
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/pasta_do_kit.cmake)
