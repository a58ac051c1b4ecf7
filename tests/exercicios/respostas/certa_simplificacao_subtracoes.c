/* Exercise 3, right and slow, in C: the gcd by repeated subtraction, which
 * for 2^31 and 2 takes 2^30 steps. */

#include "exercicios.h"

void simplifica_racional(Racional* r) {
  int64_t x = r->numerador < 0 ? -(int64_t)r->numerador : r->numerador;
  int64_t y = r->denominador < 0 ? -(int64_t)r->denominador : r->denominador;
  if (x == 0) {
    x = y;
  }
  while (x != y) {
    if (x > y) {
      x -= y;
    } else {
      y -= x;
    }
  }
  r->numerador = baixos_32(r->numerador / x);
  r->denominador = baixos_32(r->denominador / x);
}
