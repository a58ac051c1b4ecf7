# What the MinGW-w64 toolchains share, for the target `mingw`, run under the
# wine loader `wine`, whose C runtime is RACIONAL_CRT_PEDIDA (msvcrt or ucrt;
# the build stops if the compiler found uses the other): included by
# mingw-w64-x86_64.cmake (64 bits), mingw-w64-i686.cmake (32 bits) and
# mingw-w64-ucrt64.cmake (64 bits, the UCRT).
#
# The compilers are those of the prefix `mingw`, and then of the prefixes
# `prefixos`, if any: Debian names its msvcrt ones with -posix (the threads
# that the C++ library uses), its UCRT one without; MSYS2, natively, with
# neither.

set(CMAKE_SYSTEM_NAME Windows)

foreach(prefixo ${mingw} ${prefixos})
  list(APPEND gcc ${prefixo}-gcc-posix ${prefixo}-gcc)
  list(APPEND gxx ${prefixo}-g++-posix ${prefixo}-g++)
  list(APPEND windres ${prefixo}-windres)
endforeach()
find_program(CMAKE_C_COMPILER NAMES ${gcc} REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${gxx} REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${windres} windres REQUIRED)

if(NOT CMAKE_HOST_WIN32)
  set(CMAKE_FIND_ROOT_PATH /usr/${mingw})
endif()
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
