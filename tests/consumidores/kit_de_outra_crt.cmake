# The Windows student who takes the developer's kit of a C runtime that is
# not their compiler's (see pacotes/biblioteca_c.cmake): unpacked into KIT,
# a folder whose path holds a space, each way that its readme builds a
# program stops at the kit's header, before anything is linked, with the
# message that names the kit the compiler needs, KIT_CERTO; and the kit's
# qual_kit.c, built by that compiler and run under wine, names that kit
# too. OUTRO_CC and OUTRO_CXX are the other runtime's compilers, and
# OUTRO_TOOLCHAIN its CMake toolchain file.
#
# Run as: cmake ... -DKIT=<kit folder> -DKIT_CERTO=<kit name>
# -DOUTRO_CC=<gcc> -DOUTRO_CXX=<g++> -DOUTRO_TOOLCHAIN=<file>
# -P kit_de_outra_crt.cmake (see consumo.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/consumo.cmake)

if(NOT KIT MATCHES " ")
  message(FATAL_ERROR "the kit's folder has no space: ${KIT}")
endif()
set(mensagem "#error \"racional: este kit e para ")

# para_no_cabecalho(nome COMMAND...): the command, run in ${WORK}/`nome`,
# must fail with the kit's message, naming KIT_CERTO.
function(para_no_cabecalho nome)
  set(pasta ${WORK}/${nome})
  file(MAKE_DIRECTORY ${pasta})
  execute_process(
    COMMAND ${ARGN}
    WORKING_DIRECTORY ${pasta}
    OUTPUT_VARIABLE relato
    ERROR_VARIABLE relato
    RESULT_VARIABLE status)
  string(FIND "${relato}" "${mensagem}" onde)
  string(FIND "${relato}" " ${KIT_CERTO}" kit_certo)
  if(status EQUAL 0 OR onde EQUAL -1 OR kit_certo EQUAL -1)
    message(FATAL_ERROR "${nome}: status ${status}, and not the kit's message "
                        "naming ${KIT_CERTO}:\n${relato}")
  endif()
endfunction()

set(opcoes -I${KIT}/include -L${KIT}/lib)
foreach(estatico "" -static)
  para_no_cabecalho(gcc${estatico} ${OUTRO_CC} ${estatico} -std=c99 ${opcoes}
                    ${fonte_c}/main.c -lracional -o programa.exe)
  para_no_cabecalho(g++98${estatico} ${OUTRO_CXX} ${estatico} -std=gnu++98
                    -DPADRAO=98 ${opcoes} ${SOURCE}/main.cpp -lracional
                    -o programa.exe)
endforeach()

# With CMake, which finds the kit and builds nothing until the build.
foreach(estatica OFF ON)
  set(build ${WORK}/cmake-${estatica})
  corre(${CMAKE_COMMAND} -S ${fonte_c} -B ${build} -G ${GENERATOR}
        -DCMAKE_TOOLCHAIN_FILE=${OUTRO_TOOLCHAIN}
        -DRACIONAL_PEDIDA=${maior}.${menor}
        -Dracional_DIR=${KIT}/lib/cmake/racional
        -Dracional_USE_STATIC_LIBS=${estatica})
  para_no_cabecalho(cmake-${estatica}-build ${CMAKE_COMMAND} --build ${build})
endforeach()

# With pkg-config, from a copy in a folder without a space, as the readme
# says.
set(sem_espacos ${WORK}/libracional)
file(COPY ${KIT}/ DESTINATION ${sem_espacos})
set(pkg_config ${CMAKE_COMMAND} -E env
               PKG_CONFIG_LIBDIR=${sem_espacos}/lib/pkgconfig ${PKG_CONFIG})
foreach(estatico "" --static)
  do_pkg_config(opcoes ${estatico} --cflags --libs)
  string(REPLACE "--" "-" pasta "pkg-config${estatico}")
  para_no_cabecalho(${pasta} ${OUTRO_CC} ${fonte_c}/main.c ${opcoes}
                    -o programa.exe)
endforeach()

# The kit's qual_kit.c, which that compiler builds, names the kit it needs.
set(pasta ${WORK}/qual_kit)
file(MAKE_DIRECTORY ${pasta})
corre(${OUTRO_CC} ${KIT}/qual_kit.c -o ${pasta}/qual_kit.exe)
qual_kit(${pasta}/qual_kit.exe ${KIT_CERTO})
