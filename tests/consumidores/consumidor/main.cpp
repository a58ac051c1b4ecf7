// The project of someone else's, in C++: it uses every function of the
// library and prints the sum 1/2 + 3/4, as the C one does.

#include <racional/racional.hpp>

// Compiled at the standard that the build asked for, C++98 to 23, and not at
// a later one that the library would have imposed.
#if PADRAO == 98
#define NO_PADRAO (__cplusplus == 199711L)
#elif PADRAO == 23
#define NO_PADRAO (__cplusplus > 202002L)
#else
#define NO_PADRAO (__cplusplus / 100 == 2000 + PADRAO)
#endif
#if !NO_PADRAO
#error "not compiled at the consumer's own standard"
#endif

// The header's version is the one of the package that found it.
#if defined(VERSAO_DO_PACOTE) && RACIONAL_VERSAO != VERSAO_DO_PACOTE
#error "the header's version is not the package's"
#endif

int main() {
  Racional a = {0, 1};
  Racional b = {7, 9};
  Racional soma = {0, 1};
  Racional produto = {0, 1};
  const Racional dois_quartos = {2, 4};
#if __cplusplus >= 201103L
  static_assert(
      noexcept(cria_racional(1, 2, &a))&& noexcept(soma_racionais(a, b, &soma))&& noexcept(
          multiplica_racionais(
              a, b,
              &produto))&& noexcept(racionais_iguais(a,
                                                     b))&& noexcept(imprime_racional(soma)),
      "the functions are not noexcept");
#endif
  const bool criados = cria_racional(1, 2, &a) && !cria_racional(5, 0, &b) &&
                       cria_racional(3, 4, &b);
  const bool exata = soma_racionais(a, b, &soma);
  const bool exato = multiplica_racionais(a, b, &produto);
  imprime_racional(soma);
  return criados && exata && exato && produto.numerador == 3 &&
                 produto.denominador == 8 && racionais_iguais(a, b) == 0 &&
                 racionais_iguais(a, dois_quartos) == 1
             ? 0
             : 1;
}
