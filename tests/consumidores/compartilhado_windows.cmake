# The Windows user who builds the library as a DLL and installs it, with the
# program beside its DLL, and builds the project in C with it, run under
# wine.
#
# Run as: cmake ... -P compartilhado_windows.cmake (see consumo.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/consumo.cmake)

# Built for Windows and installed, the shared library is the DLL in bin/,
# with its import library in lib/, and a copy beside the installed program,
# which runs from any folder; the DLL exports the library's functions by
# their plain names. A C project is built with the install by CMake and by
# pkg-config, and runs with the DLL. The prefix is left in ${WORK}/prefixo
# for the dialogue tests.
set(biblioteca ${WORK}/biblioteca)
corre(${CMAKE_COMMAND} -S ${FONTES} -B ${biblioteca} -G ${GENERATOR}
      -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DBUILD_SHARED_LIBS=ON
      -DCMAKE_BUILD_TYPE=Release)
corre(${CMAKE_COMMAND} --build ${biblioteca})
corre(${CMAKE_COMMAND} --install ${biblioteca} --prefix ${prefixo})
file(GLOB_RECURSE executaveis RELATIVE ${prefixo} ${prefixo}/*.exe
     ${prefixo}/*.dll ${prefixo}/*.a)
tem_exatamente(${prefixo} executaveis racionais.exe ${nome_da_dll}
               bin/${nome_da_dll} lib/libracional.dll.a)
do_pe(${prefixo}/bin/${nome_da_dll} exporta simbolos)
if(NOT simbolos)
  message(FATAL_ERROR "pefile read no export in bin/${nome_da_dll}")
endif()
tem_exatamente(${nome_da_dll} simbolos ${FUNCOES})
com_windows(cmake DLL ${prefixo}/bin/${nome_da_dll} CMAKE
            -Dracional_DIR=${prefixo}/lib/cmake/racional)
com_windows(pkg-config DLL ${prefixo}/bin/${nome_da_dll} PKG_CONFIG
            ${prefixo}/lib/pkgconfig)
