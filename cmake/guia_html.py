#!/usr/bin/env python3
"""Makes an HTML page of a page of doc/ in Markdown, the class guide or the
teacher's part, that opens in a browser from its folder, offline, and prints
cleanly: one file, its style sheet inside it, nothing loaded from elsewhere.

Usage: guia_html.py MARKDOWN HTML [PAGE.md=PAGE.html...]

Python-Markdown (Debian package python3-markdown) makes the HTML. Before it
does, each fenced block whose info string names a file ("```cpp
racional/racional.cpp") gets a label above it that names the file, in text
the reader sees, and a block of the program's output ("```text racionais 1
2 3 4") one that gives its inputs, and a check's message ("```text
verificador ANSWER") one that names the answer it was told: the info
string is not shown, and
Python-Markdown would not take a fence that has more than the language.
The links to the pages given as PAGE.md become links to PAGE.html, which lie
beside this one; a link to another file of the project, which the page's
folder does not hold, becomes its text; the links to the web stay.
"""

import html
import re
import sys

import markdown

ESTILO = """
body { font-family: sans-serif; line-height: 1.5; margin: 0 auto; max-width: 46em;
       padding: 1em; color: #222; background: #fff; }
h1, h2, h3 { line-height: 1.25; }
code { font-family: monospace; font-size: 0.95em; }
pre { background: #f4f4f4; border: 1px solid #ccc; padding: 0.6em; overflow-x: auto; }
p.arquivo { margin-bottom: 0; font-size: 0.9em; color: #555; }
p.arquivo + pre { margin-top: 0.2em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #ccc; padding: 0.3em 0.5em; vertical-align: top; text-align: left; }
@media print {
  body { max-width: none; padding: 0; }
  pre { white-space: pre-wrap; break-inside: avoid; background: none; }
  h2, h3 { break-after: avoid; }
  a { color: inherit; text-decoration: none; }
}
"""


def rotula(texto):
    """Each fence with a second word in its info string, its label above it."""
    def rotulo(achado):
        linguagem, resto = achado.group(1), achado.group(2).split()
        if resto[0] == "racionais":
            nome = "saída do <code>racionais</code>, com as entradas " + ", ".join(
                html.escape(entrada) for entrada in resto[1:])
        elif resto[0] == "verificador":
            nome = ("o que o verificador diz à resposta "
                    f"<code>{html.escape(resto[1])}</code>")
        else:
            nome = f"<code>{html.escape(resto[0])}</code>"
        return f'<p class="arquivo">{nome}</p>\n\n```{linguagem}'
    return re.sub(r"^```(\S+)[ \t]+(\S.*)$", rotulo, texto, flags=re.M)


def religa(corpo, paginas):
    """The links to the pages made beside this one, to them; to another
    file of the project, its text."""
    def link(achado):
        destino, texto = html.unescape(achado.group(1)), achado.group(2)
        if re.match(r"[a-z]+:|#", destino):
            return achado.group(0)
        caminho, _, ancora = destino.partition("#")
        if caminho in paginas:
            novo = paginas[caminho] + ("#" + ancora if ancora else "")
            return f'<a href="{html.escape(novo)}">{texto}</a>'
        return texto
    return re.sub(r'<a href="([^"]*)">(.*?)</a>', link, corpo, flags=re.S)


def main():
    entrada, saida = sys.argv[1:3]
    paginas = dict(par.split("=", 1) for par in sys.argv[3:])
    with open(entrada, encoding="utf-8") as arquivo:
        texto = arquivo.read()
    corpo = markdown.markdown(rotula(texto), extensions=["fenced_code", "tables"],
                              output_format="html")
    corpo = religa(corpo, paginas)
    titulo = re.search(r"<h1>(.*?)</h1>", corpo, re.S)
    titulo = re.sub(r"<[^>]+>", "", titulo.group(1)) if titulo else entrada
    with open(saida, "w", encoding="utf-8", newline="\n") as arquivo:
        arquivo.write(f"""<!DOCTYPE html>
<html lang="pt-BR">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{titulo}</title>
<style>{ESTILO}</style>
</head>
<body>
<main>
{corpo}
</main>
</body>
</html>
""")


if __name__ == "__main__":
    main()
