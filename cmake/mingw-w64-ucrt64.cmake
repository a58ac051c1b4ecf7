# Cross-compiles for 64-bit Windows with a MinGW-w64 whose C runtime is the
# UCRT (ucrtbase.dll), not msvcrt.dll: Debian 13's g++-mingw-w64-ucrt64, the
# same runtime as MSYS2's UCRT64 environment, which Microsoft's VS Code
# tutorial installs; and runs what it builds under wine (Debian package
# wine64) when the tests ask for it. Debian 12 has no such compiler. In
# MSYS2's UCRT64 shell, on Windows, its own x86_64-w64-mingw32-gcc is taken.

set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw x86_64-w64-mingw32ucrt)
set(wine wine64 wine)
set(RACIONAL_CRT_PEDIDA ucrt)
if(CMAKE_HOST_WIN32)
  set(prefixos x86_64-w64-mingw32)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
