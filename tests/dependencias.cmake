# Fails when the program needs a C++ runtime library: it should need no more
# than the C library.
#
# Run as: cmake -DOBJDUMP=<objdump> -DPROGRAMA=<executable> -P dependencias.cmake

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAMA} OUTPUT_VARIABLE cabecalhos
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "NEEDED +[^\n]+" necessarias "${cabecalhos}")
message(STATUS "${PROGRAMA}: ${necessarias}")
if(necessarias MATCHES "libstdc\\+\\+|libgcc_s")
  message(FATAL_ERROR "the program needs a C++ runtime: ${necessarias}")
endif()
