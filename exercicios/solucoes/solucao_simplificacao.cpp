/* Solucao do exercicio 3, para o professor: o mdc pelo algoritmo de
 * Euclides, mdc(x, y) = mdc(y, x % y) ate y ser 0. Ele e feito com os
 * modulos, em 64 bits, para que o modulo de -2^31 caiba; o mdc e positivo,
 * e dividir pelos dois campos deixa os sinais onde estavam. Como o
 * denominador nao e 0, o mdc tambem nao e. */

#include <stdint.h>

#include "exercicios.h"

static int64_t modulo(int32_t x) {
  return x < 0 ? -static_cast<int64_t>(x) : x;
}

void simplifica_racional(Racional* r) {
  int64_t x = modulo(r->numerador);
  int64_t y = modulo(r->denominador);
  while (y != 0) {
    const int64_t resto = x % y;
    x = y;
    y = resto;
  }
  r->numerador = static_cast<int32_t>(r->numerador / x);
  r->denominador = static_cast<int32_t>(r->denominador / x);
}
