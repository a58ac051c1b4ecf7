/* racional.h: o tipo Racional e as suas operacoes, para C e para C++.
 *
 * Um tipo abstrato de dados reune um valor e as operacoes que o usam,
 * cada uma com o seu contrato: o que recebe, o que faz e o que devolve.
 * Este arquivo traz a interface do tipo, o "o que": quem usa o tipo so precisa
 * ler este arquivo. A implementacao, o "como", fica em racional.cpp. O guia
 * da aula, doc/aula.md, explica cada escolha com exemplos.
 *
 * Um programa inclui este arquivo com #include "racional.h", quando os
 * arquivos do tipo estao na pasta do programa, ou com
 * #include <racional/racional.h>, com a biblioteca instalada. Em C,
 * precisa do C99 ou mais novo; em C++, do C++98 ou mais novo.
 */

#ifndef RACIONAL_RACIONAL_H_
#define RACIONAL_RACIONAL_H_

#include <stdint.h> /* int32_t: um inteiro de exatamente 32 bits */
#include <stdio.h>  /* FILE: onde imprime_racional escreve */

/* Racional
 *
 * Um numero racional, guardado como a fracao numerador/denominador de dois
 * inteiros de 32 bits com sinal. Trata-se de um registro simples: copia-se
 * como um int, e quem o usa ve os seus dois campos. As funcoes recebem os
 * operandos por valor (uma copia) e escrevem o resultado num Racional de
 * quem chama, por um ponteiro; assim o tipo nao guarda nada e nao aloca
 * memoria. Cada ponteiro para Racional que uma funcao recebe deve apontar
 * para um Racional de verdade, nunca NULL, e a funcao nao confere isso. So
 * o FILE* de imprime_racional pode ser NULL, como o contrato dela diz.
 *
 * Ele se comporta como uma fracao escrita no papel, com estas diferencas:
 *
 *   - Nunca simplificado: 2/4 continua 2/4; 1/2 + 1/2 resulta em 4/4.
 *   - Os sinais ficam onde foram escritos: 1/-2 continua 1/-2. As
 *     formulas os levam para onde as contas os poem: -1/2 + 1/-2 resulta
 *     em 4/-4, e 1/-2 + 1/-2, em -4/4.
 *   - So cria_racional recusa o denominador 0. Uma soma ou um produto ainda
 *     pode dar a volta ate um denominador 0 (veja o item abaixo), e esse
 *     valor passa por todas as funcoes como qualquer outro.
 *   - Cada campo tem 32 bits. Quando o valor exato de um campo de uma soma
 *     ou de um produto nao cabe em 32 bits (um estouro), guardam-se os seus
 *     32 bits mais baixos, em complemento de dois: o valor "deu a volta". A
 *     funcao avisa quem a chamou, devolvendo false.
 */
typedef struct Racional {
  int32_t numerador;
  int32_t denominador; /* 0 so quando uma soma ou um produto deu a volta */
} Racional;

/* Os detalhes de compilacao (a ligacao de C, a exportacao da biblioteca, o
 * noexcept do C++, a versao) estao em racional_plataforma.h: uma primeira
 * leitura pode pula-lo. Nas declaracoes abaixo, RACIONAL_API e
 * RACIONAL_NOEXCEPT chegam de la, e nao mudam o que as funcoes fazem. */
#include "racional_plataforma.h"

/* Guarda numerador/denominador em *destino e devolve true. Com o denominador 0,
 * recusa: deixa *destino exatamente como estava e devolve false. */
RACIONAL_API bool cria_racional(int32_t numerador, int32_t denominador,
                                Racional* destino) RACIONAL_NOEXCEPT;

/* Escreve a + b em *resultado, pela formula do papel:
 * (a.numerador * b.denominador + b.numerador * a.denominador) /
 * (a.denominador * b.denominador). Cada campo fica guardado com 32 bits;
 * devolve true quando os dois sao exatos. */
RACIONAL_API bool soma_racionais(Racional a, Racional b,
                                 Racional* resultado) RACIONAL_NOEXCEPT;

/* Escreve a * b em *resultado, pela formula do papel:
 * (a.numerador * b.numerador) / (a.denominador * b.denominador). Cada campo
 * fica guardado com 32 bits; devolve true quando os dois sao exatos. */
RACIONAL_API bool multiplica_racionais(Racional a, Racional b,
                                       Racional* resultado) RACIONAL_NOEXCEPT;

/* Devolve 1 quando a e b valem o mesmo (como 1/2 e 2/4), 0 quando nao.
 * Compara os produtos cruzados, a.numerador * b.denominador e
 * a.denominador * b.numerador, calculados exatos: a comparacao nunca sofre
 * estouro. Um valor de denominador 0 foge a regra: 0/0 tem os dois
 * produtos cruzados iguais a 0 com qualquer b, e assim fica igual a todos. */
RACIONAL_API int racionais_iguais(Racional a, Racional b) RACIONAL_NOEXCEPT;

/* Escreve "\nRacional: N/D \n" em saida, ou na saida padrao quando saida
 * vale NULL. Em C, passa-se a saida, como em imprime_racional(r, stdout), ou
 * NULL, como faz um programa numa linguagem sem FILE* (None, no ctypes do
 * Python). Uma falha de escrita aparece em ferror(saida), ou em
 * ferror(stdout), como em qualquer saida do stdio.
 *
 * No Windows, a saida deve vir da biblioteca C com que a biblioteca racional
 * foi construida, como todo FILE* entregue a uma biblioteca: no MinGW-w64, o
 * msvcrt.dll ou a UCRT, conforme o kit (racional_plataforma.h explica). Com
 * NULL, escreve-se na saida padrao da propria biblioteca, que um programa de
 * qualquer compilador pode passar. */
RACIONAL_API void imprime_racional(Racional r, FILE* saida) RACIONAL_NOEXCEPT;

/* Em C++, a saida pode ficar de fora: imprime_racional(r) escreve na saida
 * padrao. O C++ aceita que uma segunda declaracao da funcao acrescente esse
 * valor padrao; o C nao tem valores padrao. */
#ifdef __cplusplus
RACIONAL_API void imprime_racional(Racional r,
                                   FILE* saida = stdout) RACIONAL_NOEXCEPT;
#endif

#endif /* RACIONAL_RACIONAL_H_ */
