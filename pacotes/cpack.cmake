# Read by cpack before it makes the Debian packages (debian.cmake).

# CPack puts the project's summary in front of every package's description
# unless there is none; each package's description begins with a synopsis of
# its own.
unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)

# libracional1 depends on what its library needs, as dpkg-shlibdeps reads it
# from the library as built, in its package tree (debian.cmake).
execute_process(
  COMMAND dpkg-shlibdeps -O ${CPACK_RACIONAL_BIBLIOTECA}
  WORKING_DIRECTORY ${CPACK_RACIONAL_ARVORE}
  OUTPUT_VARIABLE dependencias
  ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "^shlibs:Depends=" "" CPACK_DEBIAN_BIBLIOTECA_PACKAGE_DEPENDS
                     "${dependencias}")
