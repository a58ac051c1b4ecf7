// A leitura de um numero; o seu contrato fica em leitura.hpp.

#include "principal/leitura.hpp"

#include <cstdint>

namespace {

bool e_digito(int c) { return c >= '0' && c <= '9'; }

// O isspace da localidade "C", a do programa: espaco, \t, \n, \v, \f e
// \r.
bool e_espaco(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// O caractere que vem depois de uma fila pulada por fscanf("%*[...]"),
// dado o resultado dessa chamada. Uma conversao que nao guarda nada devolve
// 0, ou EOF quando a entrada terminou (ou falhou) antes dela; ai nada vem
// depois da fila.
int depois_do_salto(std::FILE* entrada, int salto) {
  return salto == EOF ? EOF : std::getc(entrada);
}

}  // namespace

Leitura le_inteiro(std::FILE* entrada, std::int32_t* destino) noexcept {
  int c = std::getc(entrada);
  while (e_espaco(c)) {
    c = std::getc(entrada);
  }
  const bool negativo = c == '-';
  if (c == '-' || c == '+') {
    c = std::getc(entrada);
  }
  if (c == EOF) {
    return Leitura::fim_da_entrada;
  }
  if (!e_digito(c)) {
    std::ungetc(c, entrada);
    return Leitura::nao_numero;
  }

  // Zeros a esquerda nao mudam nada. E depois que o modulo passa do maior
  // permitido (2^31 para um numero negativo, 2^31 - 1 para os outros),
  // nenhum digito o traz de volta. As duas filas sao puladas com o %*[...]
  // do scanf, que le sem guardar: qualquer fila de digitos gasta a mesma
  // memoria, e muito menos tempo que um getc por byte. O modulo nunca passa
  // de 10 * 2^31 + 9.
  if (c == '0') {
    c = depois_do_salto(entrada, std::fscanf(entrada, "%*[0]"));
  }
  const std::uint64_t maximo = negativo ? 2147483648U : 2147483647U;
  std::uint64_t magnitude = 0;
  for (; e_digito(c); c = std::getc(entrada)) {
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    if (magnitude > maximo) {
      c = depois_do_salto(entrada, std::fscanf(entrada, "%*[0123456789]"));
      break;
    }
  }
  if (c != EOF) {
    std::ungetc(c, entrada);
  }
  if (magnitude > maximo) {
    return Leitura::fora_do_intervalo;
  }
  // Trocar o sinal sem sinal (unsigned) e modular, entao -2^31 sai exato.
  const auto bits = static_cast<std::uint32_t>(magnitude);
  *destino = static_cast<std::int32_t>(negativo ? 0U - bits : bits);
  return Leitura::lido;
}
