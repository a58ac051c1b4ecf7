// A wrong answer to exercise 2: the division that forgets the zero divisor.

#include "exercicios.h"

bool divide_racionais(Racional a, Racional b, Racional* resultado) {
  const Racional inverso = {b.denominador, b.numerador};
  multiplica_racionais(a, inverso, resultado);
  return true;
}
