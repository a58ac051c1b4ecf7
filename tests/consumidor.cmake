# Builds and runs a small project of someone else's that uses the library
# (tests/consumidor), in one of two ways:
#   * MODO=instalado: installs the build into a fresh prefix, checks that the
#     program, the header and the CMake package are there, and has the
#     project find the package;
#   * MODO=subprojeto: has the project add the library's sources as a
#     subdirectory, and checks that its build makes the library and nothing
#     else of ours.
#
# Run as: cmake -DMODO=instalado -DBUILD=<build dir> ... -P consumidor.cmake
#         cmake -DMODO=subprojeto -DFONTES=<source dir> ... -P consumidor.cmake
#   with, in both: -DSOURCE=<consumer source> -DWORK=<scratch dir>
#   [-DGENERATOR=...] [-DCXX=<compiler>] [-DCXXFLAGS=<flags>]
#   [-DLDFLAGS=<flags>]
#
# The consumer is built with the compiler and flags of the build under test
# (a sanitized library needs a sanitized link).

file(REMOVE_RECURSE ${WORK})
set(build ${WORK}/build)

if(MODO STREQUAL "instalado")
  set(prefixo ${WORK}/prefixo)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefixo}
                  COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
  foreach(arquivo bin/racionais include/racional/racional.hpp)
    if(NOT EXISTS ${prefixo}/${arquivo})
      message(FATAL_ERROR "not installed: ${arquivo}")
    endif()
  endforeach()
  file(GLOB_RECURSE configuracao ${prefixo}/*/racionalConfig.cmake)
  if(NOT configuracao)
    message(FATAL_ERROR "not installed: racionalConfig.cmake")
  endif()
  set(onde -DCMAKE_PREFIX_PATH=${prefixo})
elseif(MODO STREQUAL "subprojeto")
  set(onde -DRACIONAL_FONTES=${FONTES})
else()
  message(FATAL_ERROR "unknown MODO: ${MODO}")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${build} -G ${GENERATOR} ${onde}
          -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_CXX_FLAGS=${CXXFLAGS}
          -DCMAKE_EXE_LINKER_FLAGS=${LDFLAGS}
  COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build}
                COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
execute_process(
  COMMAND ${build}/consumidor
  OUTPUT_VARIABLE saida
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT saida STREQUAL "\nRacional: 10/8 \n")
  message(FATAL_ERROR "consumer: status ${status}, output [${saida}]")
endif()

if(MODO STREQUAL "subprojeto")
  # What the build made: its libraries, and its files that are named as our
  # programs are.
  file(GLOB_RECURSE feitos RELATIVE ${build} ${build}/*.a ${build}/*.so
       ${build}/*.lib ${build}/*/racionais ${build}/*/unidades
       ${build}/*/operacoes ${build}/*/dialogo_c)
  if(NOT feitos STREQUAL "racional/libracional.a")
    message(FATAL_ERROR "a subproject's build made: ${feitos}")
  endif()
endif()
