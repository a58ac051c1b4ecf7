# Fails when the program needs a C++ runtime library or, on Windows, any
# library the system does not provide: it should need no more than the C
# library.
#
# Run as: cmake -DOBJDUMP=<objdump> -DPROGRAMA=<executable> -P dependencias.cmake

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAMA} OUTPUT_VARIABLE cabecalhos
                COMMAND_ERROR_IS_FATAL ANY)
# ELF lists them as NEEDED entries, PE as DLL Name entries.
string(REGEX MATCHALL "(NEEDED +|DLL Name: )[^\n]+" necessarias
             "${cabecalhos}")
message(STATUS "${PROGRAMA}: ${necessarias}")
if(NOT necessarias)
  message(FATAL_ERROR "no libraries listed: is ${PROGRAMA} an executable?")
endif()
if(necessarias MATCHES "libstdc\\+\\+|libgcc_s|libwinpthread")
  message(FATAL_ERROR "the program needs a C++ runtime: ${necessarias}")
endif()
