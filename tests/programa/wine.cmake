# Starts the one wine server that a test run shares and makes its prefix
# ready, or ends it and removes the folder of its files (its socket and lock,
# which wine keeps under TMPDIR).
#
# The first run in a new prefix starts wine's background services, which hold
# that run's pipes open until they exit; so the prefix is made ready by a run
# whose output goes nowhere, and the tests that follow pay no start-up.
#
# Run as: cmake -DWINE=<wine> -DWINESERVER=<wineserver> -DPREFIXO=<prefix>
#         -DTEMPORARIOS=<folder> -DSETSID=<setsid> -DACAO=prepara
#         -DPROGRAMA=<program.exe> -P wine.cmake
#         cmake -DWINESERVER=<wineserver> -DPREFIXO=<prefix>
#         -DTEMPORARIOS=<folder> -DACAO=encerra -P wine.cmake

set(ENV{WINEPREFIX} ${PREFIXO})
set(ENV{TMPDIR} ${TEMPORARIOS})
set(ENV{WINEDEBUG} -all)

if(ACAO STREQUAL "prepara")
  file(MAKE_DIRECTORY ${PREFIXO} ${TEMPORARIOS})
  # Both leave processes behind, which must not hold this script's pipes, nor
  # the terminal that the tests were started from: they run in a session of
  # their own.
  foreach(comando "${WINESERVER};--persistent" "${WINE};${PROGRAMA}")
    execute_process(
      COMMAND ${SETSID} --wait ${comando}
      INPUT_FILE /dev/null
      OUTPUT_FILE /dev/null
      ERROR_FILE /dev/null
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
elseif(ACAO STREQUAL "encerra")
  execute_process(COMMAND ${WINESERVER} --kill)
  execute_process(COMMAND ${WINESERVER} --wait)
  file(REMOVE_RECURSE ${TEMPORARIOS})
else()
  message(FATAL_ERROR "unknown ACAO: ${ACAO}")
endif()
