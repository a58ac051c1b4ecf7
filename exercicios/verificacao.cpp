/* verificacao.cpp: o que os verificadores dos exercicios compartilham (veja
 * verificacao.h).
 *
 * Primeiro vem a conferencia dos casos e as suas mensagens; depois, as tres
 * contas de exercicios.h; no fim, o vigia, que diz o que houve quando a
 * resposta para o programa ou nao termina. Uma primeira leitura pode parar
 * antes do vigia.
 */

#include "verificacao.h"

#include <limits.h>
#include <stdio.h>
#include <string.h>

namespace {

/* Quantas vezes por_fazer() foi chamada: enquanto o aluno nao apaga essa
 * chamada, o exercicio nao foi feito. */
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
int chamadas_por_fazer = 0;

/* O vigia: prepara-se no comeco, vigia um caso de cada vez, e escreve o que
 * houve quando a resposta para o programa. Ele fica no fim do arquivo. */
void prepara_vigia(const Exercicio* exercicio);
void vigia_caso(const char* mensagem);
void solta_caso();
void encerra_vigia();

/* A mensagem do caso em curso, pronta antes da chamada, para que o vigia a
 * escreva sem precisar montar nada. */
enum { TAMANHO_DA_MENSAGEM = 2048 };
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
char mensagem_do_caso[TAMANHO_DA_MENSAGEM];

/* Acrescenta `texto` ao fim de `mensagem_do_caso`, cortando o que nao
 * couber. */
void acrescenta(const char* texto) {
  const size_t usado = strlen(mensagem_do_caso);
  const size_t livre = sizeof mensagem_do_caso - usado - 1;
  strncat(mensagem_do_caso, texto, livre);
}

/* Escreve as linhas da chamada, a primeira depois de "  a chamada: " e as
 * outras alinhadas com ela. */
void escreve_chamada(const char* chamada) {
  acrescenta("  a chamada: ");
  for (const char* c = chamada; *c != '\0'; ++c) {
    const char letra[2] = {*c, '\0'};
    acrescenta(letra);
    if (*c == '\n' && c[1] != '\0') {
      acrescenta("             ");
    }
  }
  acrescenta("\n");
}

}  // namespace

int por_fazer(void) {
  ++chamadas_por_fazer;
  return 0;
}

Verificacao comeca_verificacao(const Exercicio* exercicio) {
  const Verificacao v = {exercicio, 0, CERTO};
  setvbuf(stdout, NULL, _IONBF, 0);
  prepara_vigia(exercicio);
  return v;
}

void comeca_caso(Verificacao* v, const char* nota, const char* chamada) {
  ++v->casos;
  char linha[256];
  snprintf(linha, sizeof linha, "Exercicio %d (%s): o caso %d",
           v->exercicio->numero, v->exercicio->nome, v->casos);
  mensagem_do_caso[0] = '\0';
  acrescenta(linha);
  acrescenta("\n");
  if (nota != NULL) {
    acrescenta("  o caso:    ");
    acrescenta(nota);
    acrescenta("\n");
  }
  escreve_chamada(chamada);
  vigia_caso(mensagem_do_caso);
}

bool confere_caso(Verificacao* v, const char* esperado, const char* veio) {
  solta_caso();
  const Exercicio* e = v->exercicio;
  if (chamadas_por_fazer > 0) {
    printf(
        "Exercicio %d (%s): ainda nao foi feito.\n"
        "Escreva a funcao %s em %s,\n"
        "no lugar das linhas que o arquivo manda apagar. O contrato dela\n"
        "fica em exercicios/exercicios.h, e o enunciado no guia, "
        "doc/aula.md.\n",
        e->numero, e->nome, e->funcao, e->arquivo);
    v->desfecho = POR_FAZER;
    return false;
  }
  if (strcmp(esperado, veio) != 0) {
    /* A primeira linha da mensagem, sem o fim de linha, e o resto dela. */
    const char* resto = strchr(mensagem_do_caso, '\n');
    printf(
        "%.*s deu errado.\n%s  esperado:  %s\n  veio:      %s\n"
        "Corrija %s no arquivo %s e confira de novo.\n",
        static_cast<int>(resto - mensagem_do_caso), mensagem_do_caso, resto + 1,
        esperado, veio, e->funcao, e->arquivo);
    v->desfecho = ERRADO;
    return false;
  }
  return true;
}

int termina_verificacao(const Verificacao* v) {
  encerra_vigia();
  if (v->desfecho == CERTO) {
    printf("Exercicio %d (%s): tudo certo nos %d casos.\n",
           v->exercicio->numero, v->exercicio->nome, v->casos);
  }
  return v->desfecho;
}

int verifica_mudancas(const Exercicio* exercicio, void (*funcao)(Racional*),
                      const Mudanca* casos, size_t quantos) {
  Verificacao v = comeca_verificacao(exercicio);
  for (size_t i = 0; i < quantos; ++i) {
    char antes[TAMANHO_DO_TEXTO];
    char chamada[256];
    char esperado[64];
    char veio[64];
    inicial(antes, casos[i].antes);
    snprintf(chamada, sizeof chamada, "Racional r = %s;\n%s(&r);", antes,
             exercicio->funcao);
    Racional r = casos[i].antes;
    comeca_caso(&v, casos[i].nota, chamada);
    funcao(&r);
    texto(antes, casos[i].esperado);
    snprintf(esperado, sizeof esperado, "r = %s", antes);
    texto(antes, r);
    snprintf(veio, sizeof veio, "r = %s", antes);
    if (!confere_caso(&v, esperado, veio)) {
      break;
    }
  }
  return termina_verificacao(&v);
}

const Racional ANTES_DO_RESULTADO = {12345, 678};

int verifica_operacoes(const Exercicio* exercicio,
                       bool (*funcao)(Racional, Racional, Racional*),
                       const Operacao* casos, size_t quantos) {
  Verificacao v = comeca_verificacao(exercicio);
  for (size_t i = 0; i < quantos; ++i) {
    const Operacao& caso = casos[i];
    char a[TAMANHO_DO_TEXTO];
    char b[TAMANHO_DO_TEXTO];
    char r[TAMANHO_DO_TEXTO];
    char chamada[256];
    char esperado[128];
    char veio[128];
    inicial(a, caso.a);
    inicial(b, caso.b);
    inicial(r, ANTES_DO_RESULTADO);
    snprintf(chamada, sizeof chamada,
             "Racional a = %s, b = %s, resultado = %s;\n"
             "bool devolveu = %s(a, b, &resultado);",
             a, b, r, exercicio->funcao);
    Racional resultado = ANTES_DO_RESULTADO; /* a funcao deve mudar isto */
    comeca_caso(&v, caso.nota, chamada);
    const bool devolveu = funcao(caso.a, caso.b, &resultado);
    texto(r, caso.esperado);
    snprintf(esperado, sizeof esperado, "resultado = %s, devolveu = %s", r,
             caso.devolveu ? "true" : "false");
    texto(r, resultado);
    snprintf(veio, sizeof veio, "resultado = %s, devolveu = %s", r,
             devolveu ? "true" : "false");
    if (!confere_caso(&v, esperado, veio)) {
      break;
    }
  }
  return termina_verificacao(&v);
}

/* Um long guarda todo int32_t, e %ld o escreve em todo compilador. */
void texto(char* destino, Racional r) {
  snprintf(destino, TAMANHO_DO_TEXTO, "%ld/%ld", static_cast<long>(r.numerador),
           static_cast<long>(r.denominador));
}

void inicial(char* destino, Racional r) {
  snprintf(destino, TAMANHO_DO_TEXTO, "{%ld, %ld}",
           static_cast<long>(r.numerador), static_cast<long>(r.denominador));
}

/* As contas de exercicios.h, as mesmas de racional.cpp: veja ali por que cada
 * uma sai exata. */
int64_t produto(int32_t x, int32_t y) {
  return static_cast<int64_t>(x) * static_cast<int64_t>(y);
}

bool cabe_em_32(int64_t x) { return x >= INT_MIN && x <= INT_MAX; }

int32_t baixos_32(int64_t x) {
  return static_cast<int32_t>(static_cast<uint32_t>(x));
}

/* O vigia; uma primeira leitura pode parar aqui.
 *
 * Quando a resposta do aluno para o programa, o sistema o avisa: no Linux,
 * por um sinal (SIGFPE numa divisao por zero, SIGSEGV num acesso invalido);
 * no Windows, por uma excecao. O vigia recebe o aviso, escreve a mensagem do
 * caso com o que houve e termina o programa com PAROU. Para o caso que nao
 * termina, um alarme (no Linux) ou uma linha de execucao que conta o tempo
 * (no Windows) faz o mesmo, com NAO_TERMINOU.
 *
 * Quem trata um aviso destes nao pode confiar em quase nada: a pilha pode
 * ter acabado, e o printf pode estar no meio de uma escrita. Por isso a
 * mensagem fica pronta antes de cada caso, e o vigia a escreve direto no
 * sistema (write, WriteFile), numa pilha so dele no Linux. */

namespace {

/* O que houve, e o que procurar na funcao do aluno. */
struct Queda {
  const char* houve;
  const char* procure;
};
const Queda divisao_por_zero = {
    "uma divisao por zero: um / ou um % cujo divisor valia 0 (ou\n"
    "             -2147483648 / -1, cujo resultado nao cabe em 32 bits).\n",
    "a divisao que recebeu esse divisor.\n"};
const Queda memoria_invalida = {
    "um acesso a memoria invalida: um ponteiro nulo, ou que aponta\n"
    "             para fora do que existe.\n",
    "o ponteiro que foi usado assim.\n"};
const Queda pilha_esgotada = {
    "a pilha acabou: uma funcao que chama a si mesma sem parar (uma\n"
    "             recursao sem caso base, ou cujo caso base nunca chega).\n",
    "a chamada que nunca para de se repetir.\n"};
const Queda instrucao_invalida = {
    "uma instrucao invalida, que o compilador poe onde o codigo\n"
    "             faria algo indefinido (uma divisao por zero certa, um\n"
    "             estouro de um int com sinal, uma funcao sem return).\n",
    "a conta, ou o return que falta.\n"};
const Queda abortado = {
    "o programa foi abortado: um assert que falhou, ou uma chamada\n"
    "             a abort().\n",
    "o assert ou o abort.\n"};
const Queda sem_fim = {
    "a funcao nao terminou: um laco cuja condicao nunca fica falsa,\n"
    "             ou uma conta que repete passos demais.\n",
    "o laco que nunca termina.\n"};

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
const char* volatile caso_vigiado = NULL; /* a mensagem do caso em curso */
char onde_procurar[512]; /* "Procure em <funcao>, no arquivo <arquivo>," */
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

/* Escreve `texto` na saida padrao, direto no sistema. */
void escreve_no_sistema(const char* texto);

/* O fim do programa quando a resposta o parou (PAROU) ou nao terminou
 * (NAO_TERMINOU): a mensagem do caso, o que houve, e o codigo de saida. */
void termina_pelo_vigia(const Queda& queda, int desfecho);

/* O fim de cada mensagem do vigia, que diz onde procurar. */
void prepara_o_fim(const Exercicio* exercicio) {
  snprintf(onde_procurar, sizeof onde_procurar,
           "Procure em %s, no arquivo %s,\n", exercicio->funcao,
           exercicio->arquivo);
}

void escreve_o_que_houve(const Queda& queda, int desfecho) {
  const char* caso = caso_vigiado;
  if (caso == NULL) {
    return;
  }
  /* A primeira linha, que diz o caso, depois o que aconteceu com ele. */
  const char* resto = caso;
  while (*resto != '\n' && *resto != '\0') {
    ++resto;
  }
  char linha[256];
  size_t tamanho = static_cast<size_t>(resto - caso);
  if (tamanho > sizeof linha - 1) {
    tamanho = sizeof linha - 1;
  }
  memcpy(linha, caso, tamanho);
  linha[tamanho] = '\0';
  escreve_no_sistema("\n");
  escreve_no_sistema(linha);
  if (desfecho == NAO_TERMINOU) {
    char segundos[64];
    snprintf(segundos, sizeof segundos, " nao terminou em %d segundos.\n",
             SEGUNDOS_POR_CASO);
    escreve_no_sistema(segundos);
  } else {
    escreve_no_sistema(" parou o programa.\n");
  }
  escreve_no_sistema(*resto == '\n' ? resto + 1 : resto);
  escreve_no_sistema("  o que houve: ");
  escreve_no_sistema(queda.houve);
  escreve_no_sistema(onde_procurar);
  escreve_no_sistema(queda.procure);
}

}  // namespace

#if defined(_WIN32)

/* No Windows: um filtro de excecoes do processo, e uma linha de execucao
 * que olha o relogio. */
#include <signal.h>
#include <windows.h>

namespace {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
volatile LONG caso_em_curso = 0; /* 1 durante um caso, 0 fora dele */
volatile DWORD inicio_do_caso = 0;
HANDLE linha_dos_casos = NULL;  /* a linha de execucao que roda os casos */
HANDLE linha_do_relogio = NULL; /* a que olha o relogio */
DWORD id_do_relogio = 0;
volatile LONG fim_do_relogio = 0; /* 1 quando o relogio deve parar */
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void escreve_no_sistema(const char* texto) {
  /* O console do Windows quer CR LF no fim de cada linha. */
  HANDLE saida = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD escrito = 0;
  for (const char* c = texto; *c != '\0'; ++c) {
    const char* fim = c;
    while (*fim != '\0' && *fim != '\n') {
      ++fim;
    }
    WriteFile(saida, c, static_cast<DWORD>(fim - c), &escrito, NULL);
    if (*fim == '\0') {
      break;
    }
    WriteFile(saida, "\r\n", 2, &escrito, NULL);
    c = fim;
  }
}

/* O programa termina com uma linha de execucao so: o wine 10 de 32 bits,
 * quando o processo acaba com uma segunda linha ainda viva, as vezes troca o
 * codigo de saida por 1. Da linha dos casos, o relogio recebe o pedido de
 * parar, e para; do relogio, a linha dos casos (presa num laco, talvez) e
 * encerrada. */
void termina_pelo_vigia(const Queda& queda, int desfecho) {
  escreve_o_que_houve(queda, desfecho);
  if (GetCurrentThreadId() == id_do_relogio) {
    if (linha_dos_casos != NULL) {
      TerminateThread(linha_dos_casos, static_cast<DWORD>(desfecho));
      WaitForSingleObject(linha_dos_casos, 2000);
    }
  } else if (linha_do_relogio != NULL) {
    InterlockedExchange(&fim_do_relogio, 1);
    WaitForSingleObject(linha_do_relogio, 2000);
  }
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(desfecho));
}

LONG WINAPI filtro(EXCEPTION_POINTERS* excecao) {
  switch (excecao->ExceptionRecord->ExceptionCode) {
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_INT_OVERFLOW:
      termina_pelo_vigia(divisao_por_zero, PAROU);
      break;
    case EXCEPTION_STACK_OVERFLOW:
      termina_pelo_vigia(pilha_esgotada, PAROU);
      break;
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
    case EXCEPTION_DATATYPE_MISALIGNMENT:
    case EXCEPTION_IN_PAGE_ERROR:
      termina_pelo_vigia(memoria_invalida, PAROU);
      break;
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_PRIV_INSTRUCTION:
      termina_pelo_vigia(instrucao_invalida, PAROU);
      break;
    default:
      break;
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

/* O relogio tambem ve a linha dos casos acabar no meio de um: e o que o
 * wine (a partir da versao 9, em 64 bits) faz quando a pilha acaba sem
 * espaco para a excecao. */
DWORD WINAPI relogio(LPVOID /*parametro*/) {
  while (fim_do_relogio == 0) {
    Sleep(20);
    if (caso_em_curso == 0) {
      continue;
    }
    if (linha_dos_casos != NULL &&
        WaitForSingleObject(linha_dos_casos, 0) == WAIT_OBJECT_0) {
      termina_pelo_vigia(pilha_esgotada, PAROU);
    }
    if (GetTickCount() - inicio_do_caso > SEGUNDOS_POR_CASO * 1000u) {
      termina_pelo_vigia(sem_fim, NAO_TERMINOU);
    }
  }
  return 0;
}

void abortou(int /*sinal*/) { termina_pelo_vigia(abortado, PAROU); }

void prepara_vigia(const Exercicio* exercicio) {
  prepara_o_fim(exercicio);
  /* O Windows chama o filtro antes dos que tratam as excecoes de cada funcao,
   * e recebe tambem a pilha esgotada, que o filtro do fim nao recebe. */
  AddVectoredExceptionHandler(1, filtro);
  signal(SIGABRT, abortou);
  /* Sem a janela de erro do Windows, que esperaria por um clique. */
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(),
                  &linha_dos_casos, SYNCHRONIZE | THREAD_TERMINATE, FALSE, 0);
  linha_do_relogio = CreateThread(NULL, 0, relogio, NULL, 0, &id_do_relogio);
}

/* No fim, o relogio para, e o programa termina com uma linha so. */
void encerra_vigia() {
  if (linha_do_relogio != NULL) {
    InterlockedExchange(&fim_do_relogio, 1);
    WaitForSingleObject(linha_do_relogio, 2000);
    CloseHandle(linha_do_relogio);
    linha_do_relogio = NULL;
  }
}

void vigia_caso(const char* mensagem) {
  caso_vigiado = mensagem;
  inicio_do_caso = GetTickCount();
  InterlockedExchange(&caso_em_curso, 1);
}

void solta_caso() { InterlockedExchange(&caso_em_curso, 0); }

}  // namespace

#else

/* No Linux e nos outros POSIX: sinais, uma pilha so para eles, e alarm. */
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
/* A pilha do vigia: quando a do programa acaba, ele ainda tem esta. */
const size_t kib = 1024;
char pilha_do_vigia[64 * kib];
/* O topo da pilha do programa, e ate onde ela pode crescer. */
const char* topo_da_pilha = NULL;
size_t limite_da_pilha = 0;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void escreve_no_sistema(const char* texto) {
  size_t falta = strlen(texto);
  while (falta > 0) {
    const ssize_t escrito = write(STDOUT_FILENO, texto, falta);
    if (escrito <= 0) {
      return;
    }
    texto += escrito;
    falta -= static_cast<size_t>(escrito);
  }
}

void termina_pelo_vigia(const Queda& queda, int desfecho) {
  escreve_o_que_houve(queda, desfecho);
  _exit(desfecho);
}

/* Um acesso invalido logo abaixo do fim da pilha e a pilha que acabou: e
 * ali que uma recursao sem fim bate. */
bool na_pilha(const void* endereco) {
  const char* e = static_cast<const char*>(endereco);
  if (topo_da_pilha == NULL || e >= topo_da_pilha) {
    return false;
  }
  const size_t distancia = static_cast<size_t>(topo_da_pilha - e);
  return distancia > limite_da_pilha / 2 &&
         distancia < limite_da_pilha + 4 * kib * kib;
}

void recebe_sinal(int sinal, siginfo_t* info, void* /*contexto*/) {
  switch (sinal) {
    case SIGFPE:
      termina_pelo_vigia(divisao_por_zero, PAROU);
      break;
    case SIGSEGV:
    case SIGBUS:
      termina_pelo_vigia(
          na_pilha(info->si_addr) ? pilha_esgotada : memoria_invalida, PAROU);
      break;
    case SIGILL:
    case SIGTRAP:
      termina_pelo_vigia(instrucao_invalida, PAROU);
      break;
    case SIGABRT:
      termina_pelo_vigia(abortado, PAROU);
      break;
    case SIGALRM:
      termina_pelo_vigia(sem_fim, NAO_TERMINOU);
      break;
    default:
      break;
  }
}

void prepara_vigia(const Exercicio* exercicio) {
  prepara_o_fim(exercicio);
  /* O main chama quem prepara o vigia: a moldura desta funcao fica perto do
   * topo da pilha. */
  topo_da_pilha = static_cast<const char*>(__builtin_frame_address(0));
  struct rlimit limite = {};
  limite_da_pilha = 8 * kib * kib;
  if (getrlimit(RLIMIT_STACK, &limite) == 0 &&
      limite.rlim_cur != RLIM_INFINITY) {
    limite_da_pilha = static_cast<size_t>(limite.rlim_cur);
  }

  stack_t pilha = {};
  pilha.ss_sp = pilha_do_vigia;
  pilha.ss_size = sizeof pilha_do_vigia;
  sigaltstack(&pilha, NULL);

  struct sigaction acao = {};
  acao.sa_sigaction = recebe_sinal;
  acao.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&acao.sa_mask);
  const int sinais[] = {SIGFPE,  SIGSEGV, SIGBUS, SIGILL,
                        SIGTRAP, SIGABRT, SIGALRM};
  for (size_t i = 0; i < sizeof sinais / sizeof sinais[0]; ++i) {
    sigaction(sinais[i], &acao, NULL);
  }
}

void vigia_caso(const char* mensagem) {
  caso_vigiado = mensagem;
  alarm(SEGUNDOS_POR_CASO);
}

void solta_caso() { alarm(0); }

void encerra_vigia() { alarm(0); }

}  // namespace

#endif
