# The example of the program's page for Windows, run as it is printed: the
# command after the prompt C:\racionais>, in the folder of the program's .zip,
# by wine's cmd, must show what the program shows for the same numbers typed.
#
# Run as: cmake -DDA_CONSTRUCAO=<the build's file> -DWORK=<scratch dir>
#               -DPASTA=<the program's .zip's folder, unpacked>
#               -P exemplo_windows.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../comum/roteiros.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# Wine runs in a session of its own, where no terminal gives a console, so
# that the program does not wait for its key.
set(wine ${SETSID} --wait ${CMAKE_COMMAND} -E env --unset=TMPDIR
         WINEPREFIX=${WINEPREFIX} WINEDEBUG=-all ${WINE})

foreach(pagina racionais.html racionais-en.html)
  blocos_html(${PASTA}/doc/${pagina} blocos quantos)
  set(comando)
  math(EXPR ultimo "${quantos} - 1")
  foreach(i RANGE ${ultimo})
    string(JSON bloco GET "${blocos}" ${i})
    if(bloco MATCHES "^C:\\\\racionais> ([^\n]*)\n?$")
      set(comando ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(NOT comando MATCHES "^echo ([-0-9 ]+) \\| racionais\\.exe$")
    message(FATAL_ERROR "${pagina} runs no racionais.exe on numbers piped in: "
                        "[${comando}]")
  endif()
  file(WRITE ${WORK}/numeros "${CMAKE_MATCH_1}\n")
  execute_process(
    COMMAND ${wine} cmd /c ${comando}
    WORKING_DIRECTORY ${PASTA}
    INPUT_FILE /dev/null
    OUTPUT_VARIABLE mostrado
    RESULT_VARIABLE status
    TIMEOUT 60)
  execute_process(
    COMMAND ${wine} ${PASTA}/racionais.exe
    INPUT_FILE ${WORK}/numeros
    OUTPUT_VARIABLE esperado
    RESULT_VARIABLE status_esperado
    TIMEOUT 60)
  if(NOT status EQUAL 0 OR NOT status_esperado EQUAL 0
     OR NOT mostrado STREQUAL esperado OR NOT mostrado MATCHES "Racional: 10/8")
    message(FATAL_ERROR "${pagina}: ${comando} gave status ${status} and "
                        "[${mostrado}]; the program, typed the numbers, "
                        "${status_esperado} and [${esperado}]")
  endif()
endforeach()
