#!/usr/bin/env python3
"""Runs a command at a pseudo-terminal of its own where no key is typed, as a
person runs the tests at a terminal and waits, and relays all that it shows.

Usage: num_terminal.py SECONDS COMMAND...

The command is the session leader there, with the terminal as its standard
streams and its controlling terminal. Its status is this script's, unless:
  * a process waits to read the terminal for more than a few seconds, as a
    program that waits for a key there does: no key will come, so the run is
    ended there, with the processes of the session named (a program that only
    sets the terminal's modes for a while, as apt does, is let be);
  * the terminal is not left as it was found, when the command ends;
  * the command is still running after SECONDS: it is ended.
In each case the reason is the last thing printed, and the status is 1.

The command finds NUM_TERMINAL_PROPRIO=1 in its environment.
"""

import fcntl
import os
import select
import signal
import struct
import subprocess
import sys
import termios
import time

ESPERA_MAXIMA = 3.0  # seconds a process may wait to read the terminal

# The number of read(2), as /proc/<pid>/syscall gives it, on each machine.
LEITURA = {"x86_64": "0", "aarch64": "63", "i686": "3", "armv7l": "3"}


def descreve(terminal):
    """The terminal's settings, as stty -a words them."""
    texto = subprocess.run(["stty", "-a"], stdin=terminal, capture_output=True,
                           text=True, check=False).stdout
    return texto.replace(";", " ").split()


def da_sessao(sessao):
    """The processes of a session, as (pid, command line)."""
    processos = []
    for nome in sorted(os.listdir("/proc"), key=lambda n: (len(n), n)):
        if not nome.isdigit():
            continue
        try:
            with open(f"/proc/{nome}/stat", "rb") as stat:
                campos = stat.read().rsplit(b")", 1)[1].split()
            with open(f"/proc/{nome}/cmdline", "rb") as cmdline:
                comando = cmdline.read().replace(b"\0", b" ").decode(errors="replace")
        except OSError:
            continue  # it ended meanwhile
        if int(campos[3]) == sessao:  # the fields after the name: state, ppid, pgrp, sid
            processos.append((int(nome), comando.strip()))
    return processos


def lendo(pid, terminal):
    """Whether the process is waiting in read(2) on the terminal, which it
    may have opened by its name or as /dev/tty."""
    try:
        with open(f"/proc/{pid}/syscall", encoding="ascii") as chamada:
            campos = chamada.read().split()
        if campos[:1] != [LEITURA.get(os.uname().machine, "0")]:
            return False
        return os.readlink(f"/proc/{pid}/fd/{int(campos[1], 16)}") in (terminal, "/dev/tty")
    except (OSError, ValueError, IndexError):
        return False


def encerra_sessao(sessao):
    for pid, _ in da_sessao(sessao):
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def main():
    if len(sys.argv) < 3 or not sys.argv[1].isdigit():
        sys.exit(__doc__.split("\n\n")[1])
    prazo = time.monotonic() + int(sys.argv[1])
    comando = sys.argv[2:]

    mestre, escravo = os.openpty()
    terminal = os.ttyname(escravo)
    fcntl.ioctl(escravo, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 120, 0, 0))
    antes = termios.tcgetattr(escravo)
    descritos = descreve(escravo)

    def no_filho():
        fcntl.ioctl(0, termios.TIOCSCTTY, 0)

    processo = subprocess.Popen(
        comando,
        stdin=escravo,
        stdout=escravo,
        stderr=escravo,
        start_new_session=True,
        preexec_fn=no_filho,
        env=dict(os.environ, NUM_TERMINAL_PROPRIO="1"),
    )
    saida = sys.stdout.buffer
    falha = None
    lendo_desde = None
    while True:
        prontos, _, _ = select.select([mestre], [], [], 0.1)
        if prontos:
            try:
                saida.write(os.read(mestre, 65536))
                saida.flush()
            except OSError:
                pass
            continue  # all that was shown is relayed before anything else
        if processo.poll() is not None:
            break
        agora = time.monotonic()
        processos = da_sessao(processo.pid)
        leitores = [f"{pid} {comando}" for pid, comando in processos
                    if lendo(pid, terminal)]
        if leitores:
            lendo_desde = lendo_desde or agora
            if agora - lendo_desde > ESPERA_MAXIMA:
                falha = ("waiting to read the terminal, where no key will "
                         "come:\n  " + "\n  ".join(leitores)
                         + "\nthe terminal's line editing and echo: "
                         + " ".join(modo for modo in descreve(escravo)
                                    if modo.lstrip("-") in ("icanon", "echo"))
                         + "\nthe processes of the session:\n  "
                         + "\n  ".join(f"{pid} {comando}" for pid, comando in processos))
        else:
            lendo_desde = None
        if falha is None and agora > prazo:
            falha = f"still running after {sys.argv[1]} s"
        if falha is not None:
            encerra_sessao(processo.pid)
            processo.wait()
            break

    depois = termios.tcgetattr(escravo)
    if falha is None and depois != antes:
        mudados = [modo for modo in descreve(escravo) if modo not in descritos]
        falha = f"the terminal was left changed: {' '.join(mudados)}"
    os.close(mestre)
    os.close(escravo)
    if falha is not None:
        print(f"\nnum_terminal.py: {falha}", flush=True)
        sys.exit(1)
    sys.exit(processo.returncode if processo.returncode >= 0 else 1)


if __name__ == "__main__":
    main()
