// Exercise 1, wrong: a - b as a + (-b), where -b of -2^31 wraps to -2^31
// (written with unsigned arithmetic, which wraps without undefined
// behaviour, as a beginner's int would at -O0).

#include "exercicios.h"

bool subtrai_racionais(Racional a, Racional b, Racional* resultado) {
  Racional oposto = b;
  oposto.numerador =
      baixos_32(-static_cast<int64_t>(static_cast<uint32_t>(b.numerador)));
  return soma_racionais(a, oposto, resultado);
}
