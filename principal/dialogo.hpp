// O dialogo do programa: pede duas fracoes, mostra-as, mostra a soma e o
// produto delas, diz se sao iguais e espera uma tecla.

#ifndef PRINCIPAL_DIALOGO_HPP_
#define PRINCIPAL_DIALOGO_HPP_

#include <cstdio>

// Faz o dialogo uma vez: le os quatro numeros de `entrada`, escreve o
// dialogo em `saida` e, em `erros`, um aviso para cada problema da entrada
// ou dos resultados; depois chama `espera`, que espera uma tecla. Devolve o
// codigo de saida do programa: 0, ou 1 quando `saida` nao pode ser escrita,
// o que ele avisa em `erros` antes de parar.
int dialogo(std::FILE* entrada, std::FILE* saida, std::FILE* erros,
            void (*espera)());

#endif  // PRINCIPAL_DIALOGO_HPP_
