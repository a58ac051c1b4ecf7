# What the package tests share: each makes the release packages of a build
# with CPack into ${WORK}/pacotes, lists them in `pacotes`, and unpacks or
# installs them under `raiz`, ${WORK}/raiz; it then puts the program they
# hold in ${WORK}/programa, where the dialogue tests run it.
#
# Every script is run as: cmake -DDA_CONSTRUCAO=<the build's file>
# -DWORK=<scratch dir> -DPROGRAMA=<program file name> -P <script>; the
# build's tools come from DA_CONSTRUCAO (see roteiros.cmake).

include(${CMAKE_CURRENT_LIST_DIR}/../comum/roteiros.cmake)

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} --config ${BUILD}/CPackConfig.cmake -B
                        ${WORK}/cpack -D CPACK_OUTPUT_FILE_PREFIX=${WORK}/pacotes
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
# What CPack installed the packages from goes, so that nothing unpacked can
# lean on it.
file(REMOVE_RECURSE ${WORK}/cpack)
file(GLOB pacotes RELATIVE ${WORK}/pacotes ${WORK}/pacotes/*.zip
     ${WORK}/pacotes/*.deb)
message(STATUS "packages: ${pacotes}")

set(raiz ${WORK}/raiz)
