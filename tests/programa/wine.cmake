# Starts the one wine server that a test run shares and makes its prefix
# ready, or ends it and removes the folder of its files (its socket and lock).
#
# The first run in a new prefix starts wine's background services, which hold
# that run's pipes open until they exit; so the prefix is made ready by a run
# whose output goes to a file, which is shown when wine cannot start.
#
# The server's folder is named after the prefix's device and inode,
# server-<device>-<inode> in hexadecimal, and wine chooses where it goes:
# under /run/user/<uid>/wine where that folder exists (a desktop's login),
# and otherwise under /tmp, in .wine-<uid> (wine 8, Debian 12) or in a folder
# wine-XXXXXX of its own (wine 10, Debian 13). Wine 10 aborts when TMPDIR is
# set and /run/user/<uid> does not exist, as under su, in a container or in
# CI: wine runs without it, in these scripts and in the tests alike.
#
# Run as: cmake -DDA_CONSTRUCAO=<the build's file> -DACAO=prepara
#         -DPROGRAMA=<program.exe> -P wine.cmake
#         cmake -DDA_CONSTRUCAO=<the build's file> -DACAO=encerra -P wine.cmake

include(${DA_CONSTRUCAO})
set(ENV{WINEPREFIX} ${WINEPREFIX})
set(ENV{WINEDEBUG} -all)
unset(ENV{TMPDIR})

if(ACAO STREQUAL "prepara")
  file(MAKE_DIRECTORY ${WINEPREFIX})
  # Both leave processes behind, which must not hold this script's pipes, nor
  # the terminal that the tests were started from: they run in a session of
  # their own.
  set(relato ${WINEPREFIX}-prepara.txt)
  # A server that an earlier run left behind, stopped, would keep a new
  # one from starting.
  execute_process(COMMAND ${WINESERVER} --kill OUTPUT_QUIET ERROR_QUIET)
  execute_process(COMMAND ${WINESERVER} --wait OUTPUT_QUIET ERROR_QUIET)
  foreach(comando "${WINESERVER};--persistent" "${WINE};${PROGRAMA}")
    execute_process(
      COMMAND ${SETSID} --wait ${comando}
      INPUT_FILE /dev/null
      OUTPUT_FILE ${relato}
      ERROR_FILE ${relato}
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      file(READ ${relato} texto)
      list(JOIN comando " " comando)
      message(FATAL_ERROR "wine could not start: ${comando} (${status}) "
                          "printed:\n${texto}")
    endif()
  endforeach()
  file(REMOVE ${relato})
elseif(ACAO STREQUAL "encerra")
  execute_process(COMMAND stat -c "%d %i" ${WINEPREFIX}
                  OUTPUT_VARIABLE numeros OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${WINESERVER} --kill)
  execute_process(COMMAND ${WINESERVER} --wait)
  if(numeros MATCHES "^([0-9]+) ([0-9]+)$")
    set(nome server)
    foreach(numero ${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
      math(EXPR numero "${numero}" OUTPUT_FORMAT HEXADECIMAL)
      string(REGEX REPLACE "^0x" "" numero ${numero})
      string(APPEND nome -${numero})
    endforeach()
    file(GLOB pastas LIST_DIRECTORIES true /run/user/${uid}/wine/${nome}
         /tmp/.wine-${uid}/${nome} /tmp/wine-*/${nome})
    foreach(pasta ${pastas})
      file(REMOVE_RECURSE ${pasta})
      # The folder that held it goes too, unless another server is there.
      get_filename_component(acima ${pasta} DIRECTORY)
      file(GLOB resto ${acima}/*)
      if(NOT resto)
        file(REMOVE_RECURSE ${acima})
      endif()
    endforeach()
  endif()
else()
  message(FATAL_ERROR "unknown ACAO: ${ACAO}")
endif()
