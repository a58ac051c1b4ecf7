#!/usr/bin/env python3
"""The comments of the files a student reads (racional/, principal/,
exercicios/) are plain ASCII, as Dev-C++ 5.11's editor wants, and so each
sentence must read one way without its accents. This finds the sentences
that read two ways: where a word without its accent is another word, and the
accented one is meant. It knows these, each by the words around it that
show which is meant:

  e      "é" (is), read as "e" (and): after "nao", "que", "so", ...; and
         before a participle, an adjective of value or a number, unless a
         number comes before it ("entre 0 e 5");
  esta   "está" (is), read as "esta" (this): before "em", "certo", ...;
  da     "dá" (gives), read as "da" (of the): before "a volta" or a value;
  tem    "têm" (have, plural), read as "tem": after a plural subject;
  vem    "vêm" (come, plural), read as "vem": after a plural subject, or
         at the head of a sentence whose subject follows.

Each sentence that one of these patterns finds fails, with its file, line
and the words found; a sentence that reads one way is rewritten, not
excused.

Usage: acentos_test.py SOURCE          (the test)
       acentos_test.py --conta SOURCE  (prints the count, and each sentence)
"""

import glob
import os
import re
import sys
import unittest

FONTES = None
PASTAS = ["racional", "principal", "exercicios", "professor/solucoes", "exemplos"]
EXTENSOES = (".h", ".hpp", ".cpp", ".c", ".in")

PARTICIPIOS = r"\w+(?:ado|ada|ados|adas|ido|ida|idos|idas)"
VALORES = (r"(?:exat[oa]s?|positiv[oa]s?|negativ[oa]s?|nul[oa]s?|igua(?:l|is)|menor(?:es)?|"
           r"maior(?:es)?|zero|feit[oa]s?|escrit[oa]s?|verdadeir[oa]|fals[oa]|"
           r"possivel|preciso|necessario|o mesmo|a mesma|um registro|uma fracao|um valor|"
           r"modular|noexcept|UTF-8|digito|"
           r"-?\d+\b)")
PADROES = [
    ("e", re.compile(r"\b(?:nao|so|ja|tambem|sempre|nunca|que|isto|isso|ele|ela|quem|onde|"
                     r"qual|ainda|entao|este|esse|aquele)\s+e\b", re.I)),
    ("e", re.compile(r"\b(?:o texto|o resultado|o valor|o mdc|o produto|a soma|a diferenca|"
                     r"o modulo|este arquivo|o tipo)\s+e\s+(?!(?:o|a|os|as|um|uma)\b)", re.I)),
    ("e", re.compile(r"\b(?:este arquivo|o tipo)\s+e\s+(?:o|a|um|uma)\b", re.I)),
    ("e", re.compile(r"\be\s+a\s+\d+\.\d", re.I)),
    ("e", re.compile(r"\bou\s+e\s+(?:NULL|\d|-\d)|`[^`]+`\s+e\s+(?:o|a|um|uma)\b")),
    # Not after a number or a fraction, as in "entre -2^63 e 2^63" or
    # "1/2 e 2/4", where it is "and".
    ("e", re.compile(r"(?<![,;\d/)])\s\be\s+(?:" + PARTICIPIOS + r"|" + VALORES + r")", re.I)),
    ("esta", re.compile(r"\besta\s+(?:em|no|na|nos|nas|certo|certa|errado|errada|"
                        r"feito|feita|escrito|escrita|pronto|pronta|aqui|ali|tudo|"
                        r"sempre|fora|dentro|com|sem|para|por|" + PARTICIPIOS + r")\b", re.I)),
    ("da", re.compile(r"\bda\s+(?:a\s+volta|-?\d|certo|errado|o\b|os\b|4/4|um\b|uma\b)",
                      re.I)),
    ("tem", re.compile(r"\b(?:a e b|os dois|as duas|ambos|ambas|sao|elas|eles)\b"
                       r"[^.;:]*?\btem\b|\b(?:os|as)\s+\w+s\b(?:\s+\w+){0,3}?\s+tem\b", re.I)),
    ("vem", re.compile(r"(?:\b(?:a e b|os dois|as duas|ambos|ambas|elas|eles)\b[^.;:]*?"
                       r"\bvem\b|\b\w+\s+e\s+\w+\s+vem\b|(?:^|[.:]\s+)(?:primeiro|depois|no fim|antes)?\s*vem\s+(?:as|os)\b)",
                       re.I)),
]


def comentarios(texto):
    """The text of each comment, with the line where it begins: a /* */
    comment, or a run of // lines, read as one."""
    for achado in re.finditer(r"/\*(.*?)\*/|(?://[^\n]*(?:\n[ \t]*//[^\n]*)*)", texto, re.S):
        if achado.group(1) is not None:
            corpo = re.sub(r"\n\s*\*?", " ", achado.group(1))
        else:
            corpo = " ".join(linha.strip()[2:] for linha in achado.group(0).split("\n"))
        yield texto.count("\n", 0, achado.start()) + 1, corpo


def frases(corpo):
    return [f.strip() for f in re.split(r"(?<=[.!?])\s+", corpo) if f.strip()]


def ambiguas():
    """Each sentence that reads two ways: (file, line, words found, sentence)."""
    achadas = []
    for pasta in PASTAS:
        for caminho in sorted(glob.glob(os.path.join(FONTES, pasta, "*"))):
            if not caminho.endswith(EXTENSOES):
                continue
            with open(caminho, encoding="utf-8") as arquivo:
                texto = arquivo.read()
            relativo = os.path.relpath(caminho, FONTES)
            for linha, corpo in comentarios(texto):
                for frase in frases(corpo):
                    achados = [m.group(0).strip() for _, padrao in PADROES
                               for m in padrao.finditer(frase)]
                    if achados:
                        achadas.append((relativo, linha, achados, frase))
    return achadas


class Acentos(unittest.TestCase):
    def test_cada_frase_se_le_de_um_jeito_so(self):
        for relativo, linha, achados, frase in ambiguas():
            with self.subTest(arquivo=relativo, linha=linha):
                self.fail(f"{relativo}:{linha}: {achados} read two ways without the "
                          f"accent, in: {frase}")


if __name__ == "__main__":
    if sys.argv[1] == "--conta":
        FONTES = sys.argv[2]
        todas = ambiguas()
        for relativo, linha, achados, frase in todas:
            print(f"{relativo}:{linha}: {achados}: {frase}")
        print(f"{len(todas)} sentences read two ways")
    else:
        FONTES = sys.argv[1]
        unittest.main(argv=sys.argv[:1])
