#!/usr/bin/env python3
"""A Windows check opened with a double click: in a console of its own, it
waits for a key after its message, whatever its end (right, wrong, a crash,
a case that does not end), so that the message can be read before the window
closes; and then it exits with the status of that end. Through a pipe, as
CMake, an IDE or a grader runs it, it waits for nothing.

Under wine, a program whose standard streams are a terminal gets a console
drawn on that terminal, which no other Windows process shares: a double
click's console.

Usage: janela_test.py EXERCISE:ANSWER=PROGRAM... -- COMMAND...

COMMAND runs a Windows program under wine.
"""

import os
import signal
import subprocess
import sys
import time
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comum"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "programa"))
from desfechos import CERTO, ERRADO, NAO_TERMINOU, PAROU, programas_e_emulador  # noqa: E402
from tecla_test import PRAZO  # noqa: E402
from tecla_wine_test import Console, visivel  # noqa: E402

PROGRAMAS = {}
COMANDO = []
AVISO = b"Aperte uma tecla para fechar esta janela."

# Each way a check ends: the answer, its status, and the message's first line.
FINS = {
    ("sinal", "solucao"): (CERTO, b"Exercicio 4 (sinal): tudo certo nos "),
    ("subtracao", "errada_soma"): (ERRADO, b"Exercicio 1 (subtracao): o caso 1 deu errado."),
    ("sinal", "errada_ponteiro_nulo"):
        (PAROU, b"Exercicio 4 (sinal): o caso 1 parou o programa."),
    ("simplificacao", "errada_laco"):
        (NAO_TERMINOU, b"Exercicio 3 (simplificacao): o caso 1 nao terminou em "),
}


class Janela(unittest.TestCase):
    def test_com_dois_cliques_espera_uma_tecla(self):
        for (exercicio, resposta), (status, linha) in FINS.items():
            with self.subTest(exercicio=exercicio, resposta=resposta):
                console = Console()
                self.addCleanup(console.fecha)
                processo = subprocess.Popen(
                    COMANDO + [PROGRAMAS[exercicio, resposta]], stdin=console.escravo,
                    stdout=console.escravo, stderr=console.escravo, start_new_session=True)
                try:
                    console.espera_texto(AVISO, processo)
                    time.sleep(1)
                    self.assertIsNone(processo.poll(), "ended without waiting for a key")
                    mostrado = visivel(console.lido)
                    self.assertIn(linha, mostrado)
                    self.assertLess(mostrado.index(linha), mostrado.index(AVISO))
                    console.digita(b"k")
                    self.assertEqual(processo.wait(timeout=PRAZO), status)
                finally:
                    if processo.poll() is None:
                        os.killpg(processo.pid, signal.SIGKILL)
                        processo.wait()

    def test_num_pipe_nao_espera(self):
        for (exercicio, resposta), (status, linha) in FINS.items():
            with self.subTest(exercicio=exercicio, resposta=resposta):
                feito = subprocess.run(COMANDO + [PROGRAMAS[exercicio, resposta]],
                                       stdin=subprocess.DEVNULL, capture_output=True,
                                       timeout=PRAZO, check=False)
                self.assertEqual(feito.returncode, status)
                self.assertIn(linha, feito.stdout)
                self.assertNotIn(AVISO, feito.stdout)


if __name__ == "__main__":
    PROGRAMAS, COMANDO = programas_e_emulador(sys.argv[1:])
    unittest.main(argv=sys.argv[:1])
