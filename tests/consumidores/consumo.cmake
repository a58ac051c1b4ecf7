# What the scripts of this folder share: each builds and runs a small project
# of someone else's that uses the library (consumidor, and consumidor_c in C),
# as one kind of user takes it, with the compilers and flags of the build
# under test (a sanitized library needs a sanitized link). Each includes
# this, which clears its scratch folder WORK and sets up what follows.
#
# Every script is run as: cmake -DDA_CONSTRUCAO=<the build's file>
# -DWORK=<scratch dir> -DSOURCE=<consumer source> ... -P <script>, with what
# the script itself names; the build's compilers, flags and tools come from
# DA_CONSTRUCAO (see roteiros.cmake).

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../comum/roteiros.cmake)

file(REMOVE_RECURSE ${WORK})
set(prefixo ${WORK}/prefixo)
set(pkgconfig ${prefixo}/${LIBDIR}/pkgconfig)
set(pkg_config ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pkgconfig}
               ${PKG_CONFIG})  # pkg-config, looking in the prefix
set(fonte_c ${SOURCE}_c)  # the project in C, beside the one in C++
separate_arguments(cxxflags UNIX_COMMAND "${CXXFLAGS}")
separate_arguments(cflags UNIX_COMMAND "${CFLAGS}")
separate_arguments(ldflags UNIX_COMMAND "${LDFLAGS}")
separate_arguments(clibs UNIX_COMMAND "${CLIBS}")
set(com_cxx -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_CXX_FLAGS=${CXXFLAGS}
            -DCMAKE_EXE_LINKER_FLAGS=${LDFLAGS})
set(com_c -DCMAKE_C_COMPILER=${CC} -DCMAKE_C_FLAGS=${CFLAGS}
          -DCMAKE_EXE_LINKER_FLAGS=${LDFLAGS}
          -DCMAKE_C_STANDARD_LIBRARIES=${CLIBS})
set(soma "\nRacional: 10/8 \n")  # what the project prints, 1/2 + 3/4
set(avisos -Wall -Wextra -Wpedantic -Werror)  # what C is compiled with
# What runs a program built for Windows, under wine.
set(wine ${CMAKE_COMMAND} -E env --unset=TMPDIR WINEPREFIX=${WINEPREFIX}
         WINEDEBUG=-all ${WINE})
file(WRITE ${WORK}/entrada "1 2 3 4\n")

# What runs a program built here: in a session of its own, with no controlling
# terminal. racionais waits for a key at its terminal, and the terminal that
# the tests were started from is a person's, where no key comes; killed there
# at the time limit, it would leave that terminal without echo.
set(sem_terminal ${SETSID} --wait)

# Runs `programa`, which must succeed and print `esperado`, on the input
# "1 2 3 4\n", within a minute; any arguments after it go in front, as an
# environment.
function(confere_saida programa esperado)
  execute_process(
    COMMAND ${sem_terminal} ${ARGN} ${programa}
    INPUT_FILE ${WORK}/entrada
    OUTPUT_VARIABLE saida
    RESULT_VARIABLE status
    TIMEOUT 60)
  if(NOT status EQUAL 0 OR NOT saida STREQUAL esperado)
    message(FATAL_ERROR "${programa}: status ${status} (expected 0),\n"
                        "output   [${saida}]\nexpected [${esperado}]")
  endif()
endfunction()

# Runs qual_kit.exe, `programa`, built from a Windows kit's qual_kit.c,
# under wine: it must say which compiler it was built by and then name the
# kit `kit`, alone on its line.
function(qual_kit programa kit)
  execute_process(
    COMMAND ${sem_terminal} ${wine} ${programa}
    INPUT_FILE /dev/null
    OUTPUT_VARIABLE saida
    RESULT_VARIABLE status
    TIMEOUT 60)
  string(REPLACE "." "\\." kit_em_regex "${kit}")
  if(NOT status EQUAL 0
     OR NOT saida MATCHES "^O seu compilador usa [^\n]*: use o kit ${kit_em_regex}\\.\r?\n$")
    message(FATAL_ERROR "${programa}: status ${status}, output [${saida}], "
                        "not the kit ${kit}")
  endif()
endfunction()

# Builds the project in `fonte` with CMake in ${WORK}/`nome`, with the
# options that follow, and runs it.
function(com_cmake nome fonte)
  set(build ${WORK}/${nome})
  corre(${CMAKE_COMMAND} -S ${fonte} -B ${build} -G ${GENERATOR}
        -DRACIONAL_PEDIDA=${maior}.${menor} ${ARGN})
  corre(${CMAKE_COMMAND} --build ${build})
  confere_saida(${build}/consumidor ${soma})
endfunction()

# What pkg-config says of racional when asked with the options that follow,
# as a list, into `resposta`.
function(do_pkg_config resposta)
  execute_process(
    COMMAND ${pkg_config} ${ARGN} racional
    OUTPUT_VARIABLE texto
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(texto UNIX_COMMAND "${texto}")
  set(${resposta} ${texto} PARENT_SCOPE)
endfunction()

# Builds a program in ${WORK}/`nome` with the compiler alone, given the flags
# that pkg-config has for racional (for a static link, with ESTATICO) and the
# package's version as VERSAO_DO_PACOTE, and runs it: COMPILA is the command
# that compiles its source, LIBS any libraries it needs after ours, AMBIENTE
# the environment it runs in, and ESPERADO what it must print, the project's
# sum unless given.
function(com_pkg_config nome)
  cmake_parse_arguments(PARSE_ARGV 1 pc "ESTATICO" "ESPERADO"
                        "COMPILA;LIBS;AMBIENTE")
  if(NOT DEFINED pc_ESPERADO)
    set(pc_ESPERADO ${soma})
  endif()
  set(build ${WORK}/${nome})
  file(MAKE_DIRECTORY ${build})
  if(pc_ESTATICO)  # what a static link needs, as pkg-config --static says
    do_pkg_config(opcoes --static --cflags --libs)
  else()
    do_pkg_config(opcoes --cflags --libs)
  endif()
  do_pkg_config(versao --modversion)
  versao_em_numero(${versao} versao)
  corre(${pc_COMPILA} -DVERSAO_DO_PACOTE=${versao} ${opcoes} ${pc_LIBS}
        ${ldflags} -o ${build}/programa)
  confere_saida(${build}/programa "${pc_ESPERADO}" ${pc_AMBIENTE})
endfunction()

# The symbols that the shared object `biblioteca` defines and exports, into
# the list `simbolos`, as nm lists them in POSIX's format, a symbol a line and
# its name first.
function(exportados biblioteca simbolos)
  execute_process(
    COMMAND ${NM} --dynamic --defined-only --format=posix ${biblioteca}
    OUTPUT_VARIABLE lista COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" lista "${lista}")
  list(TRANSFORM lista REPLACE " .*$" "")
  set(${simbolos} ${lista} PARENT_SCOPE)
endfunction()

# Fails unless the program `programa` runs with the shared library
# `biblioteca` of ours, or, given "", has ours linked in: the libraries it
# needs (bibliotecas_de) name it alone of ours.
function(confere_ligacao programa biblioteca)
  bibliotecas_de(${programa} necessarias)
  set(nossas ${necessarias})
  list(FILTER nossas INCLUDE REGEX "racional")
  if(NOT "${nossas}" STREQUAL "${biblioteca}")
    message(FATAL_ERROR "${programa} runs with [${nossas}], not [${biblioteca}]")
  endif()
endfunction()

# Builds a project for Windows in ${WORK}/`nome` and runs it under wine,
# where it must print ESPERADO, the project's sum unless given (its CR LF
# line ends execute_process reads as LF, as the dialogue tests do not), and
# checks that it runs with the DLL given after DLL, which is copied beside it,
# with the compiler's own DLLs that it needs, as a program finds a DLL, or
# else has the library linked in. It is built with the options that follow
# one of:
#   * GCC: the C compiler alone, given them (the source, and what to link);
#   * GXX: the C++ compiler alone, at C++98 with GNU's extensions, the same;
#   * CMAKE: CMake, with the MinGW-w64 toolchain, given them (the C project);
#   * PKG_CONFIG: the C compiler alone, given what pkg-config says of
#     racional, looking only in the folder that follows.
function(com_windows nome)
  cmake_parse_arguments(PARSE_ARGV 1 w "" "DLL;PKG_CONFIG;ESPERADO"
                        "GCC;GXX;CMAKE")
  if(NOT DEFINED w_ESPERADO)
    set(w_ESPERADO ${soma})
  endif()
  set(build ${WORK}/${nome})
  file(MAKE_DIRECTORY ${build})
  if(DEFINED w_PKG_CONFIG)
    set(pkg_config ${CMAKE_COMMAND} -E env PKG_CONFIG_LIBDIR=${w_PKG_CONFIG}
                   ${PKG_CONFIG})
    do_pkg_config(opcoes --cflags --libs)
    set(w_GCC ${fonte_c}/main.c ${opcoes})
  endif()
  if(DEFINED w_CMAKE)
    corre(${CMAKE_COMMAND} -S ${fonte_c} -B ${build} -G ${GENERATOR}
          -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DRACIONAL_PEDIDA=${maior}.${menor}
          ${w_CMAKE})
    corre(${CMAKE_COMMAND} --build ${build})
    set(programa ${build}/consumidor.exe)
  elseif(DEFINED w_GXX)
    set(programa ${build}/programa.exe)
    corre(${CXX} -std=gnu++98 -DPADRAO=98 ${avisos} ${w_GXX} -o ${programa})
  else()
    set(programa ${build}/programa.exe)
    corre(${CC} -std=c99 ${avisos} ${w_GCC} -o ${programa})
  endif()
  if(DEFINED w_DLL)
    file(COPY ${w_DLL} DESTINATION ${build})
    get_filename_component(w_DLL ${w_DLL} NAME)
    # And, as the kit's readme says, the compiler's own DLLs that a program
    # built by g++ needs (libgcc's, libstdc++'s, and the threads' that they
    # need in turn), from its folder.
    set(faltam ${programa})
    while(faltam)
      list(POP_FRONT faltam binario)
      bibliotecas_de(${binario} do_compilador)
      list(FILTER do_compilador INCLUDE REGEX "^lib(gcc|stdc|winpthread)")
      foreach(dll ${do_compilador})
        if(NOT EXISTS ${build}/${dll})
          execute_process(COMMAND ${CXX} -print-file-name=${dll}
                          OUTPUT_VARIABLE caminho OUTPUT_STRIP_TRAILING_WHITESPACE
                          COMMAND_ERROR_IS_FATAL ANY)
          file(COPY ${caminho} DESTINATION ${build})
          list(APPEND faltam ${build}/${dll})
        endif()
      endforeach()
    endwhile()
  endif()
  confere_ligacao(${programa} "${w_DLL}")
  # Its own C runtime's DLLs alone, the kit's: none of the other's.
  do_pe(${programa} importa importadas)
  list(TRANSFORM importadas TOLOWER)
  if(CRT STREQUAL ucrt)
    list(FILTER importadas INCLUDE REGEX "^msvcrt\\.dll$")
  else()
    list(FILTER importadas INCLUDE REGEX "^(ucrtbase|api-ms-win-crt-.*)\\.dll$")
  endif()
  if(importadas)
    message(FATAL_ERROR "${programa}, built for ${CRT}, imports ${importadas}")
  endif()
  confere_saida(${programa} "${w_ESPERADO}" ${wine})
endfunction()

# What a prefix holds of the static library, built in the configuration
# `config` (in lower case), into the list `arquivos`.
function(da_biblioteca config arquivos)
  pacote_cmake(${LIBDIR}/cmake/racional ${config} cmake estatica)
  manuais_da_biblioteca(share/man manual)
  set(${arquivos}
      include/racional/racional.h
      include/racional/racional_plataforma.h
      include/racional/racional.hpp
      ${LIBDIR}/libracional.a
      ${cmake}
      ${LIBDIR}/pkgconfig/racional.pc
      ${manual}
      share/doc/libracional-dev/copyright
      share/doc/libracional-dev/changelog.gz
      PARENT_SCOPE)
endfunction()
