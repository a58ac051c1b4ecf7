/* Solucao do exercicio 1, para o professor: a subtracao, feita como a soma
 * de racional.cpp. Cada produto cabe em 64 bits; a diferenca, que vai de
 * -2^63 a 2^63, e feita sem sinal (uint64_t), onde da a volta sem erro, e so
 * 2^63 le como -2^63: os dois estao longe dos 32 bits. */

#include <stdint.h>

#include "exercicios.h"

static bool cabe_em_32(int64_t x) { return x >= INT32_MIN && x <= INT32_MAX; }

bool subtrai_racionais(Racional a, Racional b, Racional* resultado) {
  const int64_t numerador = static_cast<int64_t>(
      static_cast<uint64_t>(static_cast<int64_t>(a.numerador) * b.denominador) -
      static_cast<uint64_t>(static_cast<int64_t>(b.numerador) * a.denominador));
  const int64_t denominador =
      static_cast<int64_t>(a.denominador) * b.denominador;
  resultado->numerador = static_cast<int32_t>(static_cast<uint32_t>(numerador));
  resultado->denominador =
      static_cast<int32_t>(static_cast<uint32_t>(denominador));
  return cabe_em_32(numerador) && cabe_em_32(denominador);
}
