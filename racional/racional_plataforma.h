/* racional_plataforma.h: o que racional.h precisa para ser um so cabecalho
 * em C e em C++, em cada compilador e em cada tipo de biblioteca.
 *
 * Nada aqui muda o que o tipo faz, e uma primeira leitura pode pular este
 * arquivo. Basta saber que RACIONAL_API e RACIONAL_NOEXCEPT, escritos em
 * cada declaracao de racional.h, nao mudam o contrato de nenhuma funcao.
 * (O zlib faz o mesmo: zlib.h deixa estes detalhes para zconf.h.)
 */

#ifndef RACIONAL_RACIONAL_PLATAFORMA_H_
#define RACIONAL_RACIONAL_PLATAFORMA_H_

/* A versao da biblioteca: MAIOR * 10000 + MENOR * 100 + REVISAO; 10000 quer
 * dizer 1.0.0. A construcao le a versao desta linha. */
#define RACIONAL_VERSAO 10000 /* NOLINT(cppcoreguidelines-macro-usage) */

/* Em C, bool vem de <stdbool.h>; em C++, faz parte da linguagem. As funcoes
 * devolvem o bool do C (_Bool, um byte), igual ao bool do C++ em toda
 * plataforma para a qual se constroi a biblioteca. */
#ifndef __cplusplus
#include <stdbool.h>
#endif

/* RACIONAL_API vem antes de cada funcao. Ele da:
 *   - em C++, a ligacao de C (extern "C"): a funcao fica na biblioteca com o
 *     seu nome simples, o mesmo para C, C++ e qualquer linguagem que chame C;
 *   - na construcao da biblioteca compartilhada, e so nela (que define
 *     RACIONAL_EXPORTA), a marca que exporta a funcao. Uma biblioteca
 *     estatica nao marca nada, para que um objeto compartilhado que a inclua
 *     nao exporte nada dela. Um programa que chama uma DLL do Windows chega
 *     as funcoes pela biblioteca de importacao, sem marca nenhuma. */
#ifdef __cplusplus
#define RACIONAL_LIGACAO extern "C"
#else
#define RACIONAL_LIGACAO extern
#endif
#if defined(RACIONAL_EXPORTA) && defined(_WIN32)
#define RACIONAL_API RACIONAL_LIGACAO __declspec(dllexport)
#elif defined(RACIONAL_EXPORTA) && defined(__GNUC__)
#define RACIONAL_API RACIONAL_LIGACAO __attribute__((visibility("default")))
#else
#define RACIONAL_API RACIONAL_LIGACAO
#endif

/* RACIONAL_NOEXCEPT vem depois de cada funcao. Para um programa em C++ a partir
 * do C++11, ele vale noexcept: a funcao nunca lanca excecao. O MSVC diz a norma
 * em _MSVC_LANG (o seu __cplusplus fica em 199711L sem a opcao
 * /Zc:__cplusplus).
 *
 * racional.cpp define RACIONAL_IMPLEMENTACAO antes de incluir racional.h, e
 * la RACIONAL_NOEXCEPT fica vazio: as funcoes sao definidas como as de uma
 * biblioteca de C (a glibc tambem declara as suas noexcept para o C++, e as
 * define em C). Uma funcao noexcept compilada com excecoes, o padrao do g++,
 * precisaria da biblioteca de C++ (__gxx_personality_v0) para o caso de uma
 * excecao escapar; sem noexcept, racional.cpp nao precisa dela em norma
 * nenhuma, e um programa em C o liga com gcc. */
#if defined(__cplusplus) && !defined(RACIONAL_IMPLEMENTACAO) && \
    (__cplusplus >= 201103L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201103L))
#define RACIONAL_NOEXCEPT noexcept
#else
#define RACIONAL_NOEXCEPT
#endif

/* A biblioteca C do programa, no Windows. Um FILE pertence a uma biblioteca
 * C so: o msvcrt.dll (a do Dev-C++ e a do Code::Blocks) ou a UCRT (a do
 * MSYS2 UCRT64, que o tutorial do VS Code instala). Uma biblioteca racional
 * ja compilada, a de um kit do Windows, escreve com a biblioteca C para a
 * qual foi compilada, e num programa da outra perderia a saida dele. Por
 * isso o cabecalho de cada kit traz logo abaixo uma conferencia, que para a
 * compilacao de um programa da outra com uma mensagem que diz qual kit
 * usar. Nos fontes, ali esta so uma linha que marca o lugar: nao ha o que
 * conferir, pois quem os copia compila a biblioteca junto com o programa. */
/* (conferencia da biblioteca C do kit) */

#endif /* RACIONAL_RACIONAL_PLATAFORMA_H_ */
