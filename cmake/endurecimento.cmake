# racional_endurece(alvo): builds a target as Debian hardens its packages:
# position-independent, with the strong stack protector, stack clash
# protection and control-flow protection, fortified libc calls in optimized
# builds, and linked with full RELRO (relocations read-only and every symbol
# bound at start-up). Each flag is given only where the toolchain takes it, so
# the build stays portable; and the fortify level that the compiler or the
# packager's flags already set is left alone.

include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

check_pie_supported()
set(racional_endurecimento)
foreach(opcao -fstack-protector-strong -fstack-clash-protection
              -fcf-protection)
  string(MAKE_C_IDENTIFIER "RACIONAL_TEM${opcao}" tem)
  check_cxx_compiler_flag(${opcao} ${tem})
  if(${tem})
    list(APPEND racional_endurecimento ${opcao})
  endif()
endforeach()

# Ubuntu's compilers define _FORTIFY_SOURCE themselves when they optimize, and
# packagers pass their own level: a second definition would be a warning.
set(CMAKE_REQUIRED_FLAGS -O2)
check_cxx_source_compiles(
  "#ifndef _FORTIFY_SOURCE
   #error
   #endif
   int main() {}"
  RACIONAL_FORTIFY_DADO)
unset(CMAKE_REQUIRED_FLAGS)

check_linker_flag(CXX "LINKER:-z,relro,-z,now" RACIONAL_TEM_RELRO)

function(racional_endurece alvo)
  set_target_properties(${alvo} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_compile_options(${alvo} PRIVATE ${racional_endurecimento})
  if(NOT RACIONAL_FORTIFY_DADO)
    # glibc fortifies only optimized code, and warns without optimization.
    target_compile_definitions(
      ${alvo}
      PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  endif()
  if(RACIONAL_TEM_RELRO)
    target_link_options(${alvo} PRIVATE LINKER:-z,relro,-z,now)
  endif()
endfunction()
