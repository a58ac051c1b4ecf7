/* A student's program on the type's files, copied beside it: C++98, and
   the header found in the program's own folder. It prints 1/2 + 3/4. */

#include "racional.h"

int main() {
  Racional a;
  Racional b;
  Racional soma;
  cria_racional(1, 2, &a);
  cria_racional(3, 4, &b);
  soma_racionais(a, b, &soma);
  imprime_racional(soma);
  return 0;
}
