// racionais: shows the rational number type at work on two fractions typed
// at the console.

#include <cstdio>

#include "principal/dialogo.hpp"
#include "principal/tecla.hpp"

int main() { return dialogo(stdin, stdout, stderr, espera_tecla); }
