/* The dialogue of racionais written plainly in C with stdio: printf, scanf,
   32-bit arithmetic and the same wait for a key, with no checks and no
   warnings. It is the baseline that the cost of racionais is measured
   against. */

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <termios.h>
#include <unistd.h>

typedef struct {
  int numerador;
  int denominador;
} Racional;

static void c_cria_racional(int numerador, int denominador, Racional* destino) {
  if (denominador != 0) {
    destino->numerador = numerador;
    destino->denominador = denominador;
  }
}

static void c_soma_racionais(Racional a, Racional b, Racional* resultado) {
  resultado->denominador = a.denominador * b.denominador;
  resultado->numerador =
      a.numerador * b.denominador + b.numerador * a.denominador;
}

static void c_multiplica_racionais(Racional a, Racional b,
                                   Racional* resultado) {
  resultado->denominador = a.denominador * b.denominador;
  resultado->numerador = a.numerador * b.numerador;
}

static int c_racionais_iguais(Racional a, Racional b) {
  return a.numerador * b.denominador == a.denominador * b.numerador;
}

static void c_imprime_racional(Racional r) {
  printf("\nRacional: %d/%d \n", r.numerador, r.denominador);
}

/* One key from the terminal, not echoed and without Enter, as racionais
   waits for it: the terminal is put back on a signal too, and the rest of a
   key of several bytes is discarded. Nothing to wait for with no terminal. */
static int terminal = -1;
static struct termios antes;

static void restaura_e_termina(int sinal) {
  tcsetattr(terminal, TCSANOW, &antes);
  raise(sinal);
}

static void espera_tecla(void) {
  static const int sinais[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
  struct sigaction acao;
  struct termios agora;
  unsigned char bytes[32];
  int i;

  terminal = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0) {
    return;
  }
  if (tcgetattr(terminal, &antes) != 0) {
    close(terminal);
    return;
  }
  acao.sa_handler = restaura_e_termina;
  acao.sa_flags = SA_RESETHAND | SA_NODEFER;
  sigemptyset(&acao.sa_mask);
  for (i = 0; i < 4; i++) {
    sigaction(sinais[i], &acao, NULL);
  }
  agora = antes;
  agora.c_lflag &= (tcflag_t) ~(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
  agora.c_iflag &= (tcflag_t)~IXON;
  agora.c_cc[VMIN] = 1;
  agora.c_cc[VTIME] = 0;
  tcsetattr(terminal, TCSANOW, &agora);
  if (read(terminal, bytes, sizeof bytes) == 1 && bytes[0] == 0x1b) {
    struct pollfd resto = {terminal, POLLIN, 0};
    poll(&resto, 1, 100);
  }
  tcsetattr(terminal, TCSAFLUSH, &antes);
  close(terminal);
}

int main(void) {
  int componentes[4] = {0, 0, 0, 0};
  Racional numero1 = {0, 1};
  Racional numero2 = {0, 1};
  Racional resultado;
  int i;

  for (i = 0; i < 4; i++) {
    printf("\nInsira a %d.a componente do %d.o numero: ", i % 2 + 1, i / 2 + 1);
    fflush(stdout);
    scanf("%d", &componentes[i]);
  }
  c_cria_racional(componentes[0], componentes[1], &numero1);
  c_cria_racional(componentes[2], componentes[3], &numero2);

  printf("\n\n--- Numeros racionais criados ---\n");
  c_imprime_racional(numero1);
  c_imprime_racional(numero2);

  printf("\n\n--- Operacoes entre os numeros criados ---\n\n");
  c_soma_racionais(numero1, numero2, &resultado);
  printf("Operacao Soma");
  c_imprime_racional(resultado);
  c_multiplica_racionais(numero1, numero2, &resultado);
  printf("\nOperacao Multiplicacao ");
  c_imprime_racional(resultado);

  if (c_racionais_iguais(numero1, numero2)) {
    printf("\nOperacao Igualdade\nOs dois numeros inseridos sao iguais.\n");
  } else {
    printf("\nOperacao Igualdade\nOs dois numeros inseridos sao diferentes.\n");
  }
  fflush(stdout);
  espera_tecla();
  return 0;
}
