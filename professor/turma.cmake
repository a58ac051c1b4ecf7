# The students' package, racionais-turma-<version>.zip in the build's folder,
# which `cmake --workflow --preset turma` makes: professor/turma.py takes the
# sources and the guide's HTML page, which cmake/guia.cmake makes with the
# Python that has Python-Markdown.
if(NOT RACIONAL_GUIA_HTML)
  message(FATAL_ERROR "The students' package holds the guide's HTML page, made with "
                      "Python-Markdown, which no Python here has (Debian: python3-markdown)")
endif()
add_custom_target(
  turma ALL
  COMMAND ${python_com_markdown} ${CMAKE_CURRENT_LIST_DIR}/turma.py ${PROJECT_SOURCE_DIR}
          ${PROJECT_BINARY_DIR}/doc/aula.html ${PROJECT_VERSION} ${PROJECT_BINARY_DIR}
  DEPENDS racional_guia ${CMAKE_CURRENT_LIST_DIR}/turma.py
  COMMENT "The students' package"
  VERBATIM)
