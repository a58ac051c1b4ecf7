#include "racional/racional.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

// Found by argument-dependent lookup, beside the type, for the expectations.
static bool operator==(Racional x, Racional y) {
  return x.numerador == y.numerador && x.denominador == y.denominador;
}

static void PrintTo(Racional r, std::ostream* os) {
  *os << r.numerador << "/" << r.denominador;
}

namespace {

constexpr std::int32_t minimo = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t maximo = std::numeric_limits<std::int32_t>::max();

TEST(CriaRacional, GuardaOsSinaisComoDadosERecusaODenominadorZero) {
  struct Caso {
    std::int32_t numerador, denominador;
    bool criado;
    Racional esperado;  // the destination starts as 7/9
  };
  const Caso casos[] = {
      {1, 2, true, {1, 2}},
      {1, -2, true, {1, -2}},
      {-1, -2, true, {-1, -2}},
      {0, 5, true, {0, 5}},
      {minimo, maximo, true, {minimo, maximo}},
      {5, 0, false, {7, 9}},
      {0, 0, false, {7, 9}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message()
                 << caso.numerador << "/" << caso.denominador);
    Racional destino{7, 9};
    EXPECT_EQ(cria_racional(caso.numerador, caso.denominador, &destino),
              caso.criado);
    EXPECT_EQ(destino, caso.esperado);
  }
}

// Sum, product and equality of the same pair, side by side: each row is one
// property of the type (no reduction, signs as entered, wrap-around with its
// report, exact equality).
TEST(Operacoes, SomaProdutoEIgualdade) {
  struct Caso {
    Racional a, b;
    Racional soma;
    bool soma_exata;
    Racional produto;
    bool produto_exato;
    int iguais;
  };
  const Caso casos[] = {
      // Never reduced.
      {{1, 2}, {3, 4}, {10, 8}, true, {3, 8}, true, 0},
      {{1, 2}, {1, 2}, {4, 4}, true, {1, 4}, true, 1},
      {{2, 4}, {2, 4}, {16, 16}, true, {4, 16}, true, 1},
      {{1, 2}, {-1, 2}, {0, 4}, true, {-1, 4}, true, 0},
      // Signs stay where they were entered.
      {{-1, 2}, {1, -2}, {4, -4}, true, {-1, -4}, true, 1},
      {{1, 2}, {-1, -2}, {-4, -4}, true, {-1, -4}, true, 1},
      {{0, 3}, {0, 7}, {0, 21}, true, {0, 21}, true, 1},
      {{1, 2}, {2, 4}, {8, 8}, true, {2, 8}, true, 1},
      // Denominators of 2^16 wrap to 0, with no other effect than the report.
      {{1, 65536}, {1, 65536}, {131072, 0}, false, {1, 0}, false, 1},
      // Numerators whose product passes 2^31 - 1 wrap to a negative value.
      {{65536, 1}, {32768, 1}, {98304, 1}, true, {minimo, 1}, false, 0},
      {{46341, 1}, {46341, 1}, {92682, 1}, true, {-2147479015, 1}, false, 1},
      // The sum's numerator reaches 2^63, one past int64: its low 32 bits are
      // 0.
      {{minimo, minimo}, {minimo, minimo}, {0, 0}, false, {0, 0}, false, 1},
      {{maximo, 1}, {1, 1}, {minimo, 1}, false, {maximo, 1}, true, 0},
      {{minimo, 1}, {-1, 1}, {maximo, 1}, false, {minimo, 1}, false, 0},
      // Equal in 32 bits (both cross products wrap to 0), unequal in value.
      {{65536, 1}, {0, 65536}, {0, 65536}, false, {0, 65536}, true, 0},
      // A denominator of 0 from a wrap goes through every operation.
      {{1, 0}, {1, 0}, {0, 0}, true, {1, 0}, true, 1},
      {{1, 0}, {3, 4}, {4, 0}, true, {3, 0}, true, 0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message()
                 << caso.a.numerador << "/" << caso.a.denominador << " e "
                 << caso.b.numerador << "/" << caso.b.denominador);
    Racional resultado{7, 9};
    EXPECT_EQ(soma_racionais(caso.a, caso.b, &resultado), caso.soma_exata);
    EXPECT_EQ(resultado, caso.soma);
    EXPECT_EQ(multiplica_racionais(caso.a, caso.b, &resultado),
              caso.produto_exato);
    EXPECT_EQ(resultado, caso.produto);
    EXPECT_EQ(racionais_iguais(caso.a, caso.b), caso.iguais);
    EXPECT_EQ(racionais_iguais(caso.b, caso.a), caso.iguais);
  }
}

std::string impresso(Racional r) {
  std::FILE* arquivo = std::tmpfile();
  imprime_racional(r, arquivo);
  std::rewind(arquivo);
  std::string texto;
  for (int c = std::getc(arquivo); c != EOF; c = std::getc(arquivo)) {
    texto += static_cast<char>(c);
  }
  std::fclose(arquivo);
  return texto;
}

TEST(ImprimeRacional, UmaLinhaEmBrancoAntesEUmEspacoNoFim) {
  EXPECT_EQ(impresso({1, 2}), "\nRacional: 1/2 \n");
  EXPECT_EQ(impresso({1, -2}), "\nRacional: 1/-2 \n");
  EXPECT_EQ(impresso({minimo, 0}), "\nRacional: -2147483648/0 \n");
  EXPECT_EQ(impresso({maximo, minimo}),
            "\nRacional: 2147483647/-2147483648 \n");
}

// A null stream is standard output, as the C++ default argument is, for a
// caller that has no FILE*; GoogleTest reads what reaches the descriptor.
TEST(ImprimeRacional, SemFluxoNaSaidaPadrao) {
  testing::internal::CaptureStdout();
  imprime_racional({3, 4}, nullptr);
  imprime_racional({-5, 6});
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\nRacional: 3/4 \n\nRacional: -5/6 \n");
}

}  // namespace
