#!/usr/bin/env python3
"""Checks what the Windows .zip files hold beyond their lists of files: the
resources of racionais.exe, as Explorer shows them in its properties and as
Windows reads its manifest; what the kit's DLL exports and needs; and the
encoding of both readmes.

Usage: pacote_windows.py FOLDER VERSION KIT

FOLDER is the program's .zip's folder, unpacked; VERSION the project's, as
1.0.0; KIT the developer's .zip's folder, unpacked. It needs pefile (Debian
package python3-pefile).
"""

import sys
import unittest
import xml.etree.ElementTree as ET

import pefile

PASTA = ""  # the program's .zip's folder, set from the arguments
VERSAO = ""  # the project's version, set from the arguments
KIT = ""  # the developer's .zip's folder, set from the arguments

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


class Programa(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(f"{PASTA}/racionais.exe")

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
        self.assertEqual(
            tabelas.popitem()[1],
            {
                "CompanyName": "The racionais developers",
                "FileDescription": "Soma, multiplica e compara duas frações "
                "digitadas no console",
                "FileVersion": VERSAO,
                "InternalName": "racionais",
                "LegalCopyright": "Copyright © 2026 The racionais developers. "
                "Licença MIT.",
                "OriginalFilename": "racionais.exe",
                "ProductName": "racionais",
                "ProductVersion": VERSAO,
            },
        )

    def manifesto(self):
        for tipo in self.pe.DIRECTORY_ENTRY_RESOURCE.entries:
            if tipo.id == RT_MANIFEST:
                self.assertEqual([nome.id for nome in tipo.directory.entries], [1])
                dados = tipo.directory.entries[0].directory.entries[0].data.struct
                return ET.fromstring(self.pe.get_data(dados.OffsetToData, dados.Size))
        self.fail("no application manifest")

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


class Biblioteca(unittest.TestCase):
    def test_a_dll_exporta_as_cinco_e_so_precisa_do_sistema(self):
        dll = pefile.PE(f"{KIT}/bin/libracional.dll")
        exportados = {simbolo.name.decode() for simbolo in dll.DIRECTORY_ENTRY_EXPORT.symbols}
        self.assertEqual(
            exportados,
            {"cria_racional", "soma_racionais", "multiplica_racionais",
             "racionais_iguais", "imprime_racional"},
        )
        # No C++ runtime, nor any DLL that a Windows without MinGW lacks.
        importados = {entrada.dll.decode().lower() for entrada in dll.DIRECTORY_ENTRY_IMPORT}
        self.assertEqual(importados, {"kernel32.dll", "msvcrt.dll"})

    def test_as_definicoes_nomeiam_a_dll_e_as_cinco(self):
        # What another compiler's tools make an import library from: the
        # DLL's name, which that library must ask for, and its exports.
        with open(f"{KIT}/lib/libracional.def", encoding="ascii") as arquivo:
            linhas = [linha.split() for linha in arquivo if linha.strip()]
        self.assertEqual(linhas[0][:2], ["LIBRARY", '"libracional.dll"'])
        self.assertEqual(linhas[1], ["EXPORTS"])
        self.assertEqual(
            sorted(linha[0] for linha in linhas[2:]),
            sorted(["cria_racional", "soma_racionais", "multiplica_racionais",
                    "racionais_iguais", "imprime_racional"]),
        )


class Leiame(unittest.TestCase):
    def test_utf8_sem_bom(self):
        for pasta in (PASTA, KIT):
            with self.subTest(pasta):
                with open(f"{pasta}/LEIAME.txt", "rb") as arquivo:
                    texto = arquivo.read()
                self.assertFalse(texto.startswith(b"\xef\xbb\xbf"))
                texto.decode("utf-8")


if __name__ == "__main__":
    PASTA, VERSAO, KIT = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1], verbosity=2)
