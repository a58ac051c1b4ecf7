#!/usr/bin/env python3
"""Checks what the Windows .zip files hold beyond their lists of files: the
resources of racionais.exe, as Explorer shows them in its properties and as
Windows reads its manifest; that every program and library is for the
machine that the .zip names; what the kit's DLL exports and needs, and what
its libraries take from the C runtime; the man pages as HTML, in each
language; and the encoding of both readmes.

Usage: pacote_windows.py FOLDER VERSION KIT SYSTEM CRT CRT_DLL NM CC FUNCTIONS

FOLDER is the program's .zip's folder, unpacked; VERSION the project's, as
1.0.0; KIT the developer's .zip's folder, unpacked; SYSTEM win64, win32 or
win64-ucrt, as the .zip files' names end; CRT the C runtime that the build
is for, msvcrt or ucrt, and CRT_DLL that runtime's DLL for that machine,
msvcrt.dll or ucrtbase.dll (wine's stands in for Windows' own); NM the nm of
MinGW-w64 for that machine, and CC its gcc; FUNCTIONS the library's
functions, separated by commas. It needs pefile (Debian package
python3-pefile).
"""

import os
import re
import struct
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

import pefile

# The page reader that the kit test shares, from the tests' common folder,
# and the reader of the ABI records, from this one, leaving no Python cache
# in the source tree.
sys.dont_write_bytecode = True
AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(AQUI, "..", "comum"))
from pagina_html import Pagina
from simbolos_test import funcoes_do_registro, versao

REGISTROS = os.path.join(AQUI, "..", "..", "racional", "abi")  # the releases' ABI
PASTA = ""  # the program's .zip's folder, set from the arguments
VERSAO = ""  # the project's version, set from the arguments
KIT = ""  # the developer's .zip's folder, set from the arguments
SISTEMA = ""  # win64, win32 or win64-ucrt, set from the arguments
CRT = ""  # msvcrt or ucrt, set from the arguments
DLL_DA_CRT = ""  # msvcrt.dll or ucrtbase.dll, set from the arguments
NM = ""  # MinGW-w64's nm, set from the arguments
CC = ""  # MinGW-w64's gcc, set from the arguments
FUNCOES = []  # the library's functions, set from the arguments

MAQUINAS = {"win64": 0x8664, "win32": 0x14C}  # IMAGE_FILE_MACHINE_AMD64, _I386
# The DLL of libgcc that a C++ program needs without -static: SEH unwinding
# on 64 bits, DWARF-2 on 32.
LIBGCC = {"win64": "libgcc_s_seh-1.dll", "win32": "libgcc_s_dw2-1.dll"}
# The processorArchitecture that a manifest gives each machine.
ARQUITETURAS = {0x8664: "amd64", 0x14C: "x86"}

PORTUGUES_BRASIL = 0x0416
UTF_16 = 1200
RT_MANIFEST = 24
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPAT = "{urn:schemas-microsoft-com:compatibility.v1}"
WINDOWS_7_A_11 = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  # 7
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  # 8
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  # 8.1
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  # 10 and 11
}


def nome_da_dll():
    """The DLL's name, after the major version, as MinGW's own libraries'."""
    return f"libracional-{VERSAO.split('.')[0]}.dll"


def manifesto_de(pe):
    """The application manifest of the program `pe`, parsed, or None."""
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return None
    for tipo in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if tipo.id == RT_MANIFEST:
            if [nome.id for nome in tipo.directory.entries] != [1]:
                raise AssertionError("a manifest other than the program's own")
            dados = tipo.directory.entries[0].directory.entries[0].data.struct
            return ET.fromstring(pe.get_data(dados.OffsetToData, dados.Size))
    return None


def textos(descricao, interno, original, produto):
    """The texts of a file's version information: what each file says of
    itself, and what all of them share."""
    return {
        "CompanyName": "The racionais developers",
        "FileDescription": descricao,
        "FileVersion": VERSAO,
        "InternalName": interno,
        "LegalCopyright": "Copyright © 2026 The racionais developers. "
        "Licença MIT.",
        "OriginalFilename": original,
        "ProductName": produto,
        "ProductVersion": VERSAO,
    }


class Versao:
    """What Explorer shows in a file's properties: its version information,
    whose numbers are the project's and whose texts, in Portuguese (Brazil),
    are TEXTOS; `pe` is the file, read by setUpClass."""

    pe = None
    TEXTOS = {}

    def test_versao_fixa(self):
        major, minor, patch = (int(parte) for parte in VERSAO.split("."))
        fixa = self.pe.VS_FIXEDFILEINFO[0]
        for nome in ("FileVersion", "ProductVersion"):
            with self.subTest(nome):
                self.assertEqual(getattr(fixa, nome + "MS"), major << 16 | minor)
                self.assertEqual(getattr(fixa, nome + "LS"), patch << 16)

    def test_textos_em_portugues_do_brasil(self):
        tabelas = {}
        traducoes = []
        for info in self.pe.FileInfo[0]:
            if info.Key == b"StringFileInfo":
                for tabela in info.StringTable:
                    tabelas[tabela.LangID.decode()] = {
                        chave.decode(): valor.decode()
                        for chave, valor in tabela.entries.items()
                    }
            elif info.Key == b"VarFileInfo":
                traducoes += [var.entry[b"Translation"] for var in info.Var]
        self.assertEqual(list(tabelas), [f"{PORTUGUES_BRASIL:04X}{UTF_16:04X}"])
        self.assertEqual(traducoes, [f"0x{PORTUGUES_BRASIL:04x} 0x{UTF_16:04x}"])
        self.assertEqual(tabelas.popitem()[1], self.TEXTOS)


class Programa(Versao, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(f"{PASTA}/racionais.exe")
        cls.TEXTOS = textos("Soma, multiplica e compara duas frações "
                            "digitadas no console", "racionais",
                            "racionais.exe", "racionais")

    def manifesto(self):
        raiz = manifesto_de(self.pe)
        if raiz is None:
            self.fail("no application manifest")
        return raiz

    def test_manifesto(self):
        raiz = self.manifesto()
        identidade = raiz.find(ASM_V1 + "assemblyIdentity")
        self.assertEqual(identidade.get("name"), "racionais")
        self.assertEqual(identidade.get("version"), VERSAO + ".0")
        niveis = raiz.findall(f".//{ASM_V3}requestedExecutionLevel")
        self.assertEqual([nivel.get("level") for nivel in niveis], ["asInvoker"])
        sistemas = raiz.findall(f"{COMPAT}compatibility/{COMPAT}application/"
                                f"{COMPAT}supportedOS")
        self.assertEqual({sistema.get("Id") for sistema in sistemas}, WINDOWS_7_A_11)
        # Nothing that changes how the program or its console behave: no
        # windowsSettings (code page, DPI, long paths...) and no dependency.
        self.assertEqual(
            {filho.tag for filho in raiz},
            {ASM_V1 + "assemblyIdentity", ASM_V1 + "description",
             ASM_V3 + "trustInfo", COMPAT + "compatibility"},
        )


class Dll(Versao, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(f"{KIT}/bin/{nome_da_dll()}")
        cls.TEXTOS = textos("Números racionais: frações de dois inteiros "
                            "de 32 bits", "libracional", nome_da_dll(),
                            "racional")

    def test_e_uma_dll(self):
        self.assertEqual(self.pe.VS_FIXEDFILEINFO[0].FileType, 2)  # VFT_DLL


class Biblioteca(unittest.TestCase):
    def test_a_dll_exporta_as_funcoes_e_so_precisa_do_sistema(self):
        dll = pefile.PE(f"{KIT}/bin/{nome_da_dll()}")
        exportados = {simbolo.name.decode() for simbolo in dll.DIRECTORY_ENTRY_EXPORT.symbols}
        self.assertEqual(exportados, set(FUNCOES))
        # No C++ runtime, nor any DLL that a Windows without MinGW lacks.
        importados = {entrada.dll.decode().lower() for entrada in dll.DIRECTORY_ENTRY_IMPORT}
        da_crt = {nome for nome in importados if e_da_crt(nome)}
        self.assertTrue(da_crt, f"no DLL of the {CRT} runtime among {sorted(importados)}")
        self.assertEqual(importados - da_crt, {"kernel32.dll"})

    def test_os_ordinais_sao_os_das_versoes(self):
        # Each function keeps the ordinal of the first release that exported
        # it, in the order of this major version's ABI records, each
        # release's new ones by name; the functions that no release has
        # exported yet come after, by name. In the DLL and in its .def.
        maior = int(VERSAO.split(".")[0])
        registros = sorted((versao(nome[:-4]), nome) for nome in os.listdir(REGISTROS)
                           if nome.endswith(".abi") and versao(nome[:-4])[0] == maior)
        ordem = []
        for _, nome in registros:
            ordem += sorted(funcoes_do_registro(os.path.join(REGISTROS, nome)) - set(ordem))
        ordem += sorted(set(FUNCOES) - set(ordem))
        esperados = {funcao: ordinal for ordinal, funcao in enumerate(ordem, start=1)}
        dll = pefile.PE(f"{KIT}/bin/{nome_da_dll()}")
        self.assertEqual({simbolo.name.decode(): simbolo.ordinal
                          for simbolo in dll.DIRECTORY_ENTRY_EXPORT.symbols}, esperados)
        with open(f"{KIT}/lib/libracional.def", encoding="ascii") as arquivo:
            linhas = [linha.split() for linha in arquivo if linha.strip()][2:]
        self.assertEqual({nome: int(ordinal.lstrip("@")) for nome, ordinal in linhas}, esperados)

    def test_as_definicoes_nomeiam_a_dll_e_as_funcoes(self):
        # What another compiler's tools make an import library from: the
        # DLL's name, which that library must ask for, and its exports.
        with open(f"{KIT}/lib/libracional.def", encoding="ascii") as arquivo:
            linhas = [linha.split() for linha in arquivo if linha.strip()]
        self.assertEqual(linhas[0][:2], ["LIBRARY", f'"{nome_da_dll()}"'])
        self.assertEqual(linhas[1], ["EXPORTS"])
        self.assertEqual(sorted(linha[0] for linha in linhas[2:]), sorted(FUNCOES))


def objetos(arquivo):
    """The members of the ar archive `arquivo` that are objects, as bytes:
    not its symbol tables, nor its table of long names."""
    with open(arquivo, "rb") as lido:
        dados = lido.read()
    if not dados.startswith(b"!<arch>\n"):
        raise AssertionError(f"{arquivo} is not an archive")
    inicio = 8
    while inicio < len(dados):
        nome = dados[inicio : inicio + 16].rstrip()
        tamanho = int(dados[inicio + 48 : inicio + 58])
        if nome not in (b"/", b"//", b"/SYM64/"):
            yield dados[inicio + 60 : inicio + 60 + tamanho]
        inicio += 60 + tamanho + tamanho % 2


def maquina(objeto):
    """The machine of a COFF object, or of a short import object (0, 0xFFFF,
    a version, then the machine)."""
    primeiro, segundo = struct.unpack_from("<HH", objeto)
    if (primeiro, segundo) == (0, 0xFFFF):
        return struct.unpack_from("<H", objeto, 6)[0]
    return primeiro


class Arquitetura(unittest.TestCase):
    def test_o_manifesto_de_cada_programa_diz_a_sua_maquina(self):
        # Windows may refuse to start a program whose manifest names another
        # machine ("side-by-side configuration is incorrect").
        programas = [os.path.join(raiz, nome)
                     for pasta in (PASTA, KIT)
                     for raiz, _, nomes in os.walk(pasta)
                     for nome in nomes if nome.lower().endswith(".exe")]
        self.assertIn(f"{PASTA}/racionais.exe", programas)
        for caminho in programas:
            with self.subTest(caminho):
                pe = pefile.PE(caminho)
                raiz = manifesto_de(pe)
                if raiz is None:
                    continue
                identidade = raiz.find(ASM_V1 + "assemblyIdentity")
                self.assertEqual(identidade.get("processorArchitecture"),
                                 ARQUITETURAS[pe.FILE_HEADER.Machine])

    def test_cada_programa_e_biblioteca_e_da_maquina_do_zip(self):
        esperada = MAQUINAS[SISTEMA[:5]]
        for caminho in (f"{PASTA}/racionais.exe", f"{KIT}/bin/{nome_da_dll()}"):
            with self.subTest(caminho):
                pe = pefile.PE(caminho, fast_load=True)
                self.assertEqual(hex(pe.FILE_HEADER.Machine), hex(esperada))
        for caminho in (f"{KIT}/lib/libracional.a", f"{KIT}/lib/libracional.dll.a"):
            with self.subTest(caminho):
                maquinas = {hex(maquina(objeto)) for objeto in objetos(caminho)}
                self.assertEqual(maquinas, {hex(esperada)})


def e_da_crt(dll):
    """Whether `dll`, in lower case, is a DLL of the build's C runtime:
    msvcrt.dll, or the UCRT's ucrtbase.dll and the API sets that stand for it,
    api-ms-win-crt-*.dll, which Windows has from 10 on."""
    if CRT == "msvcrt":
        return dll == "msvcrt.dll"
    return dll == "ucrtbase.dll" or re.fullmatch(r"api-ms-win-crt-[a-z]+-l1-1-0\.dll", dll)


def exportados_da_crt():
    dll = pefile.PE(DLL_DA_CRT, fast_load=True)
    dll.parse_data_directories(
        directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_EXPORT"]])
    return {s.name.decode() for s in dll.DIRECTORY_ENTRY_EXPORT.symbols if s.name}


def definidos_pelo_mingw():
    """What MinGW-w64 itself defines for a program of the build's runtime,
    whatever its version: its __mingw_* functions, for msvcrt (from its
    libmingwex); for the UCRT, the functions that its import library,
    libucrt.a, defines over the runtime's own, as the C99 printf family over
    __stdio_common_vfprintf (MSVC's headers define them inline)."""
    if CRT == "msvcrt":
        return lambda nome: nome.startswith("__mingw_")
    libucrt = subprocess.run([CC, "-print-file-name=libucrt.a"], capture_output=True,
                             check=True, timeout=60, text=True).stdout.strip()
    saida = subprocess.run([NM, "--defined-only", "--format=posix", libucrt],
                           capture_output=True, check=True, timeout=60, text=True).stdout
    definidos = {partes[0] for partes in (linha.split() for linha in saida.splitlines())
                 if len(partes) > 1 and partes[1] == "T"}
    if "fprintf" not in definidos:
        raise AssertionError(f"{libucrt} defines no fprintf")
    return lambda nome: nome in definidos


def nome_em_c(simbolo):
    """The C name of an object's symbol: without the __imp_ of an import, and,
    on 32 bits, without the underscore in front of every C name."""
    if simbolo.startswith("__imp_"):
        simbolo = simbolo[len("__imp_") :]
    if SISTEMA == "win32":
        simbolo = simbolo[1:]
    return simbolo


class Runtime(unittest.TestCase):
    """What the kit takes from the C runtime is what the runtime's DLL
    exports, or what MinGW-w64 defines itself for it (definidos_pelo_mingw):
    so that a MinGW-w64 older than the one the kit was built with, whose
    headers and import libraries know only what msvcrt.dll exports, links it
    too; and so that nothing of the other runtime is left in it."""

    @classmethod
    def setUpClass(cls):
        cls.exportados = exportados_da_crt()
        if len(cls.exportados) < 1000:
            raise AssertionError(f"{DLL_DA_CRT} exports only {len(cls.exportados)} names")
        cls.do_mingw = staticmethod(definidos_pelo_mingw())

    def test_a_biblioteca_estatica_so_pede_o_que_a_crt_exporta(self):
        saida = subprocess.run(
            [NM, "--undefined-only", "--format=posix", f"{KIT}/lib/libracional.a"],
            capture_output=True, check=True, timeout=60, text=True,
        ).stdout
        linhas = [linha.split() for linha in saida.splitlines()]
        pedidos = {nome_em_c(partes[0]) for partes in linhas
                   if len(partes) > 1 and partes[1] == "U"}
        self.assertTrue(pedidos, "the archive asks for nothing")
        faltam = sorted(p for p in pedidos
                        if p not in self.exportados and not self.do_mingw(p))
        self.assertEqual(faltam, [], f"not exported by {os.path.basename(DLL_DA_CRT)}")

    def test_a_dll_so_importa_da_crt_o_que_ela_exporta(self):
        dll = pefile.PE(f"{KIT}/bin/{nome_da_dll()}")
        importados = {
            importado.name.decode()
            for entrada in dll.DIRECTORY_ENTRY_IMPORT
            if e_da_crt(entrada.dll.decode().lower())
            for importado in entrada.imports
        }
        self.assertTrue(importados)
        self.assertEqual(sorted(importados - self.exportados), [],
                         f"not exported by {os.path.basename(DLL_DA_CRT)}")


class Manual(unittest.TestCase):
    """The man pages in doc/, which Windows opens in a browser: in Portuguese,
    the page's own name, and in English, -en. The library's names every
    function that the DLL exports and holds its examples, in C and C++ (the
    kit test runs them); the program's shows the dialogue. Each is written
    for Windows, links the other pages of its .zip and its readme, and shows
    code as it is written."""

    # What a page for Windows does not say: a shell's prompt or a program
    # run from the current folder, pkg-config, a shared object, the terminal
    # device, Linux's library folders, cron, a man page's section.
    UNIX = [r"\$ ", r"\./[a-z]", r"pkg-config", r"\.so\b", r"/dev/", r"linux",
            r"/usr/", r"\bcron\b", r"\b[a-z_]+\([1-8]\)"]
    PAGINAS = {"racional.html": "racional-en.html", "racionais.html": "racionais-en.html"}
    VEJA = ("VEJA TAMBÉM", "SEE ALSO")

    def paginas(self):
        """Each page, as (its .zip's folder, its name, the other language's)."""
        for pasta, pagina in ((KIT, "racional.html"), (PASTA, "racionais.html")):
            outra = self.PAGINAS[pagina]
            yield pasta, pagina, outra
            yield pasta, outra, pagina

    def test_os_titulos_e_os_avisos_nao_parecem_links(self):
        # mandoc makes each heading and each entry of a list a link to itself
        # (class permalink), which a browser shows as a link unless the
        # page's style sheet says otherwise, as mandoc's own does.
        for pasta, pagina, _ in self.paginas():
            with self.subTest(pagina):
                lida = Pagina(f"{pasta}/doc/{pagina}")
                self.assertIn("permalink", lida.classes_de_ancoras)
                self.assertIn("a.permalink{color:inherit;text-decoration:none;}",
                              "".join(lida.estilo.split()))

    def test_nenhuma_linha_em_branco_a_mais_em_volta_do_codigo(self):
        # An example stands in its paragraph's place: no break before or
        # after it, and no paragraph that holds a break alone. Its indent, a
        # <div>, is not a line.
        for pasta, pagina, _ in self.paginas():
            with self.subTest(pagina):
                ordem = [marca for marca in Pagina(f"{pasta}/doc/{pagina}").ordem
                         if marca not in ("<div>", "</div>")]
                self.assertIn("<pre>", ordem)
                for i, marca in enumerate(ordem):
                    if marca == "<pre>":
                        self.assertNotEqual(ordem[i - 1], "<br>", f"before block {i}")
                    if marca == "</pre>" and i + 1 < len(ordem):
                        self.assertNotEqual(ordem[i + 1], "<br>", f"after block {i}")
                    self.assertNotEqual(ordem[i:i + 3], ["<p>", "<br>", "</p>"], f"at {i}")

    def test_o_manual_da_biblioteca_tem_cada_funcao_e_os_exemplos(self):
        for nome, titulos in (("racional.html", ("DESCRIÇÃO", "EXEMPLOS")),
                              ("racional-en.html", ("DESCRIPTION", "EXAMPLES"))):
            with self.subTest(nome):
                texto = Pagina(f"{KIT}/doc/{nome}").texto
                for titulo in titulos:
                    self.assertIn(titulo, texto)
                for funcao in FUNCOES:
                    self.assertRegex(texto, rf"\b(bool|int|void) {funcao}\((Racional|int32_t) ",
                                     "no prototype")
                for exemplo in ("#include <racional/racional.h>", "cria_racional(1, 2, &a);",
                                "#include <racional/racional.hpp>",
                                "C:\\exemplo> gcc -static soma.c",
                                f"MinGW-w64 {'of' if '-en' in nome else 'de'} "
                                f"{SISTEMA[3:5]} bits "
                                f"{'whose C runtime is' if '-en' in nome else 'cuja biblioteca C é'} "
                                f"{ {'msvcrt': 'msvcrt.dll', 'ucrt': 'UCRT'}[CRT]};",
                                "qual_kit.c"):
                    self.assertIn(exemplo, texto)

    def test_o_manual_do_programa_mostra_o_dialogo(self):
        for nome, titulo in (("racionais.html", "O DIÁLOGO"), ("racionais-en.html", "THE DIALOGUE")):
            with self.subTest(nome):
                texto = Pagina(f"{PASTA}/doc/{nome}").texto
                self.assertIn(titulo, texto)
                self.assertIn("Insira a 2.a componente do 2.o numero:", texto)
                self.assertIn("_getch", texto)

    def test_nada_so_do_unix(self):
        for pasta, nome, _ in self.paginas():
            with self.subTest(nome):
                texto = Pagina(f"{pasta}/doc/{nome}").texto
                for unix in self.UNIX:
                    self.assertNotRegex(texto, unix)

    def test_cada_link_leva_a_um_arquivo_do_zip(self):
        for pasta, nome, outra in self.paginas():
            with self.subTest(nome):
                pagina = Pagina(f"{pasta}/doc/{nome}")
                todos = [link for links in pagina.links.values() for link in links]
                for link in todos:
                    alvo = os.path.normpath(os.path.join(pasta, "doc", link))
                    self.assertTrue(alvo.startswith(pasta + os.sep), link)
                    self.assertTrue(os.path.isfile(alvo), link)
                veja = [link for titulo in self.VEJA for link in pagina.links.get(titulo, [])]
                self.assertCountEqual(veja, [outra, "../LEIAME.txt"])

    def test_o_codigo_e_mostrado_como_escrito(self):
        # One line of the page per line of the code: no <br> of mandoc's
        # inside a block, nor a line of it lost.
        for pasta, nome, _ in self.paginas():
            with self.subTest(nome):
                pagina = Pagina(f"{pasta}/doc/{nome}")
                self.assertTrue(pagina.blocos)
                self.assertLessEqual(pagina.marcas_em_blocos, {"b", "i"})
        codigo = "\n".join(Pagina(f"{KIT}/doc/racional.html").blocos)
        self.assertIn("#include <stdlib.h>\n\n#include <racional/racional.h>\n\nint\n"
                      "main(void)\n{\n    Racional a, b, soma;\n\n", codigo)


class Leiame(unittest.TestCase):
    def test_cada_titulo_tem_o_seu_tamanho_e_nada_ficou_por_preencher(self):
        for pasta in (PASTA, KIT):
            with self.subTest(pasta):
                with open(f"{pasta}/LEIAME.txt", encoding="utf-8") as arquivo:
                    linhas = arquivo.read().splitlines()
                self.assertNotIn("@", "\n".join(linhas), "a variable left unfilled")
                titulos = [(linhas[i - 1], linha) for i, linha in enumerate(linhas)
                           if i > 0 and linha and set(linha) in ({"="}, {"-"})]
                self.assertTrue(titulos)
                for titulo, traco in titulos:
                    self.assertEqual(len(traco), len(titulo), titulo)

    def test_o_kit_nomeia_a_libgcc_da_sua_maquina(self):
        with open(f"{KIT}/LEIAME.txt", encoding="utf-8") as arquivo:
            nomeadas = set(re.findall(r"libgcc_s_[\w-]+\.dll", arquivo.read()))
        self.assertEqual(nomeadas, {LIBGCC[SISTEMA[:5]]})

    def test_utf8_sem_bom(self):
        for pasta in (PASTA, KIT):
            with self.subTest(pasta):
                with open(f"{pasta}/LEIAME.txt", "rb") as arquivo:
                    texto = arquivo.read()
                self.assertFalse(texto.startswith(b"\xef\xbb\xbf"))
                texto.decode("utf-8")


if __name__ == "__main__":
    PASTA, VERSAO, KIT, SISTEMA, CRT, DLL_DA_CRT, NM, CC = sys.argv[1:9]
    FUNCOES = sys.argv[9].split(",")
    unittest.main(argv=sys.argv[:1], verbosity=2)
