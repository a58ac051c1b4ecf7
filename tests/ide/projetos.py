#!/usr/bin/env python3
"""The student who opens the project in an IDE and presses its build key:
Code::Blocks with racionais.cbp, Dev-C++ with racionais.dev.

Usage: projetos.py SOURCE WORK [--codeblocks CODEBLOCKS XVFB_RUN]
                               [--mingw CXX [EMULATOR...]]

SOURCE is the project's folder; WORK a scratch folder, where the project is
copied into a folder whose path holds spaces, as a student's documents'
does. First both project files are held to the program's sources: each names
every source and header of the program and of the type, and no file that is
not there; racionais.cbp names the exercises' too, each in a target of its
own. Then:
  * --codeblocks: Code::Blocks itself builds the target "Release Linux" in
    batch mode, under xvfb-run, with a home of its own whose settings name
    every compiler that it knows, so that it asks nothing; its program is
    left in WORK/codeblocks/racionais. It builds each of the five exercises'
    targets too ("Ex1 subtracao", ...), whose check, run, must say that the
    untouched exercise is still to do; and that of exercise 3 once more on
    each answer that crashes or never ends, whose check must name it;
  * --mingw: the Windows target "Release" of racionais.cbp, and racionais.dev,
    are built as each IDE builds them, from what the project file says (its
    units, its options, its include folders), with the MinGW-w64 g++ CXX,
    which stands in for the IDEs' own; the programs are left in
    WORK/codeblocks-windows/racionais.exe and WORK/devcpp/racionais.exe. So
    are the exercises' targets of racionais.cbp. And each exercise's Dev-C++
    project, exercicios/verifica_<exercise>.dev, is built as its Makefile.win
    builds it with TDM-GCC 4.9.2, at that compiler's default, gnu++98, and
    its check run under EMULATOR, from the project's folder, with no DLL of
    the compiler beside it: it must say that the untouched exercise is still
    to do, that the model solution is right, and, for exercise 3, name the
    answer that divides by zero.
The dialogue tests then run each program.
"""

import configparser
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comum"))
from desfechos import CERTO, FALHAS, POR_FAZER  # noqa: E402

# Code::Blocks' own compilers, beside those that its compilers/ folder
# describes: with a name and a master path each in its settings, it asks no
# question at its first start.
COMPILADORES_PROPRIOS = {
    "gcc": "GNU GCC Compiler",
    "icc": "Intel C/C++ Compiler",
    "arm-elf-gcc": "GNU GCC Compiler for ARM",
    "gdc": "GDC D Compiler",
    "gfortran": "GNU Fortran Compiler",
    "g95": "G95 Fortran Compiler",
}
PASTA_DOS_COMPILADORES = "/usr/share/codeblocks/compilers"
VERSAO_DAS_OPCOES = "0.0.3"  # of Code::Blocks 20.03's compiler settings
ESPERA = 300  # seconds that a build may take
# What Dev-C++ 5.11's TDM-GCC 4.9.2 compiles C++ at when told nothing.
PADRAO_DO_TDM_GCC = "-std=gnu++98"


def fontes_do_programa(fontes, exercicios=False):
    """The program's sources and headers, as paths relative to SOURCE, and,
    with `exercicios`, the class guide's exercises' too."""
    achados = []
    padroes = ["principal/*.cpp", "principal/*.hpp", "racional/*.cpp",
               "racional/*.h", "racional/*.hpp"]
    if exercicios:
        padroes += ["exercicios/*.cpp", "exercicios/*.h"]
    for padrao in padroes:
        achados += glob.glob(padrao, root_dir=fontes)
    return sorted(achados)


def unidades_cbp(projeto):
    """Each unit of the .cbp, with the targets that it is limited to."""
    raiz = ET.parse(projeto).getroot()
    return {unidade.get("filename"): [alvo.get("target") for alvo in
                                      unidade.findall("Option")
                                      if alvo.get("target")]
            for unidade in raiz.iter("Unit")}


def alvo_cbp(projeto, nome):
    """What Code::Blocks compiles and links for the target `nome`: its
    sources, the compiler's options and folders, the linker's options, each
    the project's first and then the target's."""
    raiz = ET.parse(projeto).getroot().find("Project")
    alvo = next(a for a in raiz.iter("Target") if a.get("title") == nome)
    opcoes, pastas, ligador = [], [], []
    for lugar in (raiz, alvo):
        for item in lugar.findall("Compiler/Add"):
            if item.get("option") is not None:
                opcoes.append(item.get("option"))
            if item.get("directory") is not None:
                pastas.append(item.get("directory"))
        ligador += [item.get("option") for item in lugar.findall("Linker/Add")
                    if item.get("option") is not None]
    fontes = [nome_da_unidade for nome_da_unidade, alvos
              in unidades_cbp(projeto).items()
              if nome_da_unidade.endswith((".c", ".cpp"))
              and (not alvos or nome in alvos)]
    return fontes, opcoes, pastas, ligador


def le_dev(projeto):
    """The .dev, as Dev-C++ reads it."""
    dev = configparser.ConfigParser(interpolation=None)
    dev.optionxform = str
    with open(projeto, encoding="ascii", newline="") as arquivo:
        texto = arquivo.read()
    if "\n" in texto.replace("\r\n", ""):
        raise AssertionError(f"{projeto}: not every line ends in CR LF")
    dev.read_string(texto)
    return dev


def unidades_dev(dev):
    """Each unit of the .dev, its path with forward slashes, and whether it
    is compiled; UnitCount must count the [UnitN] sections, from 1."""
    quantas = int(dev["Project"]["UnitCount"])
    secoes = [secao for secao in dev.sections() if secao.startswith("Unit")]
    if secoes != [f"Unit{i}" for i in range(1, quantas + 1)]:
        raise AssertionError(f"UnitCount={quantas}, but the units are {secoes}")
    return {dev[secao]["FileName"].replace("\\", "/"): dev[secao]["Compile"] == "1"
            for secao in secoes}


def opcoes_dev(valor):
    """Dev-C++'s options, each followed by _@@_."""
    return [opcao for opcao in valor.split("_@@_") if opcao]


def confere_unidades(nome, unidades, fontes):
    if sorted(unidades) != fontes:
        raise AssertionError(f"{nome} has the units {sorted(unidades)}; the "
                             f"program's sources are {fontes}")


def corre(comando, pasta):
    """Runs `comando` in `pasta`, and fails with all that it said unless it
    succeeds."""
    feito = subprocess.run(comando, cwd=pasta, capture_output=True, text=True,
                           timeout=ESPERA, check=False)
    if feito.returncode != 0:
        raise AssertionError(f"{comando} failed ({feito.returncode}):\n"
                             f"{feito.stdout}{feito.stderr}")


def compila(cxx, fontes, opcoes, pastas, ligador, projeto, saida):
    """Builds `fontes` of the folder `projeto` into `saida` as an IDE does:
    each source into an object, with the options and the folders, then the
    objects linked with the linker's options."""
    objetos = os.path.join(os.path.dirname(saida), "obj")
    os.makedirs(objetos, exist_ok=True)
    lista = []
    for fonte in fontes:
        objeto = os.path.join(objetos, fonte.replace("/", "_") + ".o")
        corre([cxx, *opcoes, *(f"-I{pasta}" for pasta in pastas), "-c", fonte,
               "-o", objeto], projeto)
        lista.append(objeto)
    corre([cxx, *lista, *ligador, "-o", saida], projeto)


def semente(casa):
    """A home for Code::Blocks whose settings name each compiler that it
    knows, with a master path."""
    compiladores = dict(COMPILADORES_PROPRIOS)
    for descricao in glob.glob(f"{PASTA_DOS_COMPILADORES}/compiler_*.xml"):
        raiz = ET.parse(descricao).getroot()
        compiladores[raiz.get("id")] = raiz.get("name")
    conjuntos = "".join(
        f"<{ident.replace('-', '_')}><NAME><str><![CDATA[{nome}]]></str></NAME>"
        f"<MASTER_PATH><str><![CDATA[/usr]]></str></MASTER_PATH>"
        f"</{ident.replace('-', '_')}>"
        for ident, nome in sorted(compiladores.items()))
    pasta = os.path.join(casa, ".config", "codeblocks")
    os.makedirs(pasta)
    with open(os.path.join(pasta, "default.conf"), "w", encoding="utf-8") as conf:
        conf.write('<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>\n'
                   '<CodeBlocksConfig version="1">'
                   # Another build of the tests may be running.
                   '<app><environment><SINGLE_INSTANCE bool="0" />'
                   "</environment></app><compiler>"
                   # The version of the compilers' settings that it writes
                   # itself; without it, it asks to bring them up to date.
                   f"<SETTINGS_VERSION><str><![CDATA[{VERSAO_DAS_OPCOES}]]>"
                   "</str></SETTINGS_VERSION>"
                   f"<sets>{conjuntos}</sets><DEFAULT_COMPILER><str>"
                   "<![CDATA[gcc]]></str></DEFAULT_COMPILER></compiler>"
                   "</CodeBlocksConfig>\n")


def com_codeblocks(codeblocks, xvfb_run, projeto, work, alvo, programa):
    """Code::Blocks builds the target `alvo` of racionais.cbp, whose program
    `programa` (relative to the project) it must make."""
    casa = os.path.join(work, "casa")
    if not os.path.isdir(casa):
        semente(casa)
    ambiente = dict(os.environ, HOME=casa)
    ambiente.pop("DISPLAY", None)
    # In a session of its own, so that all of it ends if it takes too long.
    with subprocess.Popen(
            [xvfb_run, "-a", codeblocks, "--no-splash-screen", "--no-ipc",
             "--no-crash-handler", "--build", "racionais.cbp",
             f"--target={alvo}"],
            cwd=projeto, env=ambiente, stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
            start_new_session=True) as feito:
        try:
            relato, _ = feito.communicate(timeout=ESPERA)
        except subprocess.TimeoutExpired:
            os.killpg(feito.pid, signal.SIGKILL)
            relato, _ = feito.communicate()
            print(relato)
            raise AssertionError("Code::Blocks did not end: it may be asking "
                                 "a question at its first start") from None
    print(relato)
    # A batch build says 0 even when a source fails: what counts is the
    # program that it made.
    programa = os.path.join(projeto, programa)
    if feito.returncode != 0 or not os.path.isfile(programa):
        raise AssertionError(f"Code::Blocks made no {programa} "
                             f"({feito.returncode})")
    return programa


def alvos_dos_exercicios(projeto):
    """The exercises' targets of the .cbp ("Ex1 subtracao"), and the program
    each makes."""
    raiz = ET.parse(projeto).getroot().find("Project")
    return {alvo.get("title"): alvo.find("Option[@output]").get("output")
            for alvo in raiz.iter("Target")
            if re.fullmatch(r"Ex\d \w+", alvo.get("title"))}


def roda(programa, emulador=()):
    """The check's status and its output, with the line ends of Linux."""
    feito = subprocess.run([*emulador, programa], capture_output=True, timeout=ESPERA,
                           check=False, stdin=subprocess.DEVNULL,
                           cwd=os.path.dirname(programa))
    return feito.returncode, feito.stdout.decode("ascii").replace("\r\n", "\n")


def confere(programa, nome, numero, desfecho, linha, emulador=()):
    """The check `programa` of exercise `numero` ends with `desfecho` and
    prints `linha`."""
    status, saida = roda(programa, emulador)
    if status != desfecho or linha not in saida.splitlines():
        raise AssertionError(f"{nome}: {programa} said ({status}), where "
                             f"{desfecho} and {linha!r} were expected:\n{saida}")


def confere_falha(programa, nome, resposta, emulador=()):
    """The check of exercise 3, built on the answer `resposta`, names its
    failure."""
    desfecho, caso, houve = FALHAS[resposta]
    confere(programa, f"{nome}, {resposta}", 3, desfecho, caso, emulador)
    confere(programa, f"{nome}, {resposta}", 3, desfecho, houve, emulador)


def devcpp_dos_exercicios(cxx, emulador, fontes, projeto):
    """Each exercise's Dev-C++ project, built as its Makefile.win does, with
    TDM-GCC's default standard, and its check run."""
    projetos = sorted(glob.glob("exercicios/verifica_*.dev", root_dir=fontes))
    esperados = sorted(f"exercicios/{os.path.splitext(os.path.basename(v))[0]}.dev"
                       for v in glob.glob("exercicios/verifica_*.cpp", root_dir=fontes))
    if projetos != esperados:
        raise AssertionError(f"the exercises' Dev-C++ projects are {projetos}, "
                             f"where their checks are {esperados}")
    pasta = os.path.join(projeto, "exercicios")
    for nome in projetos:
        dev = le_dev(os.path.join(projeto, nome))
        do_dev = dev["Project"]
        if do_dev["Type"] != "1":
            raise AssertionError(f"{nome} is not a console program (Type=1)")
        exercicio = os.path.basename(nome)[len("verifica_"):-len(".dev")]
        unidades = unidades_dev(dev)
        fonte_do_aluno = f"{exercicio}.cpp"
        if fonte_do_aluno not in unidades:
            raise AssertionError(f"{nome} does not build {fonte_do_aluno}")
        programa = os.path.join(pasta, do_dev["OverrideOutputName"])

        def constroi():
            compila(cxx, [f for f, compilada in unidades.items() if compilada],
                    [PADRAO_DO_TDM_GCC, *opcoes_dev(do_dev["CppCompiler"])],
                    [p for p in do_dev["Includes"].split(";") if p],
                    opcoes_dev(do_dev["Linker"]), pasta, programa)

        constroi()
        # The check names its exercise: {1, "subtracao", ...}.
        numero = int(re.search(rf'\{{\s*(\d),\s*"{exercicio}"', ler(os.path.join(
            fontes, "exercicios", f"verifica_{exercicio}.cpp"))).group(1))
        confere(programa, nome, numero, POR_FAZER,
                f"Exercicio {numero} ({exercicio}): ainda nao foi feito.", emulador)
        original = os.path.join(pasta, fonte_do_aluno)
        shutil.copy(os.path.join(fontes, "professor", "solucoes",
                                 f"solucao_{exercicio}.cpp"), original)
        constroi()
        status, saida = roda(programa, emulador)
        if status != CERTO or "tudo certo nos" not in saida:
            raise AssertionError(f"{nome} with the model solution said ({status}) {saida}")
        if exercicio == "simplificacao":
            resposta = "errada_simplificacao_divide_por_zero"
            shutil.copy(os.path.join(fontes, "tests", "exercicios", "respostas",
                                     f"{resposta}.cpp"), original)
            constroi()
            confere_falha(programa, nome, resposta, emulador)
        shutil.copy(os.path.join(fontes, "exercicios", fonte_do_aluno), original)


def ler(caminho):
    with open(caminho, encoding="utf-8") as arquivo:
        return arquivo.read()


def main():
    fontes, work = sys.argv[1:3]
    opcoes = sys.argv[3:]
    shutil.rmtree(work, ignore_errors=True)
    projeto = os.path.join(work, "Documents", "Aulas de C", "racionais")
    os.makedirs(projeto)
    for nome in ("racionais.cbp", "racionais.dev"):
        shutil.copy2(os.path.join(fontes, nome), projeto)
    for pasta in ("principal", "racional", "exercicios"):
        shutil.copytree(os.path.join(fontes, pasta), os.path.join(projeto, pasta))

    do_programa = fontes_do_programa(fontes)
    cbp = os.path.join(projeto, "racionais.cbp")
    dev = le_dev(os.path.join(projeto, "racionais.dev"))
    confere_unidades("racionais.cbp", unidades_cbp(cbp),
                     fontes_do_programa(fontes, exercicios=True))
    # Dev-C++ is for Windows alone: its project has no key wait of POSIX.
    confere_unidades("racionais.dev", unidades_dev(dev),
                     [f for f in do_programa if f != "principal/tecla_posix.cpp"])
    if dev["Project"]["Type"] != "1":
        raise AssertionError("racionais.dev is not a console program (Type=1)")

    if "--codeblocks" in opcoes:
        i = opcoes.index("--codeblocks")
        programa = com_codeblocks(opcoes[i + 1], opcoes[i + 2], projeto, work,
                                  "Release Linux", "bin/Release/racionais")
        os.makedirs(os.path.join(work, "codeblocks"))
        shutil.copy2(programa, os.path.join(work, "codeblocks", "racionais"))
        # And each exercise's target, whose check Code::Blocks runs.
        exercicios = alvos_dos_exercicios(cbp)
        if sorted(saida for saida in exercicios.values()) != sorted(
                f"bin/exercicios/{os.path.splitext(os.path.basename(v))[0]}"
                for v in glob.glob("exercicios/verifica_*.cpp", root_dir=fontes)):
            raise AssertionError("racionais.cbp's exercises are not those of "
                                 f"exercicios/: {exercicios}")
        for alvo, saida in exercicios.items():
            numero, exercicio = re.fullmatch(r"Ex(\d) (\w+)", alvo).groups()
            confere(com_codeblocks(opcoes[i + 1], opcoes[i + 2], projeto, work, alvo, saida),
                    alvo, numero, POR_FAZER,
                    f"Exercicio {numero} ({exercicio}): ainda nao foi feito.")
        # Exercise 3 on each answer that crashes or never ends, copied over
        # the student's file, as a student's answer is written there.
        alvo = next(a for a in exercicios if a.endswith(" simplificacao"))
        original = os.path.join(projeto, "exercicios", "simplificacao.cpp")
        for resposta in FALHAS:
            shutil.copy(os.path.join(fontes, "tests", "exercicios", "respostas",
                                     f"{resposta}.cpp"), original)
            # Code::Blocks rebuilds what is older than its source, to the
            # second: without its objects it rebuilds all.
            shutil.rmtree(os.path.join(projeto, "obj", "exercicios"))
            confere_falha(com_codeblocks(opcoes[i + 1], opcoes[i + 2], projeto, work, alvo,
                                         exercicios[alvo]), alvo, resposta)
        shutil.copy(os.path.join(fontes, "exercicios", "simplificacao.cpp"), original)
    if "--mingw" in opcoes:
        cxx = opcoes[opcoes.index("--mingw") + 1]
        emulador = opcoes[opcoes.index("--mingw") + 2:]
        saida = os.path.join(work, "codeblocks-windows")
        os.makedirs(saida)
        compila(cxx, *alvo_cbp(cbp, "Release"), projeto,
                os.path.join(saida, "racionais.exe"))
        for alvo in alvos_dos_exercicios(cbp):
            compila(cxx, *alvo_cbp(cbp, alvo), projeto,
                    os.path.join(saida, alvo.replace(" ", "_") + ".exe"))
        saida = os.path.join(work, "devcpp")
        os.makedirs(saida)
        do_dev = dev["Project"]
        compila(cxx, [f for f, compilada in unidades_dev(dev).items() if compilada],
                opcoes_dev(do_dev["CppCompiler"]),
                [p for p in do_dev["Includes"].split(";") if p],
                opcoes_dev(do_dev["Linker"]), projeto,
                os.path.join(saida, "racionais.exe"))
        devcpp_dos_exercicios(cxx, emulador, fontes, projeto)


if __name__ == "__main__":
    main()
