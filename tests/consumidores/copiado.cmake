# The student who takes the type into a program of their own by copying its
# three files, racional.h, racional_plataforma.h and racional.cpp, into the
# program's folder, whose path holds spaces, and compiles them with the
# program and no include path; for Windows fully static, and run under wine:
#   * a C++ program, at C++98 and at GNU's C++98, Dev-C++ 5.11's default,
#     with every warning an error, with each C++ compiler given;
#   * a C program, exemplos/aluno.c, at gnu90, c99, c11 and c17, with each
#     C compiler given:
#     in one command, as the readme says (gcc compiles racional.cpp as C++
#     and links as C, without the C++ runtime), and as a Dev-C++ C project
#     builds, racional.cpp with the g++ beside that gcc at its default
#     standard, the program with gcc and every warning an error, linked by
#     gcc. Either fails if racional.cpp needs anything of the C++ runtime,
#     such as the personality routine of a noexcept function.
#
# Run as: cmake ... -DCOMPILADORES=<C++ compilers, separated by commas>
#         -DCOMPILADORES_C=<gcc compilers, separated by commas>
#         -P copiado.cmake (see consumo.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/consumo.cmake)

set(pasta "${WORK}/Aulas de C/racionais")
file(COPY ${FONTES}/racional/racional.h ${FONTES}/racional/racional_plataforma.h
          ${FONTES}/racional/racional.cpp ${SOURCE}/main.cpp ${FONTES}/exemplos/aluno.c
     DESTINATION ${pasta})
if(WINE)
  set(estatico -static)
  set(executa ${wine})
  set(sufixo .exe)
endif()

# Runs the command that follows in the student's folder; `o_que` says what
# failed, if it does.
function(compila o_que)
  execute_process(
    COMMAND ${ARGN}
    WORKING_DIRECTORY ${pasta}
    OUTPUT_VARIABLE relato
    ERROR_VARIABLE relato
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " comando)
    message(FATAL_ERROR "${o_que}:\n${comando}\n${relato}")
  endif()
endfunction()

string(REPLACE "," ";" COMPILADORES "${COMPILADORES}")
foreach(compilador ${COMPILADORES})
  get_filename_component(nome ${compilador} NAME)
  foreach(padrao c++98 gnu++98)
    set(programa "${pasta}/${nome}-${padrao}${sufixo}")
    compila("${nome} -std=${padrao} does not build the type's files beside a program"
            ${compilador} -std=${padrao} ${avisos} main.cpp racional.cpp
            ${estatico} -o ${programa})
    confere_saida(${programa} ${soma} ${executa})
  endforeach()
endforeach()

string(REPLACE "," ";" COMPILADORES_C "${COMPILADORES_C}")
foreach(gcc ${COMPILADORES_C})
  get_filename_component(nome ${gcc} NAME)
  get_filename_component(pasta_do_gcc ${gcc} DIRECTORY)
  string(REPLACE "gcc" "g++" gxx ${nome})
  if(pasta_do_gcc)
    set(gxx ${pasta_do_gcc}/${gxx})
  endif()
  compila("${gxx} does not compile racional.cpp at its default standard"
          ${gxx} ${avisos} -c racional.cpp -o racional.o)
  foreach(padrao gnu90 c99 c11 c17)
    set(programa "${pasta}/${nome}-${padrao}${sufixo}")
    compila("${nome} -std=${padrao} does not build a C program and the type's files"
            ${gcc} -std=${padrao} aluno.c racional.cpp ${estatico} -o ${programa})
    confere_saida(${programa} ${soma} ${executa})

    set(programa "${pasta}/${nome}-${padrao}-projeto${sufixo}")
    compila("${nome} -std=${padrao} does not compile a C program on the type's header"
            ${gcc} -std=${padrao} ${avisos} -c aluno.c -o aluno.o)
    compila("${nome} does not link a C program with racional.o from ${gxx}"
            ${gcc} aluno.o racional.o ${estatico} -o ${programa})
    confere_saida(${programa} ${soma} ${executa})
  endforeach()
endforeach()
