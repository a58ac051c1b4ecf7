// The type's arithmetic held against exact 128-bit arithmetic, over every
// combination of the extreme values and a few thousand operands drawn at
// random: each stored field is the low 32 bits of the exact value, the
// exactness report is right, and equality is equality of value.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

#include "racional/racional.hpp"
#include "tests/unidades/exato.hpp"

namespace {

constexpr std::int32_t minimo = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t maximo = std::numeric_limits<std::int32_t>::max();

// The values where 32-bit arithmetic goes wrong first: 65536^2 = 2^32, and
// 46341^2 is the first square past 2^31.
const std::int32_t extremos[] = {
    0,     1,     -1,     2,     -2,     46340,      46341,  -46341,
    65535, 65536, -65536, 65537, minimo, minimo + 1, maximo, maximo - 1};

void compara_com_exato(Racional a, Racional b) {
  SCOPED_TRACE(testing::Message()
               << a.numerador << "/" << a.denominador << " and " << b.numerador
               << "/" << b.denominador);
  const Exato ad = vezes(a.numerador, b.denominador);
  const Exato bc = vezes(b.numerador, a.denominador);
  const Exato denominador = vezes(a.denominador, b.denominador);

  Racional soma{};
  const bool soma_exata = soma_racionais(a, b, &soma);
  EXPECT_EQ(soma.numerador, baixos_32(ad + bc));
  EXPECT_EQ(soma.denominador, baixos_32(denominador));
  EXPECT_EQ(soma_exata, cabe_em_32(ad + bc) && cabe_em_32(denominador));

  const Exato numerador_produto = vezes(a.numerador, b.numerador);
  Racional produto{};
  const bool produto_exato = multiplica_racionais(a, b, &produto);
  EXPECT_EQ(produto.numerador, baixos_32(numerador_produto));
  EXPECT_EQ(produto.denominador, baixos_32(denominador));
  EXPECT_EQ(produto_exato,
            cabe_em_32(numerador_produto) && cabe_em_32(denominador));

  EXPECT_EQ(racionais_iguais(a, b), ad == bc ? 1 : 0);
}

TEST(Diferencial, TodasAsCombinacoesDosExtremos) {
  // Denominators of 0 too: a sum or a product can wrap around to one, and
  // such a value goes through the operations like any other.
  for (const std::int32_t an : extremos) {
    for (const std::int32_t ad : extremos) {
      for (const std::int32_t bn : extremos) {
        for (const std::int32_t bd : extremos) {
          compara_com_exato({an, ad}, {bn, bd});
          if (HasFailure()) {
            return;
          }
        }
      }
    }
  }
}

TEST(Diferencial, OperandosAoAcaso) {
  // A fixed seed, so that a failure can be run again. Each field takes a
  // random width first, so that small, middle and full-size values all come
  // up often.
  std::mt19937 gerador(20261222);
  std::uniform_int_distribution<int> largura(1, 32);
  auto campo = [&] {
    const int l = largura(gerador);
    const auto bits = static_cast<std::uint32_t>(gerador());
    // The low l bits, sign-extended (shifts are arithmetic since C++20).
    return static_cast<std::int32_t>(bits << (32 - l)) >> (32 - l);
  };
  for (int i = 0; i < 5000 && !HasFailure(); ++i) {
    compara_com_exato({campo(), campo()}, {campo(), campo()});
  }
}

}  // namespace
