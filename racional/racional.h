// The rational number type, for C and C++: a fraction of two 32-bit integers,
// and its operations, each with its contract below.
//
// C includes this header; C++ may include it too, or racional/racional.hpp,
// which is the same. It needs C99, or any C++ from C++98 on; from C++11 on the
// functions are also noexcept. The library's functions have C linkage, so
// their names are plain in the library and any language that calls C can
// call them; the `bool` that they return is C's (_Bool, one byte, as C++'s
// bool is on every platform that the library is built for).

#ifndef RACIONAL_RACIONAL_H_
#define RACIONAL_RACIONAL_H_

#include <stdint.h>
#include <stdio.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

// The library's version, MAJOR * 10000 + MINOR * 100 + PATCH: 10000 is 1.0.0.
// The build takes the version from this line.
#define RACIONAL_VERSAO 10000  // NOLINT(cppcoreguidelines-macro-usage)

// RACIONAL_API marks the functions that a shared library exports; the build of
// that library, and it alone, defines RACIONAL_EXPORTA. A static library marks
// nothing, so that a shared object that links it in exports none of it. A
// program that calls a Windows DLL reaches its functions through the import
// library, and needs no mark of its own.
#if defined(RACIONAL_EXPORTA) && defined(_WIN32)
#define RACIONAL_API __declspec(dllexport)
#elif defined(RACIONAL_EXPORTA) && defined(__GNUC__)
#define RACIONAL_API __attribute__((visibility("default")))
#else
#define RACIONAL_API
#endif

// RACIONAL_NOEXCEPT is noexcept from C++11 on, which MSVC tells in
// _MSVC_LANG (its __cplusplus stays 199711L unless /Zc:__cplusplus is given).
#if defined(__cplusplus) && \
    (__cplusplus >= 201103L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201103L))
#define RACIONAL_NOEXCEPT noexcept
#else
#define RACIONAL_NOEXCEPT
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Racional
//
// A rational number held as a fraction of two 32-bit signed integers. It is a
// plain record, copied by value; the functions below take their operands by
// value and write their results into a `Racional` that the caller owns, so the
// type keeps no state and allocates nothing. Each pointer that a function
// takes must point to a `Racional`: it is never null, and never checked.
//
// It behaves like a fraction written on paper, except:
//
//   * It is never reduced: 2/4 stays 2/4, and 1/2 + 1/2 gives 4/4.
//   * Signs stay as entered: 1/-2 stays 1/-2, and -1/2 + 1/-2 gives 4/-4.
//   * A denominator of 0 is refused by `cria_racional` only. A sum or a product
//     may still wrap around to a denominator of 0, and such a value goes
//     through every function like any other.
//   * Sums and products are taken in 32 bits: a field whose exact value leaves
//     the 32-bit range is stored as the low 32 bits of that value, in two's
//     complement (it wraps around), and the function tells the caller so.
typedef struct Racional {
  int32_t numerador;
  int32_t denominador;  // 0 only where a sum or a product wrapped to it
} Racional;

// Stores `numerador`/`denominador` into `*destino` and returns true; when
// `denominador` is 0, leaves `*destino` exactly as it was and returns false.
RACIONAL_API bool cria_racional(int32_t numerador, int32_t denominador,
                                Racional* destino) RACIONAL_NOEXCEPT;

// Writes a + b into `*resultado`, as (a.numerador * b.denominador +
// b.numerador * a.denominador) / (a.denominador * b.denominador). Each field is
// wrapped to 32 bits; returns true when both are exact.
RACIONAL_API bool soma_racionais(Racional a, Racional b,
                                 Racional* resultado) RACIONAL_NOEXCEPT;

// Writes a * b into `*resultado`, as (a.numerador * b.numerador) /
// (a.denominador * b.denominador). Each field is wrapped to 32 bits; returns
// true when both are exact.
RACIONAL_API bool multiplica_racionais(Racional a, Racional b,
                                       Racional* resultado) RACIONAL_NOEXCEPT;

// Returns 1 when a and b have the same value (1/2 and 2/4 do), 0 otherwise;
// the cross products are compared exactly, so this never overflows.
RACIONAL_API int racionais_iguais(Racional a, Racional b) RACIONAL_NOEXCEPT;

// Writes "\nRacional: N/D \n" to `saida`, or to standard output when `saida`
// is null: C names the stream, as in imprime_racional(r, stdout), or passes
// NULL, as a program in a language that has no FILE* does (None in Python's
// ctypes), and C++ may leave it out. A failed write shows in ferror(saida), or
// in ferror(stdout), as with any stdio output. On Windows a stream must come
// from the C runtime that the library was built with (msvcrt for MinGW), as
// any FILE* handed to a library must; NULL is the library's own standard
// output, which a program of any compiler may pass.
#ifdef __cplusplus
RACIONAL_API void imprime_racional(Racional r,
                                   FILE* saida = stdout) RACIONAL_NOEXCEPT;
#else
RACIONAL_API void imprime_racional(Racional r, FILE* saida);
#endif

#ifdef __cplusplus
}  // extern "C"
#endif

#endif  // RACIONAL_RACIONAL_H_
