"""The library's header as the tests read it: its functions' prototypes.

Each function is declared in the header with RACIONAL_API, up to its ';'. A
prototype is read as C reads it: without the header's marks (RACIONAL_API,
RACIONAL_NOEXCEPT) and a C++ default argument, each run of blanks one blank,
and a pointer's star beside the name that follows it ("FILE *saida").
"""

import re


def prototipo(texto):
    """A declaration, or a page's prototype, written as above."""
    texto = re.sub(r"\b(RACIONAL_API|RACIONAL_NOEXCEPT)\b", "", texto)
    texto = re.sub(r"\s*=\s*[^,)]+", "", texto)
    texto = re.sub(r"\s*\*\s*", " *", texto)
    texto = " ".join(texto.split())
    return texto.replace("( ", "(").replace(" )", ")")


def prototipos(caminho):
    """{function: its prototype}, from the header at `caminho`."""
    with open(caminho, encoding="utf-8") as cabecalho:
        declaracoes = re.findall(r"^RACIONAL_API (.*?);", cabecalho.read(), re.M | re.S)
    return {nome_de(p): p for p in map(prototipo, declaracoes)}


def nome_de(prototipo_lido):
    return re.search(r"(\w+)\(", prototipo_lido).group(1)


def tipos(prototipo_lido):
    """The result's type and each parameter's, as ("Racional *", ...)."""
    resultado, _, parametros = re.fullmatch(r"(.+?) ?(\w+)\((.*)\)", prototipo_lido).groups()
    return resultado, [re.sub(r"\w+$", "", p).strip() for p in parametros.split(",")]
