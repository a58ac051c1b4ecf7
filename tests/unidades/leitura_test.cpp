#include "principal/leitura.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Lido {
  Leitura leitura;
  std::int32_t valor;  // what the destination holds after the read
};

bool operator==(Lido x, Lido y) {
  return x.leitura == y.leitura && x.valor == y.valor;
}

void PrintTo(Lido l, std::ostream* os) {
  static const char* const nomes[] = {"lido", "nao_numero", "fim_da_entrada",
                                      "fora_do_intervalo"};
  *os << nomes[static_cast<int>(l.leitura)] << " " << l.valor;
}

// A read that fails must leave its destination alone; it starts as this.
constexpr std::int32_t intocado = 99;

Lido falha(Leitura leitura) { return {leitura, intocado}; }
Lido lido(std::int32_t valor) { return {Leitura::lido, valor}; }

struct Caso {
  std::string entrada;
  std::vector<Lido> leituras;
  std::string resto;  // what is left in the input after the reads
};

TEST(LeInteiro, SegueAsRegrasDeScanfComD) {
  const Caso casos[] = {
      {"42", {lido(42), falha(Leitura::fim_da_entrada)}, ""},
      {" \t\n\v\f\r-17x", {lido(-17)}, "x"},
      {"1 2\n3\n\n4\n", {lido(1), lido(2), lido(3), lido(4)}, "\n"},
      {"1\r\n2\r\n", {lido(1), lido(2)}, "\r\n"},
      {"+8", {lido(8)}, ""},
      {"12abc", {lido(12)}, "abc"},
      {"0x1A", {lido(0)}, "x1A"},
      {"1.5", {lido(1), falha(Leitura::nao_numero)}, ".5"},
      {"0000000000000000000000000042", {lido(42)}, ""},
      {"01", {lido(1)}, ""},
      {"-007", {lido(-7)}, ""},
      {"-0", {lido(0)}, ""},
      // The edges of the digits, '0' to '9', and of the blanks, '\t' to '\r'.
      {"/", {falha(Leitura::nao_numero)}, "/"},
      {":", {falha(Leitura::nao_numero)}, ":"},
      {"90/", {lido(90)}, "/"},
      {"90:", {lido(90)}, ":"},
      {"\b 5", {falha(Leitura::nao_numero)}, "\b 5"},
      {"\x0e 5", {falha(Leitura::nao_numero)}, "\x0e 5"},
      // A character that cannot begin a number stays, so reads keep failing.
      {"abc 5",
       {falha(Leitura::nao_numero), falha(Leitura::nao_numero)},
       "abc 5"},
      {std::string("\0 5", 3),
       {falha(Leitura::nao_numero)},
       std::string("\0 5", 3)},
      {"\xA0 5", {falha(Leitura::nao_numero)}, "\xA0 5"},
      // A sign that no digit follows is consumed, and the read fails.
      {"-x", {falha(Leitura::nao_numero)}, "x"},
      {"- 5", {falha(Leitura::nao_numero), lido(5)}, ""},
      {"--5", {falha(Leitura::nao_numero), lido(-5)}, ""},
      {"+-5", {falha(Leitura::nao_numero), lido(-5)}, ""},
      {"-", {falha(Leitura::fim_da_entrada)}, ""},
      // The end of the input.
      {"",
       {falha(Leitura::fim_da_entrada), falha(Leitura::fim_da_entrada)},
       ""},
      {" \n\t ", {falha(Leitura::fim_da_entrada)}, ""},
      // The 32-bit range, and numbers beyond it consumed whole.
      {"2147483647", {lido(2147483647)}, ""},
      {"-2147483648", {lido(-2147483647 - 1)}, ""},
      // Past the limit only at the last digit.
      {"21474836470", {falha(Leitura::fora_do_intervalo)}, ""},
      {"-21474836480", {falha(Leitura::fora_do_intervalo)}, ""},
      {"2147483648 7", {falha(Leitura::fora_do_intervalo), lido(7)}, ""},
      {"-2147483649;", {falha(Leitura::fora_do_intervalo)}, ";"},
      {"4294967296", {falha(Leitura::fora_do_intervalo)}, ""},
      {"99999999999999999999999999999 1",
       {falha(Leitura::fora_do_intervalo), lido(1)},
       ""},
      {"99999999999a", {falha(Leitura::fora_do_intervalo)}, "a"},
      {std::string(1000000, '9') + "x",
       {falha(Leitura::fora_do_intervalo)},
       "x"},
      {std::string(1000000, '0') + "7", {lido(7)}, ""},
      {"-0000000002147483648", {lido(-2147483647 - 1)}, ""},
      {"000,", {lido(0)}, ","},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message()
                 << '"' << caso.entrada.substr(0, 40) << '"');
    std::FILE* entrada = std::tmpfile();
    ASSERT_NE(entrada, nullptr);
    std::fwrite(caso.entrada.data(), 1, caso.entrada.size(), entrada);
    std::rewind(entrada);
    for (const Lido& esperado : caso.leituras) {
      std::int32_t valor = intocado;
      const Leitura leitura = le_inteiro(entrada, &valor);
      EXPECT_EQ((Lido{leitura, valor}), esperado);
    }
    std::string resto;
    for (int c = std::getc(entrada); c != EOF; c = std::getc(entrada)) {
      resto += static_cast<char>(c);
    }
    EXPECT_EQ(resto, caso.resto);
    std::fclose(entrada);
  }
}

}  // namespace
