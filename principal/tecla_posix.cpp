// The key wait on POSIX: one key read from the controlling terminal, with the
// terminal put back as it was on every way out.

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

// The terminal waited on and its modes before the wait, for the handler below;
// both are set before the handler is installed and kept until it is removed.
// A signal handler can reach nothing else, hence the globals.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
int terminal = -1;
termios modos_antes;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

extern "C" {
// Puts the terminal back and ends the run as the signal would have.
// SA_RESETHAND has already restored the default action and SA_NODEFER leaves
// the signal unblocked, so raising it again takes effect at once.
static void restaura_e_termina(int sinal) {
  tcsetattr(terminal, TCSANOW, &modos_antes);
  raise(sinal);
}
}

namespace {

// Reads one key. A key that sends several bytes (an arrow, a function key)
// begins with an escape; over a slow link the rest may come a moment after
// the escape alone, so a lone escape waits briefly, as curses does, for the
// rest to arrive and be discarded with it when the terminal is restored.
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
  // A hang-up (a read of 0 bytes, or EIO) ends the wait as a key does.
}

}  // namespace

void espera_tecla() noexcept {
  // O_NOCTTY: a process with no controlling terminal must not gain one here.
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return;  // no controlling terminal: nobody to wait for
  }
  termios modos{};
  if (tcgetattr(fd, &modos) != 0) {
    close(fd);
    return;
  }
  terminal = fd;
  modos_antes = modos;

  // The signals that end the run by default and may come during the wait,
  // from the keyboard of another terminal, from kill or from a hang-up, each
  // with the action it had, put back after the wait. A signal that was
  // ignored when the run began stays ignored.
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

  // One byte at a time, not echoed; the keys that would send a signal or stop
  // the output (Ctrl-C, Ctrl-\, Ctrl-Z, Ctrl-S) are keys like the others.
  modos.c_lflag &=
      ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
  modos.c_iflag &= ~static_cast<tcflag_t>(IXON);
  modos.c_cc[VMIN] = 1;
  modos.c_cc[VTIME] = 0;
  if (tcsetattr(fd, TCSANOW, &modos) == 0) {
    le_tecla(fd);
  }
  // TCSAFLUSH also discards what the key left unread, such as the rest of an
  // arrow's bytes, so that none of it reaches the shell.
  tcsetattr(fd, TCSAFLUSH, &modos_antes);

  for (const Sinal& sinal : sinais) {
    if (sinal.trocado) {
      sigaction(sinal.numero, &sinal.anterior, nullptr);
    }
  }
  close(fd);
  terminal = -1;
}
