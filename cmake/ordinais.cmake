# The DLL's exports and their ordinals, for its module-definition file.
#
# racional_definicoes(saida) writes into the file `saida` the .def that the
# DLL, ${RACIONAL_DLL}, is linked with. Its ordinals stay as the releases
# gave them: a function keeps the one that it had in the first release that
# exported it, and a new function takes the next. They follow the ABI records
# of this major version's releases (racional/abi), in the order of the
# releases, each release's new functions by name, and then, by name, those of
# the header's list (RACIONAL_FUNCOES) that no release has exported yet. A
# new record configures the build again.
function(racional_definicoes saida)
  file(GLOB registros ${PROJECT_SOURCE_DIR}/racional/abi/${PROJECT_VERSION_MAJOR}.*.abi)
  list(SORT registros COMPARE NATURAL)
  set(ordenadas)
  foreach(registro ${registros} cabecalho)
    if(registro STREQUAL "cabecalho")
      set(nomes ${RACIONAL_FUNCOES})
    else()
      racional_nomes(${registro} "^ *<elf-symbol name='[A-Za-z_0-9]+' type='func-type'"
                     "name='([A-Za-z_0-9]+)'" nomes)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${registro})
    endif()
    if(ordenadas AND nomes)
      list(REMOVE_ITEM nomes ${ordenadas})
    endif()
    list(SORT nomes)
    list(APPEND ordenadas ${nomes})
  endforeach()
  set(definicoes "LIBRARY ${RACIONAL_DLL}\nEXPORTS\n")
  set(ordinal 0)
  foreach(funcao ${ordenadas})
    math(EXPR ordinal "${ordinal} + 1")
    string(APPEND definicoes "    ${funcao} @${ordinal}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${saida} CONTENT "${definicoes}")
endfunction()
