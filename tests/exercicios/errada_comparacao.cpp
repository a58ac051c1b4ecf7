// A wrong answer to exercise 5: the cross products compared as they are,
// which a negative denominator turns around.

#include <cstdint>

#include "exercicios.h"

int racional_menor(Racional a, Racional b) {
  return static_cast<std::int64_t>(a.numerador) * b.denominador <
                 static_cast<std::int64_t>(b.numerador) * a.denominador
             ? 1
             : 0;
}
