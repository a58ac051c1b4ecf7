# The Windows student who takes the developer's kit of the Windows packages,
# unpacked into KIT, and builds with it each way that its readme gives and
# each example of its page, run under wine.
#
# Run as: cmake ... -DKIT=<kit folder> -P kit_windows.cmake (see consumo.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/consumo.cmake)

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
set(dll ${KIT}/bin/${nome_da_dll})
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

# And soma.c with NULL for stdout, as the readme tells a student to write it
# whose compiler has a C runtime of its own: the library's standard output,
# that of the C runtime it was built with, must show the same bytes, each
# line ended by CR LF, as Windows' text mode ends it, both from the DLL and
# from the static library.
string(REPLACE ", stdout);" ", NULL);" nulo "${codigo}")
if(nulo STREQUAL codigo)
  message(FATAL_ERROR "the readme's soma.c names no stdout:\n${codigo}")
endif()
file(WRITE ${WORK}/nulo/soma.c "${nulo}")
string(REPLACE "\n" "\r\n" esperados "${mostrado}")
string(HEX "${esperados}" esperados)
com_windows(nulo DLL ${dll} ESPERADO "${mostrado}"
            GCC ${opcoes} ${WORK}/nulo/soma.c -lracional)
com_windows(nulo_static ESPERADO "${mostrado}"
            GCC -static ${opcoes} ${WORK}/nulo/soma.c -lracional)
foreach(nome nulo nulo_static)
  execute_process(
    COMMAND ${sem_terminal} ${wine} ${WORK}/${nome}/programa.exe
    INPUT_FILE /dev/null
    OUTPUT_FILE ${WORK}/${nome}/saida
    RESULT_VARIABLE status
    TIMEOUT 60)
  file(READ ${WORK}/${nome}/saida saida HEX)
  if(NOT status EQUAL 0 OR NOT saida STREQUAL esperados)
    message(FATAL_ERROR "soma.c with NULL, ${nome}: status ${status}, the "
                        "bytes ${saida}, not ${esperados}")
  endif()
endforeach()

# The examples of the kit's own page, in each language, as a browser shows
# them: a run, whose commands follow the prompt C:\exemplo>, then the source
# that it builds, in C and then in C++. Each command runs as printed, in a
# folder of its own, with the kit's folder for C:\libracional and MinGW-w64's
# compilers for gcc and g++; the program must print what the run shows, but
# for the blank that ends each rational's line, which a page cannot show.
function(exemplo_da_pagina nome execucao codigo)
  set(pasta ${WORK}/${nome})
  file(MAKE_DIRECTORY ${pasta})
  set(prompt "C:\\\\exemplo> ")
  if(NOT execucao MATCHES "^${prompt}([^\n]*)\n${prompt}([^\n]*)\n(.*)$")
    message(FATAL_ERROR "${nome}: not a command that builds and one that "
                        "runs:\n${execucao}")
  endif()
  separate_arguments(argumentos WINDOWS_COMMAND "${CMAKE_MATCH_1}")
  set(executa ${CMAKE_MATCH_2})
  string(REGEX REPLACE "(Racional: [^\n]*)" "\\1 " mostrado "${CMAKE_MATCH_3}")
  list(POP_FRONT argumentos compilador)
  set(compiladores gcc ${CC} g++ ${CXX})
  list(FIND compiladores ${compilador} i)
  if(NOT i EQUAL 0 AND NOT i EQUAL 2)
    message(FATAL_ERROR "${nome}: a compiler that is not the kit's: ${compilador}")
  endif()
  math(EXPR i "${i} + 1")
  list(GET compiladores ${i} compilador)
  list(TRANSFORM argumentos REPLACE "^C:\\\\libracional\\\\" "${KIT}/")
  set(fontes ${argumentos})
  list(FILTER fontes INCLUDE REGEX "\\.(c|cpp)$")
  if(NOT fontes MATCHES "^[a-z]+\\.(c|cpp)$")
    message(FATAL_ERROR "${nome}: builds no one source: ${argumentos}")
  endif()
  file(WRITE ${pasta}/${fontes} "${codigo}")
  corre(${CMAKE_COMMAND} -E chdir ${pasta} ${compilador} ${argumentos})
  confere_saida(${pasta}/${executa} "${mostrado}" ${wine})
endfunction()
foreach(pagina racional.html racional-en.html)
  blocos_html(${KIT}/doc/${pagina} blocos quantos)
  set(exemplos 0)
  math(EXPR ultimo "${quantos} - 2")
  foreach(i RANGE ${ultimo})
    string(JSON execucao GET "${blocos}" ${i})
    if(execucao MATCHES "^C:\\\\exemplo> ")
      math(EXPR i "${i} + 1")
      math(EXPR exemplos "${exemplos} + 1")
      string(JSON codigo GET "${blocos}" ${i})
      string(MAKE_C_IDENTIFIER "${pagina}_${exemplos}" nome)
      exemplo_da_pagina(${nome} "${execucao}" "${codigo}")
    endif()
  endforeach()
  if(NOT exemplos EQUAL 2)
    message(FATAL_ERROR "${pagina} has ${exemplos} examples, not a run and a "
                        "program in C, then in C++")
  endif()
endforeach()

set(sem_espacos ${WORK}/libracional)
file(COPY ${KIT}/ DESTINATION ${sem_espacos})
com_windows(pkg-config DLL ${sem_espacos}/bin/${nome_da_dll} PKG_CONFIG
            ${sem_espacos}/lib/pkgconfig)
# dlltool leaves two empty files of its own in TMPDIR: the test's folder.
file(MAKE_DIRECTORY ${WORK}/def)
corre(${CMAKE_COMMAND} -E env TMPDIR=${WORK}/def ${DLLTOOL}
      --input-def ${KIT}/lib/libracional.def
      --output-lib ${WORK}/def/racional.lib)
com_windows(def DLL ${dll} GCC -I${KIT}/include ${fonte_c}/main.c
            ${WORK}/def/racional.lib)

# The kit's qual_kit.c, built by the kit's own compiler, names this kit.
file(MAKE_DIRECTORY ${WORK}/qual_kit)
corre(${CC} ${KIT}/qual_kit.c -o ${WORK}/qual_kit/qual_kit.exe)
get_filename_component(este_kit ${KIT} NAME)
qual_kit(${WORK}/qual_kit/qual_kit.exe ${este_kit})
