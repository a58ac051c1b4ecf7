# Cross-compiles for 32-bit Windows with MinGW-w64 (Debian packages
# gcc-mingw-w64-i686-posix and g++-mingw-w64-i686-posix), and runs what it
# builds under wine's 32-bit loader (Debian package wine32:i386, after
# dpkg --add-architecture i386) when the tests ask for it.

set(CMAKE_SYSTEM_PROCESSOR i686)
set(mingw i686-w64-mingw32)
set(wine wine)
set(RACIONAL_CRT_PEDIDA msvcrt)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
