# The user who installs the Debian packages and builds a project in C with
# them, as dpkg installed them into RAIZ: on the shared library, or, with
# LIGACAO=estatica, fully static.
#
# Run as: cmake ... -DRAIZ=<root> -DLIGACAO=compartilhada|estatica
#               -P pacotes_debian.cmake (see consumo.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/consumo.cmake)

# The packages' files, whose pkg-config file names /usr, under RAIZ.
set(prefixo ${RAIZ}/usr)
set(pkg_config ${CMAKE_COMMAND} -E env PKG_CONFIG_SYSROOT_DIR=${RAIZ}
               PKG_CONFIG_LIBDIR=${prefixo}/${LIBDIR}/pkgconfig ${PKG_CONFIG})

# Built in C with the Debian packages, as dpkg installed them into RAIZ, by
# pkg-config and by CMake, a project runs with the shared library,
# libracional.so.1, as one built with libgmp-dev runs with libgmp10; or,
# with LIGACAO=estatica, asked for a static link (gcc -static, given
# pkg-config --static), it carries the archive instead. CMake also takes
# the archive when racional_USE_STATIC_LIBS asks for it.
set(biblioteca ${prefixo}/${LIBDIR})
if(LIGACAO STREQUAL "estatica")
  com_pkg_config(pkg-config-estatica ESTATICO COMPILA ${CC} -static ${cflags}
                 -std=c99 ${avisos} ${fonte_c}/main.c LIBS ${clibs})
  execute_process(COMMAND ${OBJDUMP} -p ${WORK}/pkg-config-estatica/programa
                  OUTPUT_VARIABLE cabecalhos COMMAND_ERROR_IS_FATAL ANY)
  if(cabecalhos MATCHES "NEEDED")
    message(FATAL_ERROR "gcc -static made a program that needs:\n${cabecalhos}")
  endif()
else()
  com_pkg_config(pkg-config COMPILA ${CC} ${cflags} -std=c99 ${avisos}
                 ${fonte_c}/main.c LIBS ${clibs}
                 AMBIENTE ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${biblioteca})
  confere_ligacao(${WORK}/pkg-config/programa ${so_nome})
  com_cmake(cmake ${fonte_c} ${com_c} -DCMAKE_PREFIX_PATH=${prefixo})
  confere_ligacao(${WORK}/cmake/consumidor ${so_nome})
  com_cmake(cmake-estatica ${fonte_c} ${com_c} -DCMAKE_PREFIX_PATH=${prefixo}
            -Dracional_USE_STATIC_LIBS=ON)
  confere_ligacao(${WORK}/cmake-estatica/consumidor "")
endif()
