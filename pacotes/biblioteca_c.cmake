# The developer's kit of a MinGW-w64 build serves the programs of one C
# runtime, this build's, RACIONAL_CRT (msvcrt or ucrt; see CMakeLists.txt),
# for a FILE belongs to one runtime, and the library writes with its own. So:
#   * its racional_plataforma.h stops, when it is compiled, a program of the
#     other runtime, with a message in the students' language that names the
#     kit it needs: in place of the line of the source's header that says
#     where it goes, the check of this build's runtime. MSVC, whose headers
#     define _UCRT too, is left to the readme, which has it pass NULL;
#   * qual_kit.c, in every kit, tells a student which kit their compiler
#     needs, by the same macros;
#   * the readme names the runtime, its compilers, the message, and what was
#     tested, in the RACIONAL_CRT_* texts below.
# Included by pacotes/windows.cmake.

string(REGEX MATCH "^[0-9]+" RACIONAL_GCC_MAIOR "${CMAKE_CXX_COMPILER_VERSION}")
if(RACIONAL_CRT STREQUAL ucrt)
  set(condicao "!defined(_UCRT)")
  set(RACIONAL_CRT_MENSAGEM
      "racional: este kit e para a UCRT, e o seu compilador usa o msvcrt. Use o kit ${RACIONAL_KIT_WIN64} (ou o ${RACIONAL_KIT_WIN32}, num compilador de 32 bits); veja o LEIAME.txt.")
  set(RACIONAL_CRT_COM_ARTIGO "a UCRT")
  set(RACIONAL_CRT_OUTRA "do msvcrt")
  set(RACIONAL_CRT_COMPILADORES "o do MSYS2 UCRT64, que o\ntutorial de C++ do VS Code instala, ou um do winlibs com ucrt no nome")
  set(RACIONAL_CRT_DEVCPP "O compilador que vem com o Dev-C++, o TDM-GCC, usa o msvcrt: com ele, use\no kit ${RACIONAL_KIT_WIN64} (ou o ${RACIONAL_KIT_WIN32}, nos perfis\n\"32-bit\"). Este kit serve ao Dev-C++ só com um compilador da UCRT, como\no do MSYS2 UCRT64, escolhido em Ferramentas > Opções do Compilador.")
  set(RACIONAL_CRT_CODEBLOCKS "O MinGW que vem com o Code::Blocks usa o msvcrt. Para usar este kit, dê ao\nCode::Blocks o compilador do MSYS2 UCRT64: em Settings > Compiler, na aba\nToolchain executables, a pasta C:\\msys64\\ucrt64.")
  set(RACIONAL_CRT_TESTADO "Este kit foi feito e testado com o MinGW-w64 da UCRT do Debian (gcc\n${RACIONAL_GCC_MAIOR}), o mesmo runtime do MSYS2 UCRT64, sob o wine: cada caminho acima, com o\nkit em uma pasta com espaços (o do pkg-config, em uma sem espaços), em C e\nem C++98, e executado; e cada um com o compilador do msvcrt, que para no\ncabeçalho com a mensagem acima. A DLL e a biblioteca estática só pedem à\nUCRT (ucrtbase.dll e as suas api-ms-win-crt-*.dll, que o Windows 10 e 11\ntrazem) funções que ela exporta.")
else()
  set(condicao "defined(_UCRT)")
  if(RACIONAL_BITS EQUAL 64)
    set(RACIONAL_CRT_MENSAGEM
        "racional: este kit e para o msvcrt, e o seu compilador usa a UCRT. Use o kit ${RACIONAL_KIT_WIN64_UCRT}; veja o LEIAME.txt.")
    set(RACIONAL_CRT_COMPILADORES "o do Dev-C++ 5.11 ou\n6.x (o TDM-GCC, com os perfis \"64-bit\"), o do Code::Blocks 20.03, o do\nMSYS2 MINGW64 ou um do winlibs com msvcrt no nome")
    set(RACIONAL_CRT_CODEBLOCKS "O Code::Blocks 20.03 com MinGW (o instalador\ncodeblocks-20.03mingw-setup.exe) traz o MinGW-w64 8.1 de 64 bits, do\nmsvcrt: o deste kit.")
  else()
    set(RACIONAL_CRT_MENSAGEM
        "racional: este kit e para o msvcrt, e o seu compilador usa a UCRT, para a qual nao ha kit de 32 bits. Use um compilador de 64 bits com o kit ${RACIONAL_KIT_WIN64_UCRT}; veja o LEIAME.txt.")
    set(RACIONAL_CRT_COMPILADORES "o do Dev-C++ com os\nperfis \"32-bit\", o do MSYS2 MINGW32 ou um do winlibs de 32 bits")
    set(RACIONAL_CRT_CODEBLOCKS "O Code::Blocks 20.03 com MinGW (o instalador\ncodeblocks-20.03mingw-setup.exe) traz o MinGW-w64 8.1 de 64 bits, do\nmsvcrt: o do kit ${RACIONAL_KIT_WIN64}. O de 32 bits\n(codeblocks-20.03mingw-32bit-setup.exe) traz um de 32 bits: o deste kit.")
  endif()
  set(RACIONAL_CRT_COM_ARTIGO "o msvcrt.dll")
  set(RACIONAL_CRT_OUTRA "da UCRT")
  set(RACIONAL_CRT_DEVCPP "O Dev-C++ 5.11 vem com o TDM-GCC 4.9.2 de 64 bits: os perfis \"64-bit\"\nusam o kit de 64 bits, e os perfis \"32-bit\", o de 32 bits. Com -static, o\nprograma usa a biblioteca estática, que só pede ao runtime de C o que o\npróprio msvcrt.dll do Windows oferece (veja \"O que foi testado\", abaixo).")
  set(RACIONAL_CRT_TESTADO "Este kit foi feito e testado com o MinGW-w64 do msvcrt do Debian (gcc ${RACIONAL_GCC_MAIOR}),\nsob o wine: cada caminho acima, com o kit em uma pasta com espaços (o do\npkg-config, em uma sem espaços), em C e em C++98, e executado. Não há aqui\ncomo testar um MinGW-w64 mais antigo, como o do Dev-C++ 5.11; o que se\nverificou é que a biblioteca estática e a DLL só pedem ao runtime de C\nfunções que o msvcrt.dll exporta (conferidas no do wine, que faz o papel do\nWindows), ou funções __mingw_* do próprio MinGW-w64, que todas as versões\ndele têm.")
endif()

set(lugar "/* (conferencia da biblioteca C do kit) */")
file(READ ${PROJECT_SOURCE_DIR}/racional/racional_plataforma.h plataforma)
string(FIND "${plataforma}" "${lugar}" onde)
if(onde EQUAL -1)
  message(FATAL_ERROR "racional/racional_plataforma.h has no line ${lugar}")
endif()
string(REPLACE "${lugar}" "/* Este kit e para ${RACIONAL_CRT_COM_ARTIGO}. */
#include <stdio.h> /* que define _UCRT na UCRT */
#if defined(__MINGW32__) && ${condicao}
#error \"${RACIONAL_CRT_MENSAGEM}\"
#endif" plataforma "${plataforma}")
file(CONFIGURE OUTPUT kit/racional_plataforma.h CONTENT "${plataforma}" @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/kit/racional_plataforma.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/racional
        COMPONENT desenvolvimento)
