#!/usr/bin/env python3
"""Makes the students' package: racionais-turma-VERSION.zip, the folder that a
teacher hands to a class, with one folder inside, racionais-turma-VERSION/;
and, in vpl/EXERCISE/, the files of a Moodle VPL activity for each exercise:
the requested file and vpl_evaluate.sh (professor/vpl/).

It holds what a student needs, and nothing that answers an exercise: the
type, the program, the example, the exercises untouched with their checks
and their Dev-C++ projects, the Code::Blocks and Dev-C++ projects of the
program, the guide (Markdown, and the HTML page that the build made), the
man pages, the build (CMakeLists.txt, cmake/, pacotes/) with the presets of
the program and of the exercises alone, the licence, README.md and
LEIAME.md. It leaves out professor/ (the model solutions and the teacher's
page), tests/ (right and wrong answers, the exact references), the
developers' manual, bench/, fuzz/, .ci/, .git and every build.

In README.md and LEIAME.md, what only the whole project has is written
between a line "<!-- turma: fora -->" and a line "<!-- turma: fim -->"
(the test command, the developers' manual), which the package drops, as it
drops a row of the table of the code's folders whose folder it lacks; and a
link to a file that it lacks is left as its text, in them and in the
guide.

It stops, naming the file, when an exercise is not as the class gets it: a
file without its call to por_fazer(), or a student's .c beside it.

Usage: turma.py SOURCES GUIDE_HTML VERSION OUTPUT_FOLDER
"""

import base64
import io
import json
import os
import re
import shutil
import sys
import tarfile
import tempfile
import zipfile

# What goes in, as it is: folders whole, less what an IDE or a build leaves
# in them, and single files.
PASTAS = ["racional", "principal", "exemplos", "cmake", "pacotes", "doc/pt_BR"]
ARQUIVOS = ["CMakeLists.txt", "LICENSE", "racionais.cbp", "racionais.dev", ".gitignore",
            ".gitattributes", "doc/aula.md", "doc/racionais.1", "doc/racional.3"]
RESTOS = re.compile(r"\.(o|obj|exe|dll|a|layout|depend)$|^Makefile\.win$")

# The presets that work without tests/: the program's, and the exercises'.
CONFIGURACOES = {"default", "exercicios"}

FORA, FIM = "<!-- turma: fora -->", "<!-- turma: fim -->"


def exercicios(fontes):
    """The exercises, in the guide's order, as exercicios/lista.cmake has
    them."""
    with open(os.path.join(fontes, "exercicios", "lista.cmake"), encoding="utf-8") as arquivo:
        lista = re.search(r"set\(RACIONAL_EXERCICIOS_LISTA ([^)]*)\)", arquivo.read())
    return lista.group(1).split()


def arquivos_dos_exercicios(fontes):
    """The files of exercicios/ that the class gets, each exercise checked
    untouched."""
    nomes = ["CMakeLists.txt", "lista.cmake", "resumo.cmake", "exercicios.h",
             "verificacao.h", "verificacao.cpp"]
    for exercicio in exercicios(fontes):
        resposta = os.path.join(fontes, "exercicios", f"{exercicio}.cpp")
        with open(resposta, encoding="utf-8") as arquivo:
            if "por_fazer()" not in arquivo.read():
                sys.exit(f"turma.py: exercicios/{exercicio}.cpp is not the untouched "
                         "exercise (it calls no por_fazer()): put it back, with "
                         f"git checkout exercicios/{exercicio}.cpp")
        if os.path.exists(os.path.join(fontes, "exercicios", f"{exercicio}.c")):
            sys.exit(f"turma.py: exercicios/{exercicio}.c is an answer, which the "
                     "class does not get: move it away")
        nomes += [f"{exercicio}.cpp", f"verifica_{exercicio}.cpp", f"verifica_{exercicio}.dev"]
    return [os.path.join("exercicios", nome) for nome in nomes]


def sem_o_que_e_do_projeto(texto, pacote):
    """A readme without the blocks that only the whole project has, and
    without the rows of the table of folders that the package lacks."""
    linhas = []
    fora = False
    for linha in texto.splitlines(keepends=True):
        if linha.strip() == FORA:
            fora = True
        elif linha.strip() == FIM:
            fora = False
        elif not fora:
            pasta = re.match(r"\| `([^`]+)`", linha)
            if pasta and not all(os.path.exists(os.path.join(pacote, p.strip("`/ ")))
                                 for p in re.findall(r"`[^`]+`", linha.split("|")[1])):
                continue
            linhas.append(linha)
    # No run of blank lines where a block was.
    return re.sub(r"\n{3,}", "\n\n", "".join(linhas))


def sem_links_para_fora(texto, pasta):
    """A page whose links to a file that the package lacks are their text,
    as the guide's HTML page has them: no link leads to a missing page."""
    def link(achado):
        destino = achado.group(2).partition("#")[0]
        if re.match(r"[a-z]+:", destino) or not destino or \
                os.path.exists(os.path.join(pasta, destino)):
            return achado.group(0)
        return achado.group(1)
    return re.sub(r"\[([^]]*)\]\(([^)\s]*)\)", link, texto)


def presets(fontes):
    """CMakePresets.json with the presets of the program and the exercises
    alone."""
    with open(os.path.join(fontes, "CMakePresets.json"), encoding="utf-8") as arquivo:
        todos = json.load(arquivo)
    todos["configurePresets"] = [p for p in todos["configurePresets"]
                                 if p["name"] in CONFIGURACOES]
    todos["buildPresets"] = [p for p in todos["buildPresets"]
                             if p["configurePreset"] in CONFIGURACOES]
    construcoes = {p["name"] for p in todos["buildPresets"]}
    todos["workflowPresets"] = [
        p for p in todos["workflowPresets"]
        if all(passo["name"] in (CONFIGURACOES if passo["type"] == "configure" else construcoes)
               for passo in p["steps"])]
    del todos["testPresets"]
    return json.dumps(todos, indent=2, ensure_ascii=False) + "\n"


# What a VPL activity's evaluation builds its programs from, in
# vpl_evaluate.sh: the check, the judge and the model solution, and what
# builds the answer's process.
DO_VERIFICADOR = ["racional/racional.h", "racional/racional_plataforma.h",
                  "racional/racional.cpp", "exercicios/exercicios.h",
                  "exercicios/verificacao.h", "exercicios/verificacao.cpp",
                  "professor/juiz/protocolo.h", "professor/juiz/executa.cpp",
                  "professor/juiz/juiz.cpp", "professor/juiz/constroi.sh",
                  "professor/vpl/avaliador.cpp"]


def atividade(fontes, numero, exercicio, pasta):
    """The files of a VPL activity for `exercicio`, in `pasta`: the requested
    file, untouched, and vpl_evaluate.sh, which holds the sources of the
    check, the judge and vpl_execution (professor/juiz/, professor/vpl/),
    so that nothing a student sends replaces them."""
    os.makedirs(pasta)
    shutil.copy(os.path.join(fontes, "exercicios", f"{exercicio}.cpp"), pasta)
    dados = io.BytesIO()
    with tarfile.open(fileobj=dados, mode="w:gz") as pacote:
        for nome in DO_VERIFICADOR + [f"exercicios/verifica_{exercicio}.cpp",
                                      f"professor/solucoes/solucao_{exercicio}.cpp"]:
            pacote.add(os.path.join(fontes, nome), nome)
    with open(os.path.join(fontes, "professor", "vpl", "vpl_evaluate.sh"),
              encoding="utf-8") as arquivo:
        roteiro = arquivo.read()
    roteiro = roteiro.replace("@EXERCICIO@", exercicio).replace("@NUMERO@", str(numero))
    roteiro = roteiro.replace("@FONTES@", base64.encodebytes(dados.getvalue()).decode().strip())
    with open(os.path.join(pasta, "vpl_evaluate.sh"), "w", encoding="utf-8", newline="\n") as a:
        a.write(roteiro)
    os.chmod(os.path.join(pasta, "vpl_evaluate.sh"), 0o755)


def copia(origem, destino):
    os.makedirs(os.path.dirname(destino), exist_ok=True)
    shutil.copy2(origem, destino)


def main():
    fontes, guia, versao, saida = sys.argv[1:]
    nome = f"racionais-turma-{versao}"
    with tempfile.TemporaryDirectory() as rascunho:
        pacote = os.path.join(rascunho, nome)
        for pasta in PASTAS:
            for raiz, _, arquivos in os.walk(os.path.join(fontes, pasta)):
                for arquivo in arquivos:
                    if not RESTOS.search(arquivo):
                        caminho = os.path.join(raiz, arquivo)
                        copia(caminho, os.path.join(pacote, os.path.relpath(caminho, fontes)))
        for arquivo in ARQUIVOS + arquivos_dos_exercicios(fontes):
            copia(os.path.join(fontes, arquivo), os.path.join(pacote, arquivo))
        copia(guia, os.path.join(pacote, "doc", "aula.html"))
        with open(os.path.join(pacote, "CMakePresets.json"), "w", encoding="utf-8") as arquivo:
            arquivo.write(presets(fontes))
        for leia in ("README.md", "LEIAME.md"):
            with open(os.path.join(fontes, leia), encoding="utf-8") as arquivo:
                texto = sem_o_que_e_do_projeto(arquivo.read(), pacote)
            with open(os.path.join(pacote, leia), "w", encoding="utf-8") as arquivo:
                arquivo.write(texto)
        for pagina in ("README.md", "LEIAME.md", os.path.join("doc", "aula.md")):
            caminho = os.path.join(pacote, pagina)
            with open(caminho, encoding="utf-8") as arquivo:
                texto = sem_links_para_fora(arquivo.read(), os.path.dirname(caminho))
            with open(caminho, "w", encoding="utf-8") as arquivo:
                arquivo.write(texto)

        os.makedirs(saida, exist_ok=True)
        zip_final = os.path.join(saida, f"{nome}.zip")
        with zipfile.ZipFile(zip_final + ".novo", "w", zipfile.ZIP_DEFLATED) as destino:
            for raiz, pastas, arquivos in os.walk(pacote):
                pastas.sort()
                for arquivo in sorted(arquivos):
                    caminho = os.path.join(raiz, arquivo)
                    destino.write(caminho, os.path.relpath(caminho, rascunho))
        os.replace(zip_final + ".novo", zip_final)
    vpl = os.path.join(saida, "vpl")
    shutil.rmtree(vpl, ignore_errors=True)
    for numero, exercicio in enumerate(exercicios(fontes), 1):
        atividade(fontes, numero, exercicio, os.path.join(vpl, exercicio))
    print(f"O pacote da turma: {zip_final}")
    print(f"As atividades do VPL: {vpl}")


if __name__ == "__main__":
    main()
