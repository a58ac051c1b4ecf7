# Holds the shared library to its ABI as the tree records it, in
# racional/libracional.so.<major>.abi, a description that libabigail's abidw
# wrote: the functions that it exports, the types of their parameters and
# results, and the layout of Racional. The library is built from the sources,
# with the compiler and flags of the build under test and with debug
# information, which libabigail reads the types from; then:
#   * MODO=confere: abidiff compares it with the description, and any change
#     fails, named by function and by what changed: a type, the layout, a
#     function removed, or one added that the description does not have yet;
#   * MODO=grava: abidw writes the description anew, for a change made on
#     purpose (doc/versoes.md says when the version and the SONAME must move).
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
# Run as: cmake -DMODO=confere|grava -DFONTES=<source dir> -DWORK=<scratch dir>
#         -DABIDW=<abidw> -DABIDIFF=<abidiff> -DGENERATOR=<generator>
#         -DCXX=<C++ compiler> -DCXX_ID=<its CMAKE_CXX_COMPILER_ID>
#         [-DCXXFLAGS=<flags>] [-DLDFLAGS=<flags>] -P abi.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../comum/confere.cmake)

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

# The library under its SONAME, libracional.so.<major>, which names the
# description.
file(GLOB soname RELATIVE ${biblioteca} ${biblioteca}/libracional.so.[0-9])
if(NOT soname MATCHES "^libracional\\.so\\.[0-9]$")
  message(FATAL_ERROR "the build made no single libracional.so.<major>: [${soname}]")
endif()
set(descricao ${FONTES}/racional/${soname}.abi)
set(lida ${WORK}/${soname}.abi)
execute_process(
  COMMAND ${ABIDW} --exported-interfaces-only --headers-dir ${FONTES}/racional
          --drop-private-types
          --no-corpus-path --no-comp-dir-path --no-show-locs --out-file ${lida}
          ${biblioteca}/${soname}
  COMMAND_ERROR_IS_FATAL ANY)

if(MODO STREQUAL "grava")
  file(COPY_FILE ${lida} ${descricao})
  message(STATUS "The ABI of ${soname} is recorded in ${descricao}")
elseif(MODO STREQUAL "confere")
  if(NOT EXISTS ${descricao})
    message(FATAL_ERROR "${soname} has no ABI recorded in ${descricao}")
  endif()
  execute_process(
    COMMAND ${ABIDIFF} ${descricao} ${lida}
    OUTPUT_VARIABLE relato
    ERROR_VARIABLE relato
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR
            "The ABI of ${soname} is not the one recorded in ${descricao} "
            "(abidiff: ${status}):\n${relato}\nA change made on purpose is "
            "recorded with the target racional_grava_abi; doc/versoes.md says when "
            "the version and the SONAME must move.")
  endif()
else()
  message(FATAL_ERROR "unknown MODO: ${MODO}")
endif()
