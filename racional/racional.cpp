#include "racional/racional.h"

#include <cinttypes>  // PRId32
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

// The product of two 32-bit values always fits in 64 bits: its magnitude is
// at most 2^62.
std::int64_t produto(std::int32_t x, std::int32_t y) {
  return std::int64_t{x} * std::int64_t{y};
}

bool cabe_em_32(std::int64_t x) {
  return x >= std::numeric_limits<std::int32_t>::min() &&
         x <= std::numeric_limits<std::int32_t>::max();
}

// The low 32 bits of x, read in two's complement. Conversions between integer
// types are modular, so this is well defined for every x.
std::int32_t baixos_32(std::int64_t x) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(x));
}

// Standard output, for a null stream. MinGW-w64's headers reach stdout
// through __acrt_iob_func, which only its runtimes from version 6 (2018) on
// provide, so that an older MinGW-w64, such as Dev-C++ 5.11's, could not link
// the static library. msvcrt itself has always had __iob_func (on 32 bits
// the headers read the array _iob, which it exports), whose second stream is
// the same standard output.
std::FILE* saida_padrao() {
#if defined(__MINGW32__) && !defined(_UCRT)
  return &__iob_func()[1];
#else
  return stdout;
#endif
}

}  // namespace

bool cria_racional(std::int32_t numerador, std::int32_t denominador,
                   Racional* destino) noexcept {
  if (denominador == 0) {
    return false;
  }
  destino->numerador = numerador;
  destino->denominador = denominador;
  return true;
}

bool soma_racionais(Racional a, Racional b, Racional* resultado) noexcept {
  // Each term has a magnitude of at most 2^62, so the exact numerator lies in
  // [-2^63, 2^63] and only its top value, 2^63, leaves int64. Unsigned
  // addition is modular, so the sum taken in uint64 and read back as int64 is
  // the exact numerator, except that 2^63 reads as -2^63; both are far outside
  // 32 bits, so the exactness test below is right in every case.
  const std::int64_t numerador = static_cast<std::int64_t>(
      static_cast<std::uint64_t>(produto(a.numerador, b.denominador)) +
      static_cast<std::uint64_t>(produto(b.numerador, a.denominador)));
  const std::int64_t denominador = produto(a.denominador, b.denominador);
  resultado->numerador = baixos_32(numerador);
  resultado->denominador = baixos_32(denominador);
  return cabe_em_32(numerador) && cabe_em_32(denominador);
}

bool multiplica_racionais(Racional a, Racional b,
                          Racional* resultado) noexcept {
  const std::int64_t numerador = produto(a.numerador, b.numerador);
  const std::int64_t denominador = produto(a.denominador, b.denominador);
  resultado->numerador = baixos_32(numerador);
  resultado->denominador = baixos_32(denominador);
  return cabe_em_32(numerador) && cabe_em_32(denominador);
}

int racionais_iguais(Racional a, Racional b) noexcept {
  // The cross products are compared in 64 bits, where they are exact: in 32
  // bits 65536/1 and 0/65536 would wrap to the same products and compare equal.
  return produto(a.numerador, b.denominador) ==
                 produto(a.denominador, b.numerador)
             ? 1
             : 0;
}

void imprime_racional(Racional r, std::FILE* saida) noexcept {
  std::fprintf(saida != nullptr ? saida : saida_padrao(),
               "\nRacional: %" PRId32 "/%" PRId32 " \n", r.numerador,
               r.denominador);
}
