/* avaliador.cpp: vpl_execution, the program that grades one answer in a
 * Moodle VPL activity, after vpl_evaluate.sh has built the judge
 * (.corretor/juiz, professor/juiz/juiz.cpp) and the answer's process
 * (.corretor/executa). Every process of VPL's run has the same user, so
 * this one keeps the answer from reaching the grade:
 *   - it is not dumpable, and the judge neither: the answer can trace
 *     neither, nor read their memory;
 *   - it removes the judge's file, and its own, before the answer runs: the
 *     model solution is in the judge, and no answer prints it;
 *   - it is the subreaper of everything it starts, so that no process of the
 *     answer's leaves its tree, and it ends them all before it writes a
 *     word: nothing the answer started writes after the grade;
 *   - the grade comes from the judge's report, on a pipe of its own, and
 *     its exit status; what the judge wrote is the comment, each line after
 *     a '>', so that no mark of VPL's begins a line.
 * Usage: vpl_execution (VPL runs it with VPL_GRADEMIN and VPL_GRADEMAX). */

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/random.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <string>

namespace {

const int SEGUNDOS = 60;                  /* the judge's run, in all */
const size_t LIMITE_DO_COMENTARIO = 8000; /* bytes of the comment */

std::string le_tudo(int fd, size_t limite) {
  std::string lido;
  char pedaco[4096];
  ssize_t n = 0;
  while ((n = read(fd, pedaco, sizeof pedaco)) > 0) {
    if (lido.size() < limite) {
      lido.append(pedaco, static_cast<size_t>(n));
    }
  }
  return lido.substr(0, limite);
}

/* Ends every process below this one: the children first, whose own
 * children then come here, the subreaper; until none is left. */
void termina_todos() {
  for (;;) {
    DIR* processos = opendir("/proc");
    if (processos != NULL) {
      struct dirent* entrada = NULL;
      while ((entrada = readdir(processos)) != NULL) {
        char caminho[300];
        snprintf(caminho, sizeof caminho, "/proc/%s/stat", entrada->d_name);
        FILE* estado = fopen(caminho, "r");
        if (estado == NULL) {
          continue;
        }
        char linha[1024] = "";
        const size_t lidos = fread(linha, 1, sizeof linha - 1, estado);
        fclose(estado);
        linha[lidos] = '\0';
        const char* depois = strrchr(linha, ')');
        int pai = 0;
        char situacao = 0;
        if (depois != NULL &&
            sscanf(depois + 1, " %c %d", &situacao, &pai) == 2 &&
            pai == getpid()) {
          kill(atoi(entrada->d_name), SIGKILL);
        }
      }
      closedir(processos);
    }
    int status = 0;
    const pid_t filho = waitpid(-1, &status, 0);
    if (filho < 0 && errno == ECHILD) {
      return;
    }
  }
}

void comenta(const char* titulo, const std::string& texto) {
  printf("<|--\n-%s\n", titulo);
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t fim = texto.find('\n', inicio);
    if (fim == std::string::npos) {
      fim = texto.size();
    }
    std::string linha = texto.substr(inicio, fim - inicio);
    for (size_t i = 0; i < linha.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(linha[i]);
      if (c < 32 && c != '\t') {
        linha[i] = '?';
      }
    }
    printf(">%s\n", linha.c_str());
    inicio = fim + 1;
  }
  printf("--|>\n");
}

/* The terminal as the jail gave it, before the answer ran. */
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
struct termios terminal_da_jaula;
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
bool ha_terminal = false;

/* Before the comment and the grade: the terminal as the jail gave it, its
 * output let go, and a line of its own. The answer may have opened it, as
 * a process of the same user may: stopped its output, or made it upper
 * case, so that "Grade :=>>" no longer matches and a grade that it wrote
 * before would be the last; or left a line unended. */
void devolve_o_terminal() {
  if (ha_terminal) {
    tcsetattr(STDOUT_FILENO, TCSANOW, &terminal_da_jaula);
    tcflow(STDOUT_FILENO, TCOON);
  }
  printf("\n");
}

double numero(const char* nome, double padrao) {
  const char* valor = getenv(nome);
  return valor != NULL && *valor != '\0' ? strtod(valor, NULL) : padrao;
}

}  // namespace

int main(int argc, char** argv) {
  (void)argc;
  prctl(PR_SET_DUMPABLE, 0);
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  ha_terminal = isatty(STDOUT_FILENO) != 0 &&
                tcgetattr(STDOUT_FILENO, &terminal_da_jaula) == 0;
  const double minimo = numero("VPL_GRADEMIN", 0);
  const double maximo = numero("VPL_GRADEMAX", 10);
  char proprio[4096] = "";
  if (realpath(argv[0], proprio) != NULL) {
    unlink(proprio);
  }
  FILE* dados = fopen(".corretor/resposta", "r");
  char arquivo[256] = "";
  if (dados == NULL || fscanf(dados, "%255s", arquivo) != 1) {
    comenta("Nao enviado", "Nenhum arquivo com a resposta foi enviado.");
    printf("Grade :=>> %.2f\n", minimo);
    return 0;
  }
  fclose(dados);
  const int juiz = open(".corretor/juiz", O_RDONLY | O_CLOEXEC);
  unlink(".corretor/juiz");
  char executa[4096] = "";
  if (juiz < 0 || realpath(".corretor/executa", executa) == NULL) {
    FILE* compilacao = fopen(".corretor/compilacao.txt", "r");
    std::string texto = compilacao != NULL
                            ? le_tudo(fileno(compilacao), LIMITE_DO_COMENTARIO)
                            : "";
    comenta("Nao compila", texto);
    printf("Grade :=>> %.2f\n", minimo);
    return 0;
  }
  int relato[2];
  int tela[2];
  if (pipe2(relato, O_CLOEXEC) != 0 || pipe2(tela, O_CLOEXEC) != 0) {
    return 1;
  }
  unsigned long long semente = 0;
  if (getrandom(&semente, sizeof semente, 0) != sizeof semente) {
    semente = static_cast<unsigned long long>(time(NULL)) ^
              static_cast<unsigned>(getpid());
  }
  const pid_t filho = fork();
  if (filho == 0) {
    /* The judge gets its report's pipe, its screen and nothing else: no
     * copy of a pipe of these stays open where the answer runs. */
    dup2(tela[1], 1);
    dup2(tela[1], 2);
    const int nada = open("/dev/null", O_RDONLY | O_CLOEXEC);
    dup2(nada, 0);
    fcntl(relato[1], F_SETFD, 0);
    char canal[16];
    char sorteio[32];
    snprintf(canal, sizeof canal, "%d", relato[1]);
    snprintf(sorteio, sizeof sorteio, "%llx", semente);
    char nome[] = "juiz";
    /* The answer's process has no sandbox here but the judge's filter. */
    char sem_caixa[] = "--sem-caixa";
    char* argumentos[] = {nome,      canal,   sorteio, arquivo,
                          sem_caixa, executa, NULL};
    char caminho[] = "PATH=/usr/bin:/bin";
    char* ambiente[] = {caminho, NULL};
    alarm(SEGUNDOS);
    fexecve(juiz, argumentos, ambiente);
    _exit(127);
  }
  close(relato[1]);
  close(tela[1]);
  const std::string mensagem = le_tudo(tela[0], LIMITE_DO_COMENTARIO);
  int status = 0;
  waitpid(filho, &status, 0);
  const std::string linhas = le_tudo(relato[0], 1 << 20);
  /* Nothing of the answer's is left when the grade is written. */
  termina_todos();
  devolve_o_terminal();
  long todos = 0;
  long fixos = 0;
  long caso = 0;
  size_t inicio = 0;
  while (inicio < linhas.size()) {
    size_t fim = linhas.find('\n', inicio);
    if (fim == std::string::npos) {
      fim = linhas.size();
    }
    const std::string linha = linhas.substr(inicio, fim - inicio);
    sscanf(linha.c_str(), "casos %ld %ld", &todos, &fixos);
    sscanf(linha.c_str(), "caso %ld", &caso);
    inicio = fim + 1;
  }
  const int fim = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  /* The judge's ends (juiz.cpp): right, wrong, still to do, stopped, did
   * not end; ended early, past the limits. The check's fixed cases count
   * one each, and the drawn ones one together. */
  double parte = 0;
  const char* titulo = "Passou dos limites";
  if (fim == 0 && fixos > 0) {
    parte = 1;
    titulo = "Certo";
  } else if ((fim == 1 || fim == 3 || fim == 4) && fixos > 0) {
    const long certos = caso - 1 < fixos ? caso - 1 : fixos;
    parte = static_cast<double>(certos > 0 ? certos : 0) /
            static_cast<double>(fixos + 1);
    titulo = fim == 1   ? "Errado"
             : fim == 3 ? "Parou o programa"
                        : "Nao terminou";
  } else if (fim == 2) {
    titulo = "Por fazer";
  } else if (fim == 5) {
    titulo = "Terminou antes do fim";
  }
  comenta(titulo, mensagem);
  printf("Grade :=>> %.2f\n", minimo + (maximo - minimo) * parte);
  return 0;
}
