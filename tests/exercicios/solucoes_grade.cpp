// Every model solution on every combination of the edges of int32_t that
// its contract allows, one line each, for solucoes_test.py, which holds each
// line to an exact reference. Built with the sanitizers (the asan preset),
// an undefined operation of a solution stops it there.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "exercicios.h"

namespace {

const std::int32_t minimo = std::numeric_limits<std::int32_t>::min();
const std::int32_t maximo = std::numeric_limits<std::int32_t>::max();
const std::int32_t bordas[] = {minimo, minimo + 1, -65536,     -46341, -2,
                               -1,     0,          1,          2,      3,
                               46341,  65536,      maximo - 1, maximo};

void escreve(const char* nome, const Racional& r) {
  std::printf(" %s %ld %ld", nome, static_cast<long>(r.numerador),
              static_cast<long>(r.denominador));
}

}  // namespace

int main() {
  for (const std::int32_t an : bordas) {
    for (const std::int32_t ad : bordas) {
      Racional r = {an, ad};
      const Racional a = r;
      if (ad != 0) {
        simplifica_racional(&r);
        std::printf("simplifica %ld %ld", static_cast<long>(an),
                    static_cast<long>(ad));
        escreve("->", r);
        std::printf("\n");
        r = a;
        if (ad > 0 || (an != minimo && ad != minimo)) {
          normaliza_sinal(&r);
          std::printf("sinal %ld %ld", static_cast<long>(an),
                      static_cast<long>(ad));
          escreve("->", r);
          std::printf("\n");
        }
      }
      for (const std::int32_t bn : bordas) {
        for (const std::int32_t bd : bordas) {
          const Racional b = {bn, bd};
          Racional resultado = {12345, 678};
          bool exato = subtrai_racionais(a, b, &resultado);
          std::printf("subtrai %ld %ld %ld %ld", static_cast<long>(an),
                      static_cast<long>(ad), static_cast<long>(bn),
                      static_cast<long>(bd));
          escreve("->", resultado);
          std::printf(" %d\n", exato ? 1 : 0);
          resultado.numerador = 12345;
          resultado.denominador = 678;
          exato = divide_racionais(a, b, &resultado);
          std::printf("divide %ld %ld %ld %ld", static_cast<long>(an),
                      static_cast<long>(ad), static_cast<long>(bn),
                      static_cast<long>(bd));
          escreve("->", resultado);
          std::printf(" %d\n", exato ? 1 : 0);
          if (ad != 0 && bd != 0) {
            std::printf("menor %ld %ld %ld %ld -> %d\n", static_cast<long>(an),
                        static_cast<long>(ad), static_cast<long>(bn),
                        static_cast<long>(bd), racional_menor(a, b));
          }
        }
      }
    }
  }
  return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
}
