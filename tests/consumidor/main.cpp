#include <racional/racional.hpp>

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
