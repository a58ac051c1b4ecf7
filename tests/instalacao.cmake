# Installs the build into a fresh prefix, checks that the program, the header
# and the package are there, then builds and runs a small project that finds
# the package and links racional::racional.
#
# Run as: cmake -DBUILD=<build dir> -DSOURCE=<consumer source> -DWORK=<scratch
#         dir> [-DGENERATOR=...] [-DCXX=<compiler>] [-DCXXFLAGS=<flags>]
#         [-DLDFLAGS=<flags>] -P instalacao.cmake
#
# The consumer is built with the compiler and flags of the build it installs
# (a sanitized library needs a sanitized link).

set(prefixo ${WORK}/prefixo)
file(REMOVE_RECURSE ${WORK})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefixo}
                COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
foreach(arquivo bin/racionais include/racional/racional.hpp)
  if(NOT EXISTS ${prefixo}/${arquivo})
    message(FATAL_ERROR "not installed: ${arquivo}")
  endif()
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/build -G ${GENERATOR}
          -DCMAKE_PREFIX_PATH=${prefixo} -DCMAKE_CXX_COMPILER=${CXX}
          -DCMAKE_CXX_FLAGS=${CXXFLAGS} -DCMAKE_EXE_LINKER_FLAGS=${LDFLAGS}
  COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build
                COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
execute_process(
  COMMAND ${WORK}/build/consumidor
  OUTPUT_VARIABLE saida
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT saida STREQUAL "\nRacional: 10/8 \n")
  message(FATAL_ERROR "consumer: status ${status}, output [${saida}]")
endif()
