# Builds the project as plainly as CMake allows, `cmake -S <source> -B
# <build>` and `cmake --build <build>` with no preset, no build type and no
# flags, and fails unless the program is optimized and fortified as the
# presets build it: it must call the fortified printf family, which glibc
# gives only to optimized code, as hardening-check looks for it.
#
# Run as: cmake -DDA_CONSTRUCAO=<the build's file> -DWORK=<scratch dir>
#         -P construcao_simples.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../comum/roteiros.cmake)

file(REMOVE_RECURSE ${WORK})
set(limpo ${CMAKE_COMMAND} -E env --unset=CMAKE_BUILD_TYPE --unset=CFLAGS
          --unset=CXXFLAGS --unset=CPPFLAGS --unset=LDFLAGS)
corre(${limpo} ${CMAKE_COMMAND} -S ${FONTES} -B ${WORK})
corre(${limpo} ${CMAKE_COMMAND} --build ${WORK})

load_cache(${WORK} READ_WITH_PREFIX "" CMAKE_BUILD_TYPE)
execute_process(COMMAND ${NM} --dynamic --undefined-only ${WORK}/racionais
                OUTPUT_VARIABLE importados COMMAND_ERROR_IS_FATAL ANY)
if(NOT importados MATCHES "__fprintf_chk")
  message(FATAL_ERROR "a plain build (type [${CMAKE_BUILD_TYPE}]) is not "
                      "fortified: the program imports\n${importados}")
endif()
