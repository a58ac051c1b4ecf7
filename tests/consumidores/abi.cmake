# Holds the shared library to the ABI of each release, as the tree records
# it: racional/abi/<version>.abi, one description per release, which
# libabigail's abidw wrote when the release was made and no one edits: the
# functions that the library exports, the types of their parameters and
# results, and the layout of Racional. The library is built from the sources,
# with the compiler and flags of the build under test and with debug
# information, which libabigail reads the types from, and abidiff compares
# it:
#   * with the last release before this version of the same major version:
#     the only change allowed is a function added, and only with the minor
#     version up; any other, whatever abidiff's exit code calls it, needs a
#     major release, with a new SONAME. A new major version starts a new line
#     of records, compared with none before it;
#   * MODO=compara: with this version's own record, which must exist and
#     be the same, to the last function and type;
#   * MODO=grava: it writes this version's record, which must not exist yet,
#     when the release is made (doc/versoes.md), after the comparison above.
#
# The description is the library's own ABI, and so the same on every version
# of the C library: the types of the C library that it reaches, FILE, which
# imprime_racional takes a pointer to, are in it by name alone, as a
# declaration, and a declaration compares equal to any layout of that type.
# GCC writes them so with -femit-struct-debug-baseonly, which gives a struct's
# layout only in the source whose base name is that of the header that
# defines it: Racional's in racional.cpp, FILE's nowhere. Other compilers
# write FILE's layout too, which the comparison passes over as said; the
# description is written with GCC alone. Only the functions that the library
# exports are described (--exported-interfaces-only), not those that the
# C library's headers declare.
#
# Run as: cmake -DDA_CONSTRUCAO=<the build's file> -DWORK=<scratch dir>
#         -DMODO=compara|grava -P abi.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../comum/roteiros.cmake)

if(CXX_ID STREQUAL "GNU")
  set(base_apenas -femit-struct-debug-baseonly)
elseif(MODO STREQUAL "grava")
  message(FATAL_ERROR "The ABI is recorded with GCC, which leaves the C "
                      "library's types out of the description; this build's "
                      "compiler is ${CXX_ID}")
endif()

# The sources' own paths stay out of the debug information, and so out of
# the description.
file(REMOVE_RECURSE ${WORK})
set(biblioteca ${WORK}/biblioteca)
corre(${CMAKE_COMMAND} -S ${FONTES} -B ${biblioteca} -G ${GENERATOR}
      -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
      -DRACIONAL_PROGRAM=OFF -DRACIONAL_INSTALL=OFF -DCMAKE_CXX_COMPILER=${CXX}
      "-DCMAKE_CXX_FLAGS=${CXXFLAGS} -ffile-prefix-map=${FONTES}/= ${base_apenas}"
      -DCMAKE_SHARED_LINKER_FLAGS=${LDFLAGS})
corre(${CMAKE_COMMAND} --build ${biblioteca} --target racional_compartilhada)

# The library under its SONAME, libracional.so.<major>.
file(GLOB soname RELATIVE ${biblioteca} ${biblioteca}/libracional.so.[0-9]*)
list(FILTER soname INCLUDE REGEX "^libracional\\.so\\.[0-9]+$")
if(NOT soname MATCHES "^libracional\\.so\\.[0-9]+$")
  message(FATAL_ERROR "the build made no single libracional.so.<major>: [${soname}]")
endif()
string(REGEX MATCH "^[0-9]+" maior ${VERSAO})
if(NOT soname STREQUAL "libracional.so.${maior}")
  message(FATAL_ERROR "the library of version ${VERSAO} is ${soname}")
endif()
set(lida ${WORK}/${VERSAO}.abi)
execute_process(
  COMMAND ${ABIDW} --exported-interfaces-only --headers-dir ${FONTES}/racional
          --drop-private-types
          --no-corpus-path --no-comp-dir-path --no-show-locs --out-file ${lida}
          ${biblioteca}/${soname}
  COMMAND_ERROR_IS_FATAL ANY)

# compara(registro status relato [opcoes]): abidiff's status and report of
# the build against the record `registro`; a status with bit 1 or 2 set is
# abidiff's own failure, which fails here. A record stays in the format of
# the libabigail that wrote it, and abidiff compares no two descriptions of
# two formats (libabigail 3.0 writes format 3, and the records of its
# elders are format 2): abilint reads the record and writes it again, in the
# format of this libabigail's abidw, into WORK, where it is compared.
function(compara registro status relato)
  get_filename_component(nome ${registro} NAME)
  set(relido ${WORK}/registros/${nome})
  file(MAKE_DIRECTORY ${WORK}/registros)
  execute_process(COMMAND ${ABILINT} ${registro} OUTPUT_FILE ${relido}
                  ERROR_VARIABLE saida RESULT_VARIABLE codigo)
  if(NOT codigo EQUAL 0)
    message(FATAL_ERROR "abilint could not read ${registro} (${codigo}):\n${saida}")
  endif()
  execute_process(
    COMMAND ${ABIDIFF} ${ARGN} ${relido} ${lida}
    OUTPUT_VARIABLE saida
    ERROR_VARIABLE saida
    RESULT_VARIABLE codigo)
  if(NOT codigo MATCHES "^[0-9]+$")
    message(FATAL_ERROR "abidiff did not run: ${codigo}")
  endif()
  math(EXPR erro "${codigo} & 3")
  if(NOT erro EQUAL 0)
    message(FATAL_ERROR "abidiff could not compare ${registro} (${codigo}):\n${saida}")
  endif()
  set(${status} ${codigo} PARENT_SCOPE)
  set(${relato} "${saida}" PARENT_SCOPE)
endfunction()

# The records of this major version, and the last release among them before
# this version.
set(pasta ${FONTES}/racional/abi)
file(GLOB registros RELATIVE ${pasta} ${pasta}/*.abi)
set(anterior)
foreach(registro ${registros})
  string(REGEX REPLACE "\\.abi$" "" versao ${registro})
  if(NOT versao MATCHES "^([0-9]+)\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "${pasta}/${registro} is named after no version")
  endif()
  if(versao VERSION_GREATER VERSAO)
    message(FATAL_ERROR "${pasta} records release ${versao}, after this "
                        "version, ${VERSAO}")
  endif()
  if(CMAKE_MATCH_1 EQUAL maior AND versao VERSION_LESS VERSAO
     AND (NOT anterior OR versao VERSION_GREATER anterior))
    set(anterior ${versao})
  endif()
endforeach()
set(propria ${pasta}/${VERSAO}.abi)
set(receita "doc/versoes.md says how each kind of release is made")

if(anterior)
  compara(${pasta}/${anterior}.abi status relato)
  if(NOT status EQUAL 0)
    compara(${pasta}/${anterior}.abi so_acrescimos relato_sem --no-added-syms)
    if(NOT so_acrescimos EQUAL 0)
      message(FATAL_ERROR
              "The ABI of ${soname} at ${VERSAO} is not compatible with "
              "release ${anterior}'s (racional/abi/${anterior}.abi; abidiff: "
              "${status}):\n${relato}\nOnly an added function keeps the "
              "library compatible: any other change needs a major release, "
              "with a new SONAME; ${receita}.")
    endif()
    string(REGEX MATCH "^[0-9]+\\.([0-9]+)" _ ${anterior})
    set(menor_anterior ${CMAKE_MATCH_1})
    string(REGEX MATCH "^[0-9]+\\.([0-9]+)" _ ${VERSAO})
    if(NOT CMAKE_MATCH_1 GREATER menor_anterior)
      message(FATAL_ERROR
              "${VERSAO} adds to the ABI of release ${anterior}:\n${relato}\n"
              "A function added needs a minor release; ${receita}.")
    endif()
  endif()
endif()

if(MODO STREQUAL "grava")
  if(EXISTS ${propria})
    message(FATAL_ERROR "The ABI of release ${VERSAO} is recorded already, "
                        "in ${propria}, and a record is never edited: a "
                        "change to the ABI is a new release; ${receita}.")
  endif()
  file(COPY_FILE ${lida} ${propria})
  message(STATUS "The ABI of ${soname} at ${VERSAO} is recorded in ${propria}")
elseif(MODO STREQUAL "compara")
  if(NOT EXISTS ${propria})
    message(FATAL_ERROR "Release ${VERSAO} has no ABI recorded in ${propria}: "
                        "the release records it with the target "
                        "racional_grava_abi; ${receita}.")
  endif()
  compara(${propria} status relato)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR
            "The ABI of ${soname} is not the one recorded for release "
            "${VERSAO} in racional/abi/${VERSAO}.abi (abidiff: ${status}):\n"
            "${relato}\nA release's ABI is recorded once, when it is made: a "
            "change to it is a new release; ${receita}.")
  endif()
else()
  message(FATAL_ERROR "unknown MODO: ${MODO}")
endif()
