// racionais: shows the rational number type at work on two fractions typed
// at the console.

#include <cstdio>

#include "principal/dialogo.hpp"
#include "principal/tecla.hpp"

int main() {
  // Standard error unbuffered, as C has it: the Windows C runtime buffers it
  // when it is not a console, and then each warning would come out at the
  // end instead of right after the step it concerns.
  std::setvbuf(stderr, nullptr, _IONBF, 0);
  return dialogo(stdin, stdout, stderr, espera_tecla);
}
