# The student who takes the type into a program of their own by copying its
# two files, racional.h and racional.cpp, into the program's folder, whose
# path holds spaces, and compiles them with the program and no include path,
# at C++98 and at GNU's C++98, Dev-C++'s default, with every warning an
# error, with each compiler given; for Windows fully static, and run under
# wine.
#
# Run as: cmake ... -DCOMPILADORES=<C++ compilers, separated by commas>
#         -P copiado.cmake (see consumo.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/consumo.cmake)

set(pasta "${WORK}/Aulas de C/racionais")
file(COPY ${FONTES}/racional/racional.h ${FONTES}/racional/racional.cpp
          ${SOURCE}/main.cpp DESTINATION ${pasta})
if(WINE)
  set(estatico -static)
  set(executa ${wine})
  set(sufixo .exe)
endif()
string(REPLACE "," ";" COMPILADORES "${COMPILADORES}")
foreach(compilador ${COMPILADORES})
  get_filename_component(nome ${compilador} NAME)
  foreach(padrao c++98 gnu++98)
    set(programa "${pasta}/${nome}-${padrao}${sufixo}")
    execute_process(
      COMMAND ${compilador} -std=${padrao} ${avisos} main.cpp racional.cpp
              ${estatico} -o ${programa}
      WORKING_DIRECTORY ${pasta}
      OUTPUT_VARIABLE relato
      ERROR_VARIABLE relato
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${nome} -std=${padrao} does not build the type's "
                          "two files copied beside a program:\n${relato}")
    endif()
    confere_saida(${programa} ${soma} ${executa})
  endforeach()
endforeach()
