# confere(o_que achados FILE...): fails unless the list named `achados`, what
# `o_que` was found to hold, has exactly the files that follow, in any order.
# Included by the test scripts that check what was installed or packaged.
function(confere o_que achados)
  set(esperados ${ARGN})
  list(SORT ${achados})
  list(SORT esperados)
  if(NOT ${achados} STREQUAL esperados)
    message(FATAL_ERROR "${o_que} holds:\n  ${${achados}}\nexpected:\n  ${esperados}")
  endif()
endfunction()
