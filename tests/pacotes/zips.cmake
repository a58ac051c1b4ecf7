# The Windows user who takes the two .zip files, the program's and the
# developer's kit: unpacked side by side, each into its own folder, in a
# folder whose path holds a space, each holds exactly its files; their texts
# have CR LF line ends; and pacote_windows.py checks the program's
# resources, the machine of every program and library, the DLL, what the
# kit takes from the C runtime, the man pages as HTML and the readmes. The
# kit is left in ${WORK}/raiz, where a project is built with it.
#
# Run as: cmake ... -P zips.cmake (see empacota.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/empacota.cmake)

if(NOT pacotes MATCHES
   "^libracional-dev-[^;]*-${WINDOWS}\\.zip;racionais-[^;]*-${WINDOWS}\\.zip$")
  message(FATAL_ERROR "expected the program's .zip and the developer's, "
                      "found: ${pacotes}")
endif()
# Both unpacked side by side, each into one folder named after it, in a
# folder whose path holds a space, as C:\Users\Aluno\Documents\Aulas de C does.
set(raiz "${raiz}/Aulas de C")
foreach(pacote ${pacotes})
  file(ARCHIVE_EXTRACT INPUT ${WORK}/pacotes/${pacote} DESTINATION ${raiz})
endforeach()
string(REGEX REPLACE "\\.zip(;|$)" "\\1" pastas "${pacotes}")
list(GET pastas 0 kit)
list(GET pastas 1 pasta)
set(lib ${kit}/lib)
file(GLOB_RECURSE arquivos RELATIVE ${raiz} ${raiz}/*)
pacote_cmake(${lib}/cmake/racional ${CONFIG} do_cmake compartilhada estatica)
tem_exatamente(
  "${pacotes}" arquivos
  ${pasta}/${PROGRAMA} ${pasta}/LEIAME.txt ${pasta}/LICENSE.txt
  ${pasta}/doc/racionais.html ${pasta}/doc/racionais-en.html
  ${pasta}/doc/aula.html ${pasta}/doc/professor.html
  ${kit}/LEIAME.txt ${kit}/LICENSE.txt ${kit}/qual_kit.c
  ${kit}/doc/racional.html ${kit}/doc/racional-en.html
  ${kit}/include/racional/racional.h ${kit}/include/racional/racional_plataforma.h
  ${kit}/include/racional/racional.hpp
  ${kit}/bin/${nome_da_dll} ${lib}/libracional.dll.a ${lib}/libracional.a
  ${lib}/libracional.def ${lib}/pkgconfig/racional.pc ${do_cmake})
# The guide's pages are the build's, which the guide's test opens.
foreach(pagina aula professor)
  file(SHA256 ${raiz}/${pasta}/doc/${pagina}.html no_pacote)
  file(SHA256 ${BUILD}/doc/${pagina}.html na_construcao)
  if(NOT no_pacote STREQUAL na_construcao)
    message(FATAL_ERROR "${pasta}/doc/${pagina}.html is not the build's doc/${pagina}.html")
  endif()
endforeach()
foreach(texto ${pasta}/LEIAME.txt ${pasta}/LICENSE.txt ${kit}/LEIAME.txt
              ${kit}/LICENSE.txt ${kit}/qual_kit.c)
  file(READ ${raiz}/${texto} conteudo HEX)
  string(REGEX MATCHALL "(0d)?0a" fins "${conteudo}")
  if(NOT fins OR fins MATCHES "(^|;)0a")
    message(FATAL_ERROR "${texto}: not every line ends in CR LF")
  endif()
endforeach()
# The program's resources and the readme's encoding.
list(JOIN FUNCOES "," funcoes)
execute_process(
  COMMAND ${PYTHON_COM_PEFILE} ${CMAKE_CURRENT_LIST_DIR}/pacote_windows.py
          ${raiz}/${pasta} ${VERSAO} ${raiz}/${kit} ${WINDOWS} ${CRT}
          ${DLL_DA_CRT} ${NM} ${CC} ${funcoes}
  OUTPUT_VARIABLE relato
  ERROR_VARIABLE relato
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${pacotes}:\n${relato}")
endif()
set(programa ${raiz}/${pasta}/${PROGRAMA})

file(COPY ${programa} DESTINATION ${WORK}/programa)
