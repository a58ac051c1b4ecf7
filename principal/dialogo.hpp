// The program's dialogue: it asks for two fractions, shows them, their sum and
// their product, says whether they are equal and waits for a key.

#ifndef PRINCIPAL_DIALOGO_HPP_
#define PRINCIPAL_DIALOGO_HPP_

#include <cstdio>

// Runs the dialogue once: reads the four numbers from `entrada`, writes the
// dialogue to `saida` and a warning for each problem with the input or the
// results to `erros`, then calls `espera` to wait for a key. Returns the exit
// status: 0, or 1 when `saida` could not be written, which it reports on
// `erros` before it stops.
int dialogo(std::FILE* entrada, std::FILE* saida, std::FILE* erros,
            void (*espera)());

#endif  // PRINCIPAL_DIALOGO_HPP_
