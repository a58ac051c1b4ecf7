# The user who builds the library's sources as a shared library. Checks its
# name, its SONAME, its links and that it exports the library's functions
# alone, by their plain names; installs it, and checks that the program runs
# from the prefix moved elsewhere, and carries no path to the library when
# installed into /usr; and builds the project against it with CMake and with
# pkg-config; given CPACK, makes the build's Debian packages, where the
# program depends on the library's. The library's prefix is left in
# ${WORK}/prefixo and the program of that build in ${WORK}/biblioteca, for
# the dialogue and ctypes tests.
#
# Run as: cmake ... [-DEMPACOTA=ON] -P compartilhado.cmake (see consumo.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/consumo.cmake)

set(biblioteca ${WORK}/biblioteca)
corre(${CMAKE_COMMAND} -S ${FONTES} -B ${biblioteca} -G ${GENERATOR}
      -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release
      -DCMAKE_INSTALL_LIBDIR=${LIBDIR} ${com_cxx}
      -DCMAKE_SHARED_LINKER_FLAGS=${LDFLAGS})
corre(${CMAKE_COMMAND} --build ${biblioteca})
corre(${CMAKE_COMMAND} --install ${biblioteca} --prefix ${prefixo})

# The library, named after its version, and its two links.
set(pasta ${prefixo}/${LIBDIR})
file(GLOB bibliotecas RELATIVE ${pasta} ${pasta}/libracional*)
tem_exatamente(${pasta} bibliotecas libracional.so ${so_nome} ${so_real})
set(ligacoes libracional.so ${so_nome})
set(alvos ${so_nome} ${so_real})
foreach(ligacao alvo IN ZIP_LISTS ligacoes alvos)
  file(READ_SYMLINK ${pasta}/${ligacao} destino)
  if(NOT destino STREQUAL alvo)
    message(FATAL_ERROR "${ligacao} links to [${destino}], not ${alvo}")
  endif()
endforeach()
execute_process(COMMAND ${OBJDUMP} -p ${pasta}/${so_real}
                OUTPUT_VARIABLE cabecalhos COMMAND_ERROR_IS_FATAL ANY)
if(NOT cabecalhos MATCHES "\n +SONAME +([^\n]*)\n"
   OR NOT CMAKE_MATCH_1 STREQUAL so_nome)
  message(FATAL_ERROR "${so_real} has not the SONAME ${so_nome}")
endif()

# What it exports: the library's functions, by their plain names, and
# nothing else.
exportados(${pasta}/${so_real} simbolos)
tem_exatamente(${so_real} simbolos ${FUNCOES})

# The program of this build runs on it.
confere_ligacao(${biblioteca}/racionais ${so_nome})

# Installed, it finds the library from its own folder, wherever the prefix
# is moved; installed into /usr, it carries no path of its own.
caminho_de(${OBJDUMP} ${prefixo}/bin/racionais caminho)
file(RELATIVE_PATH ate_a_biblioteca ${prefixo}/bin ${pasta})
if(NOT caminho STREQUAL "$ORIGIN/${ate_a_biblioteca}")
  message(FATAL_ERROR "the installed program's RUNPATH is [${caminho}]")
endif()
file(RENAME ${prefixo} ${WORK}/movido)
execute_process(
  COMMAND ${sem_terminal} ${WORK}/movido/bin/racionais
  INPUT_FILE ${WORK}/entrada
  OUTPUT_VARIABLE saida
  ERROR_VARIABLE saida
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT saida MATCHES "\nRacional: 10/8 \n")
  message(FATAL_ERROR "the program of a moved prefix: ${status}\n${saida}")
endif()
file(RENAME ${WORK}/movido ${prefixo})
corre(${CMAKE_COMMAND} -E env DESTDIR=${WORK}/raiz ${CMAKE_COMMAND} --install
      ${biblioteca} --prefix /usr)
caminho_de(${OBJDUMP} ${WORK}/raiz/usr/bin/racionais caminho)
if(NOT caminho STREQUAL "")
  message(FATAL_ERROR "installed into /usr, the program has the path [${caminho}]")
endif()

com_cmake(cmake ${SOURCE} ${com_cxx} -DCMAKE_PREFIX_PATH=${prefixo})
com_pkg_config(pkg-config COMPILA ${CXX} ${cxxflags} -std=c++11
               -pedantic-errors -DPADRAO=11 ${SOURCE}/main.cpp
               AMBIENTE ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${pasta})

# Its Debian packages, made with cpack -B alone, which puts them in the
# folder it names: the program, which runs with the shared library, depends
# on the package that holds it.
if(EMPACOTA)
  corre(${CPACK} --config ${biblioteca}/CPackConfig.cmake -B ${WORK}/pacotes)
  file(GLOB programa ${WORK}/pacotes/racionais_*.deb)
  if(NOT programa)
    message(FATAL_ERROR "cpack -B ${WORK}/pacotes made no racionais_*.deb there")
  endif()
  execute_process(COMMAND ${DPKG_DEB} --field ${programa} Depends
                  OUTPUT_VARIABLE depende COMMAND_ERROR_IS_FATAL ANY)
  if(NOT depende MATCHES "(^|, )${pacote_biblioteca} \\(>= [^)]+\\)(,|\n)")
    message(FATAL_ERROR "racionais, built with the shared library, depends "
                        "on: ${depende}")
  endif()
endif()
