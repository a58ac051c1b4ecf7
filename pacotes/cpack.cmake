# Read by cpack before it makes the packages of each kind, CPACK_GENERATOR:
# the Debian packages (debian.cmake) or the Windows .zip files
# (windows.cmake).

# cpack -B <folder> asks for CPack's work to be done in that folder: the
# packages go there too, rather than into the build's pacotes/, unless their
# folder is asked for as well (-D CPACK_OUTPUT_FILE_PREFIX).
if(NOT CPACK_PACKAGE_DIRECTORY STREQUAL CPACK_RACIONAL_TRABALHO
   AND CPACK_OUTPUT_FILE_PREFIX STREQUAL CPACK_RACIONAL_SAIDA)
  set(CPACK_OUTPUT_FILE_PREFIX ${CPACK_PACKAGE_DIRECTORY})
endif()

if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

# CPack puts the project's summary in front of every package's description
# unless there is none; each package's description begins with a synopsis of
# its own.
unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)

# CPack reads each package's dependencies with dpkg-shlibdeps (dpkg-dev) and
# file; a package made without them would lack its dependencies, so cpack
# stops instead, with the one command that brings both. The build itself
# needs neither.
find_program(RACIONAL_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(RACIONAL_FILE file)
if(NOT RACIONAL_DPKG_SHLIBDEPS OR NOT RACIONAL_FILE)
  message(FATAL_ERROR "The Debian packages are made with dpkg-shlibdeps and "
                      "file, and this machine lacks at least one. Install both with:\n"
                      "  sudo apt-get install dpkg-dev file")
endif()

# libracional1 depends on what its library needs, as dpkg-shlibdeps reads it
# from the library as built, in its package tree (debian.cmake).
execute_process(
  COMMAND ${RACIONAL_DPKG_SHLIBDEPS} -O ${CPACK_RACIONAL_BIBLIOTECA}
  WORKING_DIRECTORY ${CPACK_RACIONAL_ARVORE}
  OUTPUT_VARIABLE dependencias
  ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "^shlibs:Depends=" "" CPACK_DEBIAN_BIBLIOTECA_PACKAGE_DEPENDS
                     "${dependencias}")
