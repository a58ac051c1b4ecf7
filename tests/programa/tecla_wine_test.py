#!/usr/bin/env python3
"""Tests of the final wait for a key on Windows, with racionais.exe under wine
at a pseudo-terminal.

Usage: tecla_wine_test.py PROGRAM COMMAND...

PROGRAM is racionais.exe and COMMAND the one that runs it under wine. When a
program's standard streams are a terminal, wine gives it a console drawn on
that terminal, so the program's _getch reads keys typed there, as it reads the
keyboard on Windows.

Wine draws the console with escape sequences: it hides and shows the cursor
around each character and draws a blank as a cursor move. What it shows is
compared with those undone. Enter reaches a console as CR.
"""

import os
import re
import signal
import subprocess
import sys
import time
import unittest

# The tests leave nothing in the source tree, not even Python's cache of the
# module that this one shares.
sys.dont_write_bytecode = True
from tecla_test import PRAZO, Terminal

COMANDO = []  # the command that runs racionais.exe, set from the arguments
PROMPTS = [b"1.a componente do 1.o", b"2.a componente do 1.o",
           b"1.a componente do 2.o", b"2.a componente do 2.o"]
FIM = b"Os dois numeros inseridos sao diferentes."


def visivel(tela):
    """What the console shows, with wine's drawing undone."""
    tela = re.sub(rb"\x1b\[\?25[lh]", b"", tela)
    tela = re.sub(rb"\x1b\[K\x1b\[1C", b" ", tela)
    return tela.replace(b"\r", b"")


class Console(Terminal):
    """A pseudo-terminal that wine draws a console on."""

    def espera_texto(self, texto, processo):
        limite = time.monotonic() + PRAZO
        while texto not in visivel(self.mostra_ate_agora()):
            if processo.poll() is not None or time.monotonic() > limite:
                porque = f"status {processo.poll()}" if processo.poll() is not None else f"{PRAZO:.0f} s"
                raise AssertionError(f"{texto!r} not shown ({porque}); shown: {visivel(self.lido)!r}")


class TeclaNoConsole(unittest.TestCase):
    def setUp(self):
        self.console = Console()
        self.addCleanup(self.console.fecha)
        self.processo = subprocess.Popen(
            COMANDO,
            stdin=self.console.escravo,
            stdout=self.console.escravo,
            stderr=self.console.escravo,
            start_new_session=True,
        )
        self.addCleanup(self.encerra)

    def encerra(self):
        if self.processo.poll() is None:
            os.killpg(self.processo.pid, signal.SIGKILL)
            self.processo.wait()

    def digita_os_numeros(self):
        """Answers each prompt, then checks that the program, having shown
        the whole dialogue, still waits for a key."""
        for numero, prompt in zip([b"1", b"2", b"3", b"4"], PROMPTS):
            self.console.espera_texto(b"Insira a " + prompt + b" numero: ", self.processo)
            self.console.digita(numero + b"\r")
        self.console.espera_texto(FIM + b"\n", self.processo)
        time.sleep(1)
        self.assertIsNone(self.processo.poll(), "ended without waiting for a key")
        return visivel(self.console.mostra_ate_agora())

    def test_uma_tecla_comum_termina_sem_eco(self):
        mostrado = self.digita_os_numeros()
        self.assertTrue(mostrado.endswith(FIM + b"\n"), mostrado)
        self.console.digita(b"k")
        self.assertEqual(self.processo.wait(timeout=PRAZO), 0)
        self.assertEqual(visivel(self.console.mostra_ate_agora()), mostrado,
                         "the key was echoed")

    def test_uma_seta_e_uma_tecla_e_nao_deixa_nada(self):
        mostrado = self.digita_os_numeros()
        self.console.digita(b"\x1b[A")
        self.assertEqual(self.processo.wait(timeout=PRAZO), 0)
        self.assertEqual(visivel(self.console.mostra_ate_agora()), mostrado,
                         "the arrow was echoed")
        self.assertEqual(self.console.pendente(), b"", "left for the shell")


if __name__ == "__main__":
    COMANDO[:] = sys.argv[2:] + sys.argv[1:2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
