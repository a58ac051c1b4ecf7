#!/usr/bin/env python3
"""The judge (professor/juiz/) against the students' own checks: every answer
that the exercises' tests build, the untouched files, the model solutions,
the right, wrong, crashing and endless ones, in C and in C++, is built into
the process that only computes (constroi.sh executa) and graded by its
exercise's judge (constroi.sh juiz). An answer that a home check fails gets,
from the judge, that check's very message and exit status: the case, the
call, what came (a garbage bool's byte too), the hint; the crash or the
endless loop, named as at home. An answer that passes at home passes the
drawn cases too, and the judge counts them. Each runs as in Moodle VPL's
jail, in the judge's seccomp filter alone (--sem-caixa), which takes nothing
from an honest answer.

Usage: juiz_test.py SOURCES ANSWERS EXERCISE:ANSWER=PROGRAM... --
ANSWERS is the folder of the answers' copies, ANSWER/exercicios/EXERCISE.c
or .cpp, as the checks' build makes them."""

import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comum"))
from desfechos import CERTO, programas_e_emulador  # noqa: E402

FONTES = RESPOSTAS = None
PROGRAMAS = {}
SEMENTE = "5eed"
ESPERA = 120  # seconds for one build or one grading


def arquivo_da_resposta(exercicio, resposta):
    """The answer's copy, and its name as the messages cite it."""
    pasta = os.path.join(RESPOSTAS, resposta, "exercicios")
    for extensao in ("c", "cpp"):
        if os.path.isfile(os.path.join(pasta, f"{exercicio}.{extensao}")):
            return (os.path.join(pasta, f"{exercicio}.{extensao}"),
                    f"exercicios/{exercicio}.{extensao}")
    raise FileNotFoundError(f"{resposta}/exercicios/{exercicio}.*")


def mensagem(linhas):
    """A check's message, from the line that names the exercise on: what
    the answer itself printed comes before it."""
    for numero, linha in enumerate(linhas):
        if linha.startswith("Exercicio "):
            return linhas[numero:]
    return linhas


def constroi(*argumentos):
    subprocess.run(["sh", os.path.join(FONTES, "professor", "juiz", "constroi.sh"),
                    *argumentos], check=True, timeout=ESPERA)


class Juiz(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pasta = tempfile.TemporaryDirectory(prefix="juiz-")
        cls.juizes = {}
        cls.executores = {}
        tarefas = []
        with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as fila:
            for exercicio in sorted({e for e, _ in PROGRAMAS}):
                cls.juizes[exercicio] = os.path.join(cls.pasta.name, f"juiz_{exercicio}")
                tarefas.append(fila.submit(constroi, "juiz", exercicio, FONTES,
                                           cls.juizes[exercicio]))
            for exercicio, resposta in PROGRAMAS:
                caminho, _ = arquivo_da_resposta(exercicio, resposta)
                saida = os.path.join(cls.pasta.name, f"executa_{exercicio}_{resposta}")
                cls.executores[exercicio, resposta] = saida
                tarefas.append(fila.submit(constroi, "executa", exercicio, FONTES, caminho,
                                           saida))
            for tarefa in tarefas:
                tarefa.result()

    @classmethod
    def tearDownClass(cls):
        cls.pasta.cleanup()

    def julga(self, exercicio, resposta):
        """The judge's exit status, its message as lines, and its report's
        lines."""
        _, citado = arquivo_da_resposta(exercicio, resposta)
        leitura, escrita = os.pipe()
        try:
            processo = subprocess.run(
                [self.juizes[exercicio], str(escrita), SEMENTE, citado, "--sem-caixa",
                 self.executores[exercicio, resposta]],
                stdin=subprocess.DEVNULL, capture_output=True, pass_fds=(escrita,),
                timeout=ESPERA)
        finally:
            os.close(escrita)
        with os.fdopen(leitura, encoding="ascii") as canal:
            relato = canal.read().splitlines()
        return (processo.returncode, processo.stdout.decode("ascii").splitlines(),
                relato)

    def test_cada_resposta_tem_do_juiz_a_mensagem_de_casa(self):
        def caso(exercicio, resposta):
            casa = subprocess.run([PROGRAMAS[exercicio, resposta]], stdin=subprocess.DEVNULL,
                                  capture_output=True, timeout=ESPERA)
            return casa, self.julga(exercicio, resposta)

        with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as fila:
            julgados = {chave: fila.submit(caso, *chave) for chave in sorted(PROGRAMAS)}
            for (exercicio, resposta), tarefa in julgados.items():
                casa, (status, linhas, relato) = tarefa.result()
                em_casa = casa.stdout.decode("ascii").splitlines()
                with self.subTest(exercicio=exercicio, resposta=resposta):
                    total, fixos = map(int, relato[0].split()[1:])
                    self.assertEqual(relato[0].split()[0], "casos")
                    self.assertEqual(total, fixos + 2000, relato[0])
                    if casa.returncode != CERTO:
                        # What the answer printed is thrown away by the judge.
                        self.assertEqual((status, mensagem(linhas)),
                                         (casa.returncode, mensagem(em_casa)))
                        continue
                    # Right at home: right on the drawn cases too, all counted.
                    self.assertEqual(status, CERTO, linhas)
                    fim = re.fullmatch(r"(Exercicio \d \(\w+\)): tudo certo nos (\d+) casos\.",
                                       em_casa[-1])
                    self.assertEqual(int(fim.group(2)), fixos, em_casa)
                    self.assertEqual(linhas[-1], f"{fim.group(1)}: tudo certo nos {total} casos.")
                    self.assertEqual(relato[-1], f"caso {total}")

    def test_o_juiz_sem_resposta_nao_julga(self):
        """A command that is no answer's process, one that ends at once, is
        not taken for an answer that passed."""
        exercicio = sorted(self.juizes)[0]
        leitura, escrita = os.pipe()
        try:
            processo = subprocess.run([self.juizes[exercicio], str(escrita), SEMENTE,
                                       f"exercicios/{exercicio}.cpp", "/bin/true"],
                                      stdin=subprocess.DEVNULL, capture_output=True,
                                      pass_fds=(escrita,), timeout=ESPERA)
        finally:
            os.close(escrita)
        os.close(leitura)
        self.assertNotEqual(processo.returncode, CERTO, processo.stdout)


if __name__ == "__main__":
    FONTES, RESPOSTAS = sys.argv[1:3]
    PROGRAMAS, _ = programas_e_emulador(sys.argv[3:])
    unittest.main(argv=sys.argv[:1])
