/* Exercise 4, wrong, in C: the result built in a local that is set only when
 * the denominator is negative, and copied always. */

#include "exercicios.h"

void normaliza_sinal(Racional* r) {
  Racional novo;
  if (r->denominador < 0) {
    novo.numerador = -r->numerador;
    novo.denominador = -r->denominador;
  }
  *r = novo;
}
