# cmake -P exercicios/resumo.cmake: the five exercises at a glance, for the
# student and for the teacher who collects the work. It configures the
# exercicios preset, builds each exercise's check on the answer in its file,
# one at a time so that one that does not compile stops no other, runs each,
# and prints one line for each: the check's own line (all right, still to do,
# the case that is wrong, that stopped the program or that did not end), or
# that it did not compile. It fails unless all five are right.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/lista.cmake)
get_filename_component(fontes ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
set(build ${fontes}/build/exercicios)

execute_process(COMMAND ${CMAKE_COMMAND} --preset exercicios
                WORKING_DIRECTORY ${fontes} RESULT_VARIABLE status
                OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "A configuracao dos exercicios falhou:\n${saida}")
endif()

set(linhas)
set(certos 0)
set(numero 0)
foreach(exercicio ${RACIONAL_EXERCICIOS_LISTA})
  math(EXPR numero "${numero} + 1")
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --target verifica_${exercicio}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    list(APPEND linhas "Exercicio ${numero} (${exercicio}): nao compila. Veja os erros com: cmake --workflow --preset ${exercicio}")
    continue()
  endif()
  file(GLOB programa ${build}/exercicios/verifica_${exercicio} ${build}/exercicios/verifica_${exercicio}.exe)
  # The check ends each case that takes too long by itself; TIMEOUT is for
  # a check that is itself broken.
  execute_process(COMMAND ${programa} RESULT_VARIABLE status OUTPUT_VARIABLE saida
                  ERROR_VARIABLE saida TIMEOUT 600)
  if(status EQUAL 0)
    math(EXPR certos "${certos} + 1")
  endif()
  # The check's own line names the exercise: the first that begins so.
  string(REGEX MATCH "(^|\n)Exercicio ${numero} \\(${exercicio}\\)[^\n]*" linha "${saida}")
  string(STRIP "${linha}" linha)
  if(linha STREQUAL "")
    set(linha "Exercicio ${numero} (${exercicio}): o verificador terminou sem dizer nada (${status}).")
  endif()
  list(APPEND linhas "${linha}")
endforeach()

list(LENGTH RACIONAL_EXERCICIOS_LISTA quantos)
string(REPLACE ";" "\n  " linhas "${linhas}")
message("\nOs exercicios, de uma vez:\n  ${linhas}\nCertos: ${certos} de ${quantos}.")
if(NOT certos EQUAL quantos)
  # CMake 3.29 and later end a script quietly; the older ones say where.
  if(CMAKE_VERSION VERSION_GREATER_EQUAL 3.29)
    cmake_language(EXIT 1)
  endif()
  message(FATAL_ERROR "Ainda ha exercicios por acertar.")
endif()
