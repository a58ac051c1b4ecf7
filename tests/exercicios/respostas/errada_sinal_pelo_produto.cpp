// Exercise 4, wrong: the sign is decided by the product of the two fields,
// in 32 bits, which 65536 * 32768 = 2^31 leaves.

#include "exercicios.h"

void normaliza_sinal(Racional* r) {
  const int32_t sinal = r->numerador * r->denominador;
  const int32_t numerador = r->numerador < 0 ? -r->numerador : r->numerador;
  const int32_t denominador =
      r->denominador < 0 ? -r->denominador : r->denominador;
  r->numerador = sinal < 0 ? -numerador : numerador;
  r->denominador = denominador;
}
