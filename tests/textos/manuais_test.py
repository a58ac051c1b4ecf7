#!/usr/bin/env python3
"""The Portuguese man pages against the English pages they translate.

Usage: manuais_test.py DOC MAN FUNCTIONS HEADER SOURCES

DOC is the folder of the English pages; their translations are in DOC/pt_BR.
MAN is man, which sets each page as a reader sees it, where no word may be
hyphenated: a broken identifier (b.de-nominador) reads as two. FUNCTIONS are
the library's, separated by commas, as the build read them from its header,
HEADER (SOURCES holds the pages as written, which the build fills in, in
its doc/): racional(3) must name each in its NAME, give its prototype in its
SYNOPSIS as the header declares it, its types and its parameters' names, and
say what it does in DESCRIPTION and what it returns in RETURN VALUE, in each
language.
Each page has a translation, written in UTF-8, and the two must agree on all
that a translation keeps: the title line, but for the manual's name; the
sections, in the same order, each under the name that translated pages give
it, and the number of subsections in each; the bold texts, in order (the
program's own texts, the names of functions, files and commands, which are
never translated); and every block shown as typed (.nf or .EX), but for what
an example's program says in the reader's language: the comments and the
texts of its C code, and the output of a run, the lines after the commands
typed ("$ "), which the install test holds to what each page's program
prints.
"""

import os
import re
import subprocess
import sys
import unittest

# The header's reader, from the tests' common folder, leaving no Python cache
# in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comum"))
from cabecalho import nome_de, prototipo, prototipos

DOC = []  # the folder of the English pages, set from the arguments
MAN = []  # man, set from the arguments
FUNCOES = []  # the library's functions, set from the arguments
CABECALHO = []  # the library's header, set from the arguments
FONTES = []  # the folder of the pages as written, set from the arguments

# The name of each section in the translations.
SECOES = {
    "NAME": "NOME",
    "LIBRARY": "BIBLIOTECA",
    "SYNOPSIS": "SINOPSE",
    "DESCRIPTION": "DESCRIÇÃO",
    "THE DIALOGUE": "O DIÁLOGO",
    "READING NUMBERS": "A LEITURA DOS NÚMEROS",
    "WARNINGS": "AVISOS",
    "EXIT STATUS": "STATUS DE SAÍDA",
    "RETURN VALUE": "VALOR DE RETORNO",
    "ATTRIBUTES": "ATRIBUTOS",
    "NOTES": "NOTAS",
    "EXAMPLES": "EXEMPLOS",
    "SEE ALSO": "VEJA TAMBÉM",
}

# Which arguments of each font macro are set in bold.
NEGRITO = {".B": None, ".BR": 0, ".BI": 0, ".RB": 1, ".IB": 1}


def argumentos(texto):
    """A macro's arguments, split as roff splits them: at blanks outside
    double quotes, where "" is a quote."""
    return [
        a[1:-1].replace('""', '"') if a.startswith('"') else a
        for a in re.findall(r'"(?:[^"]|"")*"|\S+', texto)
    ]


class Pagina:
    """What a page and its translation must share."""

    def __init__(self, caminho):
        with open(caminho, "rb") as arquivo:
            self.bytes = arquivo.read()
        self.texto = self.bytes.decode("utf-8")
        self.titulo = None
        self.secoes = []  # [name, number of subsections]
        self.negritos = []
        self.blocos = []
        bloco = None
        for linha in self.texto.splitlines():
            macro, _, resto = linha.partition(" ")
            if macro in (".nf", ".EX"):
                bloco = []
            elif macro in (".fi", ".EE"):
                self.blocos.append("\n".join(como_traduzido(bloco)))
                bloco = None
            elif bloco is not None and not linha.startswith("."):
                bloco.append(linha)
            if macro == ".TH":
                self.titulo = argumentos(resto)
            elif macro == ".SH":
                self.secoes.append([" ".join(argumentos(resto)), 0])
            elif macro == ".SS":
                self.secoes[-1][1] += 1
            elif macro in NEGRITO:
                partes = argumentos(resto)
                if NEGRITO[macro] is None:
                    self.negritos.append(" ".join(partes))
                else:
                    self.negritos.extend(partes[NEGRITO[macro] :: 2])
            if not linha.startswith(".\\\"") and not linha.startswith("'\\\""):
                self.negritos.extend(re.findall(r"\\fB(.*?)\\f[RPI]", linha))


def como_traduzido(bloco):
    """A block as a translation keeps it: a run's commands alone, without
    its output; code without its comments, and with its texts emptied."""
    if bloco and bloco[0].startswith("$ "):
        return [linha for linha in bloco if linha.startswith("$ ")]
    linhas = []
    for linha in bloco:
        linha = re.sub(r"\s*/\*.*?\*/", "", linha)
        linha = re.sub(r'"(?:[^"\\]|\\.)*"', '""', linha)
        linhas.append(linha.rstrip())
    return linhas


def paginas(pasta):
    return sorted(
        nome for nome in os.listdir(pasta) if re.fullmatch(r"[a-z_]+\.[1-9]", nome)
    )


def partidas(texto, fonte):
    """The words that the set page `texto` breaks at the end of a line, each
    as its two halves joined by a hyphen, but for those that the page's
    source, `fonte`, writes so."""
    linhas = texto.splitlines()
    achadas = []
    for linha, seguinte in zip(linhas, linhas[1:]):
        fim = re.search(r"(\w+)[\u2010-]$", linha)
        inicio = re.match(r"\s*(\w+)", seguinte)
        if fim and inicio:
            palavra = f"{fim.group(1)}-{inicio.group(1)}"
            if palavra not in fonte:
                achadas.append(palavra)
    return achadas


class Traducoes(unittest.TestCase):
    maxDiff = None

    def test_cada_pagina_tem_a_sua_traducao(self):
        self.assertTrue(paginas(DOC[0]), "no pages")
        self.assertEqual(paginas(os.path.join(DOC[0], "pt_BR")), paginas(DOC[0]))

    def test_a_traducao_tem_a_forma_da_pagina(self):
        for nome in paginas(DOC[0]):
            with self.subTest(nome):
                ingles = Pagina(os.path.join(DOC[0], nome))
                portugues = Pagina(os.path.join(DOC[0], "pt_BR", nome))
                self.assertTrue(ingles.bytes.isascii(), "the English page is not ASCII")
                self.assertRegex(portugues.texto, "[ãçéêíóú]", "written without accents")
                self.assertEqual(portugues.titulo[:4], ingles.titulo[:4])
                self.assertNotEqual(portugues.titulo[4:], ingles.titulo[4:])
                self.assertEqual(
                    portugues.secoes,
                    [[SECOES.get(secao, f"? {secao}"), n] for secao, n in ingles.secoes],
                )
                self.assertEqual(portugues.negritos, ingles.negritos)
                self.assertEqual(portugues.blocos, ingles.blocos)


def secoes_de(caminho):
    """The source of each section of a page, by its name."""
    with open(caminho, encoding="utf-8") as pagina:
        partes = re.split(r"^\.SH (.*)\n", pagina.read(), flags=re.MULTILINE)
    return {" ".join(argumentos(nome)): texto for nome, texto in zip(partes[1::2], partes[2::2])}


def prototipos_da_sinopse(secao):
    """{function: its prototype}, from the macros of a SYNOPSIS, each line's
    arguments joined as roff sets them."""
    texto = " ".join(
        "".join(argumentos(linha.partition(" ")[2])).replace("\\-", "-")
        for linha in secao.splitlines() if re.match(r"\.BI? ", linha)
    )
    return {nome_de(p): prototipo(p)
            for p in (parte.strip() for parte in texto.split(";"))
            if re.match(r"\w+ \w+\(", p)}


class Documentacao(unittest.TestCase):
    # Each language's folder, and the names of the sections that racional(3)
    # says each function in: NAME, SYNOPSIS, DESCRIPTION and RETURN VALUE.
    PAGINAS = (("", ("NAME", "SYNOPSIS", "DESCRIPTION", "RETURN VALUE")),
               ("pt_BR", ("NOME", "SINOPSE", "DESCRIÇÃO", "VALOR DE RETORNO")))

    def test_o_cabecalho_declara_as_funcoes(self):
        self.assertEqual(sorted(prototipos(CABECALHO[0])), sorted(FUNCOES))

    def test_cada_funcao_com_nome_prototipo_descricao_e_retorno_nas_duas_paginas(self):
        self.assertTrue(FUNCOES)
        cabecalho = prototipos(CABECALHO[0])
        for pasta, (nome, sinopse, descricao, retorno) in self.PAGINAS:
            secoes = secoes_de(os.path.join(DOC[0], pasta, "racional.3"))
            da_sinopse = prototipos_da_sinopse(secoes[sinopse])
            for funcao in FUNCOES:
                with self.subTest(pasta or "en", funcao=funcao):
                    self.assertRegex(secoes[nome], rf"(?:^|[\s,]){funcao}[\s,]",
                                     "not named in " + nome)
                    self.assertEqual(da_sinopse.get(funcao), cabecalho[funcao],
                                     "the header's prototype, in " + sinopse)
                    for secao in (descricao, retorno):
                        self.assertRegex(secoes[secao], rf"(?m)^\.BR {funcao} \(\)",
                                         "said nothing of in " + secao)


class Composicao(unittest.TestCase):
    def test_o_rodape_da_pagina_como_escrita_diz_que_a_construcao_o_preenche(self):
        # A reader of the page as it stands in doc/ (man -l doc/racionais.1,
        # which the README links) sees a footer with no variable of the
        # build's, but words that say the build fills the version and the
        # date in; the build's page gives both.
        for pasta, diz in ((FONTES[0], "the build fills these in"),
                           (os.path.join(FONTES[0], "pt_BR"), "a construção os preenche")):
            for nome in paginas(pasta):
                with self.subTest(os.path.join(pasta, nome)):
                    ambiente = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8",
                                    MANWIDTH="80")
                    texto = subprocess.run(
                        [MAN[0], "-l", os.path.join(pasta, nome)],
                        env=ambiente, capture_output=True, check=True, timeout=60,
                    ).stdout.decode("utf-8")
                    rodape = texto.rstrip().splitlines()[-1]
                    self.assertNotIn("@", rodape)
                    self.assertIn(diz, rodape)

    def test_nenhuma_palavra_e_partida_no_fim_da_linha(self):
        # As a reader sees the page, whatever groff set it: a line that ends
        # in a word and a hyphen (groff's U+2010, or a plain one), with a
        # word at the start of the next line, is a word broken in two,
        # unless the page itself writes the two joined by a hyphen.
        for pasta in (DOC[0], os.path.join(DOC[0], "pt_BR")):
            for nome in paginas(pasta):
                with open(os.path.join(pasta, nome), encoding="utf-8") as pagina:
                    fonte = pagina.read().replace("\\-", "-").replace("\\(hy", "-")
                for largura in range(60, 124, 4):
                    with self.subTest(os.path.join(pasta, nome), largura=largura):
                        ambiente = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8",
                                        MANWIDTH=str(largura))
                        texto = subprocess.run(
                            [MAN[0], "-l", os.path.join(pasta, nome)],
                            env=ambiente, capture_output=True, check=True, timeout=60,
                        ).stdout.decode("utf-8")
                        self.assertIn("SEE ALSO" if pasta == DOC[0] else "VEJA", texto)
                        self.assertEqual(partidas(texto, fonte), [])

    def test_uma_palavra_partida_e_achada(self):
        texto = "o deno\u2010\n    minador e o nu-\nmerador, e pkg-\nconfig"
        self.assertEqual(partidas(texto, "o pkg-config"), ["deno-minador", "nu-merador"])

    def test_a_hifenizacao_fica_desligada_depois_de_cada_exemplo(self):
        # A page turns it off at its top; each .EE turns it back on, so the
        # text after an example would be hyphenated at some width.
        for pasta in (DOC[0], os.path.join(DOC[0], "pt_BR")):
            for nome in paginas(pasta):
                with self.subTest(os.path.join(pasta, nome)):
                    with open(os.path.join(pasta, nome), encoding="utf-8") as pagina:
                        linhas = pagina.read().splitlines()
                    for numero, linha in enumerate(linhas):
                        if linha == ".EE" or linha.startswith(".TH "):
                            self.assertEqual(linhas[numero + 1], ".nh", f"line {numero + 2}")


if __name__ == "__main__":
    DOC[:] = sys.argv[1:2]
    MAN[:] = sys.argv[2:3]
    FUNCOES[:] = sys.argv[3].split(",")
    CABECALHO[:] = sys.argv[4:5]
    FONTES[:] = sys.argv[5:6]
    unittest.main(argv=sys.argv[:1], verbosity=2)
