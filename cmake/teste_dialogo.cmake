# The helpers that add a test of the program in any folder of the build, with
# what each needs given as arguments; the top CMakeLists.txt includes this
# file.

# racional_sob_wine(TESTE...): the tests that run a program built for
# Windows, under wine, share the one wine server that tests/programa/ starts
# for the whole run, where the tests are built.
function(racional_sob_wine)
  if(WIN32 AND RACIONAL_WINEPREFIX)
    set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED wine)
  endif()
endfunction()

# racional_teste_dialogo(nome programa PYTHON python [PRAZO segundos]
#                        [NATIVO] [COM comando...]): adds the test `nome`, the
# dialogue table of tests/programa/dialogo_test.py run by the interpreter
# `python` against the program `programa`, within `segundos` (300 unless
# given): by default one of this build's, under its emulator, with the line
# ends of its platform; NATIVO, one that runs here as it is; COM, one run by
# `comando` (valgrind).
function(racional_teste_dialogo nome programa)
  cmake_parse_arguments(PARSE_ARGV 2 d "NATIVO" "PYTHON;PRAZO" "COM")
  if(NOT d_PYTHON)
    message(FATAL_ERROR "racional_teste_dialogo(${nome}): no PYTHON given")
  endif()
  if(NOT d_PRAZO)
    set(d_PRAZO 300)
  endif()
  set(tabela ${d_PYTHON} ${PROJECT_SOURCE_DIR}/tests/programa/dialogo_test.py)
  if(d_NATIVO)
    add_test(NAME ${nome} COMMAND ${tabela} ${programa})
  elseif(DEFINED d_COM)
    add_test(NAME ${nome} COMMAND ${tabela} ${programa} ${d_COM})
  else()
    if(WIN32)
      set(fins_de_linha --crlf)  # Windows text mode ends each line with CR LF
    endif()
    if(CMAKE_CROSSCOMPILING)
      set(emulador --emulador)
    endif()
    add_test(NAME ${nome} COMMAND ${tabela} ${fins_de_linha} ${emulador} ${programa}
                                  ${CMAKE_CROSSCOMPILING_EMULATOR})
    racional_sob_wine(${nome})
  endif()
  set_tests_properties(${nome} PROPERTIES TIMEOUT ${d_PRAZO})
endfunction()
