// The rational number type: a fraction of two 32-bit integers, with one
// creation, two arithmetic operations, one comparison and one print.

#ifndef RACIONAL_RACIONAL_HPP_
#define RACIONAL_RACIONAL_HPP_

#include <cstdint>
#include <cstdio>

// RACIONAL_API marks the five operations as the library's interface: built as
// a shared library, it exports them and hides everything else. That build
// defines RACIONAL_EXPORTA; a program that calls a Windows DLL's functions
// reaches them through its import library, and needs no mark of its own.
#if defined(_WIN32)
#if defined(RACIONAL_EXPORTA)
#define RACIONAL_API __declspec(dllexport)
#else
#define RACIONAL_API
#endif
#elif defined(__GNUC__)
#define RACIONAL_API __attribute__((visibility("default")))
#else
#define RACIONAL_API
#endif

// Racional
//
// A rational number held as a fraction of two 32-bit signed integers. It is a
// plain record, copied by value; the operations below take their operands by
// value and write their results into a `Racional` that the caller owns, so the
// type keeps no state and allocates nothing. Each pointer that an operation
// takes must point to a `Racional`: it is never null, and never checked.
//
// It behaves like a fraction written on paper, except:
//
//   * It is never reduced: 2/4 stays 2/4, and 1/2 + 1/2 gives 4/4.
//   * Signs stay as entered: 1/-2 stays 1/-2, and -1/2 + 1/-2 gives 4/-4.
//   * A denominator of 0 is refused by `cria_racional` only. A sum or a product
//     may still wrap around to a denominator of 0, and such a value goes
//     through every operation like any other.
//   * Sums and products are taken in 32 bits: a field whose exact value leaves
//     the 32-bit range is stored as the low 32 bits of that value, in two's
//     complement (it wraps around), and the operation tells the caller so.
struct Racional {
  std::int32_t numerador;
  std::int32_t denominador;  // 0 only where a sum or a product wrapped to it
};

// Stores `numerador`/`denominador` into `*destino` and returns true; when
// `denominador` is 0, leaves `*destino` exactly as it was and returns false.
RACIONAL_API bool cria_racional(std::int32_t numerador,
                                std::int32_t denominador,
                                Racional* destino) noexcept;

// Writes a + b into `*resultado`, as (a.numerador * b.denominador +
// b.numerador * a.denominador) / (a.denominador * b.denominador). Each field is
// wrapped to 32 bits; returns true when both are exact.
RACIONAL_API bool soma_racionais(Racional a, Racional b,
                                 Racional* resultado) noexcept;

// Writes a * b into `*resultado`, as (a.numerador * b.numerador) /
// (a.denominador * b.denominador). Each field is wrapped to 32 bits; returns
// true when both are exact.
RACIONAL_API bool multiplica_racionais(Racional a, Racional b,
                                       Racional* resultado) noexcept;

// Returns 1 when a and b have the same value (1/2 and 2/4 do), 0 otherwise;
// the cross products are compared exactly, so this never overflows.
RACIONAL_API int racionais_iguais(Racional a, Racional b) noexcept;

// Writes "\nRacional: N/D \n" to `saida`. A failed write shows in
// ferror(saida), as with any stdio output.
RACIONAL_API void imprime_racional(Racional r,
                                   std::FILE* saida = stdout) noexcept;

#endif  // RACIONAL_RACIONAL_HPP_
