# Fails when the program needs a C++ runtime library or, on Windows, any
# library the system does not provide: it should need no more than the C
# library.
#
# Run as: cmake -DDA_CONSTRUCAO=<the build's file> -DPROGRAMA=<executable>
#         -P dependencias.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../comum/roteiros.cmake)

bibliotecas_de(${PROGRAMA} necessarias)
message(STATUS "${PROGRAMA}: ${necessarias}")
if(necessarias MATCHES "libstdc\\+\\+|libgcc_s|libwinpthread")
  message(FATAL_ERROR "the program needs a C++ runtime: ${necessarias}")
endif()
