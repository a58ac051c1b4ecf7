# racional_endurece(alvo): builds a target as Debian hardens its packages
# (dpkg-buildflags' hardening=+all): position-independent, with the strong
# stack protector, stack clash protection and control-flow protection
# (branch protection, as dpkg calls it: -fcf-protection on x86,
# -mbranch-protection=standard on AArch64), fortified libc calls in optimized
# builds, and linked with full RELRO (relocations read-only and every symbol
# bound at start-up). Each flag is given only where the toolchain takes it, so
# the build stays portable; and the fortify level that the compiler or the
# packager's flags already set is left alone. The checks run quietly, since a
# flag that this machine lacks is no fault, and one line says what is used.

include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

check_pie_supported()
set(CMAKE_REQUIRED_QUIET ON)
set(racional_endurecimento)
# Branch protection is each machine's own, as dpkg-buildflags chooses it.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
  set(protecao_de_desvios -mbranch-protection=standard)
else()
  set(protecao_de_desvios -fcf-protection)
endif()
foreach(opcao -fstack-protector-strong -fstack-clash-protection
              ${protecao_de_desvios})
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
unset(CMAKE_REQUIRED_QUIET)

set(resumo ${racional_endurecimento})
if(RACIONAL_FORTIFY_DADO)
  list(APPEND resumo "_FORTIFY_SOURCE as the compiler sets it")
else()
  list(APPEND resumo "_FORTIFY_SOURCE=2 when optimized")
endif()
if(RACIONAL_TEM_RELRO)
  list(APPEND resumo "full RELRO")
endif()
list(JOIN resumo ", " resumo)
message(STATUS "Hardening: PIE, ${resumo}")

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
