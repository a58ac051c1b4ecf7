/* A C student's program on the type's files, copied beside it: C90 and
   later, the header found in the program's own folder. It prints
   1/2 + 3/4. */

#include <stdio.h>

#include "racional.h"

int main(void) {
  Racional a;
  Racional b;
  Racional soma;
  cria_racional(1, 2, &a);
  cria_racional(3, 4, &b);
  soma_racionais(a, b, &soma);
  imprime_racional(soma, stdout);
  return 0;
}
