# What the folders of tests/ share to add their tests, which tests/CMakeLists.txt
# includes.

# racional_sob_wine and racional_teste_dialogo, which a folder outside
# tests/ may call too, are in cmake/teste_dialogo.cmake.

# racional_prazos(): every test of the folder has a time limit, far above
# what it takes, so that a hang fails with the test's name instead of holding
# up the whole run. Each folder ends with it.
function(racional_prazos)
  get_property(testes DIRECTORY PROPERTY TESTS)
  if(testes)
    set_tests_properties(${testes} PROPERTIES TIMEOUT 300)
  endif()
endfunction()

# What the build knows, for the test scripts: the library's version and its
# functions (separated by commas), the sources' and the build's folders, its
# configuration, in lower case, and its man pages; its compilers, flags and
# tools; what a C link needs besides (the sanitizers' C++ runtime); and, for
# Windows, the toolchain file, wine and its prefix, and the C runtime that
# the build is for, with its DLL. A tool that this build does not use is
# empty.
# racional_escreve_da_construcao() writes it, at the end of tests/, when the
# folders have found their tools.
function(racional_escreve_da_construcao)
  set(conhecidos
      VERSAO ${PROJECT_VERSION} FUNCOES ${funcoes}
      FONTES ${PROJECT_SOURCE_DIR} BUILD ${PROJECT_BINARY_DIR}
      DOC ${PROJECT_BINARY_DIR}/doc LIBDIR ${CMAKE_INSTALL_LIBDIR}
      GENERATOR ${CMAKE_GENERATOR} TOOLCHAIN "${CMAKE_TOOLCHAIN_FILE}"
      CXX ${CMAKE_CXX_COMPILER} CXX_ID ${CMAKE_CXX_COMPILER_ID}
      CXXFLAGS "${CMAKE_CXX_FLAGS}" CC "${CMAKE_C_COMPILER}" CFLAGS "${CMAKE_C_FLAGS}"
      LDFLAGS "${CMAKE_EXE_LINKER_FLAGS}" CLIBS "${bibliotecas_c}"
      NM ${CMAKE_NM} OBJDUMP ${CMAKE_OBJDUMP} DLLTOOL "${CMAKE_DLLTOOL}"
      CPACK ${CMAKE_CPACK_COMMAND} SETSID ${RACIONAL_SETSID}
      PYTHON ${Python3_EXECUTABLE} PYTHON_COM_PEFILE "${python_com_pefile}"
      PKG_CONFIG "${RACIONAL_PKG_CONFIG}" MESON "${RACIONAL_MESON}"
      GCC "${RACIONAL_GCC}" CLANG "${RACIONAL_CLANG}" GXX "${RACIONAL_GXX}"
      CLANGXX "${RACIONAL_CLANGXX}" MAN "${RACIONAL_MAN}"
      DPKG "${RACIONAL_DPKG}" DPKG_DEB "${RACIONAL_DPKG_DEB}"
      DPKG_SHLIBDEPS "${RACIONAL_DPKG_SHLIBDEPS}"
      DPKG_GENSYMBOLS "${RACIONAL_DPKG_GENSYMBOLS}"
      ABIDW "${RACIONAL_ABIDW}" ABIDIFF "${RACIONAL_ABIDIFF}"
      ABILINT "${RACIONAL_ABILINT}"
      WINE "${RACIONAL_WINE}" WINESERVER "${RACIONAL_WINESERVER}"
      WINEPREFIX "${RACIONAL_WINEPREFIX}" WINDOWS "${RACIONAL_WINDOWS}"
      CRT "${RACIONAL_CRT}" DLL_DA_CRT "${RACIONAL_DLL_DA_CRT}")
  set(conteudo "# Written by the build (tests/CMakeLists.txt) for the test scripts.\n")
  while(conhecidos)
    list(POP_FRONT conhecidos nome valor)
    string(APPEND conteudo "set(${nome} [==[${valor}]==])\n")
  endwhile()
  string(APPEND conteudo "set(CONFIG [==[$<LOWER_CASE:$<CONFIG>>]==])\n")
  file(GENERATE OUTPUT ${da_construcao} CONTENT "${conteudo}")
endfunction()
