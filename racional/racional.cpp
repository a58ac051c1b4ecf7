// Written in C++98, the oldest C++ that the header takes, so that a student
// may copy this file and racional.h side by side into a project of any
// standard, Dev-C++'s default, gnu++98, among them: the header is included
// from this file's own folder, and only C++98's library is used.

#include "racional.h"

#include <stdint.h>

#include <cstdio>
#include <limits>

namespace {

// The product of two 32-bit values always fits in 64 bits: its magnitude is
// at most 2^62.
int64_t produto(int32_t x, int32_t y) {
  return static_cast<int64_t>(x) * static_cast<int64_t>(y);
}

bool cabe_em_32(int64_t x) {
  return x >= std::numeric_limits<int32_t>::min() &&
         x <= std::numeric_limits<int32_t>::max();
}

// The low 32 bits of x, read in two's complement. Conversions between integer
// types are modular, so this is well defined for every x.
int32_t baixos_32(int64_t x) {
  return static_cast<int32_t>(static_cast<uint32_t>(x));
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

bool cria_racional(int32_t numerador, int32_t denominador,
                   Racional* destino) RACIONAL_NOEXCEPT {
  if (denominador == 0) {
    return false;
  }
  destino->numerador = numerador;
  destino->denominador = denominador;
  return true;
}

bool soma_racionais(Racional a, Racional b,
                    Racional* resultado) RACIONAL_NOEXCEPT {
  // Each term has a magnitude of at most 2^62, so the exact numerator lies in
  // [-2^63, 2^63] and only its top value, 2^63, leaves int64. Unsigned
  // addition is modular, so the sum taken in uint64 and read back as int64 is
  // the exact numerator, except that 2^63 reads as -2^63; both are far outside
  // 32 bits, so the exactness test below is right in every case.
  const int64_t numerador = static_cast<int64_t>(
      static_cast<uint64_t>(produto(a.numerador, b.denominador)) +
      static_cast<uint64_t>(produto(b.numerador, a.denominador)));
  const int64_t denominador = produto(a.denominador, b.denominador);
  resultado->numerador = baixos_32(numerador);
  resultado->denominador = baixos_32(denominador);
  return cabe_em_32(numerador) && cabe_em_32(denominador);
}

bool multiplica_racionais(Racional a, Racional b,
                          Racional* resultado) RACIONAL_NOEXCEPT {
  const int64_t numerador = produto(a.numerador, b.numerador);
  const int64_t denominador = produto(a.denominador, b.denominador);
  resultado->numerador = baixos_32(numerador);
  resultado->denominador = baixos_32(denominador);
  return cabe_em_32(numerador) && cabe_em_32(denominador);
}

int racionais_iguais(Racional a, Racional b) RACIONAL_NOEXCEPT {
  // The cross products are compared in 64 bits, where they are exact: in 32
  // bits 65536/1 and 0/65536 would wrap to the same products and compare equal.
  return produto(a.numerador, b.denominador) ==
                 produto(a.denominador, b.numerador)
             ? 1
             : 0;
}

// A long holds every int32_t, and %ld prints it at any standard, where
// PRId32 comes only with C++11's <cinttypes>.
void imprime_racional(Racional r, std::FILE* saida) RACIONAL_NOEXCEPT {
  std::fprintf(saida != NULL ? saida : saida_padrao(), "\nRacional: %ld/%ld \n",
               static_cast<long>(r.numerador),
               static_cast<long>(r.denominador));
}
