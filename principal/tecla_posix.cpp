// A espera da tecla no Linux e nos outros POSIX: uma tecla lida do terminal
// do programa, e o terminal devolvido como estava em toda saida. Uma
// primeira leitura pode pular este arquivo.

#include "principal/tecla.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {

constexpr unsigned char escape = 0x1b;

// O terminal da espera e os seus modos de antes dela, para o tratador de
// sinal abaixo. Os dois sao guardados antes de o tratador ser instalado, e
// valem ate ele ser retirado. Um tratador de sinal nao alcanca mais nada,
// dai as variaveis globais.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
int terminal = -1;
termios modos_antes;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

extern "C" {
// Devolve o terminal e termina o programa como o sinal teria terminado.
// SA_RESETHAND ja pos de volta a acao padrao, e SA_NODEFER deixa o sinal
// desbloqueado: levanta-lo de novo vale na hora.
static void restaura_e_termina(int sinal) {
  tcsetattr(terminal, TCSANOW, &modos_antes);
  raise(sinal);
}
}

namespace {

// Le uma tecla. Uma tecla que manda varios bytes (uma seta, uma tecla de
// funcao) comeca com um escape. Numa ligacao lenta, o resto pode chegar um
// instante depois do escape sozinho; entao um escape sozinho espera um
// pouco, como o curses faz, para que o resto chegue e seja descartado com
// ele quando o terminal for devolvido.
void le_tecla(int fd) {
  std::array<unsigned char, 32> bytes{};
  ssize_t lidos = 0;
  do {
    lidos = read(fd, bytes.data(), bytes.size());
  } while (lidos < 0 && errno == EINTR);
  if (lidos == 1 && bytes[0] == escape) {
    pollfd resto{fd, POLLIN, 0};
    poll(&resto, 1, 100);
  }
  // Um terminal desligado (uma leitura de 0 bytes, ou EIO) termina a espera
  // como uma tecla.
}

}  // namespace

void espera_tecla() noexcept {
  // O_NOCTTY: um processo sem terminal nao deve ganhar um aqui.
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return;  // sem terminal, nao ha por quem esperar
  }
  termios modos{};
  if (tcgetattr(fd, &modos) != 0) {
    close(fd);
    return;
  }
  terminal = fd;
  modos_antes = modos;

  // Os sinais que terminam o programa por padrao e podem chegar durante a
  // espera (do teclado de outro terminal, do kill, de um terminal
  // desligado), cada um com a acao que tinha, devolvida depois da espera. Um
  // sinal que era ignorado quando o programa comecou continua ignorado.
  struct Sinal {
    int numero;
    struct sigaction anterior;
    bool trocado;
  };
  std::array<Sinal, 4> sinais{{{SIGHUP, {}, false},
                               {SIGINT, {}, false},
                               {SIGQUIT, {}, false},
                               {SIGTERM, {}, false}}};
  struct sigaction acao {};
  acao.sa_handler = restaura_e_termina;
  acao.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
  sigemptyset(&acao.sa_mask);
  for (Sinal& sinal : sinais) {
    sigaction(sinal.numero, nullptr, &sinal.anterior);
    if (sinal.anterior.sa_handler != SIG_IGN) {
      sinal.trocado = sigaction(sinal.numero, &acao, nullptr) == 0;
    }
  }

  // Um byte de cada vez, sem eco. As teclas que mandariam um sinal ou
  // parariam a saida (Ctrl-C, Ctrl-\, Ctrl-Z, Ctrl-S) sao teclas como as
  // outras.
  modos.c_lflag &=
      ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
  modos.c_iflag &= ~static_cast<tcflag_t>(IXON);
  modos.c_cc[VMIN] = 1;
  modos.c_cc[VTIME] = 0;
  if (tcsetattr(fd, TCSANOW, &modos) == 0) {
    le_tecla(fd);
  }
  // TCSAFLUSH tambem descarta o que a tecla deixou sem ler, como o resto dos
  // bytes de uma seta, para que nada disso chegue ao shell.
  tcsetattr(fd, TCSAFLUSH, &modos_antes);

  for (const Sinal& sinal : sinais) {
    if (sinal.trocado) {
      sigaction(sinal.numero, &sinal.anterior, nullptr);
    }
  }
  close(fd);
  terminal = -1;
}
