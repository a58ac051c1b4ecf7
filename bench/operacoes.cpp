// The operations, each beside the same arithmetic done plainly in 32
// bits with no report, so that the cost of the exactness report shows.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "racional/racional.hpp"

namespace {

// Operands the compiler cannot foresee, small and large, so that about half
// of the sums and products wrap and no branch is learnt from one pair.
std::array<Racional, 256> operandos() {
  std::array<Racional, 256> lista{};
  std::uint32_t x = 12345;
  auto proximo = [&x] {
    x = x * 1103515245U + 12345U;  // a linear congruential sequence
    return static_cast<std::int32_t>(x);
  };
  for (std::size_t i = 0; i < lista.size(); ++i) {
    const std::int32_t n = proximo();
    const std::int32_t d = proximo() | 1;
    lista[i] = i % 2 == 0 ? Racional{n >> 20, d >> 20} : Racional{n, d};
  }
  return lista;
}

// The plain forms: 32-bit arithmetic, wrapped as the library wraps, without
// telling whether the result is exact. Not inlined, like the library's.
std::int32_t embrulha(std::uint32_t x) { return static_cast<std::int32_t>(x); }
std::uint32_t u(std::int32_t x) { return static_cast<std::uint32_t>(x); }

[[gnu::noinline]] void soma_em_32_bits(Racional a, Racional b, Racional* r) {
  r->numerador = embrulha(u(a.numerador) * u(b.denominador) +
                          u(b.numerador) * u(a.denominador));
  r->denominador = embrulha(u(a.denominador) * u(b.denominador));
}

[[gnu::noinline]] void multiplica_em_32_bits(Racional a, Racional b,
                                             Racional* r) {
  r->numerador = embrulha(u(a.numerador) * u(b.numerador));
  r->denominador = embrulha(u(a.denominador) * u(b.denominador));
}

[[gnu::noinline]] int iguais_em_32_bits(Racional a, Racional b) {
  return u(a.numerador) * u(b.denominador) == u(a.denominador) * u(b.numerador)
             ? 1
             : 0;
}

template <typename Operacao>
void com_pares(benchmark::State& estado, Operacao operacao) {
  const std::array<Racional, 256> lista = operandos();
  std::size_t i = 0;
  for (auto _ : estado) {
    operacao(lista[i], lista[(i + 1) % lista.size()]);
    i = (i + 1) % lista.size();
  }
}

void BM_cria_racional(benchmark::State& estado) {
  com_pares(estado, [](Racional a, Racional b) {
    Racional r{0, 1};
    bool criado = cria_racional(a.numerador, b.denominador & 1, &r);
    benchmark::DoNotOptimize(criado);
    benchmark::DoNotOptimize(r);
  });
}

// An operation that writes its result through a pointer: the library's,
// which also return whether the result is exact, or a plain one.
template <typename Operacao>
void BM_resultado(benchmark::State& estado, Operacao operacao) {
  com_pares(estado, [operacao](Racional a, Racional b) {
    Racional r{};
    operacao(a, b, &r);
    benchmark::DoNotOptimize(r);
  });
}

// An operation that returns whether its operands are equal.
template <typename Operacao>
void BM_comparacao(benchmark::State& estado, Operacao operacao) {
  com_pares(estado, [operacao](Racional a, Racional b) {
    int iguais = operacao(a, b);
    benchmark::DoNotOptimize(iguais);
  });
}

void BM_imprime_racional(benchmark::State& estado) {
  std::FILE* nulo = std::fopen("/dev/null", "w");
  if (nulo == nullptr) {
    estado.SkipWithError("cannot open /dev/null");
    return;
  }
  com_pares(estado,
            [nulo](Racional a, Racional) { imprime_racional(a, nulo); });
  std::fclose(nulo);
}

}  // namespace

BENCHMARK(BM_cria_racional);
BENCHMARK_CAPTURE(BM_resultado, soma_racionais, soma_racionais);
BENCHMARK_CAPTURE(BM_resultado, soma_em_32_bits, soma_em_32_bits);
BENCHMARK_CAPTURE(BM_resultado, multiplica_racionais, multiplica_racionais);
BENCHMARK_CAPTURE(BM_resultado, multiplica_em_32_bits, multiplica_em_32_bits);
BENCHMARK_CAPTURE(BM_comparacao, racionais_iguais, racionais_iguais);
BENCHMARK_CAPTURE(BM_comparacao, iguais_em_32_bits, iguais_em_32_bits);
BENCHMARK(BM_imprime_racional);

BENCHMARK_MAIN();
