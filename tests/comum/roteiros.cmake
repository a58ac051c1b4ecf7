# What every test script shares, which each includes first: running a
# command, and checking what was built, installed or packaged, with what
# follows on versions, search paths and the man pages. What the build knows,
# its tools and flags, a script reads from the file that the build writes for
# it, DA_CONSTRUCAO (tests/comum/registro.cmake says what it holds), so that a
# test's call names only what is its own.
include(${DA_CONSTRUCAO})

# Runs a command, and fails with all that it said unless it succeeds.
function(corre)
  execute_process(
    COMMAND ${ARGN}
    OUTPUT_VARIABLE relato
    ERROR_VARIABLE relato
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " comando)
    message(FATAL_ERROR "${comando}\nfailed (${status}):\n${relato}")
  endif()
endfunction()

# tem_exatamente(o_que achados FILE...): fails unless the list named
# `achados`, what `o_que` was found to hold, has exactly the files that
# follow, in any order.
function(tem_exatamente o_que achados)
  set(esperados ${ARGN})
  list(SORT ${achados})
  list(SORT esperados)
  if(NOT ${achados} STREQUAL esperados)
    message(FATAL_ERROR "${o_que} holds:\n  ${${achados}}\nexpected:\n  ${esperados}")
  endif()
endfunction()

# versao_em_numero(versao numero): the version `versao`, MAJOR.MINOR.PATCH, as
# RACIONAL_VERSAO writes it, MAJOR * 10000 + MINOR * 100 + PATCH, into
# `numero`.
function(versao_em_numero versao numero)
  if(NOT versao MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
    message(FATAL_ERROR "[${versao}] is not a version MAJOR.MINOR.PATCH")
  endif()
  math(EXPR valor
       "${CMAKE_MATCH_1} * 10000 + ${CMAKE_MATCH_2} * 100 + ${CMAKE_MATCH_3}")
  set(${numero} ${valor} PARENT_SCOPE)
endfunction()

# do_pe(arquivo campo lista): what the Windows program or DLL `arquivo`
# imports ("importa": the DLLs that it needs) or exports ("exporta": the names
# of its functions), as pefile reads its tables (tests/comum/pe.py, run by
# PYTHON_COM_PEFILE), into the list `lista`.
function(do_pe arquivo campo lista)
  execute_process(
    COMMAND ${PYTHON_COM_PEFILE} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pe.py ${arquivo}
    OUTPUT_VARIABLE tabelas COMMAND_ERROR_IS_FATAL ANY)
  string(JSON quantas LENGTH "${tabelas}" ${campo})
  set(achados)
  if(quantas GREATER 0)
    math(EXPR ultima "${quantas} - 1")
    foreach(i RANGE ${ultima})
      if(campo STREQUAL "exporta")
        string(JSON nome GET "${tabelas}" ${campo} ${i} nome)
      else()
        string(JSON nome GET "${tabelas}" ${campo} ${i})
      endif()
      list(APPEND achados ${nome})
    endforeach()
  endif()
  set(${lista} ${achados} PARENT_SCOPE)
endfunction()

# blocos_html(pagina json quantos): the blocks shown as typed (<pre>) of the
# HTML page `pagina`, each as a browser shows it (pagina_html.py, run by
# PYTHON), as a JSON array into `json`, and their number into `quantos`.
function(blocos_html pagina json quantos)
  execute_process(
    COMMAND ${PYTHON} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pagina_html.py
            ${pagina}
    OUTPUT_VARIABLE saida COMMAND_ERROR_IS_FATAL ANY)
  string(JSON blocos GET "${saida}" blocos)
  string(JSON n LENGTH "${blocos}")
  set(${json} "${blocos}" PARENT_SCOPE)
  set(${quantos} ${n} PARENT_SCOPE)
endfunction()

# bibliotecas_de(arquivo lista): the libraries that the program or shared
# library `arquivo` needs, into the list `lista`: for PE (.exe, .dll) the DLLs
# of its import table (do_pe); for ELF its NEEDED entries, as objdump -p
# (OBJDUMP) prints them. Fails when it finds none, as a reader that no longer
# reads the file would: everything built here needs the C library at least.
function(bibliotecas_de arquivo lista)
  if(arquivo MATCHES "\\.(exe|dll)$")
    do_pe(${arquivo} importa achadas)
  else()
    execute_process(COMMAND ${OBJDUMP} -p ${arquivo} OUTPUT_VARIABLE cabecalhos
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "\n +NEEDED +[^\n]+" achadas "${cabecalhos}")
    list(TRANSFORM achadas REPLACE "^\n +NEEDED +" "")
  endif()
  if(NOT achadas)
    message(FATAL_ERROR "no library read as needed by ${arquivo}")
  endif()
  set(${lista} ${achadas} PARENT_SCOPE)
endfunction()

# caminho_de(objdump arquivo caminho): the RUNPATH or RPATH of the ELF file
# `arquivo`, into `caminho`; empty when it has none.
function(caminho_de objdump arquivo caminho)
  execute_process(COMMAND ${objdump} -p ${arquivo} OUTPUT_VARIABLE cabecalhos
                  COMMAND_ERROR_IS_FATAL ANY)
  # A file with no path has NEEDED entries all the same: without them,
  # objdump's text was not read.
  if(NOT cabecalhos MATCHES "\n +NEEDED +")
    message(FATAL_ERROR "no dynamic section read in ${arquivo}:\n${cabecalhos}")
  endif()
  string(REGEX MATCH "\n +R(UN)?PATH +([^\n]*)" achado "${cabecalhos}")
  set(${caminho} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

# What a script is told of the library by the build, which reads both from
# the header: VERSAO, its version, MAJOR.MINOR.PATCH, and FUNCOES, its
# functions, separated by commas, which this makes a list. From the version
# follow its major and minor numbers, `maior` and `menor`, the shared
# library's file, `so_real`, its SONAME, `so_nome`, the
# Debian package that holds it, `pacote_biblioteca`, and the DLL's name on
# Windows, `nome_da_dll`.
string(REPLACE "," ";" FUNCOES "${FUNCOES}")
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)" _ ${VERSAO})
set(maior ${CMAKE_MATCH_1})
set(menor ${CMAKE_MATCH_2})
set(so_real libracional.so.${VERSAO})
set(so_nome libracional.so.${maior})
set(pacote_biblioteca libracional${maior})
set(nome_da_dll libracional-${maior}.dll)

# The library's man pages: racional(3), and a link to it under each
# function's name.
set(racional_paginas_3 racional ${FUNCOES})

# pacote_cmake(pasta config arquivos TIPO...): the files of the library's
# CMake package under `pasta`, for the kinds of library TIPO (compartilhada,
# estatica) built in the configuration `config` (in lower case), into the
# list `arquivos`.
function(pacote_cmake pasta config arquivos)
  set(lista ${pasta}/racionalConfig.cmake ${pasta}/racionalConfigVersion.cmake)
  foreach(tipo ${ARGN})
    list(APPEND lista ${pasta}/racional-${tipo}.cmake
         ${pasta}/racional-${tipo}-${config}.cmake)
  endforeach()
  set(${arquivos} ${lista} PARENT_SCOPE)
endfunction()

# manuais_da_biblioteca(pasta arquivos): the files of the library's man pages
# under `pasta`, the folder of the man pages, in each language, into the list
# `arquivos`.
function(manuais_da_biblioteca pasta arquivos)
  set(lista)
  foreach(secao man3 pt_BR/man3)
    list(TRANSFORM racional_paginas_3 REPLACE "(.+)"
         "${pasta}/${secao}/\\1.3.gz" OUTPUT_VARIABLE paginas)
    list(APPEND lista ${paginas})
  endforeach()
  set(${arquivos} ${lista} PARENT_SCOPE)
endfunction()

# confere_manuais(man pasta): fails unless man, run with MANPATH=`pasta`,
# finds each page of the program and of the library, under each name, in
# Portuguese for a reader who asks for pt_BR and in English in the C locale.
function(confere_manuais man pasta)
  list(TRANSFORM racional_paginas_3 PREPEND 3/ OUTPUT_VARIABLE paginas)
  list(PREPEND paginas 1/racionais)
  set(idiomas pt_BR C)
  set(titulos NOME NAME)
  foreach(idioma titulo IN ZIP_LISTS idiomas titulos)
    if(idioma STREQUAL "C")
      set(opcoes)
      set(ambiente LC_ALL=C)
    else()
      set(opcoes -L ${idioma})
      set(ambiente LC_ALL=C.UTF-8)
    endif()
    foreach(pagina ${paginas})
      string(REPLACE "/" ";" pagina ${pagina})
      list(GET pagina 0 secao)
      list(GET pagina 1 nome)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env MANPATH=${pasta} MANPAGER=cat
                MANWIDTH=80 ${ambiente} ${man} ${opcoes} ${secao} ${nome}
        OUTPUT_VARIABLE texto
        ERROR_VARIABLE texto
        RESULT_VARIABLE status)
      if(NOT status EQUAL 0
         OR NOT texto MATCHES "^RACIONA(L|IS)\\(${secao}\\)"
         OR NOT texto MATCHES "\n${titulo}\n"
         OR NOT texto MATCHES "[ ,]${nome}[ ,]")
        message(FATAL_ERROR "man ${opcoes} ${secao} ${nome} in ${pasta} "
                            "(${ambiente}): ${status}\n${texto}")
      endif()
    endforeach()
  endforeach()
endfunction()
