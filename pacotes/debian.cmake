# What a Linux build installs beside what every build does, as Debian
# installs it, and its Debian packages. Included by pacotes/CMakeLists.txt.
#
# What is installed: the man pages, compressed, the changelog and the
# copyright.

# Debian wants the man pages and the changelog compressed with gzip -9n,
# which keeps no name or time, so that two builds give the same bytes.
# comprime(texto) makes the variable `texto`, the path of a file of the
# project's, in its source tree or in its build, name what is to be
# installed in its place, at the same path under this folder of the build.
find_program(RACIONAL_GZIP gzip)
set(comprimidos)
function(comprime texto)
  if(RACIONAL_GZIP)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${${texto}} NORMALIZE construido)
    if(construido)
      file(RELATIVE_PATH nome ${PROJECT_BINARY_DIR} ${${texto}})
    else()
      file(RELATIVE_PATH nome ${PROJECT_SOURCE_DIR} ${${texto}})
    endif()
    add_custom_command(
      OUTPUT ${nome}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${${texto}} ${nome}
      COMMAND ${RACIONAL_GZIP} -9nf ${nome}
      DEPENDS ${${texto}}
      VERBATIM)
    set(${texto} ${CMAKE_CURRENT_BINARY_DIR}/${nome}.gz PARENT_SCOPE)
    set(comprimidos ${comprimidos} ${CMAKE_CURRENT_BINARY_DIR}/${nome}.gz
        PARENT_SCOPE)
  endif()
endfunction()

set(changelog ${CMAKE_CURRENT_SOURCE_DIR}/changelog)
comprime(changelog)
set(componentes desenvolvimento)
set(pacotes libracional-dev)

# The man pages, in English, and in Portuguese, the program's language,
# under pt_BR, where man finds them for a reader in that locale: in each,
# the library's page, racional(3), with a link to it for each function, as
# Debian's -dev packages name their functions' pages, and the program's,
# racionais(1).
foreach(idioma "" pt_BR)
  if(idioma)
    set(pasta doc/${idioma})
    set(destino ${CMAKE_INSTALL_MANDIR}/${idioma})
  else()
    set(pasta doc)
    set(destino ${CMAKE_INSTALL_MANDIR})
  endif()
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${pasta})
  set(manual_3 ${PROJECT_BINARY_DIR}/${pasta}/racional.3)
  comprime(manual_3)
  get_filename_component(pagina ${manual_3} NAME)
  set(ligacoes)
  foreach(funcao ${RACIONAL_FUNCOES})
    string(REPLACE racional. ${funcao}. ligacao ${pagina})
    set(ligacao ${CMAKE_CURRENT_BINARY_DIR}/${pasta}/${ligacao})
    file(CREATE_LINK ${pagina} ${ligacao} SYMBOLIC)
    list(APPEND ligacoes ${ligacao})
  endforeach()
  install(FILES ${manual_3} ${ligacoes} DESTINATION ${destino}/man3
          COMPONENT desenvolvimento)
  if(RACIONAL_PROGRAM)
    set(manual_1 ${PROJECT_BINARY_DIR}/${pasta}/racionais.1)
    comprime(manual_1)
    install(FILES ${manual_1} DESTINATION ${destino}/man1
            COMPONENT programa)
  endif()
endforeach()

if(RACIONAL_PROGRAM)
  install(TARGETS racional_programa COMPONENT programa)
  # The readme in the program's language, beside its copyright; small
  # enough to stay uncompressed, as Debian leaves such files.
  install(FILES ${PROJECT_SOURCE_DIR}/LEIAME.md
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/racionais
          COMPONENT programa)
  # The class guide and the teacher's part, as HTML pages, which dh_compress
  # leaves uncompressed too.
  install(FILES ${RACIONAL_GUIA_HTML}
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/racionais
          COMPONENT programa)
  # Only for the package: an install of everything, the one into a plain
  # prefix, leaves it out, and CPack, which installs each component by
  # itself, takes it.
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/racionais.lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
          RENAME racionais
          COMPONENT programa
          EXCLUDE_FROM_ALL)
  # So is the guide's registration with doc-base, which lists its HTML pages
  # among the system's documents.
  if(RACIONAL_GUIA_HTML)
    install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/racionais.doc-base
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc-base
            RENAME racionais
            COMPONENT programa
            EXCLUDE_FROM_ALL)
  endif()
  list(PREPEND componentes programa)
  list(PREPEND pacotes racionais)

  # The path from the program to a shared library of ours is of no use
  # where the system looks for libraries anyway, as in /usr, where the
  # Debian packages install, and Debian ships none there: the install
  # drops it when the library's folder is one of the system's.
  get_target_property(caminho racional_programa INSTALL_RPATH)
  if(caminho)
    set(sistema ${CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES}
                ${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES})
    string(CONFIGURE [=[
      set(pasta "@CMAKE_INSTALL_LIBDIR@")
      cmake_path(ABSOLUTE_PATH pasta BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
                 NORMALIZE)
      set(sistema [[@sistema@]])
      list(FIND sistema "${pasta}" do_sistema)
      if(NOT do_sistema EQUAL -1)
        file(RPATH_REMOVE FILE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_BINDIR@/$<TARGET_FILE_NAME:racional_programa>")
      endif()]=]
      sem_caminho @ONLY)
    install(CODE "${sem_caminho}" COMPONENT programa)
  endif()
endif()
add_custom_target(racional_textos ALL DEPENDS ${comprimidos})

# Each package's copyright and changelog; those of the shared library's
# package are for the package alone.
foreach(componente pacote IN ZIP_LISTS componentes pacotes)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/copyright ${changelog}
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${pacote}
          COMPONENT ${componente})
endforeach()
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/copyright ${changelog}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${RACIONAL_PACOTE_BIBLIOTECA}
        COMPONENT biblioteca EXCLUDE_FROM_ALL)

# The packages belong to the project built on its own.
if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()

# The Debian packages, one for each component, as Debian ships a library
# (zlib1g and zlib1g-dev, libgmp10 and libgmp-dev):
#   * libracional1, the shared library alone, under its SONAME, for the
#     programs that run with it, with the files by which dpkg-shlibdeps makes
#     their dependency on it, its symbols and shlibs files, and the ldconfig
#     trigger;
#   * libracional-dev, what a program is built with, which depends on that
#     very version of libracional1: a program built with it is linked with
#     the shared library, as -lracional and racional::racional take it, unless
#     it asks for the static one;
#   * racionais, the program, which depends on libracional1 when it was built
#     with the shared library.

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${RACIONAL_CONTATO})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# CPack 3.25 writes no Multi-Arch field: the line that ends the section's
# field begins it.
set(multi_arch "\nMulti-Arch: same")

# What the two library packages say of the type, after their synopses.
set(sobre_o_tipo
    "Racional is a fraction of two 32-bit signed integers, with the
operations of a fraction written on paper. Fractions are never reduced,
keep their signs as given and wrap around past 32 bits; each operation
says whether its result is exact, and equality is decided exactly.
.")

set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_NAME ${RACIONAL_PACOTE_BIBLIOTECA})
set(soname libracional.so.${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_SECTION "libs${multi_arch}")
set(CPACK_DEBIAN_BIBLIOTECA_DESCRIPTION
    "rational number type of two 32-bit integers (shared library)
${sobre_o_tipo}
This package holds the shared library, ${soname}, which programs
built with the library run with.")
# Its control files are the project's own, in the folder named after the
# package (libracional1/): its symbols and shlibs files and its trigger, each
# checked by the tests. CPack would make
# the shlibs file and the dependencies on other libraries itself, as it reads
# the package's files with dpkg-shlibdeps; but then, for a package that holds
# a shared library, it also writes a postinst and a postrm that call
# ldconfig, which Debian has replaced by the trigger and lintian warns of. So
# it reads nothing here: cpack.cmake has dpkg-shlibdeps read the library of
# the package tree below, as built, for the package's dependencies.
set(controle ${CMAKE_CURRENT_SOURCE_DIR}/${RACIONAL_PACOTE_BIBLIOTECA})
set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_CONTROL_EXTRA
    ${controle}/symbols ${controle}/shlibs ${controle}/triggers)
set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_DESENVOLVIMENTO_PACKAGE_NAME libracional-dev)
set(CPACK_DEBIAN_DESENVOLVIMENTO_PACKAGE_SECTION "libdevel${multi_arch}")
set(CPACK_DEBIAN_DESENVOLVIMENTO_PACKAGE_DEPENDS
    "${RACIONAL_PACOTE_BIBLIOTECA} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DESENVOLVIMENTO_DESCRIPTION
    "rational number type of two 32-bit integers (development files)
${sobre_o_tipo}
This package holds the header, for C and C++ alike, the link to the shared
library and the static library, the pkg-config file (pkg-config
racional), the CMake package (find_package(racional), target
racional::racional) and the manual pages of section 3 (man 3 racional).")

set(CPACK_DEBIAN_PROGRAMA_PACKAGE_NAME racionais)
set(CPACK_DEBIAN_PROGRAMA_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PROGRAMA_DESCRIPTION
    "console program that adds, multiplies and compares two fractions
racionais shows an abstract data type for rational numbers at work. It asks
for the numerator and the denominator of two fractions, shows the two numbers,
their sum and their product, says whether they are equal, and waits for a key.
.
Fractions are never reduced, keep their signs where they were typed and wrap
around past 32 bits, with a warning; bad input is reported and never ends the
dialogue. The dialogue is in Portuguese.")

# The package tree of libracional1 as dpkg-shlibdeps knows one: the library
# as built, under its SONAME, and its symbols file. dpkg-shlibdeps reads from
# it what the library needs (cpack.cmake), and, for a program linked with the
# shared library, its dependency on libracional1: it finds a library of the
# packages being made, which no installed package holds, only where it is
# told to look, and the symbols file only in the tree that holds the library.
# (CPack, which asks dpkg-shlibdeps to ignore a library that it cannot place,
# would otherwise drop that dependency without a word.)
set(arvore ${CMAKE_CURRENT_BINARY_DIR}/arvore-${RACIONAL_PACOTE_BIBLIOTECA})
configure_file(${controle}/symbols ${arvore}/DEBIAN/symbols COPYONLY)
file(WRITE ${arvore}/debian/control "")  # which dpkg-shlibdeps looks for
add_custom_command(
  OUTPUT ${arvore}/lib/${soname}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:racional_compartilhada>
          ${arvore}/lib/${soname}
  DEPENDS racional_compartilhada
  VERBATIM)
add_custom_target(racional_arvore ALL DEPENDS ${arvore}/lib/${soname})
set(CPACK_RACIONAL_ARVORE ${arvore})
set(CPACK_RACIONAL_BIBLIOTECA lib/${soname})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${arvore}/lib)

