# The project that takes the library's sources as a subdirectory. Checks
# that its build makes the library and nothing else of ours, and that it
# installs the library alone and leaves the packages to the project.
#
# Run as: cmake ... -P subprojeto.cmake (see consumo.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/consumo.cmake)

# The project builds the library alone, and installs it, with its CMake
# package, pkg-config file and manual, and no more.
set(build ${WORK}/build)
com_cmake(build ${SOURCE} ${com_cxx} -DRACIONAL_FONTES=${FONTES}
          -DRACIONAL_INSTALL=ON -DCMAKE_BUILD_TYPE=Release
          -DCMAKE_INSTALL_LIBDIR=${LIBDIR})
# What the build made: its libraries, and its files that are named as our
# programs are.
file(GLOB_RECURSE feitos RELATIVE ${build} ${build}/*.a ${build}/*.so
     ${build}/*.lib ${build}/*/racionais ${build}/*/racional_unidades
     ${build}/*/operacoes ${build}/*/dialogo_c)
if(NOT feitos STREQUAL "racional/libracional.a")
  message(FATAL_ERROR "a subproject's build made: ${feitos}")
endif()
if(EXISTS ${build}/CPackConfig.cmake)
  message(FATAL_ERROR "a subproject wrote the project's CPackConfig.cmake")
endif()

corre(${CMAKE_COMMAND} --install ${build} --prefix ${prefixo})
file(GLOB_RECURSE instalados RELATIVE ${prefixo} ${prefixo}/*)
da_biblioteca(release biblioteca)
tem_exatamente(${prefixo} instalados ${biblioteca})
