/* Exercise 3, wrong, in C: the moduli through abs, which in C takes and
 * returns an int, so that the cast to long long is undone, and the modulus of
 * -2^31 stays -2^31 (llabs is C's for a long long). */

#include <stdlib.h>

#include "exercicios.h"

void simplifica_racional(Racional* r) {
  long long x = abs((long long)r->numerador);
  long long y = abs((long long)r->denominador);
  while (y != 0) {
    const long long resto = x % y;
    x = y;
    y = resto;
  }
  r->numerador = baixos_32(r->numerador / x);
  r->denominador = baixos_32(r->denominador / x);
}
