#!/usr/bin/env python3
"""The class guide's HTML pages, aula.html and professor.html, as a reader
opens them from their folder: Chromium, headless, renders each, and the page
it shows has the headings of its Markdown; each excerpt of code under a
label that names its file, and whose text is that file's own; each link to
a page of its folder resolving to one there. Each page loads nothing from
elsewhere (no script, style sheet, image or frame of its own to fetch), and
prints, to a PDF.

Usage: guia_html_test.py CHROMIUM PAGES SOURCE

PAGES is the build's doc/, where the pages are made; SOURCE the project's
folder.
"""

import html.parser
import os
import re
import subprocess
import sys
import tempfile
import unittest

CHROMIUM = PAGINAS = FONTES = None
ESPERA = 120


class Leitor(html.parser.HTMLParser):
    """What a rendered page holds: its headings, its blocks of code with the
    label above each, its links, and the tags that would load something."""

    def __init__(self):
        super().__init__()
        self.titulos = {"h1": [], "h2": []}
        self.blocos = []  # (the label's text, or None, the code's text)
        self.links = []
        self.carregam = []
        self.pilha = []
        self.texto = None
        self.rotulo = None

    def handle_starttag(self, tag, atributos):
        atributos = dict(atributos)
        if tag in ("script", "link", "img", "iframe", "object", "embed", "video", "audio"):
            self.carregam.append((tag, atributos))
        if tag == "a" and "href" in atributos:
            self.links.append(atributos["href"])
        if tag in self.titulos or tag == "pre" or (tag == "p" and atributos.get("class") == "arquivo"):
            self.pilha.append(tag if tag != "p" else "rotulo")
            self.texto = []
        elif tag == "p":
            self.rotulo = None

    def handle_endtag(self, tag):
        if not self.pilha:
            return
        aberto = self.pilha[-1]
        if (aberto == "rotulo" and tag == "p") or tag == aberto:
            self.pilha.pop()
            texto = "".join(self.texto)
            if aberto == "rotulo":
                self.rotulo = texto
            elif aberto == "pre":
                self.blocos.append((self.rotulo, texto))
                self.rotulo = None
            else:
                self.titulos[aberto].append(" ".join(texto.split()))

    def handle_data(self, dados):
        if self.pilha:
            self.texto.append(dados)


def chromium(*argumentos):
    comando = [CHROMIUM, "--headless", "--disable-gpu", "--no-first-run",
               "--disable-background-networking", "--disable-component-update",
               "--disable-sync", "--disable-quic"]
    # Chromium does not start as root in its sandbox; a student is no root.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        comando.append("--no-sandbox")
    with tempfile.TemporaryDirectory() as perfil:
        return subprocess.run(comando + [f"--user-data-dir={perfil}", *argumentos],
                              capture_output=True, timeout=ESPERA, check=False)


# Each page's Markdown, in the project.
MARKDOWN = {"aula": os.path.join("doc", "aula.md"),
            "professor": os.path.join("professor", "professor.md")}


def titulos_do_markdown(pagina):
    with open(os.path.join(FONTES, MARKDOWN[pagina]), encoding="utf-8") as arquivo:
        texto = re.sub(r"^```.*?^```$", "", arquivo.read(), flags=re.M | re.S)
    limpo = lambda t: re.sub(r"[`*]", "", re.sub(r"\[([^]]*)\]\([^)]*\)", r"\1", t)).strip()
    return {"h1": [limpo(t) for t in re.findall(r"^# (.*)$", texto, re.M)],
            "h2": [limpo(t) for t in re.findall(r"^## (.*)$", texto, re.M)]}


class GuiaHtml(unittest.TestCase):
    def le(self, pagina):
        caminho = os.path.join(PAGINAS, f"{pagina}.html")
        feito = chromium("--dump-dom", "file://" + caminho)
        self.assertEqual(feito.returncode, 0, feito.stderr.decode(errors="replace")[-2000:])
        leitor = Leitor()
        leitor.feed(feito.stdout.decode("utf-8"))
        return leitor

    def test_cada_pagina_mostra_os_titulos_do_seu_markdown(self):
        for pagina in ("aula", "professor"):
            with self.subTest(pagina=pagina):
                self.assertEqual(self.le(pagina).titulos, titulos_do_markdown(pagina))

    def test_cada_trecho_tem_o_nome_do_seu_arquivo_e_o_texto_dele(self):
        blocos = [b for b in self.le("aula").blocos if b[0] is not None]
        arquivos = [b for b in blocos if not b[0].startswith("saída do racionais")]
        self.assertGreater(len(arquivos), 5)
        for rotulo, codigo in arquivos:
            with self.subTest(arquivo=rotulo, trecho=codigo.splitlines()[0]):
                with open(os.path.join(FONTES, rotulo), encoding="utf-8") as arquivo:
                    self.assertIn(codigo, arquivo.read())
        self.assertTrue([b for b in blocos if b[0].startswith("saída do racionais")])
        mensagens = [b for b in self.le("professor").blocos if b[0] is not None and
                     b[0].startswith("o que o verificador diz à resposta ")]
        self.assertTrue(mensagens)
        for rotulo, mensagem in mensagens:
            resposta = rotulo.rpartition(" ")[2]
            with self.subTest(resposta=resposta):
                self.assertTrue(os.path.isfile(os.path.join(FONTES, resposta)), resposta)
                self.assertIn("Exercicio ", mensagem)

    def test_cada_link_de_uma_pagina_da_pasta_resolve(self):
        # The teacher's page links to the guide; the guide, which the class
        # gets without the teacher's page, links to no page of the folder.
        todos = []
        for pagina in ("aula", "professor"):
            leitor = self.le(pagina)
            locais = [l for l in leitor.links if not re.match(r"[a-z]+:", l)]
            todos += locais
            if pagina == "aula":
                self.assertNotIn("professor.html", [l.partition("#")[0] for l in locais])
            for link in locais:
                with self.subTest(pagina=pagina, link=link):
                    self.assertTrue(os.path.isfile(os.path.join(PAGINAS, link.partition("#")[0])))
            with self.subTest(pagina=pagina):
                self.assertEqual(leitor.carregam, [])
                with open(os.path.join(PAGINAS, f"{pagina}.html"), encoding="utf-8") as arquivo:
                    self.assertNotIn("url(", arquivo.read())
        self.assertIn("aula.html", [l.partition("#")[0] for l in todos])

    def test_cada_pagina_se_imprime(self):
        for pagina in ("aula", "professor"):
            with self.subTest(pagina=pagina), tempfile.TemporaryDirectory() as pasta:
                pdf = os.path.join(pasta, f"{pagina}.pdf")
                feito = chromium("--no-pdf-header-footer", f"--print-to-pdf={pdf}",
                                 "file://" + os.path.join(PAGINAS, f"{pagina}.html"))
                self.assertEqual(feito.returncode, 0, feito.stderr.decode(errors="replace")[-2000:])
                with open(pdf, "rb") as arquivo:
                    conteudo = arquivo.read()
                self.assertTrue(conteudo.startswith(b"%PDF"))
                # One page or more: a PDF of the page's text, not an empty one.
                self.assertGreater(len(re.findall(rb"/Type\s*/Page\b", conteudo)), 1
                                   if pagina == "aula" else 0)


if __name__ == "__main__":
    CHROMIUM, PAGINAS, FONTES = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1])
