// Exercise 4, wrong: the value goes through a double and back, which 1/-49
// does not survive: (1.0 / -49) * 49 is -0.9999999999999999, and 0 once
// truncated. The product is kept in a double, so that it is rounded to one
// alike everywhere, x87's extended registers too.

#include "exercicios.h"

void normaliza_sinal(Racional* r) {
  if (r->denominador < 0) {
    const double valor = static_cast<double>(r->numerador) / r->denominador;
    r->denominador = -r->denominador;
    const double produto = valor * r->denominador;
    r->numerador = static_cast<int32_t>(produto);
  }
}
