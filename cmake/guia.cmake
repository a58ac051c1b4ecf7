# The class guide and the teacher's part as HTML pages, made from their
# Markdown (doc/aula.md, professor/professor.md) by cmake/guia_html.py with
# Python-Markdown (Debian package python3-markdown), into doc/ of the build:
# aula.html and professor.html, to which the teacher's part links. The
# students' package has no professor/, and its build makes aula.html alone. The packages take them, the Windows program's
# beside the man pages and the Debian program's among its documents; the
# test build holds them (tests/textos/). A build without Python-Markdown
# makes none, unless it is one that packages or tests them, which stops.
#
# Sets RACIONAL_GUIA_HTML, the pages made, empty when none is.
set(RACIONAL_GUIA_HTML)
set(python_com_markdown)
find_package(Python3 QUIET COMPONENTS Interpreter)
foreach(python ${Python3_EXECUTABLE} /usr/bin/python3)
  execute_process(COMMAND ${python} -c "import markdown"
                  RESULT_VARIABLE sem_markdown OUTPUT_QUIET ERROR_QUIET)
  if(sem_markdown EQUAL 0)
    set(python_com_markdown ${python})
    break()
  endif()
endforeach()
if(NOT python_com_markdown)
  if(RACIONAL_TEST)
    message(FATAL_ERROR "The guide's HTML pages are made with Python-Markdown, "
                        "which no Python here has (Debian: python3-markdown)")
  endif()
  message(STATUS "No Python-Markdown (Debian: python3-markdown): the guide's "
                 "HTML pages are not made")
  return()
endif()

set(paginas doc/aula.md)
if(EXISTS ${PROJECT_SOURCE_DIR}/professor/professor.md)
  list(APPEND paginas professor/professor.md)
endif()
# The links between the pages, as each writes them, from doc/ or professor/.
set(ligacoes)
foreach(pagina ${paginas})
  get_filename_component(nome ${pagina} NAME_WE)
  list(APPEND ligacoes ${nome}.md=${nome}.html ../${pagina}=${nome}.html)
endforeach()
foreach(pagina ${paginas})
  get_filename_component(nome ${pagina} NAME_WE)
  set(saida ${PROJECT_BINARY_DIR}/doc/${nome}.html)
  add_custom_command(
    OUTPUT ${saida}
    COMMAND ${python_com_markdown} ${CMAKE_CURRENT_LIST_DIR}/guia_html.py
            ${PROJECT_SOURCE_DIR}/${pagina} ${saida} ${ligacoes}
    DEPENDS ${PROJECT_SOURCE_DIR}/${pagina} ${CMAKE_CURRENT_LIST_DIR}/guia_html.py
    COMMENT "The HTML page of ${pagina}"
    VERBATIM)
  list(APPEND RACIONAL_GUIA_HTML ${saida})
endforeach()
add_custom_target(racional_guia ALL DEPENDS ${RACIONAL_GUIA_HTML})
