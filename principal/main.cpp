// racionais: mostra o tipo Racional em funcionamento, com duas fracoes
// digitadas no console. O main so liga o dialogo (dialogo.cpp, que usa o tipo)
// ao console e a espera da tecla do fim.

#include <cstdio>

#include "principal/dialogo.hpp"
#include "principal/tecla.hpp"

int main() { return dialogo(stdin, stdout, stderr, espera_tecla); }
