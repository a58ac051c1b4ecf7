/* executa.cpp: the process that runs a student's answer for the judge
 * (juiz.cpp), built with that answer alone, and with the function it calls
 * named at build time: -DEXECUTA_OPERACAO=subtrai_racionais, or
 * -DEXECUTA_MUDANCA=..., or -DEXECUTA_COMPARACAO=... . It only computes:
 * it reads each case from the judge (protocolo.h), calls the answer as the
 * students' check does (with the stack filled with garbage first), and
 * writes back what the function did. A signal that the answer raises ends
 * it with "p K"; the processor's limit of one case too. It holds no secret
 * and decides nothing: the judge does, in another process. */

#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include "protocolo.h"
#include "verificacao.h"

namespace {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
char pilha_dos_sinais[64 * 1024];
const char* topo_da_pilha = NULL;
size_t limite_da_pilha = 8u << 20;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void escreve(const char* linha) {
  size_t falta = strlen(linha);
  while (falta > 0) {
    const ssize_t escrito = write(CANAL_DE_RESPOSTAS, linha, falta);
    if (escrito <= 0) {
      _exit(1);
    }
    linha += escrito;
    falta -= static_cast<size_t>(escrito);
  }
}

/* "p K", and the end: what a signal handler may do. */
void para(Parada parada) {
  char linha[] = {'p', ' ', static_cast<char>('0' + parada), '\n', '\0'};
  escreve(linha);
  _exit(0);
}

/* A fault just below the end of the stack is the stack running out. */
bool na_pilha(const void* endereco) {
  const char* e = static_cast<const char*>(endereco);
  if (topo_da_pilha == NULL || e >= topo_da_pilha) {
    return false;
  }
  const size_t distancia = static_cast<size_t>(topo_da_pilha - e);
  return distancia > limite_da_pilha / 2 &&
         distancia < limite_da_pilha + (4u << 20);
}

void recebe(int sinal, siginfo_t* info, void* /*contexto*/) {
  switch (sinal) {
    case SIGFPE:
      para(DIVISAO_POR_ZERO);
      break;
    case SIGSEGV:
    case SIGBUS:
      para(na_pilha(info->si_addr) ? PILHA_ESGOTADA : MEMORIA_INVALIDA);
      break;
    case SIGILL:
    case SIGTRAP:
      para(INSTRUCAO_INVALIDA);
      break;
    case SIGABRT:
      para(ABORTADO);
      break;
    default:
      para(CONTAS_DEMAIS);
      break;
  }
}

void vigia(int milissegundos) {
  struct itimerval limite = {};
  limite.it_value.tv_sec = milissegundos / 1000;
  limite.it_value.tv_usec =
      static_cast<suseconds_t>(milissegundos % 1000) * 1000;
  setitimer(ITIMER_PROF, &limite, NULL);
}

void prepara() {
  topo_da_pilha = static_cast<const char*>(__builtin_frame_address(0));
  struct rlimit limite = {};
  if (getrlimit(RLIMIT_STACK, &limite) == 0 &&
      limite.rlim_cur != RLIM_INFINITY) {
    limite_da_pilha = static_cast<size_t>(limite.rlim_cur);
  }
  stack_t pilha = {};
  pilha.ss_sp = pilha_dos_sinais;
  pilha.ss_size = sizeof pilha_dos_sinais;
  sigaltstack(&pilha, NULL);
  struct sigaction acao = {};
  acao.sa_sigaction = recebe;
  acao.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&acao.sa_mask);
  const int sinais[] = {SIGFPE,  SIGSEGV, SIGBUS, SIGILL,
                        SIGTRAP, SIGABRT, SIGPROF};
  for (size_t i = 0; i < sizeof sinais / sizeof sinais[0]; ++i) {
    sigaction(sinais[i], &acao, NULL);
  }
}

/* One request, without its end of line; false at the end of the channel. */
bool le_pedido(char* linha) {
  size_t lidos = 0;
  for (;;) {
    char letra = 0;
    if (read(CANAL_DE_PEDIDOS, &letra, 1) != 1) {
      return false;
    }
    if (letra == '\n') {
      linha[lidos] = '\0';
      return true;
    }
    if (lidos + 1 < TAMANHO_DA_LINHA) {
      linha[lidos++] = letra;
    }
  }
}

void responde(long valor, Racional r) {
  char linha[TAMANHO_DA_LINHA];
  snprintf(linha, sizeof linha, "r %ld %ld %ld %d\n", valor,
           static_cast<long>(r.numerador), static_cast<long>(r.denominador),
           vezes_por_fazer());
  escreve(linha);
}

/* The case in `pedido`, run; false if it is not one of this exercise's. */
bool executa(const char* pedido) {
  long c[6] = {0, 0, 0, 0, 0, 0};
#if defined(EXECUTA_OPERACAO)
  if (sscanf(pedido, "o %ld %ld %ld %ld %ld %ld", &c[0], &c[1], &c[2], &c[3],
             &c[4], &c[5]) != 6) {
    return false;
  }
  const Racional a = {static_cast<int32_t>(c[0]), static_cast<int32_t>(c[1])};
  const Racional b = {static_cast<int32_t>(c[2]), static_cast<int32_t>(c[3])};
  Racional resultado = {static_cast<int32_t>(c[4]), static_cast<int32_t>(c[5])};
  vigia(MILISSEGUNDOS_DE_CONTAS);
  const bool devolveu = chama_operacao(EXECUTA_OPERACAO, a, b, &resultado);
  vigia(0);
  /* The bool's byte as it came, which the check tells apart from 0 and 1. */
  unsigned char byte = 0;
  memcpy(&byte, &devolveu, sizeof byte);
  responde(byte, resultado);
#elif defined(EXECUTA_MUDANCA)
  if (sscanf(pedido, "m %ld %ld", &c[0], &c[1]) != 2) {
    return false;
  }
  Racional r = {static_cast<int32_t>(c[0]), static_cast<int32_t>(c[1])};
  vigia(MILISSEGUNDOS_DE_CONTAS);
  chama_mudanca(EXECUTA_MUDANCA, &r);
  vigia(0);
  responde(0, r);
#elif defined(EXECUTA_COMPARACAO)
  if (sscanf(pedido, "c %ld %ld %ld %ld", &c[0], &c[1], &c[2], &c[3]) != 4) {
    return false;
  }
  const Racional a = {static_cast<int32_t>(c[0]), static_cast<int32_t>(c[1])};
  const Racional b = {static_cast<int32_t>(c[2]), static_cast<int32_t>(c[3])};
  vigia(MILISSEGUNDOS_DE_CONTAS);
  const int menor = chama_comparacao(EXECUTA_COMPARACAO, a, b);
  vigia(0);
  const Racional nada = {0, 0};
  responde(menor, nada);
#else
#error \
    "name the function: -DEXECUTA_OPERACAO=..., -DEXECUTA_MUDANCA=... or -DEXECUTA_COMPARACAO=..."
#endif
  return true;
}

}  // namespace

int main() {
  prepara();
  char pedido[TAMANHO_DA_LINHA];
  while (le_pedido(pedido)) {
    if (!executa(pedido)) {
      return 1;
    }
  }
  return 0;
}
