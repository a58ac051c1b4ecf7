#!/usr/bin/env python3
"""An HTML page that mandoc made of a man page, read as a browser shows it.

Usage: pagina_html.py PAGE

prints, as JSON, {"blocos": [...]}: the text of each block shown as typed
(<pre>), each as a browser shows it, for a script that runs the page's
examples. Imported, Pagina gives the rest too.
"""

import html.parser
import json
import sys


class Pagina(html.parser.HTMLParser):
    """A page: its text, with each run of blanks and line ends one blank, as
    mandoc breaks lines where it likes; the text of each <pre> as it is shown,
    and the tags met inside one; and the target of each link, under the heading
    of the section (<h1>) that holds it; the class of each link within the
    page (href="#..."); the page's style sheet; and, in order, the tags and
    the runs of text that are not blank, outside <pre>, as ("<tag>",
    "</tag>" or "texto"). Character references are read (mandoc writes every
    letter outside ASCII as one); style and comments are left out of the
    text."""

    def __init__(self, caminho):
        super().__init__(convert_charrefs=True)
        self.partes = []
        self.blocos = []  # the text of each <pre>
        self.marcas_em_blocos = set()  # the tags met inside a <pre>
        self.links = {}  # {section heading: [href]}
        self.secao = None  # the heading of the section read
        self.em_titulo = False
        self.em_estilo = False
        self.bloco = None
        self.classes_de_ancoras = []  # the class of each link within the page
        self.estilo = ""  # the text of its style sheets
        self.ordem = []  # ("<tag>", "</tag>" or "texto"), outside <pre>
        with open(caminho, encoding="utf-8") as pagina:
            self.feed(pagina.read())
        self.close()
        self.texto = " ".join("".join(self.partes).split())

    def handle_starttag(self, tag, attrs):
        atributos = dict(attrs)
        if self.bloco is not None:
            self.marcas_em_blocos.add(tag)
        else:
            self.ordem.append(f"<{tag}>")
        if tag == "a" and atributos.get("href", "").startswith("#"):
            self.classes_de_ancoras.append(atributos.get("class", ""))
        if tag == "style":
            self.em_estilo = True
        elif tag == "pre":
            self.bloco = []
        elif tag == "h1":
            self.secao = ""
            self.em_titulo = True
        elif tag == "a" and "href" in atributos and not atributos["href"].startswith("#"):
            self.links.setdefault(self.secao, []).append(atributos["href"])

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)

    def handle_endtag(self, tag):
        if self.bloco is None or tag == "pre":
            self.ordem.append(f"</{tag}>")
        if tag == "style":
            self.em_estilo = False
        elif tag == "h1":
            self.secao = " ".join(self.secao.split())
            self.em_titulo = False
        elif tag == "pre" and self.bloco is not None:
            self.blocos.append("".join(self.bloco))
            self.bloco = None

    def handle_data(self, data):
        if self.em_estilo:
            self.estilo += data
            return
        if self.bloco is None and data.strip():
            self.ordem.append("texto")
        self.partes.append(data)
        if self.em_titulo:
            self.secao += data
        if self.bloco is not None:
            self.bloco.append(data)


if __name__ == "__main__":
    json.dump({"blocos": Pagina(sys.argv[1]).blocos}, sys.stdout)
