#include <racional/racional.hpp>

// Compiled at the standard that the build asked for, C++11 to 23, and not at
// a later one that the library would have imposed.
#if PADRAO == 23
static_assert(__cplusplus > 202002L,
              "not compiled at the consumer's own standard");
#else
static_assert(__cplusplus / 100 == 2000 + PADRAO,
              "not compiled at the consumer's own standard");
#endif

// The header's version is the one of the package that found it.
#ifdef VERSAO_DO_PACOTE
static_assert(RACIONAL_VERSAO == VERSAO_DO_PACOTE,
              "the header's version is not the package's");
#endif

int main() {
  Racional a{0, 1};
  Racional b{0, 1};
  Racional soma{0, 1};
  cria_racional(1, 2, &a);
  cria_racional(3, 4, &b);
  const bool exata = soma_racionais(a, b, &soma);
  imprime_racional(soma);
  return exata && racionais_iguais(a, b) == 0 ? 0 : 1;
}
