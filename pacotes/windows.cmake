# What a Windows build installs beside what every build does, and its
# packages. Included by pacotes/CMakeLists.txt.
#
# What is installed: the program's texts and HTML pages, and the kit's.

# MinGW-w64's kit holds the library for one C runtime, and stops a program of
# the other when it is built (biblioteca_c.cmake).
if(MINGW)
  include(biblioteca_c.cmake)
endif()

# The kit's readme names the machine as Visual Studio's tools do, and the
# DLL of libgcc that a C++ program of that machine needs without -static:
# SEH unwinding on 64 bits, DWARF-2 on 32.
if(RACIONAL_BITS EQUAL 64)
  set(RACIONAL_VC_MAQUINA x64)
  set(RACIONAL_LIBGCC_DLL libgcc_s_seh-1.dll)
else()
  set(RACIONAL_VC_MAQUINA x86)
  set(RACIONAL_LIBGCC_DLL libgcc_s_dw2-1.dll)
endif()
# Each .zip is a folder to unzip and use, with its two texts, with the line
# ends that Notepad shows: the program's, to run from, and the developer's
# kit, to build with, whose texts are only for it. textos(pasta leiame
# component [EXCLUDE_FROM_ALL]) installs the readme made of the template
# `leiame` as LEIAME.txt, and the licence, as LICENSE.txt, made in the
# build's folder `pasta`. A text is filled in first, and then given its
# line ends: configure_file gives none to the lines of a value.
function(textos pasta leiame componente)
  set(textos ${CMAKE_CURRENT_SOURCE_DIR}/${leiame} ${PROJECT_SOURCE_DIR}/LICENSE)
  set(nomes LEIAME.txt LICENSE.txt)
  foreach(texto nome IN ZIP_LISTS textos nomes)
    configure_file(${texto} ${pasta}/preenchidos/${nome} @ONLY)
    configure_file(${CMAKE_CURRENT_BINARY_DIR}/${pasta}/preenchidos/${nome}
                   ${pasta}/${nome} @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${pasta}/${nome} DESTINATION .
            COMPONENT ${componente} ${ARGN})
  endforeach()
endfunction()
# Windows has no man: the man pages go as HTML, which any browser opens,
# into doc/, in Portuguese, the students' language, as `nome`.html, and in
# English as `nome`-en.html. mandoc (Debian package mandoc) makes them when
# the build is configured, which a change to a page makes again.
# paginas_html(pagina nome component [EXCLUDE_FROM_ALL]) does it for the
# page `pagina` of doc/.
find_program(RACIONAL_MANDOC mandoc REQUIRED)
function(paginas_html pagina nome componente)
  set(fontes doc/pt_BR/${pagina} doc/${pagina})
  set(saidas ${nome}.html ${nome}-en.html)
  foreach(fonte saida IN ZIP_LISTS fontes saidas)
    set(fonte ${PROJECT_BINARY_DIR}/${fonte})
    set(saida ${CMAKE_CURRENT_BINARY_DIR}/html/${saida})
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/html)
    execute_process(COMMAND ${RACIONAL_MANDOC} -Thtml ${fonte}
                    OUTPUT_VARIABLE html COMMAND_ERROR_IS_FATAL ANY)
    # Each heading and each entry of a list is a link to itself, which
    # mandoc's own style sheet, not given, shows as plain text: its rule
    # goes into the page's.
    string(REPLACE "  <style>\n" "  <style>\n    a.permalink { color: inherit; text-decoration: none; }\n"
                   html "${html}")
    file(WRITE ${saida} "${html}")
    install(FILES ${saida} DESTINATION doc COMPONENT ${componente} ${ARGN})
  endforeach()
endfunction()
if(RACIONAL_PROGRAM)
  install(TARGETS racional_programa DESTINATION . COMPONENT programa)
  textos(programa LEIAME.txt.in programa)
  paginas_html(racionais.1 racionais programa)
  # And the class guide and the teacher's part, beside them.
  install(FILES ${RACIONAL_GUIA_HTML} DESTINATION doc COMPONENT programa)
endif()
if(PROJECT_IS_TOP_LEVEL AND MINGW)
  textos(desenvolvimento LEIAME-desenvolvimento.txt.in desenvolvimento
         EXCLUDE_FROM_ALL)
  # And the program that tells which kit a compiler needs.
  configure_file(qual_kit.c.in desenvolvimento/qual_kit.c @ONLY
                 NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/desenvolvimento/qual_kit.c
          DESTINATION . COMPONENT desenvolvimento EXCLUDE_FROM_ALL)
  paginas_html(racional.3 racional desenvolvimento EXCLUDE_FROM_ALL)
  # The DLL's module-definition file, from which another compiler's tools
  # make an import library of their own (MSVC: lib /def): the linker writes
  # it, with the DLL's name and ordinals, which racional.def gives it.
  set(definicoes ${CMAKE_CURRENT_BINARY_DIR}/libracional.def)
  target_link_options(racional_compartilhada PRIVATE
                      LINKER:--output-def,${definicoes})
  install(FILES ${definicoes} DESTINATION ${CMAKE_INSTALL_LIBDIR}
          COMPONENT desenvolvimento EXCLUDE_FROM_ALL)
endif()

# The packages belong to the project built on its own.
if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()

# The Windows packages, two .zip files, each unpacked into a folder of its
# own, so that both can be unpacked side by side:
#   * racionais-<version>-<system>.zip, the program to run, with its licence
#     and its readme (component programa);
#   * libracional-dev-<version>-<system>.zip, the developer's kit for
#     MinGW-w64 (Dev-C++, Code::Blocks, MSYS2): the headers, the static library, the
#     DLL and its import library, the CMake package and the pkg-config file,
#     with its licence and a readme that says how to build with it
#     (components biblioteca and desenvolvimento).
# where <system> is win64 or win32, after the build's bitness, and then
# -ucrt for a build for the UCRT (RACIONAL_WINDOWS in CMakeLists.txt), for
# CPack's own folders as for the files' names.

set(CPACK_GENERATOR ZIP)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENT_BIBLIOTECA_GROUP kit)
set(CPACK_COMPONENT_DESENVOLVIMENTO_GROUP kit)
set(CPACK_SYSTEM_NAME ${RACIONAL_WINDOWS})
set(programa racionais-${PROJECT_VERSION}-${RACIONAL_WINDOWS})
set(kit ${RACIONAL_KIT})
set(CPACK_ARCHIVE_PROGRAMA_FILE_NAME ${programa})
set(CPACK_ARCHIVE_KIT_FILE_NAME ${kit})
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/pasta_do_kit.cmake)
