# What the MinGW-w64 toolchains share, for the target `mingw`, run under the
# wine loader `wine`: included by mingw-w64-x86_64.cmake (64 bits) and
# mingw-w64-i686.cmake (32 bits).

set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The runtime goes into the executable, so racionais.exe runs on its own;
# and libgcc into the DLL, which on 32 bits would otherwise need
# libgcc_s_dw2-1.dll, which no student has.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static-libgcc)

# The tests run the program under wine, in a quiet prefix of the build's own,
# without TMPDIR, which wine 10 cannot always run with
# (tests/programa/wine.cmake says when, and removes the server's files).
find_program(RACIONAL_WINE NAMES ${wine} HINTS /usr/lib/wine
             NO_CMAKE_FIND_ROOT_PATH)
find_program(RACIONAL_WINESERVER NAMES wineserver HINTS /usr/lib/wine
             NO_CMAKE_FIND_ROOT_PATH)
if(RACIONAL_WINE AND RACIONAL_WINESERVER)
  set(RACIONAL_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${CMAKE_COMMAND} -E env --unset=TMPDIR WINEPREFIX=${RACIONAL_WINEPREFIX}
      WINEDEBUG=-all ${RACIONAL_WINE})
endif()
