# Builds and runs a small project of someone else's that uses the library
# (tests/consumidor), in one of three ways:
#   * MODO=instalado: installs the build into a fresh prefix and checks that
#     it holds exactly what a plain prefix should; then builds the project
#     with CMake at C++11, 14 and 17, with nothing but the compiler and
#     pkg-config, and with Meson;
#   * MODO=compartilhado: builds the library's sources as a shared library,
#     checks its name, its SONAME, its links and that it exports the five
#     operations alone, installs it, and builds the project against it with
#     CMake and with pkg-config; the program of that build is left in
#     ${WORK}/biblioteca for the dialogue tests;
#   * MODO=subprojeto: has the project add the library's sources as a
#     subdirectory, and checks that its build makes the library and nothing
#     else of ours.
#
# Run as: cmake -DMODO=instalado -DBUILD=<build dir> -DLIBDIR=<library folder>
#               -DCONFIG=<build type, in lower case> -DPKG_CONFIG=<pkg-config>
#               -DMESON=<meson> ... -P consumidor.cmake
#         cmake -DMODO=compartilhado -DFONTES=<source dir> -DLIBDIR=<...>
#               -DPKG_CONFIG=<pkg-config> -DNM=<nm> -DOBJDUMP=<objdump> ...
#               -P consumidor.cmake
#         cmake -DMODO=subprojeto -DFONTES=<source dir> ... -P consumidor.cmake
#   with, in all: -DSOURCE=<consumer source> -DWORK=<scratch dir>
#   [-DGENERATOR=...] [-DCXX=<compiler>] [-DCXXFLAGS=<flags>]
#   [-DLDFLAGS=<flags>]
#
# The project is built with the compiler and flags of the build under test
# (a sanitized library needs a sanitized link).

include(${CMAKE_CURRENT_LIST_DIR}/confere.cmake)

file(REMOVE_RECURSE ${WORK})
set(prefixo ${WORK}/prefixo)
set(pkgconfig ${prefixo}/${LIBDIR}/pkgconfig)
set(pkg_config ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pkgconfig}
               ${PKG_CONFIG})  # pkg-config, looking in the prefix
separate_arguments(cxxflags UNIX_COMMAND "${CXXFLAGS}")
separate_arguments(ldflags UNIX_COMMAND "${LDFLAGS}")

# Runs a command, and fails with all that it said unless it succeeds.
function(corre)
  execute_process(
    COMMAND ${ARGN}
    OUTPUT_VARIABLE relato
    ERROR_VARIABLE relato
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " comando)
    message(FATAL_ERROR "${comando}\nfailed (${status}):\n${relato}")
  endif()
endfunction()

# Runs the project's program, built in `pasta`, which must print the sum
# 1/2 + 3/4 and succeed; any arguments after it go in front, as an
# environment.
function(confere_consumidor pasta)
  execute_process(
    COMMAND ${ARGN} ${pasta}/consumidor
    OUTPUT_VARIABLE saida
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT saida STREQUAL "\nRacional: 10/8 \n")
    message(FATAL_ERROR "${pasta}/consumidor: status ${status}, output [${saida}]")
  endif()
endfunction()

# Builds the project with CMake in ${WORK}/`nome`, at the C++ standard
# `padrao`, with the options that follow, and runs it.
function(com_cmake nome padrao)
  set(build ${WORK}/${nome})
  corre(${CMAKE_COMMAND} -S ${SOURCE} -B ${build} -G ${GENERATOR}
        -DPADRAO=${padrao} -DCMAKE_CXX_COMPILER=${CXX}
        -DCMAKE_CXX_FLAGS=${CXXFLAGS} -DCMAKE_EXE_LINKER_FLAGS=${LDFLAGS}
        ${ARGN})
  corre(${CMAKE_COMMAND} --build ${build})
  confere_consumidor(${build})
endfunction()

# Builds the project in ${WORK}/pkg-config with the compiler alone, given the
# flags that pkg-config has for racional, and runs it with the environment
# that follows.
function(com_pkg_config)
  set(build ${WORK}/pkg-config)
  file(MAKE_DIRECTORY ${build})
  execute_process(
    COMMAND ${pkg_config} --cflags --libs racional
    OUTPUT_VARIABLE opcoes
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(opcoes UNIX_COMMAND "${opcoes}")
  corre(${CXX} ${cxxflags} -std=c++11 -pedantic-errors -DPADRAO=11
        ${SOURCE}/main.cpp ${opcoes} ${ldflags} -o ${build}/consumidor)
  confere_consumidor(${build} ${ARGN})
endfunction()

if(MODO STREQUAL "instalado")
  corre(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefixo})
  # A plain prefix gets the program, the library and their documents, and
  # none of what only a Debian package needs.
  file(GLOB_RECURSE instalados RELATIVE ${prefixo} ${prefixo}/*)
  set(cmake ${LIBDIR}/cmake/racional)
  confere(
    ${prefixo} instalados
    bin/racionais
    include/racional/racional.hpp
    ${LIBDIR}/libracional.a
    ${cmake}/racionalConfig.cmake
    ${cmake}/racionalConfigVersion.cmake
    ${cmake}/racionalTargets.cmake
    ${cmake}/racionalTargets-${CONFIG}.cmake
    ${LIBDIR}/pkgconfig/racional.pc
    share/man/man1/racionais.1.gz
    share/doc/racionais/copyright
    share/doc/racionais/changelog.gz
    share/doc/libracional-dev/copyright
    share/doc/libracional-dev/changelog.gz)

  # The pkg-config file names this prefix, and pkg-config finds no fault in
  # it.
  execute_process(
    COMMAND ${pkg_config} --validate racional
    OUTPUT_VARIABLE relato
    ERROR_VARIABLE relato
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT relato STREQUAL "")
    message(FATAL_ERROR "pkg-config --validate racional: ${status}\n${relato}")
  endif()
  execute_process(
    COMMAND ${pkg_config} --variable=prefix racional
    OUTPUT_VARIABLE prefixo_pc
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT prefixo_pc STREQUAL prefixo)
    message(FATAL_ERROR "racional.pc names the prefix ${prefixo_pc}")
  endif()

  foreach(padrao 11 14 17)
    com_cmake(cmake-${padrao} ${padrao} -DCMAKE_PREFIX_PATH=${prefixo})
  endforeach()
  com_pkg_config()

  set(build ${WORK}/meson)
  set(ambiente
      ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pkgconfig} CXX=${CXX}
      CXXFLAGS=${CXXFLAGS} LDFLAGS=${LDFLAGS})
  corre(${ambiente} ${MESON} setup ${build} ${SOURCE})
  corre(${ambiente} ${MESON} compile -C ${build})
  confere_consumidor(${build})
elseif(MODO STREQUAL "compartilhado")
  set(biblioteca ${WORK}/biblioteca)
  corre(${CMAKE_COMMAND} -S ${FONTES} -B ${biblioteca} -G ${GENERATOR}
        -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release
        -DCMAKE_INSTALL_LIBDIR=${LIBDIR} -DCMAKE_CXX_COMPILER=${CXX}
        -DCMAKE_CXX_FLAGS=${CXXFLAGS} -DCMAKE_EXE_LINKER_FLAGS=${LDFLAGS}
        -DCMAKE_SHARED_LINKER_FLAGS=${LDFLAGS})
  corre(${CMAKE_COMMAND} --build ${biblioteca})
  corre(${CMAKE_COMMAND} --install ${biblioteca} --prefix ${prefixo})

  # The library, named after its version, and its two links.
  set(pasta ${prefixo}/${LIBDIR})
  file(GLOB bibliotecas RELATIVE ${pasta} ${pasta}/libracional*)
  confere(${pasta} bibliotecas libracional.so libracional.so.1
          libracional.so.1.0.0)
  foreach(ligacao alvo IN ZIP_LISTS "libracional.so;libracional.so.1"
                                    "libracional.so.1;libracional.so.1.0.0")
    file(READ_SYMLINK ${pasta}/${ligacao} destino)
    if(NOT destino STREQUAL alvo)
      message(FATAL_ERROR "${ligacao} links to [${destino}], not ${alvo}")
    endif()
  endforeach()
  execute_process(COMMAND ${OBJDUMP} -p ${pasta}/libracional.so.1.0.0
                  OUTPUT_VARIABLE cabecalhos COMMAND_ERROR_IS_FATAL ANY)
  if(NOT cabecalhos MATCHES "\n +SONAME +libracional\\.so\\.1\n")
    message(FATAL_ERROR "libracional.so.1.0.0 has not the SONAME libracional.so.1")
  endif()

  # What it exports: the five operations, and nothing else.
  execute_process(
    COMMAND ${NM} --dynamic --defined-only --demangle
            ${pasta}/libracional.so.1.0.0
    OUTPUT_VARIABLE simbolos COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" simbolos "${simbolos}")
  list(TRANSFORM simbolos REPLACE "^[0-9a-f]* *[A-Za-z] ([^(]*).*$" "\\1")
  confere(libracional.so.1.0.0 simbolos cria_racional soma_racionais
          multiplica_racionais racionais_iguais imprime_racional)

  # The program of this build runs on it.
  execute_process(COMMAND ${OBJDUMP} -p ${biblioteca}/racionais
                  OUTPUT_VARIABLE cabecalhos COMMAND_ERROR_IS_FATAL ANY)
  if(NOT cabecalhos MATCHES "NEEDED +libracional\\.so\\.1\n")
    message(FATAL_ERROR "the program is not linked with libracional.so.1")
  endif()

  com_cmake(cmake 11 -DCMAKE_PREFIX_PATH=${prefixo})
  com_pkg_config(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${pasta})
elseif(MODO STREQUAL "subprojeto")
  set(build ${WORK}/build)
  com_cmake(build 11 -DRACIONAL_FONTES=${FONTES})
  # What the build made: its libraries, and its files that are named as our
  # programs are.
  file(GLOB_RECURSE feitos RELATIVE ${build} ${build}/*.a ${build}/*.so
       ${build}/*.lib ${build}/*/racionais ${build}/*/unidades
       ${build}/*/operacoes ${build}/*/dialogo_c)
  if(NOT feitos STREQUAL "racional/libracional.a")
    message(FATAL_ERROR "a subproject's build made: ${feitos}")
  endif()
else()
  message(FATAL_ERROR "unknown MODO: ${MODO}")
endif()
