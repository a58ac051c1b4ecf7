// Fuzzes the whole dialogue: any bytes as its input, with the output kept in
// memory and checked for what must hold on every run.
//
//   * The output is the fixed dialogue: the four prompts, the two created
//     numbers, the three operations, in order and byte for byte, each value
//     written as printf writes a 32-bit integer.
//   * A created number never has a denominator of 0.
//   * Sum and product are the low 32 bits of the exact results, and their
//     warnings are written exactly when an exact result does not fit.
//   * The equality line agrees with an exact comparison of the two numbers.
//   * The run returns 0 and waits for a key once.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "principal/dialogo.hpp"
#include "racional/racional.hpp"
#include "tests/unidades/exato.hpp"

namespace {

int esperas = 0;
void espera() { ++esperas; }

std::string_view saida_vista;  // shown with a failed check

[[noreturn]] void falha(const char* o_que) {
  std::fprintf(stderr, "check failed: %s\n--- output ---\n%.*s\n", o_que,
               static_cast<int>(saida_vista.size()), saida_vista.data());
  std::abort();
}

void exige(bool condicao, const char* o_que) {
  if (!condicao) {
    falha(o_que);
  }
}

// Walks through the output as the dialogue must have written it.
class Texto {
 public:
  explicit Texto(std::string_view texto) : resto_(texto) {}

  void literal(std::string_view esperado) {
    exige(resto_.starts_with(esperado), "fixed text out of place");
    resto_.remove_prefix(esperado.size());
  }

  // An integer as "%d" writes one: an optional '-', then digits with no
  // leading zero; its value must fit in 32 bits.
  std::int32_t inteiro() {
    const bool negativo = !resto_.empty() && resto_.front() == '-';
    if (negativo) {
      resto_.remove_prefix(1);
    }
    std::int64_t magnitude = 0;
    std::size_t digitos = 0;
    while (!resto_.empty() && resto_.front() >= '0' && resto_.front() <= '9') {
      exige(digitos < 10, "a value with more than 10 digits");
      exige(digitos == 0 || magnitude != 0, "a value with a leading zero");
      magnitude = magnitude * 10 + (resto_.front() - '0');
      resto_.remove_prefix(1);
      ++digitos;
    }
    exige(digitos > 0, "a value with no digits");
    exige(!(negativo && magnitude == 0), "a value written as -0");
    const std::int64_t valor = negativo ? -magnitude : magnitude;
    exige(cabe_em_32(valor), "a value outside 32 bits");
    return static_cast<std::int32_t>(valor);
  }

  Racional racional() {
    literal("\nRacional: ");
    Racional r{};
    r.numerador = inteiro();
    literal("/");
    r.denominador = inteiro();
    literal(" \n");
    return r;
  }

  bool acabou() const { return resto_.empty(); }

 private:
  std::string_view resto_;
};

constexpr std::string_view aviso_soma =
    "Aviso: a soma excede o intervalo de 32 bits; o resultado mostrado nao e "
    "exato.\n";
constexpr std::string_view aviso_produto =
    "Aviso: o produto excede o intervalo de 32 bits; o resultado mostrado nao "
    "e exato.\n";

void confere_resultado(Racional mostrado, Exato numerador, Exato denominador,
                       std::string_view avisos, std::string_view aviso) {
  exige(mostrado.numerador == baixos_32(numerador),
        "a numerator that is not the low 32 bits of the exact one");
  exige(mostrado.denominador == baixos_32(denominador),
        "a denominator that is not the low 32 bits of the exact one");
  const bool exato = cabe_em_32(numerador) && cabe_em_32(denominador);
  exige(exato == (avisos.find(aviso) == std::string_view::npos),
        "a warning on a result that fits, or none on one that does not");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados,
                                      std::size_t tamanho) {
  // POSIX fmemopen and open_memstream keep both ends in memory; fmemopen
  // reads the bytes as they are, NUL bytes included.
  std::FILE* entrada = fmemopen(const_cast<std::uint8_t*>(dados), tamanho, "r");
  char* saida_dados = nullptr;
  std::size_t saida_tamanho = 0;
  char* erros_dados = nullptr;
  std::size_t erros_tamanho = 0;
  std::FILE* saida = open_memstream(&saida_dados, &saida_tamanho);
  std::FILE* erros = open_memstream(&erros_dados, &erros_tamanho);
  if (entrada == nullptr || saida == nullptr || erros == nullptr) {
    std::abort();
  }

  esperas = 0;
  const int status = dialogo(entrada, saida, erros, espera);
  std::fclose(entrada);
  std::fclose(saida);
  std::fclose(erros);

  const std::string_view texto(saida_dados, saida_tamanho);
  const std::string_view avisos(erros_dados, erros_tamanho);
  saida_vista = texto;
  exige(status == 0, "a run that did not return 0");
  exige(esperas == 1, "a run that did not wait for a key once");

  Texto t(texto);
  t.literal("\nInsira a 1.a componente do 1.o numero: ");
  t.literal("\nInsira a 2.a componente do 1.o numero: ");
  t.literal("\nInsira a 1.a componente do 2.o numero: ");
  t.literal("\nInsira a 2.a componente do 2.o numero: ");
  t.literal("\n\n--- Numeros racionais criados ---\n");
  const Racional a = t.racional();
  const Racional b = t.racional();
  exige(a.denominador != 0 && b.denominador != 0,
        "a created number with denominator 0");
  t.literal("\n\n--- Operacoes entre os numeros criados ---\n\n");
  t.literal("Operacao Soma");
  confere_resultado(
      t.racional(),
      vezes(a.numerador, b.denominador) + vezes(b.numerador, a.denominador),
      vezes(a.denominador, b.denominador), avisos, aviso_soma);
  t.literal("\nOperacao Multiplicacao ");
  confere_resultado(t.racional(), vezes(a.numerador, b.numerador),
                    vezes(a.denominador, b.denominador), avisos, aviso_produto);
  t.literal("\nOperacao Igualdade\nOs dois numeros inseridos sao ");
  const bool iguais =
      vezes(a.numerador, b.denominador) == vezes(b.numerador, a.denominador);
  t.literal(iguais ? "iguais.\n" : "diferentes.\n");
  exige(t.acabou(), "output after the equality line");

  // Every warning is one whole line of its own.
  for (std::string_view resto = avisos; !resto.empty();) {
    exige(resto.starts_with("Aviso: "), "a warning that is not one");
    const std::size_t fim = resto.find('\n');
    exige(fim != std::string_view::npos, "a warning without its line end");
    resto.remove_prefix(fim + 1);
  }

  std::free(saida_dados);
  std::free(erros_dados);
  return 0;
}
