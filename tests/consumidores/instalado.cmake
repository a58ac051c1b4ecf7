# The user who installs the build into a prefix and builds a project with
# it. Checks that the prefix holds exactly what a plain prefix should, and
# that man finds the pages there, in English and in Portuguese; then builds
# the project with CMake at C++98 to 23 and as an older CMake reads the
# package, with nothing but the compiler and pkg-config, and with Meson by
# pkg-config and by CMake, and its header under g++ and clang++ at C++98; and
# in C: the header under gcc and clang at C99, C11 and C17, the project
# linked by the C compiler through pkg-config and through CMake; the
# examples of racional(3), in C and C++; and a plugin that links the static
# library in and must export its own function alone.
#
# Run as: cmake ... -P instalado.cmake (see consumo.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/consumo.cmake)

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

corre(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefixo})
# A plain prefix gets the program, the library and their documents, and
# none of what only a Debian package needs.
file(GLOB_RECURSE instalados RELATIVE ${prefixo} ${prefixo}/*)
da_biblioteca(${CONFIG} biblioteca)
tem_exatamente(
  ${prefixo} instalados
  bin/racionais
  share/man/man1/racionais.1.gz
  share/man/pt_BR/man1/racionais.1.gz
  share/doc/racionais/copyright
  share/doc/racionais/changelog.gz
  share/doc/racionais/LEIAME.md
  share/doc/racionais/aula.html
  share/doc/racionais/professor.html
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
