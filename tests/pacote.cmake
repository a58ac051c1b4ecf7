# Makes the release package of a build and checks that it holds the program
# and the library's header; then puts the program it holds in
# ${WORK}/programa, where the dialogue tests run it.
#
# A .zip is unpacked. A .deb is installed by dpkg into a root of its own,
# with this machine's package database, so that its dependencies are checked
# as on a real install.
#
# Run as: cmake -DCPACK=<cpack> -DBUILD=<build dir> -DWORK=<scratch dir>
#         -DPROGRAMA=<program file name> -P pacote.cmake

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} --config ${BUILD}/CPackConfig.cmake -B
                        ${WORK}/pacotes OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB pacote ${WORK}/pacotes/*.zip ${WORK}/pacotes/*.deb)
list(LENGTH pacote quantos)
if(NOT quantos EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${pacote}")
endif()
message(STATUS "package: ${pacote}")

set(raiz ${WORK}/raiz)
if(pacote MATCHES "\\.zip$")
  file(ARCHIVE_EXTRACT INPUT ${pacote} DESTINATION ${raiz})
  # Everything is in one folder named after the package.
  file(GLOB raiz ${raiz}/*)
else()
  set(base ${raiz}/var/lib/dpkg)
  file(MAKE_DIRECTORY ${base}/info ${base}/updates)
  file(COPY_FILE /var/lib/dpkg/status ${base}/status)
  file(TOUCH ${base}/available)
  execute_process(
    COMMAND dpkg --force-not-root --root=${raiz} --log=/dev/null --install
            ${pacote}
    OUTPUT_VARIABLE relato
    ERROR_VARIABLE relato
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg could not install ${pacote}:\n${relato}")
  endif()
  set(raiz ${raiz}/usr)
endif()

foreach(arquivo bin/${PROGRAMA} include/racional/racional.hpp)
  if(NOT EXISTS ${raiz}/${arquivo})
    message(FATAL_ERROR "not in the package: ${arquivo}")
  endif()
endforeach()
file(COPY ${raiz}/bin/${PROGRAMA} DESTINATION ${WORK}/programa)
