#!/usr/bin/env python3
"""Tests of the final wait for a key, with racionais at a pseudo-terminal.

Usage: tecla_test.py PROGRAM [COMMAND...]

PROGRAM is the racionais executable; a COMMAND after it, such as valgrind, is
put in front of it to run it. Each case starts the program in a session of
its own whose controlling terminal is a fresh pseudo-terminal, and plays the
user at its keyboard.

Valgrind's report would go to that terminal, where nothing reads it, and a
run that a signal ends has no exit status to show its errors: so, when
COMMAND is valgrind, each run reports to a file of its own, which the case
reads when it ends, and any error there fails it, whatever ended the run.

Every wait has a deadline of PRAZO seconds, far below ctest's limit: a case
whose program ends early, or never shows what it should, fails within it,
saying what the program showed, how it ended and what valgrind reported.
The folder of valgrind's reports goes when the test ends, however it ends.
"""

import fcntl
import os
import resource
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import termios
import time
import unittest

PROGRAMA = []  # the command that runs racionais, set from the arguments
RELATORIOS = []  # the folder of valgrind's reports, when it runs racionais
VIGIAS = []  # the pipe whose end removes that folder
PRAZO = 20.0  # seconds for anything expected to happen; only a hang uses it up
FIM = b"Os dois numeros inseridos sao diferentes."


class Terminal:
    """A pseudo-terminal: the test holds the master side, the program the slave."""

    def __init__(self):
        self.mestre, self.escravo = os.openpty()
        self.lido = b""  # everything the terminal has shown so far

    def fecha(self):
        for fd in (self.mestre, self.escravo):
            try:
                os.close(fd)
            except OSError:
                pass

    def modos(self):
        return termios.tcgetattr(self.escravo)

    def digita(self, texto):
        os.write(self.mestre, texto)

    def espera_texto(self, texto, processo):
        """Reads what the terminal shows until `texto` has appeared; fails if
        `processo` ends first, or PRAZO passes."""
        limite = time.monotonic() + PRAZO
        while texto not in self.lido:
            terminou = processo.poll() is not None
            restante = limite - time.monotonic()
            if restante <= 0 or terminou:
                # What it wrote before it ended may still be unread.
                if texto in self.mostra_ate_agora():
                    break
                porque = f"its status {processo.poll()}" if terminou else f"{PRAZO:.0f} s"
                raise AssertionError(f"{texto!r} not shown ({porque}); shown: {self.lido!r}")
            prontos, _, _ = select.select([self.mestre], [], [], min(restante, 0.1))
            if prontos:
                self.lido += os.read(self.mestre, 4096)

    def mostra_ate_agora(self):
        """Reads whatever the terminal has shown and not yet been read."""
        while select.select([self.mestre], [], [], 0.2)[0]:
            try:
                bloco = os.read(self.mestre, 4096)
            except OSError:
                break
            if not bloco:
                break
            self.lido += bloco
        return self.lido

    def pendente(self):
        """What the program left unread in the terminal's input."""
        modos = self.modos()
        crus = list(modos)
        crus[3] &= ~termios.ICANON
        crus[6] = list(modos[6])
        crus[6][termios.VMIN] = 0
        crus[6][termios.VTIME] = 0
        termios.tcsetattr(self.escravo, termios.TCSANOW, crus)
        try:
            return os.read(self.escravo, 4096)
        finally:
            termios.tcsetattr(self.escravo, termios.TCSANOW, modos)


# Runs the command in its arguments in a process group of its own, in the
# background of the terminal that this process controls, with the signals
# that would stop it there ignored: its reads of the terminal then fail with
# EIO, as they do for a job that the shell put in the background. The command
# is killed if this process dies first.
AO_FUNDO = """
import ctypes, signal, subprocess, sys
PR_SET_PDEATHSIG = 1
signal.signal(signal.SIGTTIN, signal.SIG_IGN)
signal.signal(signal.SIGTTOU, signal.SIG_IGN)
morre_comigo = lambda: ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)
sys.exit(subprocess.call(sys.argv[1:], process_group=0, preexec_fn=morre_comigo))
"""


def inicia(terminal, stdin=None, stdout=None, ignorados=(), sem_entrada=False,
           ao_fundo=False):
    """Starts the program with `terminal` as its controlling terminal; its
    standard streams are the terminal unless given, and its standard input is
    closed with `sem_entrada`. With `ao_fundo` it runs in the terminal's
    background."""

    def no_filho():
        fcntl.ioctl(terminal.escravo, termios.TIOCSCTTY, 0)
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        for sinal in ignorados:
            signal.signal(sinal, signal.SIG_IGN)
        if sem_entrada:
            os.close(0)

    prefixo = [sys.executable, "-c", AO_FUNDO] if ao_fundo else []
    return subprocess.Popen(
        prefixo + PROGRAMA,
        stdin=terminal.escravo if stdin is None else stdin,
        stdout=terminal.escravo if stdout is None else stdout,
        stderr=terminal.escravo,
        start_new_session=True,
        pass_fds=[terminal.escravo],
        preexec_fn=no_filho,
    )


def espera_fim(processo):
    return processo.wait(timeout=PRAZO)


def relatado(apaga=False):
    """What valgrind reported on the runs made since the reports were last
    removed; with `apaga`, they are removed, so that the next case reads its
    own alone."""
    texto = ""
    for pasta in RELATORIOS:
        for nome in sorted(os.listdir(pasta)):
            caminho = os.path.join(pasta, nome)
            with open(caminho, encoding="utf-8", errors="replace") as relatorio:
                texto += relatorio.read()
            if apaga:
                os.remove(caminho)
    return texto


def confere_relatorios(caso):
    """Fails `caso` if valgrind reported anything on the runs it made."""
    caso.assertEqual(relatado(apaga=True), "", "valgrind's report")


def apaga_ao_terminar(pasta):
    """Removes `pasta` when this process ends, however it ends. ctest kills a
    test at its time limit with SIGKILL, which no handler sees: so a child in
    a session of its own waits for the end of a pipe that this process alone
    holds, and then removes the folder. The pipe's ends are not inherited by
    the programs that the cases start."""
    leitura, escrita = os.pipe()
    if os.fork() == 0:
        try:
            os.setsid()
            os.close(escrita)
            nulo = os.open(os.devnull, os.O_RDWR)
            for fd in (0, 1, 2):
                os.dup2(nulo, fd)
            os.read(leitura, 1)  # returns when this process has ended
            shutil.rmtree(pasta, ignore_errors=True)
        finally:
            os._exit(0)
    os.close(leitura)
    return escrita  # held open while this process lives


class Tecla(unittest.TestCase):
    def setUp(self):
        self.terminal = Terminal()
        self.addCleanup(self.terminal.fecha)
        self.antes = self.terminal.modos()
        self.processos = []

    def tearDown(self):
        for processo in self.processos:
            if processo.poll() is None:
                processo.kill()
                processo.wait()
        confere_relatorios(self)

    def inicia(self, **opcoes):
        self.processos.append(inicia(self.terminal, **opcoes))
        return self.processos[-1]

    def como_terminou(self, processo):
        """How `processo` ended, for a failure's message: its status, what
        its terminal showed (its standard error goes there), and valgrind's
        report."""
        try:
            status = processo.wait(timeout=PRAZO)
        except subprocess.TimeoutExpired:
            status = "none: it is still running"
        return (f"its status {status}; the terminal showed "
                f"{self.terminal.mostra_ate_agora()!r}; valgrind reported "
                f"{relatado()!r}")

    def le_ate(self, processo, saida, fim):
        """Reads the program's standard output, a pipe, onto `saida` until it
        ends with `fim`, and returns it; fails if the output ends first or
        PRAZO passes."""
        limite = time.monotonic() + PRAZO
        while not saida.endswith(fim):
            restante = limite - time.monotonic()
            pronto = restante > 0 and select.select([processo.stdout], [], [], restante)[0]
            bloco = os.read(processo.stdout.fileno(), 4096) if pronto else b""
            if not bloco:
                porque = "the output ended" if pronto else f"nothing came in {PRAZO:.0f} s"
                self.fail(f"{fim!r} not shown ({porque}); shown: {saida!r}; "
                          + self.como_terminou(processo))
            saida += bloco
        return saida

    def inicia_com_entrada(self, **opcoes):
        """Starts the program with its numbers piped in, and waits for it to
        reach the wait for a key."""
        processo = self.inicia(stdin=subprocess.PIPE, **opcoes)
        processo.stdin.write(b"1 2 3 4\n")
        processo.stdin.close()
        self.espera_a_tecla()
        return processo

    def espera_a_tecla(self):
        """Waits until the program has set the terminal up for the key."""
        limite = time.monotonic() + PRAZO
        processo = self.processos[-1]
        while self.terminal.modos()[3] & termios.ICANON:
            if processo.poll() is not None:
                self.fail("ended without waiting for a key: " + self.como_terminou(processo))
            if time.monotonic() > limite:
                self.fail("never waited for a key: " + self.como_terminou(processo))
            time.sleep(0.01)
        modos = self.terminal.modos()
        self.assertFalse(modos[3] & termios.ECHO, "the key would be echoed")
        self.assertFalse(modos[3] & termios.ISIG, "Ctrl-C would not be a key")
        time.sleep(0.2)
        if processo.poll() is not None:
            self.fail("ended without waiting for a key: " + self.como_terminou(processo))

    def test_digitado_no_terminal_espera_uma_tecla_nova_sem_eco(self):
        processo = self.inicia()
        for numero, prompt in zip(
            [b"1", b"2", b"3", b"4"],
            [b"1.a componente do 1.o", b"2.a componente do 1.o",
             b"1.a componente do 2.o", b"2.a componente do 2.o"],
        ):
            self.terminal.espera_texto(b"Insira a " + prompt + b" numero: ", processo)
            self.terminal.digita(numero + b"\n")
        self.terminal.espera_texto(FIM, processo)
        self.espera_a_tecla()
        mostrado = self.terminal.mostra_ate_agora()
        self.terminal.digita(b"k")
        self.assertEqual(espera_fim(processo), 0)
        self.assertEqual(self.terminal.mostra_ate_agora(), mostrado, "the key was echoed")
        self.assertEqual(self.terminal.modos(), self.antes)
        self.assertEqual(self.terminal.pendente(), b"")

    def test_com_a_entrada_num_pipe_a_tecla_vem_do_terminal(self):
        processo = self.inicia_com_entrada()
        self.terminal.digita(b" ")
        self.assertEqual(espera_fim(processo), 0)
        self.assertEqual(self.terminal.modos(), self.antes)

    def test_com_a_saida_num_pipe_tudo_aparece_antes_da_espera(self):
        # As in `racionais | cat`: each prompt shows before its read, and the
        # whole dialogue before the wait.
        processo = self.inicia(stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        saida = b""
        for numero in [b"1", b"2", b"3", b"4"]:
            saida = self.le_ate(processo, saida, b" numero: ")
            processo.stdin.write(numero + b"\n")
            processo.stdin.flush()
            saida += b"|"  # marks the point reached, for the next prompt
        processo.stdin.close()
        self.espera_a_tecla()
        self.le_ate(processo, saida, FIM + b"\n")
        self.terminal.digita(b"k")
        self.assertEqual(espera_fim(processo), 0)
        self.assertEqual(processo.stdout.read(), b"")
        processo.stdout.close()

    def test_sem_entrada_padrao_espera_uma_tecla(self):
        # As in `racionais <&-`: the terminal then opens as descriptor 0.
        processo = self.inicia(sem_entrada=True)
        self.espera_a_tecla()
        self.terminal.digita(b"k")
        self.assertEqual(espera_fim(processo), 0)
        self.assertEqual(self.terminal.modos(), self.antes)
        self.assertIn(b"a entrada terminou antes", self.terminal.mostra_ate_agora())

    def test_um_terminal_com_min_0_espera_uma_tecla(self):
        # As another program may leave it with `stty min 0`, where a read
        # returns at once with nothing.
        modos = self.terminal.modos()
        modos[6][termios.VMIN] = 0
        modos[6][termios.VTIME] = 0
        termios.tcsetattr(self.terminal.escravo, termios.TCSANOW, modos)
        self.antes = self.terminal.modos()
        processo = self.inicia_com_entrada()
        self.terminal.digita(b"k")
        self.assertEqual(espera_fim(processo), 0)
        self.assertEqual(self.terminal.modos(), self.antes)

    def test_uma_seta_cujos_bytes_chegam_aos_poucos_e_uma_tecla(self):
        # Over a slow link the rest of an arrow comes a moment after its
        # escape; it must not reach the shell. The program waits 100 ms for
        # it: a try in which this side took longer to send it proves nothing
        # and is made again.
        for _ in range(5):
            self.terminal.pendente()  # drops what a slower try left
            processo = self.inicia_com_entrada()
            antes = time.monotonic()  # the gap counts from before the escape
            self.terminal.digita(b"\x1b")
            time.sleep(0.02)
            self.terminal.digita(b"[A")
            atraso = time.monotonic() - antes
            self.assertEqual(espera_fim(processo), 0)
            if atraso < 0.08:
                break
        self.assertLess(atraso, 0.08, "the machine is too slow to tell")
        self.assertEqual(self.terminal.modos(), self.antes)
        self.assertEqual(self.terminal.pendente(), b"", "left for the shell")

    def test_depois_de_uma_tecla_comum_a_espera_acaba_logo(self):
        # Only a lone escape waits for the rest of its key: after any other
        # key the program puts the terminal back at once, and a key typed a
        # moment later is left for the shell, where a wait of 100 ms would
        # take it and throw it away. A try in which the program was slower
        # than that moment, as a busy machine may make it, proves nothing and
        # is made again.
        for _ in range(10):
            self.terminal.pendente()  # drops what a slower try left
            processo = self.inicia_com_entrada()
            self.terminal.digita(b"k")
            time.sleep(0.06)
            de_volta = self.terminal.modos() == self.antes
            self.terminal.digita(b"j")
            self.assertEqual(espera_fim(processo), 0)
            if de_volta:
                break
        self.assertTrue(de_volta, "the wait went on after an ordinary key")
        self.assertEqual(self.terminal.pendente(), b"j", "not left for the shell")

    def test_teclas_de_sinal_e_de_varios_bytes_sao_teclas(self):
        teclas = {
            "Ctrl-C": b"\x03",
            "Ctrl-\\": b"\x1c",
            "Ctrl-Z": b"\x1a",
            "Ctrl-S": b"\x13",
            "Ctrl-D": b"\x04",
            "Esc": b"\x1b",
            "seta": b"\x1b[A",
            "F5": b"\x1b[15~",
            "Enter": b"\r",
            "colagem": b"echo colado; " * 20,
        }
        for nome, tecla in teclas.items():
            with self.subTest(nome):
                processo = self.inicia_com_entrada()
                self.terminal.digita(tecla)
                self.assertEqual(espera_fim(processo), 0)
                self.assertEqual(self.terminal.modos(), self.antes)
                self.assertEqual(self.terminal.pendente(), b"", "left for the shell")

    def test_um_sinal_durante_a_espera_restaura_o_terminal(self):
        for sinal in [signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGQUIT]:
            with self.subTest(sinal.name):
                processo = self.inicia_com_entrada()
                processo.send_signal(sinal)
                self.assertEqual(espera_fim(processo), -sinal)
                self.assertEqual(self.terminal.modos(), self.antes)

    def test_um_sinal_ignorado_ao_iniciar_continua_ignorado(self):
        processo = self.inicia_com_entrada(ignorados=[signal.SIGINT])
        processo.send_signal(signal.SIGINT)
        time.sleep(0.2)
        self.assertIsNone(processo.poll())
        self.terminal.digita(b"k")
        self.assertEqual(espera_fim(processo), 0)
        self.assertEqual(self.terminal.modos(), self.antes)

    def test_o_terminal_desligado_termina_a_espera(self):
        processo = self.inicia_com_entrada()
        os.close(self.terminal.mestre)
        self.assertIn(espera_fim(processo), (0, -signal.SIGHUP))

    def test_uma_leitura_que_falha_termina_a_espera(self):
        # In the terminal's background a read fails with EIO: the wait ends
        # at once, as it does when the terminal hangs up, with no key, and
        # the terminal is put back as after a key, its input flushed: what
        # was typed before the run, which a read would have taken and which
        # a program that never waited would leave, is gone.
        self.terminal.digita(b"typed before\n")
        processo = self.inicia(ao_fundo=True, stdin=subprocess.PIPE,
                               stdout=subprocess.DEVNULL)
        processo.stdin.write(b"1 2 3 4\n")
        processo.stdin.close()
        self.assertEqual(espera_fim(processo), 0)
        self.assertEqual(self.terminal.modos(), self.antes)
        self.assertEqual(self.terminal.pendente(), b"")


class SemTerminal(unittest.TestCase):
    def tearDown(self):
        confere_relatorios(self)

    def test_sem_terminal_nao_espera(self):
        resultado = subprocess.run(
            PROGRAMA,
            input=b"1 2 3 4\n",
            capture_output=True,
            start_new_session=True,
            timeout=PRAZO,
            check=False,
        )
        self.assertTrue(resultado.stdout.endswith(FIM + b"\n"), resultado)
        self.assertEqual(resultado.returncode, 0, resultado)


def main():
    comando = sys.argv[2:]
    if comando and os.path.basename(comando[0]).startswith("valgrind"):
        # In the folder the test runs in (the build's), not in /tmp, where a
        # run that is killed would leave it.
        RELATORIOS.append(tempfile.mkdtemp(prefix="valgrind-", dir=os.getcwd()))
        VIGIAS.append(apaga_ao_terminar(RELATORIOS[0]))
        comando[1:1] = [f"--log-file={RELATORIOS[0]}/%p.log"]
    PROGRAMA[:] = comando + sys.argv[1:2]
    try:
        resultado = unittest.main(argv=sys.argv[:1], verbosity=2, exit=False)
    finally:
        for pasta in RELATORIOS:
            shutil.rmtree(pasta)
    sys.exit(not resultado.result.wasSuccessful())


if __name__ == "__main__":
    main()
