// Exercise 1, wrong: the products in double, which keeps 53 bits. The
// true/false is right, as the fit is judged well enough in double; the
// stored bits of a field past 2^53 are not.

#include "exercicios.h"

bool subtrai_racionais(Racional a, Racional b, Racional* resultado) {
  const double numerador = static_cast<double>(a.numerador) * b.denominador -
                           static_cast<double>(b.numerador) * a.denominador;
  const double denominador = static_cast<double>(a.denominador) * b.denominador;
  resultado->numerador = baixos_32(static_cast<int64_t>(numerador));
  resultado->denominador = baixos_32(static_cast<int64_t>(denominador));
  return numerador >= -2147483648.0 && numerador <= 2147483647.0 &&
         denominador >= -2147483648.0 && denominador <= 2147483647.0;
}
