/* racional.cpp: a implementacao do tipo Racional, o "como" de cada operacao
 * que racional.h declara.
 *
 * Foi escrito em C++98, o C++ mais antigo que o cabecalho aceita, para que
 * um aluno possa copiar este arquivo e os dois cabecalhos para um projeto de
 * qualquer norma (a do Dev-C++ 5.11, gnu++98, entre elas). Os cabecalhos sao
 * procurados na pasta deste arquivo, e so se usa a biblioteca do C++98.
 *
 * Primeiro ficam as operacoes, na ordem de racional.h; depois, as contas que
 * elas usam; no fim, um detalhe do Windows, que uma primeira leitura pode
 * pular.
 */

/* As funcoes sao definidas sem noexcept (veja racional_plataforma.h). */
#define RACIONAL_IMPLEMENTACAO
#include "racional.h"

#include <stdint.h>

#include <cstdio>
#include <limits>

namespace {

int64_t produto(int32_t x, int32_t y);
bool cabe_em_32(int64_t x);
int32_t baixos_32(int64_t x);
std::FILE* saida_padrao();

}  // namespace

/* A unica regra que o tipo impoe: nenhum racional nasce com denominador 0. */
bool cria_racional(int32_t numerador, int32_t denominador,
                   Racional* destino) RACIONAL_NOEXCEPT {
  if (denominador == 0) {
    return false;
  }
  destino->numerador = numerador;
  destino->denominador = denominador;
  return true;
}

/* A soma se faz em 64 bits, onde cada produto sai exato, e so no fim cada campo
 * fica guardado com 32 bits. Cada parcela do numerador vale no maximo 2^62 em
 * modulo, entao a soma exata fica entre -2^63 e 2^63, e so o valor 2^63 nao
 * cabe num int64. Por isso as parcelas sao somadas sem sinal (uint64), onde a
 * soma volta a zero sem erro: lida de novo como int64, ela vale o numerador
 * exato, menos 2^63, que vira -2^63. Os dois estao longe dos 32 bits, entao o
 * teste de exatidao abaixo acerta em todos os casos. */
bool soma_racionais(Racional a, Racional b,
                    Racional* resultado) RACIONAL_NOEXCEPT {
  const int64_t numerador = static_cast<int64_t>(
      static_cast<uint64_t>(produto(a.numerador, b.denominador)) +
      static_cast<uint64_t>(produto(b.numerador, a.denominador)));
  const int64_t denominador = produto(a.denominador, b.denominador);
  resultado->numerador = baixos_32(numerador);
  resultado->denominador = baixos_32(denominador);
  return cabe_em_32(numerador) && cabe_em_32(denominador);
}

/* O produto tambem se faz em 64 bits, onde sai exato. */
bool multiplica_racionais(Racional a, Racional b,
                          Racional* resultado) RACIONAL_NOEXCEPT {
  const int64_t numerador = produto(a.numerador, b.numerador);
  const int64_t denominador = produto(a.denominador, b.denominador);
  resultado->numerador = baixos_32(numerador);
  resultado->denominador = baixos_32(denominador);
  return cabe_em_32(numerador) && cabe_em_32(denominador);
}

/* a/b = c/d quando a * d = b * c. Os produtos cruzados sao comparados em 64
 * bits, onde sao exatos: em 32 bits, 65536/1 e 0/65536 dariam a volta ate
 * os mesmos produtos (65536 * 65536 vale 2^32, que em 32 bits vira 0) e seriam
 * iguais. */
int racionais_iguais(Racional a, Racional b) RACIONAL_NOEXCEPT {
  return produto(a.numerador, b.denominador) ==
                 produto(a.denominador, b.numerador)
             ? 1
             : 0;
}

/* Um long guarda todo int32_t, e %ld o escreve em qualquer norma; PRId32
 * so existe a partir do <cinttypes> do C++11. */
void imprime_racional(Racional r, std::FILE* saida) RACIONAL_NOEXCEPT {
  std::fprintf(saida != NULL ? saida : saida_padrao(), "\nRacional: %ld/%ld \n",
               static_cast<long>(r.numerador),
               static_cast<long>(r.denominador));
}

namespace {

/* O produto de dois valores de 32 bits sempre cabe em 64 bits: em modulo,
 * vale no maximo 2^31 * 2^31 = 2^62. */
int64_t produto(int32_t x, int32_t y) {
  return static_cast<int64_t>(x) * static_cast<int64_t>(y);
}

bool cabe_em_32(int64_t x) {
  return x >= std::numeric_limits<int32_t>::min() &&
         x <= std::numeric_limits<int32_t>::max();
}

/* Os 32 bits mais baixos de x, lidos em complemento de dois: o valor que "deu a
 * volta". A conversao para uint32_t guarda o resto da divisao por 2^32, em todo
 * C++. A volta para int32_t le esses bits em complemento de dois em todo
 * compilador que o tipo aceita (e, a partir do C++20, pela norma). */
int32_t baixos_32(int64_t x) {
  return static_cast<int32_t>(static_cast<uint32_t>(x));
}

/* Detalhe do Windows; uma primeira leitura pode parar aqui.
 *
 * A saida padrao, para imprime_racional(r, NULL). No Windows, o MinGW-w64
 * compila para uma de duas bibliotecas C: o msvcrt.dll (a do Dev-C++ e a
 * do Code::Blocks) ou a UCRT (a do MSYS2 UCRT64), e define _UCRT quando
 * compila para a segunda.
 *   - Com a UCRT, stdout basta: ela tem __acrt_iob_func, por onde os
 *     cabecalhos chegam a stdout.
 *   - Com o msvcrt, os cabecalhos do MinGW-w64 chegam a stdout tambem por
 *     __acrt_iob_func, mas so os seus runtimes a partir da versao 6 (2018)
 *     a tem. Um MinGW-w64 mais antigo, como o do Dev-C++ 5.11, nao ligaria a
 *     biblioteca estatica. O msvcrt sempre teve __iob_func (em 32 bits os
 *     cabecalhos leem o vetor _iob, que ele exporta), cujo segundo elemento
 *     guarda a mesma saida padrao. */
std::FILE* saida_padrao() {
#if defined(__MINGW32__) && !defined(_UCRT)
  return &__iob_func()[1];
#else
  return stdout;
#endif
}

}  // namespace
