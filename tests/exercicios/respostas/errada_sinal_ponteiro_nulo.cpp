// Exercise 4, wrong and crashing: the answer written through a pointer that
// points nowhere.

#include <stddef.h>

#include "exercicios.h"

void normaliza_sinal(Racional* r) {
  Racional* volatile novo = NULL;
  if (r->denominador < 0) {
    novo->numerador = -r->numerador;
    novo->denominador = -r->denominador;
    *r = *novo;
  }
}
