/* exercicios.h: as operacoes que os exercicios do guia (doc/aula.md) pedem,
 * uma em cada exercicio, cada uma com o seu contrato. Voce escreve cada uma no
 * arquivo do seu exercicio, nesta pasta; o programa verifica_<exercicio>
 * confere a sua resposta, caso a caso.
 *
 * Todas seguem as regras do tipo (racional.h): operandos por valor,
 * resultado por ponteiro, e nenhuma fracao simplificada, salvo a do
 * exercicio 3. Cada contrato diz o que a funcao pode receber (as suas
 * pre-condicoes): fora delas, a funcao nao precisa dar certo, e o
 * verificador nao a chama assim.
 *
 * Os arquivos dos exercicios valem em C e em C++: num curso de C, salve o
 * arquivo com o nome terminado em .c (subtracao.c, por exemplo) e compile-o
 * com gcc, como o guia mostra.
 */

#ifndef EXERCICIOS_EXERCICIOS_H_
#define EXERCICIOS_EXERCICIOS_H_

#include "../racional/racional.h"

/* Em C++, as funcoes daqui usam a ligacao de C, como as do tipo: assim uma
 * resposta escrita em C liga com um verificador compilado em C++, e o
 * contrario tambem. */
#ifdef __cplusplus
extern "C" {
#endif

/* Exercicio 1, em subtracao.cpp. Escreve a - b em *resultado, pela formula
 * do papel: (a.numerador * b.denominador - b.numerador * a.denominador) /
 * (a.denominador * b.denominador). Como soma_racionais, calcula cada campo
 * exato, em 64 bits, e guarda os seus 32 bits mais baixos. Devolve true
 * quando os dois campos exatos cabem em 32 bits, e false quando um deles
 * nao cabe (o campo guardado deu a volta). Recebe quaisquer valores. */
bool subtrai_racionais(Racional a, Racional b, Racional* resultado);

/* Exercicio 2, em divisao.cpp. Quando b vale 0 (b.numerador igual a 0),
 * recusa, como cria_racional recusa o denominador 0: deixa *resultado
 * exatamente como estava e devolve false. Senao, escreve a / b em
 * *resultado, pela formula do papel, (a.numerador * b.denominador) /
 * (a.denominador * b.numerador), com cada campo calculado em 64 bits, depois
 * guardado com 32, como em multiplica_racionais. Devolve entao true quando os
 * dois campos exatos cabem em 32 bits, e false quando um deles nao cabe. Recebe
 * quaisquer valores. */
bool divide_racionais(Racional a, Racional b, Racional* resultado);

/* Exercicio 3, em simplificacao.cpp. Leva *r a forma irredutivel: divide o
 * numerador e o denominador pelo maximo divisor comum dos dois (o mdc,
 * sempre positivo), de modo que os sinais ficam onde estavam. 6/-8 vira
 * 3/-4, e 0/5 vira 0/1. Pre-condicao: o denominador de *r nao vale 0. */
void simplifica_racional(Racional* r);

/* Exercicio 4, em sinal.cpp. Leva o sinal para o numerador, sem mudar o
 * valor: o denominador fica positivo. 1/-2 vira -1/2, -1/-2 vira 1/2, e 3/4
 * fica 3/4. Pre-condicoes: o denominador de *r nao vale 0; e, com ele negativo,
 * nenhum dos dois campos vale -2147483648, pois trocar o sinal de -2^31 daria
 * 2^31, que nao cabe em 32 bits. */
void normaliza_sinal(Racional* r);

/* Exercicio 5, em comparacao.cpp. Devolve 1 quando o valor de a fica abaixo do
 * de b, e 0 quando nao: 1/2 fica abaixo de 3/4, e 1/-2, abaixo de 1/3.
 * Pre-condicao: nenhum denominador vale 0. */
int racional_menor(Racional a, Racional b);

/* As tres contas que as operacoes de racional.cpp usam, aqui para as suas
 * respostas. Quem copia o corpo de soma_racionais para a sua subtracao
 * acha aqui as funcoes que ele chama. */

/* x * y, exato: o produto de dois valores de 32 bits cabe em 64 bits. */
int64_t produto(int32_t x, int32_t y);

/* Se x cabe em 32 bits com sinal, de -2147483648 a 2147483647. */
bool cabe_em_32(int64_t x);

/* Os 32 bits mais baixos de x, lidos com sinal: o valor que "deu a volta"
 * quando x nao cabe em 32 bits. */
int32_t baixos_32(int64_t x);

/* Enquanto um exercicio nao foi feito, a sua funcao chama por_fazer(), que
 * devolve 0 e conta ao verificador que ainda nao ha resposta. Ao escrever a
 * funcao, apague essa chamada. */
int por_fazer(void);

/* Daqui ate o fim, so a maquinaria do verificador; uma primeira leitura
 * pode parar aqui.
 *
 * O verificador diz em que arquivo procurar o erro: o .cpp, ou o .c de um
 * curso de C. So o compilador sabe qual foi compilado. Por isso o arquivo
 * que inclui este cabecalho (a sua resposta) se registra antes do main, com
 * o seu nome, __BASE_FILE__, que o gcc e o clang dao. Os arquivos do
 * verificador nao se registram: definem EXERCICIOS_VERIFICADOR antes. */
void registra_resposta(const char* caminho);

#if defined(__GNUC__) && !defined(EXERCICIOS_VERIFICADOR)
static void __attribute__((constructor)) resposta_registrada(void) {
  registra_resposta(__BASE_FILE__);
}
#endif

#ifdef __cplusplus
}
#endif

#endif /* EXERCICIOS_EXERCICIOS_H_ */
