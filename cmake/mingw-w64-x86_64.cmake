# Cross-compiles for 64-bit Windows with MinGW-w64 (Debian package
# g++-mingw-w64-x86-64-posix), and runs what it builds under wine (Debian
# package wine64) when the tests ask for it.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The runtime goes into the executable, so racionais.exe runs on its own.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# The tests run the program under wine, in a quiet prefix of the build's own,
# and with a folder of the build's own for the files by which the wine server
# is reached, which wine would otherwise leave in /tmp.
find_program(RACIONAL_WINE NAMES wine64 wine HINTS /usr/lib/wine
             NO_CMAKE_FIND_ROOT_PATH)
find_program(RACIONAL_WINESERVER NAMES wineserver HINTS /usr/lib/wine
             NO_CMAKE_FIND_ROOT_PATH)
if(RACIONAL_WINE AND RACIONAL_WINESERVER)
  set(RACIONAL_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
  set(RACIONAL_WINETMP ${CMAKE_BINARY_DIR}/wine-tmp)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${CMAKE_COMMAND} -E env WINEPREFIX=${RACIONAL_WINEPREFIX}
      TMPDIR=${RACIONAL_WINETMP} WINEDEBUG=-all ${RACIONAL_WINE})
endif()
