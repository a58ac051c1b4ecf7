// Fuzzes the number reader alone: any bytes, read number after number to the
// end, each read held against a plain model of scanf("%d") written straight
// over the bytes: the same result, the same value, the same position in the
// input after it, and a destination left alone when nothing was read.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "principal/leitura.hpp"

namespace {

struct Esperado {
  Leitura leitura;
  std::int32_t valor;  // when `leitura` is `lido`
  std::size_t fim;     // where the input stands after the read
};

bool digito(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// One read from position i of s.
Esperado modelo(std::string_view s, std::size_t i) {
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])) != 0) {
    ++i;
  }
  bool negativo = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
    negativo = s[i] == '-';
    ++i;
  }
  if (i == s.size()) {
    return {Leitura::fim_da_entrada, 0, i};
  }
  if (!digito(s[i])) {
    return {Leitura::nao_numero, 0, i};
  }
  while (i < s.size() && s[i] == '0') {
    ++i;
  }
  std::size_t fim = i;
  while (fim < s.size() && digito(s[fim])) {
    ++fim;
  }
  // Beyond 10 significant digits no value fits; up to 10, int64 holds it.
  if (fim - i > 10) {
    return {Leitura::fora_do_intervalo, 0, fim};
  }
  std::int64_t valor = 0;
  for (std::size_t k = i; k < fim; ++k) {
    valor = valor * 10 + (s[k] - '0');
  }
  if (negativo) {
    valor = -valor;
  }
  if (valor < INT32_MIN || valor > INT32_MAX) {
    return {Leitura::fora_do_intervalo, 0, fim};
  }
  return {Leitura::lido, static_cast<std::int32_t>(valor), fim};
}

void exige(bool condicao, const char* o_que) {
  if (!condicao) {
    std::fprintf(stderr, "check failed: %s\n", o_que);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados,
                                      std::size_t tamanho) {
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  std::FILE* entrada = fmemopen(const_cast<std::uint8_t*>(dados), tamanho, "r");
  exige(entrada != nullptr, "fmemopen failed");

  constexpr std::int32_t intocado = 0x5A5A5A5A;
  std::size_t posicao = 0;
  for (;;) {
    const Esperado esperado = modelo(texto, posicao);
    std::int32_t valor = intocado;
    const Leitura leitura = le_inteiro(entrada, &valor);
    exige(leitura == esperado.leitura, "a read with another result");
    exige(valor == (leitura == Leitura::lido ? esperado.valor : intocado),
          "a read that stored another value");
    exige(std::ftell(entrada) == static_cast<long>(esperado.fim),
          "a read that left the input elsewhere");
    posicao = esperado.fim;
    if (leitura == Leitura::fim_da_entrada) {
      break;
    }
    // The character that cannot begin a number is still there; step over it.
    if (leitura == Leitura::nao_numero) {
      exige(std::getc(entrada) == static_cast<unsigned char>(texto[posicao]),
            "a read that did not leave the character it stopped at");
      ++posicao;
    }
  }
  std::fclose(entrada);
  return 0;
}
