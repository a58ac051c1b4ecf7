/* The project of someone else's, in C: it uses every function of the library
   and prints the sum 1/2 + 3/4, as the C++ one does. */

#include <racional/racional.h>
#include <stdio.h>

#if defined(VERSAO_DO_PACOTE) && RACIONAL_VERSAO != VERSAO_DO_PACOTE
#error "the header's version is not the package's"
#endif

int main(void) {
  Racional a = {0, 1};
  Racional b = {7, 9};
  Racional soma;
  Racional produto;
  const bool criados = cria_racional(1, 2, &a) && !cria_racional(5, 0, &b) &&
                       cria_racional(3, 4, &b);
  const bool exata = soma_racionais(a, b, &soma);
  const bool exato = multiplica_racionais(a, b, &produto);
  imprime_racional(soma, stdout);
  return criados && exata && exato && produto.numerador == 3 &&
                 produto.denominador == 8 && racionais_iguais(a, b) == 0 &&
                 racionais_iguais(a, (Racional){2, 4}) == 1
             ? 0
             : 1;
}
