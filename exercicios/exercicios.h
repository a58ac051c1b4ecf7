/* exercicios.h: as cinco operacoes que os exercicios do guia (doc/aula.md)
 * pedem, cada uma com o seu contrato. Voce escreve cada uma no arquivo do
 * seu exercicio, nesta pasta; o programa verifica_<exercicio> confere a sua
 * resposta, caso a caso.
 *
 * Todas seguem as regras do tipo (racional.h): operandos por valor,
 * resultado por ponteiro, e nenhuma fracao simplificada, salvo a do
 * exercicio 3.
 */

#ifndef EXERCICIOS_EXERCICIOS_H_
#define EXERCICIOS_EXERCICIOS_H_

#include "../racional/racional.h"

/* Exercicio 1, em subtracao.cpp. Escreve a - b em *resultado, pela formula
 * do papel: (a.numerador * b.denominador - b.numerador * a.denominador) /
 * (a.denominador * b.denominador). Como soma_racionais, calcula cada campo
 * exato e o guarda com 32 bits; devolve true quando os dois sao exatos. */
bool subtrai_racionais(Racional a, Racional b, Racional* resultado);

/* Exercicio 2, em divisao.cpp. Quando b vale 0 (b.numerador e 0), recusa,
 * como cria_racional recusa o denominador 0: deixa *resultado exatamente
 * como estava e devolve false. Senao, escreve a / b em *resultado, pela
 * formula do papel, (a.numerador * b.denominador) /
 * (a.denominador * b.numerador), e devolve true. */
bool divide_racionais(Racional a, Racional b, Racional* resultado);

/* Exercicio 3, em simplificacao.cpp. Reduz *r aos menores termos: divide o
 * numerador e o denominador pelo maximo divisor comum dos dois (o mdc,
 * sempre positivo), de modo que os sinais ficam onde estavam. 6/-8 vira
 * 3/-4, e 0/5 vira 0/1. O denominador de *r nao e 0. */
void simplifica_racional(Racional* r);

/* Exercicio 4, em sinal.cpp. Leva o sinal para o numerador, sem mudar o
 * valor: o denominador fica positivo. 1/-2 vira -1/2, -1/-2 vira 1/2, e 3/4
 * fica 3/4. O denominador de *r nao e 0. */
void normaliza_sinal(Racional* r);

/* Exercicio 5, em comparacao.cpp. Devolve 1 quando o valor de a e menor que
 * o de b, 0 quando nao: 1/2 e menor que 3/4, e 1/-2 e menor que 1/3. Nenhum
 * denominador e 0. */
int racional_menor(Racional a, Racional b);

/* Enquanto um exercicio nao foi feito, a sua funcao chama por_fazer(), que
 * devolve 0 e conta ao verificador que ainda nao ha resposta. Ao escrever a
 * funcao, apague essa chamada. */
int por_fazer(void);

#endif /* EXERCICIOS_EXERCICIOS_H_ */
