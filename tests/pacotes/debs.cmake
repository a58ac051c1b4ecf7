# The Debian user who installs the three .deb packages: dpkg installs them
# into a root of their own, with a copy of this machine's package database,
# so that their dependencies are checked as on a real install; each must
# hold exactly its files, with Debian's modes and owner, and carry the
# version of the header they hold, man must find their pages in English and
# in Portuguese, the program must carry no path to its libraries, the
# packages must stand to one another as Debian's library packages do, and the
# shared library's control files must be those of the library it holds, each
# symbol at the version of the release that first exported it. The root is
# left in ${WORK}/raiz, where a project is built with the packages.
#
# Run as: cmake ... -P debs.cmake (see empacota.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/empacota.cmake)

if(NOT pacotes MATCHES "^libracional-dev_[^;]*\\.deb;${pacote_biblioteca}_[^;]*\\.deb;racionais_[^;]*\\.deb$")
  message(FATAL_ERROR "expected racionais, ${pacote_biblioteca} and "
                      "libracional-dev, found: ${pacotes}")
endif()
set(base ${raiz}/var/lib/dpkg)
file(MAKE_DIRECTORY ${base}/info ${base}/updates)
file(COPY_FILE /var/lib/dpkg/status ${base}/status)
file(TOUCH ${base}/available)
# Each package by itself, in an order where what it needs is already there:
# the library alone, the program alone (it carries the library), then the
# development files, which need that library.
# dpkg looks for ldconfig and start-stop-daemon on PATH, and an ordinary
# user's PATH has no sbin: it is added for dpkg alone, as Debian's own
# tools do.
foreach(nome ${pacote_biblioteca} racionais libracional-dev)
  file(GLOB pacote RELATIVE ${WORK}/pacotes ${WORK}/pacotes/${nome}_*.deb)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "PATH=$ENV{PATH}:/usr/sbin:/sbin"
            ${DPKG} --force-not-root --root=${raiz} --log=/dev/null --install
            ${WORK}/pacotes/${pacote}
    OUTPUT_VARIABLE relato
    ERROR_VARIABLE relato
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg could not install ${pacote}:\n${relato}")
  endif()
  execute_process(
    COMMAND ${DPKG_DEB} --fsys-tarfile ${WORK}/pacotes/${pacote}
    COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/entradas_deb.py
    OUTPUT_VARIABLE entradas COMMAND_ERROR_IS_FATAL ANY)
  # The paths of its files and links, not of its folders; and every entry
  # is root's, with Debian's modes, whatever the umask it was built under:
  # 0755 for a folder and a program, 0644 for any other file.
  set(lista_${nome})
  string(JSON quantas LENGTH "${entradas}")
  if(quantas EQUAL 0)
    message(FATAL_ERROR "${pacote} lists no file")
  endif()
  math(EXPR ultima "${quantas} - 1")
  foreach(i RANGE ${ultima})
    foreach(campo caminho tipo modo dono)
      string(JSON ${campo} GET "${entradas}" ${i} ${campo})
    endforeach()
    if(tipo STREQUAL "pasta" OR caminho MATCHES "^usr/bin/")
      set(modo_certo 0755)
    else()
      set(modo_certo 0644)
    endif()
    if(tipo STREQUAL "outro" OR NOT dono STREQUAL "0:0"
       OR (NOT tipo STREQUAL "ligacao" AND NOT modo STREQUAL modo_certo))
      message(FATAL_ERROR "${pacote} holds ${caminho} (${tipo}) with the mode "
                          "${modo} and the owner ${dono}; Debian's are "
                          "${modo_certo} and 0:0")
    endif()
    if(NOT tipo STREQUAL "pasta")
      list(APPEND lista_${nome} ${caminho})
    endif()
  endforeach()
endforeach()

set(docs usr/share/doc)
set(cmake usr/${LIBDIR}/cmake/racional)
set(lib usr/${LIBDIR})
manuais_da_biblioteca(usr/share/man paginas_3)
set(racionais usr/bin/${PROGRAMA} usr/share/man/man1/racionais.1.gz
              usr/share/man/pt_BR/man1/racionais.1.gz
              usr/share/lintian/overrides/racionais usr/share/doc-base/racionais
              ${docs}/racionais/copyright ${docs}/racionais/changelog.gz
              ${docs}/racionais/LEIAME.md ${docs}/racionais/aula.html
              ${docs}/racionais/professor.html)
set(${pacote_biblioteca} ${lib}/${so_nome} ${lib}/${so_real}
    ${docs}/${pacote_biblioteca}/copyright
    ${docs}/${pacote_biblioteca}/changelog.gz)
pacote_cmake(${cmake} ${CONFIG} do_cmake compartilhada estatica)
set(libracional-dev
    usr/include/racional/racional.h usr/include/racional/racional_plataforma.h
    usr/include/racional/racional.hpp
    ${lib}/libracional.so ${lib}/libracional.a ${do_cmake}
    ${lib}/pkgconfig/racional.pc ${paginas_3}
    ${docs}/libracional-dev/copyright ${docs}/libracional-dev/changelog.gz)
foreach(nome racionais ${pacote_biblioteca} libracional-dev)
  tem_exatamente(${nome} lista_${nome} ${${nome}})
endforeach()
set(programa ${raiz}/usr/bin/${PROGRAMA})

# Each package, and the top entry of the changelog they hold, carry the
# version that the header they hold defines.
file(STRINGS ${raiz}/usr/include/racional/racional_plataforma.h versao
     REGEX "^#define RACIONAL_VERSAO ")
string(REGEX MATCH "[0-9]+" versao "${versao}")
foreach(pacote ${pacotes})
  execute_process(COMMAND ${DPKG_DEB} --field ${WORK}/pacotes/${pacote} Version
                  OUTPUT_VARIABLE versao_do_pacote
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  versao_em_numero(${versao_do_pacote} numero)
  if(NOT numero EQUAL versao)
    message(FATAL_ERROR "${pacote} has the version ${versao_do_pacote}, its "
                        "header ${versao}")
  endif()
endforeach()
execute_process(COMMAND gzip -dc ${raiz}/${docs}/racionais/changelog.gz
                OUTPUT_VARIABLE changelog COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "^racionais \\(([^)]*)\\) " entrada "${changelog}")
versao_em_numero("${CMAKE_MATCH_1}" numero)
if(NOT numero EQUAL versao)
  message(FATAL_ERROR "racional/racional_plataforma.h says ${versao} (RACIONAL_VERSAO), "
                      "and pacotes/changelog's first entry ${CMAKE_MATCH_1}: "
                      "a release moves both, and one of them was not "
                      "moved:\n${changelog}")
endif()

# The guide's pages are the build's, which the guide's test opens.
foreach(pagina aula professor)
  file(SHA256 ${raiz}/${docs}/racionais/${pagina}.html no_pacote)
  file(SHA256 ${BUILD}/doc/${pagina}.html na_construcao)
  if(NOT no_pacote STREQUAL na_construcao)
    message(FATAL_ERROR "${docs}/racionais/${pagina}.html is not the build's doc/${pagina}.html")
  endif()
endforeach()

# man finds every page there, in each language.
confere_manuais(${MAN} ${raiz}/usr/share/man)

# The program, in /usr/bin, needs no path of its own to its libraries.
caminho_de(${OBJDUMP} ${programa} caminho)
if(NOT caminho STREQUAL "")
  message(FATAL_ERROR "the packaged program has the path [${caminho}]")
endif()

# How the packages stand to one another: both library packages may be
# installed for several architectures at once; the development files go
# with that very version of the shared library; and the program, which
# carries the library linked in, needs none of it.
foreach(pacote ${pacotes})
  string(REGEX MATCH "^[^_]+" nome ${pacote})
  set(pacote_${nome} ${pacote})
  execute_process(
    COMMAND ${DPKG_DEB} --field ${WORK}/pacotes/${pacote} Multi-Arch Depends
    OUTPUT_VARIABLE campos_${nome} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
foreach(nome ${pacote_biblioteca} libracional-dev)
  if(NOT campos_${nome} MATCHES "(^|\n)Multi-Arch: same\n")
    message(FATAL_ERROR "${nome} is not Multi-Arch: same:\n${campos_${nome}}")
  endif()
endforeach()
if(NOT campos_libracional-dev MATCHES
   "(^|\n)Depends: ${pacote_biblioteca} \\(= ${versao_do_pacote}\\)\n")
  message(FATAL_ERROR "libracional-dev does not depend on ${pacote_biblioteca} "
                      "${versao_do_pacote}:\n${campos_libracional-dev}")
endif()
if(campos_racionais MATCHES "libracional")
  message(FATAL_ERROR "racionais depends on the library:\n${campos_racionais}")
endif()

# The shared library's package depends on what its library needs, as
# dpkg-shlibdeps reads it; its control files (pacotes/libracional1) are
# its library's: the symbols file has every symbol that it exports, and no
# other (dpkg-gensymbols), and the shlibs file names its SONAME and its
# package. Both tools run where a source package would be, whose
# debian/control dpkg-gensymbols reads from dpkg 1.22 on (Debian 13).
set(biblioteca ${raiz}/${lib}/${so_real})
set(fonte ${WORK}/fonte)
file(WRITE ${fonte}/debian/control
     "Source: racionais\n\nPackage: ${pacote_biblioteca}\nArchitecture: any\n")
execute_process(
  COMMAND ${DPKG_SHLIBDEPS} -O ${biblioteca}
  WORKING_DIRECTORY ${fonte}
  OUTPUT_VARIABLE precisa
  ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "^shlibs:Depends=" "" precisa "${precisa}")
if(NOT campos_${pacote_biblioteca} MATCHES "(^|\n)Depends: ([^\n]*)\n"
   OR NOT CMAKE_MATCH_2 STREQUAL precisa)
  message(FATAL_ERROR "${pacote_biblioteca}'s library needs ${precisa}; the "
                      "package says:\n${campos_${pacote_biblioteca}}")
endif()
execute_process(
  COMMAND ${DPKG_DEB} --control ${WORK}/pacotes/${pacote_${pacote_biblioteca}}
          ${WORK}/controle
  COMMAND_ERROR_IS_FATAL ANY)
# dpkg-gensymbols -c4 exits with 1 to 4 for a symbols file that differs from
# the library, by how much; with another status it could not compare them.
execute_process(
  COMMAND ${DPKG_GENSYMBOLS} -p${pacote_biblioteca} -v${versao_do_pacote} -P${raiz}
          -e${biblioteca} -I${WORK}/controle/symbols -O${WORK}/symbols -c4
  WORKING_DIRECTORY ${fonte}
  OUTPUT_VARIABLE relato
  ERROR_VARIABLE relato
  RESULT_VARIABLE status)
if(status MATCHES "^[1-4]$")
  message(FATAL_ERROR "the symbols file of ${pacote_biblioteca} is not its "
                      "library's:\n${relato}")
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-gensymbols could not check the symbols file of "
                      "${pacote_biblioteca} (${status}):\n${relato}")
endif()
execute_process(COMMAND ${OBJDUMP} -p ${biblioteca}
                OUTPUT_VARIABLE cabecalhos COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "\n +SONAME +([^\n]*)\\.so\\.([0-9]+)\n" soname
             "${cabecalhos}")
set(soname "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
file(READ ${WORK}/controle/shlibs shlibs)
if(NOT shlibs MATCHES "^${soname} ${pacote_biblioteca} \\(>= [^)]+\\)\n$")
  message(FATAL_ERROR "the shlibs file of ${pacote_biblioteca}, whose library is "
                      "[${soname}], is:\n${shlibs}")
endif()
# And each symbol's version is that of the first release that exported it,
# as the releases' ABI records in the tree tell (simbolos_test.py).
execute_process(
  COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/simbolos_test.py
          ${CMAKE_CURRENT_LIST_DIR}/../../racional/abi ${WORK}/controle/symbols
          ${WORK}/controle/shlibs
  OUTPUT_VARIABLE relato
  ERROR_VARIABLE relato
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the symbols of ${pacote_biblioteca} are not at the "
                      "versions of the releases that first exported them:\n"
                      "${relato}")
endif()

file(COPY ${programa} DESTINATION ${WORK}/programa)
