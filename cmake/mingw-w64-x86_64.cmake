# Cross-compiles for 64-bit Windows with MinGW-w64 (Debian package
# g++-mingw-w64-x86-64-posix), and runs what it builds under wine (Debian
# package wine64) when the tests ask for it.

set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw x86_64-w64-mingw32)
set(wine wine64 wine)
set(RACIONAL_CRT_PEDIDA msvcrt)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
