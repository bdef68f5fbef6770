#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs capas_de_las_ventanas.py over a small throw-away tree that keeps the windows' layers, and
over copies of it with one fault each: every fault must fail the check with a line that names
it, and the tree without faults must pass.

Usage: probar_capas_de_las_ventanas.py <capas_de_las_ventanas.py>"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from probar_capas_del_motor import anadir, enlazar, nuevo, probar, quitar  # noqa: E402

# A sketch of the windows: what they share, a window that opens nothing, the arguments window
# with the two it opens, the main window that opens them all, and the program.
ARBOL = {
    "engine/logica/sentencia.h": "#pragma once\n",
    "ui/comun/texto_gui.h": "#pragma once\n#include <wx/string.h>\n"
    '#include "engine/logica/sentencia.h"\n',
    "ui/comun/texto_gui.cpp": '#include "ui/comun/texto_gui.h"\n#include "ui/comun/version.h"\n',
    "ui/formas/ventana.h": '#pragma once\n#include "ui/comun/texto_gui.h"\n',
    "ui/formas/ventana.cpp": '#include "ventana.h"\n#include <gtk/gtk.h>\n',
    "ui/arboles/ventana_arbol.h": "#pragma once\n",
    "ui/arboles/ventana_arbol.cpp": '#include "ui/arboles/ventana_arbol.h"\n',
    "ui/deduccion/ventana_deduccion.h": "#pragma once\n",
    "ui/deduccion/ventana_deduccion.cpp": '#include "ui/deduccion/ventana_deduccion.h"\n',
    "ui/razonamientos/ventana.cpp": '#include "ui/arboles/ventana_arbol.h"\n'
    '#include "ui/deduccion/ventana_deduccion.h"\n',
    "ui/principal/eventos.h": '#pragma once\n#include "ui/formas/ventana.h"\n',
    "ui/principal/eventos.cpp": '#include "eventos.h"\n#include "ui/razonamientos/ventana.h"\n',
    "ui/README.md": '#include "tests/no/es/codigo.h"\n',
    "app/aplicacion.cpp": '#include "ui/principal/eventos.h"\n#include "ui/comun/texto_gui.h"\n',
    "tests/support/gui.h": '#pragma once\n#include "ui/formas/ventana.h"\n',
}


def ventana(carpeta, fuentes, enlaza=""):
    return {"carpeta": "ui", "enlaza": "veritabula_comun;wxwidgets" + enlaza,
            "interfaz": "veritabula_comun;wxwidgets" + enlaza,
            "fuentes": ";".join(f"{{raiz}}/ui/{carpeta}/{f}" for f in fuentes.split())}


# The link lists as CMake writes them: every window library is made in ui/CMakeLists.txt.
ENLACES = {
    "veritabula_comun": {
        "carpeta": "ui",
        "enlaza": "veritabula_engine;wxwidgets;PkgConfig::GTK3_ACCESIBLE",
        "interfaz": "veritabula_engine;wxwidgets;$<LINK_ONLY:PkgConfig::GTK3_ACCESIBLE>",
        "fuentes": "{raiz}/ui/comun/texto_gui.cpp",
    },
    "veritabula_ventana_formas": ventana("formas", "ventana.cpp", ";veritabula_formas"),
    "veritabula_ventana_arboles": ventana("arboles", "ventana_arbol.cpp", ";PkgConfig::CAIRO_PDF"),
    "veritabula_ventana_deduccion": ventana("deduccion", "ventana_deduccion.cpp"),
    "veritabula_ventana_razonamientos": ventana(
        "razonamientos", "ventana.cpp", ";veritabula_ventana_arboles;veritabula_ventana_deduccion"),
    "veritabula_ventana_principal": ventana(
        "principal", "eventos.cpp", ";veritabula_ventana_formas;veritabula_ventana_razonamientos"),
    "veritabula_ui": {"carpeta": "ui", "interfaz": "veritabula_ventana_principal"},
    "veritabula": {"carpeta": "app", "enlaza": "veritabula_ui", "fuentes": "aplicacion.cpp"},
}

# Each row: what is wrong, the fault, a piece of the line that must report it.
CASOS = [
    # Includes.
    ("a window includes another window beside it",
     anadir("ui/formas/ventana.cpp", '#include "ui/arboles/ventana_arbol.h"'),
     'ui/formas/ventana.cpp:3: #include "ui/arboles/ventana_arbol.h": '
     "ui/formas/ does not open the window ui/arboles/"),
    ("a window reaches up into the main window",
     anadir("ui/formas/ventana.h", '#include "ui/principal/eventos.h"'),
     "ui/formas/ does not open the window ui/principal/"),
    ("a relative path into another window",
     anadir("ui/formas/ventana.cpp", '#include "../arboles/ventana_arbol.h"'),
     'ui/formas/ventana.cpp:3: #include "../arboles/ventana_arbol.h": '
     "ui/formas/ does not open the window ui/arboles/"),
    ("the arguments window includes a window it does not open",
     anadir("ui/razonamientos/ventana.cpp", '#include "ui/formas/ventana.h"'),
     "ui/razonamientos/ does not open the window ui/formas/"),
    ("the tree window opens the arguments window back",
     anadir("ui/arboles/ventana_arbol.cpp", '#include "ui/razonamientos/ventana.h"'),
     "ui/arboles/ does not open the window ui/razonamientos/"),
    ("what windows share includes a window",
     anadir("ui/comun/texto_gui.cpp", '#include "ui/principal/eventos.h"'),
     'ui/comun/texto_gui.cpp:3: #include "ui/principal/eventos.h": '
     "what windows share never includes a window"),
    ("a window includes a test helper",
     anadir("ui/deduccion/ventana_deduccion.cpp", '#include "tests/support/gui.h"'),
     "the windows never include tests/"),
    ("what windows share includes the program",
     anadir("ui/comun/texto_gui.h", "#include <app/aplicacion.h>"),
     "the windows never include app/"),
    ("the program includes a window other than the main one",
     anadir("app/aplicacion.cpp", '#include "ui/formas/ventana.h"'),
     'app/aplicacion.cpp:3: #include "ui/formas/ventana.h": the program starts the main window'),
    ("a folder that is no known window",
     anadir("ui/resolucion/ventana.cpp", '#include "ui/comun/texto_gui.h"'),
     "ui/resolucion/ is no known window folder"),
    # Links and sources.
    ("a window folder without its library",
     quitar("veritabula_ventana_deduccion"),
     "ui/deduccion/ has no library veritabula_ventana_deduccion"),
    ("a window links another window",
     enlazar("veritabula_ventana_formas", "enlaza", "veritabula_comun;veritabula_ventana_arboles"),
     "ui: veritabula_ventana_formas links veritabula_ventana_arboles; ui/formas/ does not open "
     "that window"),
    ("a window links the main window privately",
     enlazar("veritabula_ventana_deduccion", "interfaz",
             "veritabula_comun;$<LINK_ONLY:veritabula_ventana_principal>"),
     "ui: veritabula_ventana_deduccion links veritabula_ventana_principal"),
    ("what windows share links a window",
     enlazar("veritabula_comun", "interfaz", "veritabula_engine;veritabula_ventana_formas"),
     "ui: veritabula_comun links veritabula_ventana_formas; what windows share links only the "
     "engine and the toolkit"),
    ("what windows share links a test helper",
     enlazar("veritabula_comun", "enlaza", "veritabula_engine;veritabula_gui_ayudas"),
     "ui: veritabula_comun links veritabula_gui_ayudas"),
    ("a window builds another window's source",
     enlazar("veritabula_ventana_formas", "fuentes",
             "{raiz}/ui/formas/ventana.cpp;{raiz}/ui/arboles/ventana_arbol.cpp"),
     "ui: veritabula_ventana_formas builds ui/arboles/ventana_arbol.cpp, outside ui/formas/"),
    ("what windows share builds a window's source",
     nuevo("veritabula_comun", carpeta="ui", enlaza="veritabula_engine",
           fuentes="{raiz}/ui/comun/texto_gui.cpp;{raiz}/ui/principal/eventos.cpp"),
     "ui: veritabula_comun builds ui/principal/eventos.cpp, outside ui/comun/"),
]

if __name__ == "__main__":
    if len(sys.argv) != 2:
        print("usage: probar_capas_de_las_ventanas.py <capas_de_las_ventanas.py>", file=sys.stderr)
        sys.exit(2)
    sys.exit(probar(os.path.abspath(sys.argv[1]), ARBOL, ENLACES, CASOS))
