/* Solucao do exercicio 3, para o professor: o mdc pelo algoritmo de
 * Euclides, mdc(x, y) = mdc(y, x % y) ate y ser 0. A conta usa os modulos em 64
 * bits, pois o modulo de -2^31, 2^31, nao cabe num int32_t. O mdc sai positivo,
 * e dividir os dois campos por ele deixa os sinais onde estavam. Como o
 * denominador nao vale 0, o mdc tambem nao, e cada quociente cabe em 32 bits:
 * so -2^31 / 2^31 passa por -1. */

#include "exercicios.h"

static int64_t modulo(int32_t x) {
  const int64_t largo = x;
  return largo < 0 ? -largo : largo;
}

void simplifica_racional(Racional* r) {
  int64_t x = modulo(r->numerador);
  int64_t y = modulo(r->denominador);
  while (y != 0) {
    const int64_t resto = x % y;
    x = y;
    y = resto;
  }
  r->numerador = baixos_32(r->numerador / x);
  r->denominador = baixos_32(r->denominador / x);
}
