# Makes the release packages of a build and checks that each holds exactly
# its files; then puts the program they hold in ${WORK}/programa, where the
# dialogue tests run it.
#
# On Windows the one .zip is unpacked: its texts must have CR LF line ends,
# and pacote_windows.py checks the program's resources and the readme. On
# Debian the two .deb packages are installed by dpkg into a root of their
# own, with a copy of this machine's package database, so that their
# dependencies are checked as on a real install; both must carry the version
# of the header they hold, man must find their pages in English and in
# Portuguese, and the program must carry no path to its libraries.
#
# Run as: cmake -DCPACK=<cpack> -DBUILD=<build dir> -DWORK=<scratch dir>
#         -DPROGRAMA=<program file name> -DLIBDIR=<library folder>
#         -DCONFIG=<build type, in lower case> [-DDPKG=<dpkg>
#         -DDPKG_DEB=<dpkg-deb> -DOBJDUMP=<objdump> -DMAN=<man>]
#         [-DPYTHON_PEFILE=<python with pefile> -DVERSAO=<project version>]
#         -P pacote.cmake

include(${CMAKE_CURRENT_LIST_DIR}/confere.cmake)

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} --config ${BUILD}/CPackConfig.cmake -B
                        ${WORK}/pacotes OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB pacotes RELATIVE ${WORK}/pacotes ${WORK}/pacotes/*.zip
     ${WORK}/pacotes/*.deb)
message(STATUS "packages: ${pacotes}")

set(raiz ${WORK}/raiz)
if(pacotes MATCHES "\\.zip")
  if(NOT pacotes MATCHES "^racionais-[^;]*-win64\\.zip$")
    message(FATAL_ERROR "expected one .zip, found: ${pacotes}")
  endif()
  file(ARCHIVE_EXTRACT INPUT ${WORK}/pacotes/${pacotes} DESTINATION ${raiz})
  # Everything is in one folder named after the package.
  string(REGEX REPLACE "\\.zip$" "" pasta ${pacotes})
  file(GLOB_RECURSE arquivos RELATIVE ${raiz} ${raiz}/*)
  confere(${pacotes} arquivos ${pasta}/${PROGRAMA} ${pasta}/LEIAME.txt
          ${pasta}/LICENSE.txt)
  foreach(texto LEIAME.txt LICENSE.txt)
    file(READ ${raiz}/${pasta}/${texto} conteudo HEX)
    string(REGEX MATCHALL "(0d)?0a" fins "${conteudo}")
    if(NOT fins OR fins MATCHES "(^|;)0a")
      message(FATAL_ERROR "${texto}: not every line ends in CR LF")
    endif()
  endforeach()
  # The program's resources and the readme's encoding.
  execute_process(
    COMMAND ${PYTHON_PEFILE} ${CMAKE_CURRENT_LIST_DIR}/pacote_windows.py
            ${raiz}/${pasta} ${VERSAO}
    OUTPUT_VARIABLE relato
    ERROR_VARIABLE relato
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${pacotes}:\n${relato}")
  endif()
  set(programa ${raiz}/${pasta}/${PROGRAMA})
else()
  if(NOT pacotes MATCHES "^libracional-dev_[^;]*\\.deb;racionais_[^;]*\\.deb$")
    message(FATAL_ERROR "expected racionais and libracional-dev, found: ${pacotes}")
  endif()
  set(base ${raiz}/var/lib/dpkg)
  file(MAKE_DIRECTORY ${base}/info ${base}/updates)
  file(COPY_FILE /var/lib/dpkg/status ${base}/status)
  file(TOUCH ${base}/available)
  foreach(pacote ${pacotes})
    # Each package on its own: neither needs the other.
    string(REGEX MATCH "^[^_]+" nome ${pacote})
    execute_process(
      COMMAND ${DPKG} --force-not-root --root=${raiz} --log=/dev/null --install
              ${WORK}/pacotes/${pacote}
      OUTPUT_VARIABLE relato
      ERROR_VARIABLE relato
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dpkg could not install ${pacote}:\n${relato}")
    endif()
    execute_process(
      COMMAND ${DPKG_DEB} --fsys-tarfile ${WORK}/pacotes/${pacote}
      COMMAND tar -t
      OUTPUT_VARIABLE lista_${nome} COMMAND_ERROR_IS_FATAL ANY)
    # The paths of its files, not of its folders.
    string(REGEX MATCHALL "[^\n]*[^/\n]\n" lista_${nome} "${lista_${nome}}")
    list(TRANSFORM lista_${nome} REPLACE "^\\./(.*)\n$" "\\1")
  endforeach()

  set(docs usr/share/doc)
  set(cmake ${LIBDIR}/cmake/racional)
  manuais_da_biblioteca(usr/share/man paginas_3)
  set(racionais usr/bin/${PROGRAMA} usr/share/man/man1/racionais.1.gz
                usr/share/man/pt_BR/man1/racionais.1.gz
                usr/share/lintian/overrides/racionais
                ${docs}/racionais/copyright ${docs}/racionais/changelog.gz
                ${docs}/racionais/LEIAME.md)
  set(libracional-dev
      usr/include/racional/racional.h usr/include/racional/racional.hpp
      usr/${LIBDIR}/libracional.a
      usr/${cmake}/racionalConfig.cmake usr/${cmake}/racionalConfigVersion.cmake
      usr/${cmake}/racionalTargets.cmake
      usr/${cmake}/racionalTargets-${CONFIG}.cmake
      usr/${LIBDIR}/pkgconfig/racional.pc ${paginas_3}
      ${docs}/libracional-dev/copyright ${docs}/libracional-dev/changelog.gz)
  foreach(nome racionais libracional-dev)
    confere(${nome} lista_${nome} ${${nome}})
  endforeach()
  set(programa ${raiz}/usr/bin/${PROGRAMA})

  # Both packages, and the top entry of the changelog they hold, carry the
  # version that the header they hold defines.
  file(STRINGS ${raiz}/usr/include/racional/racional.h versao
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
    message(FATAL_ERROR "the changelog begins with another version:\n${changelog}")
  endif()

  # man finds every page there, in each language.
  confere_manuais(${MAN} ${raiz}/usr/share/man)

  # The program, in /usr/bin, needs no path of its own to its libraries.
  caminho_de(${OBJDUMP} ${programa} caminho)
  if(NOT caminho STREQUAL "")
    message(FATAL_ERROR "the packaged program has the path [${caminho}]")
  endif()
endif()

file(COPY ${programa} DESTINATION ${WORK}/programa)
