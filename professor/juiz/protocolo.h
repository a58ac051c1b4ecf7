/* protocolo.h: how the judge (juiz.cpp) and the process that runs a
 * student's answer (executa.cpp) talk, one line at a time.
 *
 * The judge writes one request on CANAL_DE_PEDIDOS and waits for its reply
 * before it writes the next, so the answer never sees a case before it is
 * asked:
 *   "o AN AD BN BD RN RD"  an operation (exercises 1 and 2): a, b, and
 *                          the value that *resultado holds before the call;
 *   "m RN RD"              a change of r (exercises 3 and 4);
 *   "c AN AD BN BD"        a comparison (exercise 5).
 * The answer's process replies on CANAL_DE_RESPOSTAS:
 *   "r V N D P"  the call returned V (the comparison's int, or the byte
 *                of the operation's bool: 0, 1, or garbage as it came),
 *                left the rational it writes at N/D (0/0 for a comparison),
 *                and por_fazer() had been called P times in all;
 *   "p K"        the call stopped the program: K is a Parada
 *                (exercicios/verificacao.h).
 * Its standard input is /dev/null, and what it prints goes to a pipe of its
 * own: nothing the answer prints reaches these two. A reply is only what
 * the function did; whatever the process writes, the judge decides. */

#ifndef PROFESSOR_JUIZ_PROTOCOLO_H_
#define PROFESSOR_JUIZ_PROTOCOLO_H_

enum { CANAL_DE_PEDIDOS = 3, CANAL_DE_RESPOSTAS = 4, TAMANHO_DA_LINHA = 128 };

#endif
