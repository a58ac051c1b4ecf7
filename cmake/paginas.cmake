# The man pages serve two platforms: Linux, where they are installed as man
# pages, and Windows, where they become HTML pages. A page is written once, in
# doc/; what differs between the two stands between roff's own lines
#
#   .if \n[windows] \{\        what only the Windows pages say
#   .\}
#   .if !\n[windows] \{\       what only the Linux pages say
#   .\}
#
# which roff reads so as they stand, the register windows being 0 where no one
# sets it: man shows a page of doc/ as its Linux page.
#
# A page's date, in its title (.TH), is the release's, RACIONAL_DATA: the
# date of the changelog's first entry, which each release writes.
file(STRINGS ${PROJECT_SOURCE_DIR}/pacotes/changelog assinatura REGEX "^ -- "
     LIMIT_COUNT 1)
set(meses Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT assinatura MATCHES ">  [A-Z][a-z][a-z], +([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
  message(FATAL_ERROR "pacotes/changelog: its first entry ends in no date: "
                      "[${assinatura}]")
endif()
list(FIND meses ${CMAKE_MATCH_2} mes)
if(mes EQUAL -1)
  message(FATAL_ERROR "pacotes/changelog: no month ${CMAKE_MATCH_2}")
endif()
math(EXPR mes "${mes} + 1")
math(EXPR dia "${CMAKE_MATCH_1}")
string(LENGTH "${mes}" n)
if(n EQUAL 1)
  set(mes 0${mes})
endif()
string(LENGTH "${dia}" n)
if(n EQUAL 1)
  set(dia 0${dia})
endif()
set(RACIONAL_DATA ${CMAKE_MATCH_3}-${mes}-${dia})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/pacotes/changelog)

# racional_pagina(fonte saida) writes the page `fonte` into the file `saida`
# for this build's platform: the other platform's parts taken out, the
# markers of its own, and the version filled in (configure_file's @VAR@).
# For Windows, where mandoc makes HTML of them: mandoc would show a block
# typed as it is (.EX, .nf) with an empty line before each of its lines that
# begins with a blank, and without its empty lines. So such a line begins
# with \& too, and an empty line, which roff reads as .sp, is written as .sp.
# (In a page, only the lines of such a block begin with a blank or are
# empty.) A change to the page configures the build again.
function(racional_pagina fonte saida)
  if(WIN32)
    set(sai "!")
    set(fica "")
  else()
    set(sai "")
    set(fica "!")
  endif()
  file(READ ${fonte} texto)
  # Each block's end becomes one byte that no page holds, so that a regular
  # expression (CMake's has no lazy repetition) stops at the first.
  string(ASCII 1 fim)
  string(REPLACE "\n.\\}\n" "${fim}\n" texto "${texto}")
  string(REGEX REPLACE "\n\\.if ${sai}\\\\n\\[windows\\] \\\\{\\\\\n[^${fim}]*${fim}"
                       "" texto "${texto}")
  string(REGEX REPLACE "\n\\.if ${fica}\\\\n\\[windows\\] \\\\{\\\\\n([^${fim}]*)${fim}"
                       "\n\\1" texto "${texto}")
  if(texto MATCHES "${fim}|\\[windows\\]")
    message(FATAL_ERROR "${fonte}: a platform's part is not closed by .\\} "
                        "or holds another")
  endif()
  if(WIN32)
    string(REPLACE "\n " "\n\\& " texto "${texto}")
    while(texto MATCHES "\n\n")
      string(REPLACE "\n\n" "\n.sp\n" texto "${texto}")
    endwhile()
  endif()
  # The title's date and version: a page of doc/, read as it stands, says in
  # its footer that the build fills them in, in the strings that it defines
  # before its title; the build's page has them in the title itself.
  string(REGEX REPLACE "\\.ds racional-(data|versao) [^\n]*\n" "" texto "${texto}")
  string(REPLACE "\\*[racional-data]" "@RACIONAL_DATA@" texto "${texto}")
  string(REPLACE "\\*[racional-versao]" "@PROJECT_VERSION@" texto "${texto}")
  if(texto MATCHES "racional-(data|versao)")
    message(FATAL_ERROR "${fonte}: its title's date or version is left")
  endif()
  file(CONFIGURE OUTPUT ${saida} CONTENT "${texto}" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${fonte})
endfunction()
