#include "principal/leitura.hpp"

#include <cstdint>

namespace {

bool e_digito(int c) { return c >= '0' && c <= '9'; }

// isspace in the "C" locale, the one the program runs in: blank, \t, \n, \v,
// \f and \r.
bool e_espaco(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The character that follows a run skipped by fscanf("%*[...]"), given that
// call's result: a conversion that stores nothing returns 0, or EOF when the
// input ended (or failed) before it, and then nothing follows the run.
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

  // Leading zeros change nothing, and once the magnitude passes the largest
  // one allowed (2^31 for a negative number, 2^31 - 1 otherwise) no digit can
  // bring it back: both runs are skipped with scanf's %*[...], which reads
  // without storing, so any run of digits costs constant memory, and far less
  // time than a getc per byte. The magnitude never exceeds 10 * 2^31 + 9.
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
  // Negating in unsigned arithmetic is modular, so -2^31 comes out exactly.
  const auto bits = static_cast<std::uint32_t>(magnitude);
  *destino = static_cast<std::int32_t>(negativo ? 0U - bits : bits);
  return Leitura::lido;
}
