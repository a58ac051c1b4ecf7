/* juiz.cpp: the judge of one exercise, for the grading of a class
 * (professor/corrige, and Moodle VPL's vpl_execution). It is the students'
 * own check, verifica_<exercise>.cpp with exercicios/verificacao.cpp, built
 * without the student's answer: here each of the exercises' functions sends
 * its case to another process, which runs the answer (executa.cpp), and
 * returns what came back. So the cases, the expected results and every
 * message are the check's own, and none of the answer's code is linked into
 * the process that decides: whatever the answer redefines, reads or prints,
 * it only computes.
 *
 * After the check's fixed cases, which every student has, the judge draws
 * CASOS_SORTEADOS more from each contract's inputs, with a seed that the
 * answer never sees, and takes their expected results from the model
 * solution (professor/solucoes/), built into this program with its
 * function renamed (modelo_da_operacao, modelo_da_mudanca or
 * modelo_da_comparacao): a table of the fixed cases' answers does not pass.
 *
 * Usage: juiz RELATO SEMENTE ARQUIVO [--sem-caixa] COMANDO [ARGUMENTO...]
 *   RELATO   a descriptor where the judge writes "casos TOTAL FIXOS" and,
 *            before each case, "caso K";
 *   SEMENTE  the seed of the drawn cases, in hexadecimal;
 *   ARQUIVO  the answer's file, as the messages name it;
 *   COMANDO  what runs the answer's process (its full path), with its
 * descriptors 3 and 4 (protocolo.h), no terminal, a session of its own and
 * limits. With --sem-caixa, COMANDO is the answer's process itself, in no
 * sandbox of its own, as in VPL's jail, where every process has the same
 * user: the judge closes it in a seccomp filter (fecha) first. Its exit status
 * is the check's (exercicios/verificacao.h), or TERMINOU_ANTES when the
 * answer's process ended in the middle of a case, or PASSOU_DOS_LIMITES; what
 * it writes is the check's message. */

#include <errno.h>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <signal.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "protocolo.h"
#include "verificacao.h"

/* The judge's own ends, beyond the check's. */
enum { TERMINOU_ANTES = 5, PASSOU_DOS_LIMITES = 6 };

enum {
  CASOS_SORTEADOS = 2000,
  LIMITE_DA_TELA = 256 << 10,    /* bytes that an answer may print */
  SEGUNDOS_DE_PROCESSADOR = 4,   /* of the answer's process, in all */
  LIMITE_DE_MEMORIA = 512 << 20, /* bytes of the answer's process */
  LIMITE_DE_ARQUIVO = 16 << 20   /* bytes of a file it writes */
};

/* The model solution's function, renamed; one of them is linked. */
extern "C" bool modelo_da_operacao(Racional a, Racional b, Racional* r)
    __attribute__((weak));
extern "C" void modelo_da_mudanca(Racional* r) __attribute__((weak));
extern "C" int modelo_da_comparacao(Racional a, Racional b)
    __attribute__((weak));

namespace {

struct Executor {
  pid_t processo;
  int pedidos;   /* where the judge writes */
  int respostas; /* where it reads */
  int tela;      /* what the answer prints */
  long impresso; /* bytes of it */
  int relato;
  int casos; /* requests sent */
  const Exercicio* exercicio;
};
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
Executor executor = {-1, -1, -1, -1, 0, -1, 0, NULL};
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
uint64_t semente = 0;

void falha(const char* texto) {
  fprintf(stderr, "juiz: %s\n", texto);
  exit(127);
}

void relata(const char* linha) {
  if (executor.relato >= 0 &&
      write(executor.relato, linha, strlen(linha)) < 0) {
    falha("the report cannot be written");
  }
}

/* Ends the judge with one of its own ends, and a message in the check's
 * words. */
void termina(int fim, const char* houve) {
  const Exercicio* e = executor.exercicio;
  printf("\nExercicio %d (%s): o caso %d %s\n", e != NULL ? e->numero : 0,
         e != NULL ? e->nome : "", executor.casos, houve);
  fflush(stdout);
  if (executor.processo > 0) {
    kill(executor.processo, SIGKILL);
  }
  _exit(fim);
}

/* The seccomp filter of an answer's process that runs with no sandbox of its
 * own, as the judge and vpl_execution do, under the same user: it makes no
 * other process (so none outlives the grade), signals no process but itself
 * (so it stops neither the judge nor vpl_execution, which then writes the
 * grade last), traces none, reads and writes no other's memory, and reaches
 * no keyring. Those calls fail with EPERM; a call of another architecture
 * ends it. */
void fecha(pid_t eu) {
#if defined(__x86_64__)
  const unsigned arquitetura = AUDIT_ARCH_X86_64;
#elif defined(__i386__)
  const unsigned arquitetura = AUDIT_ARCH_I386;
#elif defined(__aarch64__)
  const unsigned arquitetura = AUDIT_ARCH_AARCH64;
#else
#error "the answer's filter knows no other architecture"
#endif
  const unsigned recusa = SECCOMP_RET_ERRNO | EPERM;
  std::vector<sock_filter> f;
  f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
  f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arquitetura, 1, 0));
  f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
  f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
#if defined(__x86_64__)
  /* x32's calls, the same numbers with this bit. */
  f.push_back(BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, 0x40000000u, 0, 1));
  f.push_back(BPF_STMT(BPF_RET | BPF_K, recusa));
#endif
  const long recusadas[] = {
#if defined(__NR_fork)
    __NR_fork,
#endif
#if defined(__NR_vfork)
    __NR_vfork,
#endif
    __NR_clone,
#if defined(__NR_clone3)
    __NR_clone3,
#endif
    __NR_ptrace,
    __NR_process_vm_readv,
    __NR_process_vm_writev,
    __NR_keyctl,
    __NR_add_key,
    __NR_request_key,
    __NR_unshare,
    __NR_setns,
#if defined(__NR_pidfd_open)
    __NR_pidfd_open,
#endif
#if defined(__NR_pidfd_send_signal)
    __NR_pidfd_send_signal,
#endif
#if defined(__NR_pidfd_getfd)
    __NR_pidfd_getfd,
#endif
  };
  for (size_t i = 0; i < sizeof recusadas / sizeof recusadas[0]; ++i) {
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K,
                         static_cast<unsigned>(recusadas[i]), 0, 1));
    f.push_back(BPF_STMT(BPF_RET | BPF_K, recusa));
  }
  /* A signal to itself alone: its first argument, the process (or, for
   * kill, 0, its own group, which its session makes itself alone). The
   * argument's low 32 bits are a pid_t whole. */
  const long sinais[] = {__NR_kill, __NR_tkill, __NR_tgkill,
                         __NR_rt_sigqueueinfo, __NR_rt_tgsigqueueinfo};
  const unsigned primeiro = offsetof(seccomp_data, args) +
                            (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? 4 : 0);
  for (size_t i = 0; i < sizeof sinais / sizeof sinais[0]; ++i) {
    const unsigned proprio =
        sinais[i] == __NR_kill ? 0u : static_cast<unsigned>(eu);
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K,
                         static_cast<unsigned>(sinais[i]), 0, 5));
    f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, primeiro));
    f.push_back(
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(eu), 2, 0));
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, proprio, 1, 0));
    f.push_back(BPF_STMT(BPF_RET | BPF_K, recusa));
    f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  }
  f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog programa = {static_cast<unsigned short>(f.size()), &f[0]};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programa) != 0) {
    _exit(127);
  }
}

/* Starts the answer's process: COMANDO with descriptors 0 (nothing), 1 and
 * 2 (a pipe read here), 3 and 4, and those the judge was given that are not
 * its own (a sandbox's seccomp filter); limits; a session of its own, which
 * has no terminal; and an environment with nothing in it but PATH. */
void comeca(char** comando, bool sem_caixa) {
  int pedidos[2];
  int respostas[2];
  int tela[2];
  if (pipe2(pedidos, O_CLOEXEC) != 0 || pipe2(respostas, O_CLOEXEC) != 0 ||
      pipe2(tela, O_CLOEXEC) != 0) {
    falha("no pipes");
  }
  const pid_t processo = fork();
  if (processo < 0) {
    falha("no fork");
  }
  if (processo == 0) {
    /* Each end moved out of the way first: one of them may be 3 or 4. */
    const int nada = fcntl(open("/dev/null", O_RDONLY), F_DUPFD_CLOEXEC, 100);
    const int escrita = fcntl(tela[1], F_DUPFD_CLOEXEC, 100);
    const int pede = fcntl(pedidos[0], F_DUPFD_CLOEXEC, 100);
    const int responde = fcntl(respostas[1], F_DUPFD_CLOEXEC, 100);
    if (nada < 0 || escrita < 0 || pede < 0 || responde < 0 ||
        dup2(nada, 0) < 0 || dup2(escrita, 1) < 0 || dup2(escrita, 2) < 0 ||
        dup2(pede, CANAL_DE_PEDIDOS) < 0 ||
        dup2(responde, CANAL_DE_RESPOSTAS) < 0) {
      _exit(127);
    }
    const struct {
      int recurso;
      rlim_t valor;
    } limites[] = {{RLIMIT_CPU, SEGUNDOS_DE_PROCESSADOR},
                   {RLIMIT_AS, LIMITE_DE_MEMORIA},
                   {RLIMIT_FSIZE, LIMITE_DE_ARQUIVO},
                   {RLIMIT_CORE, 0}};
    for (size_t i = 0; i < sizeof limites / sizeof limites[0]; ++i) {
      const struct rlimit limite = {limites[i].valor, limites[i].valor};
      setrlimit(limites[i].recurso, &limite);
    }
    setsid();
    if (sem_caixa) {
      fecha(getpid());
    }
    char caminho[] = "PATH=/usr/bin:/bin";
    char* ambiente[] = {caminho, NULL};
    execve(comando[0], comando, ambiente);
    _exit(127);
  }
  close(pedidos[0]);
  close(respostas[1]);
  close(tela[1]);
  executor.processo = processo;
  executor.pedidos = pedidos[1];
  executor.respostas = respostas[0];
  executor.tela = tela[0];
}

/* The arguments, before the check's main, which takes none: glibc gives a
 * constructor the program's. The judge is not dumpable: a process of the
 * same user, as the answer's is in VPL's jail, can neither trace it nor read
 * its memory. */
__attribute__((constructor)) void prepara(int argc, char** argv, char**) {
  if (argc < 5) {
    falha("usage: juiz RELATO SEMENTE ARQUIVO COMANDO [ARGUMENTO...]");
  }
  prctl(PR_SET_DUMPABLE, 0);
  signal(SIGPIPE, SIG_IGN);
  char* fim = NULL;
  executor.relato = static_cast<int>(strtol(argv[1], &fim, 10));
  fcntl(executor.relato, F_SETFD, FD_CLOEXEC);
  semente = strtoull(argv[2], &fim, 16);
  registra_resposta(argv[3]);
  const bool sem_caixa = strcmp(argv[4], "--sem-caixa") == 0;
  if (sem_caixa && argc < 6) {
    falha(
        "usage: juiz RELATO SEMENTE ARQUIVO [--sem-caixa] COMANDO "
        "[ARGUMENTO...]");
  }
  comeca(argv + (sem_caixa ? 5 : 4), sem_caixa);
}

/* Reads what the answer printed, which counts for nothing, and ends the
 * judge when it is too much. */
void le_a_tela() {
  char lido[4096];
  const ssize_t n = read(executor.tela, lido, sizeof lido);
  if (n > 0) {
    executor.impresso += n;
    if (executor.impresso > LIMITE_DA_TELA) {
      termina(PASSOU_DOS_LIMITES,
              "passou dos limites: a resposta escreveu demais na tela.");
    }
  } else if (n == 0) {
    close(executor.tela);
    executor.tela = -1;
  }
}

/* The answer's process has ended in the middle of a case: how. */
void acabou() {
  int status = 0;
  while (waitpid(executor.processo, &status, 0) < 0 && errno == EINTR) {
  }
  executor.processo = -1;
  int sinal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  /* bubblewrap gives 128 + N for a program that signal N ended. */
  if (WIFEXITED(status) && WEXITSTATUS(status) > 128) {
    sinal = WEXITSTATUS(status) - 128;
  }
  switch (sinal) {
    case 0:
      termina(TERMINOU_ANTES,
              "terminou o programa antes do fim da verificacao:\n"
              "  o que houve: a funcao chamou exit (ou algo que encerra o "
              "programa);\n             ela deve so fazer a conta e voltar.");
      break;
    case SIGFPE:
      termina_o_caso(DIVISAO_POR_ZERO);
      break;
    case SIGSEGV:
    case SIGBUS:
      termina_o_caso(MEMORIA_INVALIDA);
      break;
    case SIGILL:
    case SIGTRAP:
      termina_o_caso(INSTRUCAO_INVALIDA);
      break;
    case SIGABRT:
      termina_o_caso(ABORTADO);
      break;
    case SIGXFSZ:
      termina(PASSOU_DOS_LIMITES,
              "passou dos limites: a resposta escreveu um arquivo grande "
              "demais.");
      break;
    case SIGXCPU:
    case SIGKILL:
      termina(PASSOU_DOS_LIMITES,
              "passou dos limites: a resposta passou do limite de "
              "processador.");
      break;
    default:
      termina(TERMINOU_ANTES, "terminou o programa por um sinal.");
      break;
  }
}

/* Sends one case and returns the reply's four numbers. A reply that is not
 * one ends the judge; a process that stopped, or never answers, ends the
 * case as the check ends it (the check's own alarm keeps the wall clock). */
void pede(const char* pedido, long valores[4]) {
  char linha[TAMANHO_DA_LINHA];
  ++executor.casos;
  snprintf(linha, sizeof linha, "caso %d\n", executor.casos);
  relata(linha);
  if (write(executor.pedidos, pedido, strlen(pedido)) < 0) {
    acabou();
  }
  size_t lidos = 0;
  for (;;) {
    struct pollfd vistos[2] = {{executor.respostas, POLLIN, 0},
                               {executor.tela, POLLIN, 0}};
    if (poll(vistos, executor.tela >= 0 ? 2 : 1, -1) < 0) {
      continue;
    }
    if (executor.tela >= 0 && (vistos[1].revents & (POLLIN | POLLHUP)) != 0) {
      le_a_tela();
    }
    if ((vistos[0].revents & (POLLIN | POLLHUP)) == 0) {
      continue;
    }
    char letra = 0;
    if (read(executor.respostas, &letra, 1) != 1) {
      acabou();
    }
    if (letra != '\n') {
      if (lidos + 1 >= sizeof linha) {
        break;
      }
      linha[lidos++] = letra;
      continue;
    }
    linha[lidos] = '\0';
    int parada = -1;
    char resto = 0;
    if (sscanf(linha, "p %d%c", &parada, &resto) == 1 && parada >= 0 &&
        parada < ESPERA) {
      kill(executor.processo, SIGKILL);
      termina_o_caso(static_cast<Parada>(parada));
    }
    if (sscanf(linha, "r %ld %ld %ld %ld%c", &valores[0], &valores[1],
               &valores[2], &valores[3], &resto) == 4) {
      /* Mirrored here, so that the check sees an exercise still to do. */
      while (vezes_por_fazer() < valores[3]) {
        por_fazer();
      }
      return;
    }
    break;
  }
  termina(PASSOU_DOS_LIMITES,
          "passou dos limites: a resposta escreveu no canal do verificador.");
}

}  // namespace

/* The exercises' functions, as the check calls them: each sends its case. */
extern "C" {

static bool opera(Racional a, Racional b, Racional* resultado) {
  char pedido[TAMANHO_DA_LINHA];
  snprintf(pedido, sizeof pedido, "o %ld %ld %ld %ld %ld %ld\n",
           static_cast<long>(a.numerador), static_cast<long>(a.denominador),
           static_cast<long>(b.numerador), static_cast<long>(b.denominador),
           static_cast<long>(resultado->numerador),
           static_cast<long>(resultado->denominador));
  long valores[4];
  pede(pedido, valores);
  resultado->numerador = static_cast<int32_t>(valores[1]);
  resultado->denominador = static_cast<int32_t>(valores[2]);
  /* The answer's bool byte for byte, garbage too, as the check reads it. */
  const unsigned char byte = static_cast<unsigned char>(valores[0]);
  bool devolveu = false;
  memcpy(&devolveu, &byte, sizeof byte);
  return devolveu;
}

static void muda(Racional* r) {
  char pedido[TAMANHO_DA_LINHA];
  snprintf(pedido, sizeof pedido, "m %ld %ld\n",
           static_cast<long>(r->numerador), static_cast<long>(r->denominador));
  long valores[4];
  pede(pedido, valores);
  r->numerador = static_cast<int32_t>(valores[1]);
  r->denominador = static_cast<int32_t>(valores[2]);
}

bool subtrai_racionais(Racional a, Racional b, Racional* resultado) {
  return opera(a, b, resultado);
}

bool divide_racionais(Racional a, Racional b, Racional* resultado) {
  return opera(a, b, resultado);
}

void simplifica_racional(Racional* r) { muda(r); }

void normaliza_sinal(Racional* r) { muda(r); }

int racional_menor(Racional a, Racional b) {
  char pedido[TAMANHO_DA_LINHA];
  snprintf(pedido, sizeof pedido, "c %ld %ld %ld %ld\n",
           static_cast<long>(a.numerador), static_cast<long>(a.denominador),
           static_cast<long>(b.numerador), static_cast<long>(b.denominador));
  long valores[4];
  pede(pedido, valores);
  return static_cast<int>(valores[0]);
}

}  // extern "C"

/* The drawn cases. */

namespace {

const char* const SORTEADO =
    "sorteado: um caso a mais, que o verificador dos alunos nao tem";

/* splitmix64: a small generator, the same cases for the same seed. */
uint64_t sorteia() {
  uint64_t z = (semente += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

/* A field from each class of the contracts: small, medium, any, and the
 * edges (-2^31, 2^31 - 1, powers of 2 and their neighbours, 0, 1, -1). */
int32_t campo() {
  const uint64_t x = sorteia();
  switch (x % 4) {
    case 0:
      return static_cast<int32_t>((x >> 8) % 21) - 10;
    case 1:
      return static_cast<int32_t>((x >> 8) % 131073) - 65536;
    case 2:
      return static_cast<int32_t>(static_cast<uint32_t>(x >> 16));
    default: {
      const int k = static_cast<int>((x >> 8) % 17) + 15; /* 2^15 a 2^31 */
      const int64_t potencia = static_cast<int64_t>(1) << k;
      const int64_t perto = potencia + static_cast<int64_t>((x >> 16) % 3) - 1;
      const int64_t valor = ((x >> 20) & 1) != 0 ? -perto : perto;
      if (valor > INT32_MAX || valor < INT32_MIN) {
        return ((x >> 21) & 1) != 0 ? INT32_MIN : INT32_MAX;
      }
      return static_cast<int32_t>(valor);
    }
  }
}

int32_t sem_zero() {
  int32_t valor = campo();
  while (valor == 0) {
    valor = campo();
  }
  return valor;
}

/* Now and then a common factor, for the simplification, or the same value
 * written otherwise, for the comparison. */
Racional com_fator(Racional r) {
  if (sorteia() % 3 == 0) {
    const int64_t fator = static_cast<int64_t>(sorteia() % 46340) + 1;
    const int64_t n = static_cast<int64_t>(r.numerador % 46341) * fator;
    const int64_t d = static_cast<int64_t>(r.denominador % 46341) * fator;
    if (d != 0) {
      r.numerador = static_cast<int32_t>(n);
      r.denominador = static_cast<int32_t>(d);
    }
  }
  return r;
}

void anuncia(size_t fixos, size_t todos) {
  char linha[TAMANHO_DA_LINHA];
  snprintf(linha, sizeof linha, "casos %lu %lu\n",
           static_cast<unsigned long>(todos),
           static_cast<unsigned long>(fixos));
  relata(linha);
}

}  // namespace

/* The check's three loops (verificacao.h), which verifica_<exercise>.cpp
 * calls under these names in the judge's build: the fixed cases, then the
 * drawn ones. */

int juiz_verifica_operacoes(const Exercicio* exercicio,
                            bool (*funcao)(Racional, Racional, Racional*),
                            const Operacao* casos, size_t quantos) {
  executor.exercicio = exercicio;
  std::vector<Operacao> todos(casos, casos + quantos);
  for (int i = 0; i < CASOS_SORTEADOS; ++i) {
    Operacao caso = {{campo(), campo()}, {campo(), campo()},
                     ANTES_DO_RESULTADO, false,
                     SORTEADO,           NULL};
    caso.devolveu = modelo_da_operacao(caso.a, caso.b, &caso.esperado);
    todos.push_back(caso);
  }
  anuncia(quantos, todos.size());
  return verifica_operacoes(exercicio, funcao, &todos[0], todos.size());
}

int juiz_verifica_mudancas(const Exercicio* exercicio,
                           void (*funcao)(Racional*), const Mudanca* casos,
                           size_t quantos) {
  executor.exercicio = exercicio;
  std::vector<Mudanca> todos(casos, casos + quantos);
  const bool sinal = exercicio->numero == 4;
  while (todos.size() < quantos + CASOS_SORTEADOS) {
    Mudanca caso = {{campo(), sem_zero()}, {0, 0}, SORTEADO, NULL};
    caso.antes = com_fator(caso.antes);
    /* The sign's precondition: -2^31 in no field of a negative
     * denominator. */
    if (sinal && caso.antes.denominador < 0 &&
        (caso.antes.numerador == INT32_MIN ||
         caso.antes.denominador == INT32_MIN)) {
      continue;
    }
    caso.esperado = caso.antes;
    modelo_da_mudanca(&caso.esperado);
    todos.push_back(caso);
  }
  anuncia(quantos, todos.size());
  return verifica_mudancas(exercicio, funcao, &todos[0], todos.size());
}

int juiz_verifica_comparacoes(const Exercicio* exercicio,
                              int (*funcao)(Racional, Racional),
                              const Comparacao* casos, size_t quantos) {
  executor.exercicio = exercicio;
  std::vector<Comparacao> todos(casos, casos + quantos);
  for (int i = 0; i < CASOS_SORTEADOS; ++i) {
    Comparacao caso = {
        {campo(), sem_zero()}, {campo(), sem_zero()}, 0, SORTEADO, NULL};
    if (sorteia() % 4 == 0) {
      caso.b = com_fator(caso.a);
    }
    caso.esperado = modelo_da_comparacao(caso.a, caso.b);
    todos.push_back(caso);
  }
  anuncia(quantos, todos.size());
  return verifica_comparacoes(exercicio, funcao, &todos[0], todos.size());
}
