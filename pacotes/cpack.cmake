# Read by cpack before it makes the packages. CPack puts the project's summary
# in front of every Debian package's description unless there is none; each
# package's description begins with a synopsis of its own.
unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
