# Builds and runs a small project of someone else's that uses the library
# (tests/consumidor, and tests/consumidor_c in C), in one of six ways:
#   * MODO=instalado: installs the build into a fresh prefix and checks that
#     it holds exactly what a plain prefix should, and that man finds the
#     pages there, in English and in Portuguese; then builds the project with
#     CMake at C++98 to 23 and as an older CMake reads the package, with
#     nothing but the compiler and pkg-config, and with Meson by pkg-config
#     and by CMake, and its header under g++ and clang++ at C++98; and in C: the header under gcc and clang at C99, C11 and
#     C17, the project linked by the C compiler through pkg-config and
#     through CMake, the example of racional(3), and a plugin that links the
#     static library in and must export its own function alone;
#   * MODO=compartilhado: builds the library's sources as a shared library,
#     checks its name, its SONAME, its links and that it exports the five
#     operations alone, by their plain names; installs it, and checks that
#     the program runs from the prefix moved elsewhere, and carries no path
#     to the library when installed into /usr; and builds the project
#     against it with CMake and with pkg-config; given CPACK, makes the
#     build's Debian packages, where the program depends on the library's.
#     The library's prefix is left in ${WORK}/prefixo and the program of that
#     build in ${WORK}/biblioteca, for the dialogue and ctypes tests;
#   * MODO=pacotes: builds the project in C with the Debian packages as dpkg
#     installed them into RAIZ, on the shared library, or, with
#     LIGACAO=estatica, fully static;
#   * MODO=compartilhado_windows: the same shared library built for Windows
#     and installed, with the program beside its DLL, and the project in C
#     built with it and run under wine;
#   * MODO=kit_windows: the project in C built with the developer's kit of
#     the Windows packages, unpacked into KIT, each way that its readme
#     gives, and run under wine;
#   * MODO=subprojeto: has the project add the library's sources as a
#     subdirectory, and checks that its build makes the library and nothing
#     else of ours, and that it installs the library alone and leaves the
#     packages to the project.
#
# Run as: cmake -DMODO=instalado -DBUILD=<build dir> -DLIBDIR=<library folder>
#               -DCONFIG=<build type, in lower case> -DPKG_CONFIG=<pkg-config>
#               -DMESON=<meson> -DMAN=<man> -DCC=<C compiler>
#               [-DCFLAGS=<flags>] [-DCLIBS=<libraries a C link needs>]
#               -DGCC=<gcc> -DCLANG=<clang> -DGXX=<g++> -DCLANGXX=<clang++>
#               -DNM=<nm>
#               ... -P consumidor.cmake
#         cmake -DMODO=compartilhado -DFONTES=<source dir> -DLIBDIR=<...>
#               -DPKG_CONFIG=<pkg-config> -DNM=<nm> -DOBJDUMP=<objdump>
#               [-DCPACK=<cpack> -DDPKG_DEB=<dpkg-deb>] ... -P consumidor.cmake
#         cmake -DMODO=pacotes -DRAIZ=<root> -DLIGACAO=compartilhada|estatica
#               -DLIBDIR=<...> -DCC=<C compiler> -DPKG_CONFIG=<pkg-config>
#               -DOBJDUMP=<objdump> ... -P consumidor.cmake
#         cmake -DMODO=compartilhado_windows|kit_windows [-DKIT=<kit folder>]
#               -DFONTES=<source dir> -DTOOLCHAIN=<toolchain file>
#               -DCC=<C compiler> -DPKG_CONFIG=<pkg-config>
#               -DOBJDUMP=<objdump> -DDLLTOOL=<dlltool> -DWINE=<wine>
#               -DWINEPREFIX=<wine prefix> -DWINETMP=<wine's TMPDIR> ...
#               -P consumidor.cmake
#         cmake -DMODO=subprojeto -DFONTES=<source dir> ... -P consumidor.cmake
#   with, in all: -DSOURCE=<consumer source> -DWORK=<scratch dir>
#   -DSETSID=<setsid>
#   [-DGENERATOR=...] [-DCXX=<compiler>] [-DCXXFLAGS=<flags>]
#   [-DLDFLAGS=<flags>]
#
# The project is built with the compilers and flags of the build under test
# (a sanitized library needs a sanitized link).

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/confere.cmake)

file(REMOVE_RECURSE ${WORK})
set(prefixo ${WORK}/prefixo)
set(pkgconfig ${prefixo}/${LIBDIR}/pkgconfig)
set(pkg_config ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pkgconfig}
               ${PKG_CONFIG})  # pkg-config, looking in the prefix
if(MODO STREQUAL "pacotes")
  # The packages' files, whose pkg-config file names /usr, under RAIZ.
  set(prefixo ${RAIZ}/usr)
  set(pkg_config ${CMAKE_COMMAND} -E env PKG_CONFIG_SYSROOT_DIR=${RAIZ}
                 PKG_CONFIG_LIBDIR=${prefixo}/${LIBDIR}/pkgconfig ${PKG_CONFIG})
endif()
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
set(wine ${CMAKE_COMMAND} -E env WINEPREFIX=${WINEPREFIX} TMPDIR=${WINETMP}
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
    message(FATAL_ERROR "${programa}: status ${status}, output [${saida}]")
  endif()
endfunction()

# Builds the project in `fonte` with CMake in ${WORK}/`nome`, with the
# options that follow, and runs it.
function(com_cmake nome fonte)
  set(build ${WORK}/${nome})
  corre(${CMAKE_COMMAND} -S ${fonte} -B ${build} -G ${GENERATOR} ${ARGN})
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

# The examples of the man page `pagina`, each block between .EX and .EE as a
# reader sees it, into `exemplo`_1, `exemplo`_2 and on, and their number into
# `exemplo`s.
function(exemplos_de pagina exemplo)
  file(READ ${pagina} resto)
  set(n 0)
  while(TRUE)
    string(FIND "${resto}" "\n.EX\n" inicio)
    if(inicio EQUAL -1)
      break()
    endif()
    math(EXPR inicio "${inicio} + 5")
    string(SUBSTRING "${resto}" ${inicio} -1 resto)
    string(FIND "${resto}" ".EE\n" fim)
    string(SUBSTRING "${resto}" 0 ${fim} bloco)
    string(SUBSTRING "${resto}" ${fim} -1 resto)
    string(REGEX REPLACE "\\\\f[BIRP]" "" bloco "${bloco}")
    string(REPLACE "\\-" "-" bloco "${bloco}")
    string(REPLACE "\\e" "\\" bloco "${bloco}")
    math(EXPR n "${n} + 1")
    set(${exemplo}_${n} "${bloco}" PARENT_SCOPE)
  endwhile()
  set(${exemplo}s ${n} PARENT_SCOPE)
endfunction()

# Builds an example of a man page, whose run is `execucao` and whose source,
# saved as `arquivo`, is `codigo`, in ${WORK}/`nome`, with COMPILA in place of
# the `compilador` that the run names and LIBS after pkg-config's flags, and
# checks that it prints what the run shows, but for the blank that ends each
# rational's line, which a page cannot show. The run must be the one that
# builds `arquivo` with pkg-config and runs it.
function(confere_exemplo nome execucao codigo compilador arquivo)
  cmake_parse_arguments(PARSE_ARGV 5 ex "" "" "COMPILA;LIBS")
  string(REGEX REPLACE "\\.[a-z]+$" "" programa ${arquivo})
  string(REGEX REPLACE "([.+$()])" "\\\\\\1" comandos  # as a regular expression
                       "$ ${compilador} ${arquivo} $(pkg-config --cflags "
                       "--libs racional) -o ${programa}\n$ ./${programa}\n")
  if(NOT execucao MATCHES "^${comandos}(.*)$")
    message(FATAL_ERROR "${nome}: the page shows another run:\n${execucao}")
  endif()
  string(REGEX REPLACE "(Racional: [^\n]*)" "\\1 " mostrado
                       "${CMAKE_MATCH_1}")
  file(WRITE ${WORK}/${nome}/${arquivo} "${codigo}")
  com_pkg_config(${nome} COMPILA ${ex_COMPILA} ${WORK}/${nome}/${arquivo}
                 LIBS ${ex_LIBS} ESPERADO "${mostrado}")
endfunction()

# The symbols that the shared object `biblioteca` defines and exports, into
# the list `simbolos`.
function(exportados biblioteca simbolos)
  execute_process(
    COMMAND ${NM} --dynamic --defined-only ${biblioteca}
    OUTPUT_VARIABLE lista COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" lista "${lista}")
  list(TRANSFORM lista REPLACE "^[0-9a-f]* *[A-Za-z] " "")
  set(${simbolos} ${lista} PARENT_SCOPE)
endfunction()


# Fails unless the program `programa` runs with the shared library
# `biblioteca` of ours, or, given "", has ours linked in: the libraries it
# needs (NEEDED in ELF, DLL Name in PE) name it alone of ours.
function(confere_ligacao programa biblioteca)
  execute_process(COMMAND ${OBJDUMP} -p ${programa} OUTPUT_VARIABLE cabecalhos
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "(NEEDED +|DLL Name: )[^\n]*racional[^\n]*" nossas
               "${cabecalhos}")
  list(TRANSFORM nossas REPLACE "^(NEEDED +|DLL Name: )" "")
  if(NOT "${nossas}" STREQUAL "${biblioteca}")
    message(FATAL_ERROR "${programa} runs with [${nossas}], not [${biblioteca}]")
  endif()
endfunction()

# Builds the C project for Windows in ${WORK}/`nome` and runs it under wine,
# where it must print the project's sum (whose CR LF line ends
# execute_process reads as LF, as the dialogue tests do not), and checks
# that it runs with the DLL given after DLL, which is copied beside it, as a
# program finds a DLL, or else has the library linked in. It is built with the
# options that follow one of:
#   * GCC: the compiler alone, given them (the source, and what to link);
#   * CMAKE: CMake, with the MinGW-w64 toolchain, given them;
#   * PKG_CONFIG: the compiler alone, given what pkg-config says of racional,
#     looking only in the folder that follows.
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
          -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} ${w_CMAKE})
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
      execute_process(COMMAND ${OBJDUMP} -p ${binario}
                      OUTPUT_VARIABLE cabecalhos COMMAND_ERROR_IS_FATAL ANY)
      string(REGEX MATCHALL "DLL Name: lib(gcc|stdc|winpthread)[^\n]*"
                   do_compilador "${cabecalhos}")
      list(TRANSFORM do_compilador REPLACE "^DLL Name: " "")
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
  confere_saida(${programa} "${w_ESPERADO}" ${wine})
endfunction()

# What a prefix holds of the static library, built in the configuration
# `config` (in lower case), into the list `arquivos`.
function(da_biblioteca config arquivos)
  set(cmake ${LIBDIR}/cmake/racional)
  manuais_da_biblioteca(share/man manual)
  set(${arquivos}
      include/racional/racional.h
      include/racional/racional.hpp
      ${LIBDIR}/libracional.a
      ${cmake}/racionalConfig.cmake
      ${cmake}/racionalConfigVersion.cmake
      ${cmake}/racional-estatica.cmake
      ${cmake}/racional-estatica-${config}.cmake
      ${LIBDIR}/pkgconfig/racional.pc
      ${manual}
      share/doc/libracional-dev/copyright
      share/doc/libracional-dev/changelog.gz
      PARENT_SCOPE)
endfunction()

if(MODO STREQUAL "instalado")
  corre(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefixo})
  # A plain prefix gets the program, the library and their documents, and
  # none of what only a Debian package needs.
  file(GLOB_RECURSE instalados RELATIVE ${prefixo} ${prefixo}/*)
  da_biblioteca(${CONFIG} biblioteca)
  confere(
    ${prefixo} instalados
    bin/racionais
    share/man/man1/racionais.1.gz
    share/man/pt_BR/man1/racionais.1.gz
    share/doc/racionais/copyright
    share/doc/racionais/changelog.gz
    share/doc/racionais/LEIAME.md
    ${biblioteca})

  confere_manuais(${MAN} ${prefixo}/share/man)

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
  do_pkg_config(prefixo_pc --variable=prefix)
  if(NOT prefixo_pc STREQUAL prefixo)
    message(FATAL_ERROR "racional.pc names the prefix ${prefixo_pc}")
  endif()

  # C++: with CMake at each standard, and reading the package as CMake 3.22
  # does, from before file sets; with pkg-config; with Meson by either. The
  # header alone under g++ and clang++ at C++98, with and without GNU's
  # extensions, as many a course's compiler still takes C++ by default.
  foreach(compilador ${GXX} ${CLANGXX})
    foreach(padrao c++98 gnu++98)
      corre(${compilador} -std=${padrao} ${avisos} -DPADRAO=98
            -I${prefixo}/include -c ${SOURCE}/main.cpp -o ${WORK}/main.o)
    endforeach()
  endforeach()
  foreach(padrao 98 11 14 17 20 23)
    com_cmake(cmake-${padrao} ${SOURCE} ${com_cxx} -DPADRAO=${padrao}
              -DCMAKE_PREFIX_PATH=${prefixo})
  endforeach()
  com_cmake(cmake-3.22 ${SOURCE} ${com_cxx} -DLER_COMO=3.22.1
            -DCMAKE_PREFIX_PATH=${prefixo})
  com_pkg_config(pkg-config COMPILA ${CXX} ${cxxflags} -std=c++11
                 -pedantic-errors -DPADRAO=11 ${SOURCE}/main.cpp)
  set(ambiente
      ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pkgconfig} CXX=${CXX}
      CXXFLAGS=${CXXFLAGS} LDFLAGS=${LDFLAGS})
  foreach(metodo pkg-config cmake)
    set(build ${WORK}/meson-${metodo})
    corre(${ambiente} ${MESON} setup ${build} ${SOURCE} -Dmetodo=${metodo}
          -Dcmake_prefix_path=${prefixo})
    corre(${ambiente} ${MESON} compile -C ${build})
    confere_saida(${build}/consumidor ${soma})
  endforeach()

  # C: the header under each compiler and standard, with warnings as errors;
  # the project linked by the C compiler, with pkg-config and with CMake.
  foreach(compilador ${GCC} ${CLANG})
    foreach(padrao c99 c11 c17)
      corre(${compilador} -std=${padrao} ${avisos} -I${prefixo}/include -c
            ${fonte_c}/main.c -o ${WORK}/main.o)
    endforeach()
  endforeach()
  com_pkg_config(pkg-config-c COMPILA ${CC} ${cflags} -std=c99 ${avisos}
                 ${fonte_c}/main.c LIBS ${clibs})
  com_cmake(cmake-c ${fonte_c} ${com_c} -DCMAKE_PREFIX_PATH=${prefixo})

  # The examples of racional(3), in each language: in C and in C++, each a
  # run and the program's source, its first four blocks. (The ctypes test
  # runs the one in Python.)
  foreach(pagina racional.3 pt_BR/racional.3)
    exemplos_de(${DOC}/${pagina} exemplo)
    if(exemplos LESS 4)
      message(FATAL_ERROR "${pagina} has ${exemplos} examples, not a run and "
                          "a program in C, then in C++")
    endif()
    string(MAKE_C_IDENTIFIER "exemplo_${pagina}" nome)
    confere_exemplo(${nome}_c "${exemplo_1}" "${exemplo_2}" cc soma.c
                    COMPILA ${CC} ${cflags} ${avisos} LIBS ${clibs})
    confere_exemplo(${nome}_cpp "${exemplo_3}" "${exemplo_4}" c++ produto.cpp
                    COMPILA ${CXX} ${cxxflags} ${avisos})
  endforeach()

  # A plugin that links the static library in exports its own function and
  # none of ours.
  do_pkg_config(opcoes --cflags --libs)
  corre(${CC} ${cflags} -shared -fPIC -fvisibility=hidden ${fonte_c}/plugin.c
        ${opcoes} ${ldflags} -o ${WORK}/plugin.so)
  exportados(${WORK}/plugin.so simbolos)
  set(nossos ${simbolos})
  list(FILTER nossos INCLUDE REGEX "racion")
  if(nossos OR NOT "plugin_iguais" IN_LIST simbolos)
    message(FATAL_ERROR "plugin.so exports: ${simbolos}")
  endif()
elseif(MODO STREQUAL "compartilhado")
  set(biblioteca ${WORK}/biblioteca)
  corre(${CMAKE_COMMAND} -S ${FONTES} -B ${biblioteca} -G ${GENERATOR}
        -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release
        -DCMAKE_INSTALL_LIBDIR=${LIBDIR} ${com_cxx}
        -DCMAKE_SHARED_LINKER_FLAGS=${LDFLAGS})
  corre(${CMAKE_COMMAND} --build ${biblioteca})
  corre(${CMAKE_COMMAND} --install ${biblioteca} --prefix ${prefixo})

  # The library, named after its version, and its two links.
  set(pasta ${prefixo}/${LIBDIR})
  file(GLOB bibliotecas RELATIVE ${pasta} ${pasta}/libracional*)
  confere(${pasta} bibliotecas libracional.so ${so_nome} ${so_real})
  set(ligacoes libracional.so ${so_nome})
  set(alvos ${so_nome} ${so_real})
  foreach(ligacao alvo IN ZIP_LISTS ligacoes alvos)
    file(READ_SYMLINK ${pasta}/${ligacao} destino)
    if(NOT destino STREQUAL alvo)
      message(FATAL_ERROR "${ligacao} links to [${destino}], not ${alvo}")
    endif()
  endforeach()
  execute_process(COMMAND ${OBJDUMP} -p ${pasta}/${so_real}
                  OUTPUT_VARIABLE cabecalhos COMMAND_ERROR_IS_FATAL ANY)
  if(NOT cabecalhos MATCHES "\n +SONAME +([^\n]*)\n"
     OR NOT CMAKE_MATCH_1 STREQUAL so_nome)
    message(FATAL_ERROR "${so_real} has not the SONAME ${so_nome}")
  endif()

  # What it exports: the library's functions, by their plain names, and
  # nothing else.
  exportados(${pasta}/${so_real} simbolos)
  confere(${so_real} simbolos ${FUNCOES})

  # The program of this build runs on it.
  confere_ligacao(${biblioteca}/racionais ${so_nome})

  # Installed, it finds the library from its own folder, wherever the prefix
  # is moved; installed into /usr, it carries no path of its own.
  caminho_de(${OBJDUMP} ${prefixo}/bin/racionais caminho)
  file(RELATIVE_PATH ate_a_biblioteca ${prefixo}/bin ${pasta})
  if(NOT caminho STREQUAL "$ORIGIN/${ate_a_biblioteca}")
    message(FATAL_ERROR "the installed program's RUNPATH is [${caminho}]")
  endif()
  file(RENAME ${prefixo} ${WORK}/movido)
  execute_process(
    COMMAND ${sem_terminal} ${WORK}/movido/bin/racionais
    INPUT_FILE ${WORK}/entrada
    OUTPUT_VARIABLE saida
    ERROR_VARIABLE saida
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT saida MATCHES "\nRacional: 10/8 \n")
    message(FATAL_ERROR "the program of a moved prefix: ${status}\n${saida}")
  endif()
  file(RENAME ${WORK}/movido ${prefixo})
  corre(${CMAKE_COMMAND} -E env DESTDIR=${WORK}/raiz ${CMAKE_COMMAND} --install
        ${biblioteca} --prefix /usr)
  caminho_de(${OBJDUMP} ${WORK}/raiz/usr/bin/racionais caminho)
  if(NOT caminho STREQUAL "")
    message(FATAL_ERROR "installed into /usr, the program has the path [${caminho}]")
  endif()

  com_cmake(cmake ${SOURCE} ${com_cxx} -DCMAKE_PREFIX_PATH=${prefixo})
  com_pkg_config(pkg-config COMPILA ${CXX} ${cxxflags} -std=c++11
                 -pedantic-errors -DPADRAO=11 ${SOURCE}/main.cpp
                 AMBIENTE ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${pasta})

  # Its Debian packages: the program, which runs with the shared library,
  # depends on the package that holds it.
  if(CPACK)
    corre(${CPACK} --config ${biblioteca}/CPackConfig.cmake -B ${WORK}/pacotes)
    file(GLOB programa ${WORK}/pacotes/racionais_*.deb)
    execute_process(COMMAND ${DPKG_DEB} --field ${programa} Depends
                    OUTPUT_VARIABLE depende COMMAND_ERROR_IS_FATAL ANY)
    if(NOT depende MATCHES "(^|, )${pacote_biblioteca} \\(>= [^)]+\\)(,|\n)")
      message(FATAL_ERROR "racionais, built with the shared library, depends "
                          "on: ${depende}")
    endif()
  endif()
elseif(MODO STREQUAL "compartilhado_windows")
  # Built for Windows and installed, the shared library is the DLL in bin/,
  # with its import library in lib/, and a copy beside the installed program,
  # which runs from any folder; the DLL exports the five operations by their
  # plain names. A C project is built with the install by CMake and by
  # pkg-config, and runs with the DLL. The prefix is left in ${WORK}/prefixo
  # for the dialogue tests.
  set(biblioteca ${WORK}/biblioteca)
  corre(${CMAKE_COMMAND} -S ${FONTES} -B ${biblioteca} -G ${GENERATOR}
        -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DBUILD_SHARED_LIBS=ON
        -DCMAKE_BUILD_TYPE=Release)
  corre(${CMAKE_COMMAND} --build ${biblioteca})
  corre(${CMAKE_COMMAND} --install ${biblioteca} --prefix ${prefixo})
  file(GLOB_RECURSE executaveis RELATIVE ${prefixo} ${prefixo}/*.exe
       ${prefixo}/*.dll ${prefixo}/*.a)
  confere(${prefixo} executaveis racionais.exe libracional.dll
          bin/libracional.dll lib/libracional.dll.a)
  execute_process(COMMAND ${OBJDUMP} -p ${prefixo}/bin/libracional.dll
                  OUTPUT_VARIABLE cabecalhos COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "\n\t\\[ *[0-9]+\\] [A-Za-z_][^\n]*" simbolos
               "${cabecalhos}")
  list(TRANSFORM simbolos REPLACE "^\n\t\\[ *[0-9]+\\] " "")
  confere(libracional.dll simbolos ${FUNCOES})
  com_windows(cmake DLL ${prefixo}/bin/libracional.dll CMAKE
              -Dracional_DIR=${prefixo}/lib/cmake/racional)
  com_windows(pkg-config DLL ${prefixo}/bin/libracional.dll PKG_CONFIG
              ${prefixo}/lib/pkgconfig)
elseif(MODO STREQUAL "kit_windows")
  # Built with the developer's kit of the Windows .zip, unpacked into KIT, a
  # folder whose path holds a space, as a student's documents' does, a
  # project runs under wine, each way that its LEIAME.txt gives: in C with
  # gcc on the DLL, found beside the program, and with -static; in C++ at
  # C++98 with GNU's extensions, as Dev-C++'s g++ compiles a .cpp, the same
  # two ways; with CMake, on the DLL and, asked for it, on the static
  # library; with pkg-config, which finds the kit wherever it is, but, as the
  # readme says, not in a folder with a space, so from a copy in one without;
  # and with an import library that dlltool makes from the kit's
  # module-definition file, as another compiler's tools would.
  if(NOT KIT MATCHES " ")
    message(FATAL_ERROR "the kit's folder has no space: ${KIT}")
  endif()
  set(dll ${KIT}/bin/libracional.dll)
  set(opcoes -I${KIT}/include -L${KIT}/lib)
  com_windows(gcc DLL ${dll} GCC ${opcoes} ${fonte_c}/main.c -lracional)
  com_windows(gcc-static GCC -static ${opcoes} ${fonte_c}/main.c -lracional)
  com_windows(g++98 DLL ${dll} GXX ${opcoes} ${SOURCE}/main.cpp -lracional)
  com_windows(g++98-static GXX -static ${opcoes} ${SOURCE}/main.cpp -lracional)
  com_windows(cmake DLL ${dll} CMAKE -Dracional_DIR=${KIT}/lib/cmake/racional)
  com_windows(cmake-estatica CMAKE -Dracional_DIR=${KIT}/lib/cmake/racional
              -Dracional_USE_STATIC_LIBS=ON)
  # The readme's own program, soma.c, the indented block after the line that
  # names it, in C, on the DLL and with -static, and as soma.cpp in C++,
  # prints what the readme shows, the lines after the command that runs it,
  # but for the blank that ends a rational's line.
  file(READ ${KIT}/LEIAME.txt leiame)
  string(REPLACE "\r\n" "\n" leiame "${leiame}")
  set(bloco "((    [^\n]*\n|\n)+)")  # indented lines, and blank ones
  if(NOT leiame MATCHES "\nEste programa, soma\\.c[^\n]*\n\n${bloco}")
    message(FATAL_ERROR "the kit's readme has no program soma.c:\n${leiame}")
  endif()
  string(REGEX REPLACE "(^|\n)    " "\\1" codigo "${CMAKE_MATCH_1}")
  if(NOT leiame MATCHES "\n    C:\\\\exemplo> soma\\.exe\n${bloco}")
    message(FATAL_ERROR "the kit's readme does not run soma.exe:\n${leiame}")
  endif()
  string(REGEX REPLACE "(^|\n)    " "\\1" mostrado "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "\n+$" "\n" mostrado "${mostrado}")
  string(REGEX REPLACE "(Racional: [^\n]*)" "\\1 " mostrado "${mostrado}")
  file(WRITE ${WORK}/leiame/soma.c "${codigo}")
  file(WRITE ${WORK}/leiame/soma.cpp "${codigo}")
  foreach(fonte soma.c soma.cpp)
    if(fonte STREQUAL "soma.c")
      set(compila GCC)
    else()
      set(compila GXX)
    endif()
    string(MAKE_C_IDENTIFIER "leiame_${fonte}" nome)
    set(fonte ${WORK}/leiame/${fonte})
    com_windows(${nome} DLL ${dll} ESPERADO "${mostrado}"
                ${compila} ${opcoes} ${fonte} -lracional)
    com_windows(${nome}_static ESPERADO "${mostrado}"
                ${compila} -static ${opcoes} ${fonte} -lracional)
  endforeach()

  set(sem_espacos ${WORK}/libracional)
  file(COPY ${KIT}/ DESTINATION ${sem_espacos})
  com_windows(pkg-config DLL ${sem_espacos}/bin/libracional.dll PKG_CONFIG
              ${sem_espacos}/lib/pkgconfig)
  # dlltool leaves two empty files of its own in TMPDIR: the test's folder.
  file(MAKE_DIRECTORY ${WORK}/def)
  corre(${CMAKE_COMMAND} -E env TMPDIR=${WORK}/def ${DLLTOOL}
        --input-def ${KIT}/lib/libracional.def
        --output-lib ${WORK}/def/racional.lib)
  com_windows(def DLL ${dll} GCC -I${KIT}/include ${fonte_c}/main.c
              ${WORK}/def/racional.lib)
elseif(MODO STREQUAL "pacotes")
  # Built in C with the Debian packages, as dpkg installed them into RAIZ, by
  # pkg-config and by CMake, a project runs with the shared library,
  # libracional.so.1, as one built with libgmp-dev runs with libgmp10; or,
  # with LIGACAO=estatica, asked for a static link (gcc -static, given
  # pkg-config --static), it carries the archive instead. CMake also takes
  # the archive when racional_USE_STATIC_LIBS asks for it.
  set(biblioteca ${prefixo}/${LIBDIR})
  if(LIGACAO STREQUAL "estatica")
    com_pkg_config(pkg-config-estatica ESTATICO COMPILA ${CC} -static ${cflags}
                   -std=c99 ${avisos} ${fonte_c}/main.c LIBS ${clibs})
    execute_process(COMMAND ${OBJDUMP} -p ${WORK}/pkg-config-estatica/programa
                    OUTPUT_VARIABLE cabecalhos COMMAND_ERROR_IS_FATAL ANY)
    if(cabecalhos MATCHES "NEEDED")
      message(FATAL_ERROR "gcc -static made a program that needs:\n${cabecalhos}")
    endif()
  else()
    com_pkg_config(pkg-config COMPILA ${CC} ${cflags} -std=c99 ${avisos}
                   ${fonte_c}/main.c LIBS ${clibs}
                   AMBIENTE ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${biblioteca})
    confere_ligacao(${WORK}/pkg-config/programa ${so_nome})
    com_cmake(cmake ${fonte_c} ${com_c} -DCMAKE_PREFIX_PATH=${prefixo})
    confere_ligacao(${WORK}/cmake/consumidor ${so_nome})
    com_cmake(cmake-estatica ${fonte_c} ${com_c} -DCMAKE_PREFIX_PATH=${prefixo}
              -Dracional_USE_STATIC_LIBS=ON)
    confere_ligacao(${WORK}/cmake-estatica/consumidor "")
  endif()
elseif(MODO STREQUAL "subprojeto")
  # The project builds the library alone, and installs it, with its CMake
  # package, pkg-config file and manual, and no more.
  set(build ${WORK}/build)
  com_cmake(build ${SOURCE} ${com_cxx} -DRACIONAL_FONTES=${FONTES}
            -DRACIONAL_INSTALL=ON -DCMAKE_BUILD_TYPE=Release
            -DCMAKE_INSTALL_LIBDIR=${LIBDIR})
  # What the build made: its libraries, and its files that are named as our
  # programs are.
  file(GLOB_RECURSE feitos RELATIVE ${build} ${build}/*.a ${build}/*.so
       ${build}/*.lib ${build}/*/racionais ${build}/*/unidades
       ${build}/*/operacoes ${build}/*/dialogo_c)
  if(NOT feitos STREQUAL "racional/libracional.a")
    message(FATAL_ERROR "a subproject's build made: ${feitos}")
  endif()
  if(EXISTS ${build}/CPackConfig.cmake)
    message(FATAL_ERROR "a subproject wrote the project's CPackConfig.cmake")
  endif()

  corre(${CMAKE_COMMAND} --install ${build} --prefix ${prefixo})
  file(GLOB_RECURSE instalados RELATIVE ${prefixo} ${prefixo}/*)
  da_biblioteca(release biblioteca)
  confere(${prefixo} instalados ${biblioteca})
else()
  message(FATAL_ERROR "unknown MODO: ${MODO}")
endif()
