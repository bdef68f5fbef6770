#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs capas_del_motor.py over a small throw-away tree that keeps the layers, and over copies of
it with one fault each: every fault must fail the check with a line that names it, and the tree
without faults must pass.

Usage: probar_capas_del_motor.py <capas_del_motor.py>"""
import copy
import os
import subprocess
import sys
import tempfile

# A sketch of the project: each layer, a fuzz target, an engine benchmark, the report benchmark
# that may use the windows, and the headers they could wrongly reach for.
ARBOL = {
    "engine/logica/sentencia.h": "#pragma once\n#include <string>\n",
    "engine/logica/sentencia.cpp": '#include "sentencia.h"\n#include <unistd.h>\n',
    "engine/formas/formas.h": '#pragma once\n#include "engine/logica/sentencia.h"\n',
    "engine/formas/formas.cpp": '#include "engine/formas/formas.h"\n',
    "engine/archivos/vpl.h": "#pragma once\n",
    "engine/archivos/vpl.cpp": '#include "engine/archivos/vpl.h"\n'
    '#include "engine/logica/sentencia.h"\n',
    "engine/informes/html.cpp": '#include "engine/archivos/vpl.h"\n'
    '#include "../logica/sentencia.h"\n',
    "engine/razonamientos/tabla.cpp": '#include "engine/informes/html.h"\n'
    '#include "engine/archivos/vpl.h"\n#include "engine/logica/sentencia.h"\n',
    "engine/arboles/arbol.cpp": '#include "engine/arboles/reglas.h"\n'
    '#include "engine/logica/sentencia.h"\n',
    "engine/arboles/reglas.h": "#pragma once\n",
    "engine/deduccion/prueba.cpp": '#include "engine/razonamientos/tabla.h"\n'
    '#include "engine/archivos/vpl.h"\n#include "engine/logica/sentencia.h"\n',
    "engine/sudoku/tablero.cpp": "#include <vector>\n",
    "engine/README.md": '#include "ui/no/es/codigo.h"\n',
    "fuzz/cadena_fuzzer.cpp": '#include "engine/logica/sentencia.h"\n'
    '#include "tests/motor/evaluador.h"\n',
    "fuzz/semillas/cadena/uno": '#include "ui/principal/eventos.h"\n',
    "bench/motor/analisis_bench.cpp": "#include <benchmark/benchmark.h>\n"
    '#include "engine/formas/formas.h"\n',
    "bench/principal/vista_bench.cpp": '#include <wx/frame.h>\n#include "ui/principal/eventos.h"\n',
    "ui/principal/eventos.h": "#pragma once\n#include <wx/frame.h>\n",
    "ui/comun/texto.cpp": "",
    "tests/motor/evaluador.h": "#pragma once\n",
}

# The link lists as CMake writes them, with the markers it leaves around links made from another
# folder and the wrapping of a static library's private links.
ENLACES = {
    "veritabula_logica": {"carpeta": "engine/logica", "fuentes": "sentencia.cpp"},
    "veritabula_formas": {
        "carpeta": "engine/formas",
        "enlaza": "veritabula_logica",
        "interfaz": "veritabula_logica",
        "fuentes": "formas.cpp",
    },
    "veritabula_archivos": {
        "carpeta": "engine/archivos",
        "enlaza": "veritabula_logica",
        "interfaz": "$<LINK_ONLY:veritabula_logica>",
        "fuentes": "vpl.cpp",
    },
    "veritabula_informes": {
        "carpeta": "engine/informes",
        "enlaza": "::@(0x55cc1ffa2fa0);veritabula_archivos;::@;veritabula_logica",
        "interfaz": "veritabula_logica;veritabula_archivos",
        "fuentes": "html.cpp",
    },
    "veritabula_razonamientos": {
        "carpeta": "engine/razonamientos",
        "enlaza": "veritabula_logica;veritabula_archivos;veritabula_informes",
        "interfaz": "veritabula_logica;veritabula_archivos;veritabula_informes",
        "fuentes": "tabla.cpp",
    },
    "veritabula_arboles": {
        "carpeta": "engine/arboles",
        "enlaza": "veritabula_logica",
        "interfaz": "veritabula_logica",
        "fuentes": "arbol.cpp",
    },
    "veritabula_deduccion": {
        "carpeta": "engine/deduccion",
        "enlaza": "veritabula_logica;veritabula_archivos;veritabula_informes;"
        "veritabula_razonamientos",
        "interfaz": "veritabula_logica;veritabula_archivos;veritabula_informes;"
        "veritabula_razonamientos",
        "fuentes": "prueba.cpp",
    },
    "veritabula_sudoku": {"carpeta": "engine/sudoku", "fuentes": "tablero.cpp"},
    "veritabula_engine": {
        "carpeta": "engine",
        "interfaz": "veritabula_logica;veritabula_formas;veritabula_archivos;veritabula_informes;"
        "veritabula_razonamientos;veritabula_arboles;veritabula_deduccion",
    },
    "motor_fuzz": {"carpeta": "fuzz", "fuentes": "{raiz}/engine/logica/sentencia.cpp"},
    "fuzz_cadena": {"carpeta": "fuzz", "enlaza": "motor_fuzz", "fuentes": "cadena_fuzzer.cpp"},
    "engine_bench": {
        "carpeta": "bench/motor",
        "enlaza": "veritabula_engine;benchmark::benchmark_main",
        "fuentes": "analisis_bench.cpp",
    },
    "report_bench": {
        "carpeta": "bench/principal",
        "enlaza": "veritabula_gui_ayudas;wxwidgets;benchmark::benchmark",
        "fuentes": "vista_bench.cpp;{raiz}/ui/comun/texto.cpp",
    },
}


def anadir(ruta, texto):
    """A fault that adds a line to a source (making it when missing)."""
    return lambda arbol, enlaces: arbol.__setitem__(ruta, arbol.get(ruta, "") + texto + "\n")


def enlazar(objetivo, clave, valor):
    """A fault in a target's link lists: its value for `clave` becomes `valor`."""

    def cambiar(arbol, enlaces):
        enlaces.setdefault(objetivo, {})[clave] = valor

    return cambiar


def nuevo(objetivo, **valores):
    """A fault that adds a target."""
    return lambda arbol, enlaces: enlaces.__setitem__(objetivo, valores)


def quitar(objetivo):
    return lambda arbol, enlaces: enlaces.pop(objetivo)


# Each row: what is wrong, the fault, a piece of the line that must report it.
CASOS = [
    # Includes inside the engine.
    ("a layer includes one beside it",
     anadir("engine/formas/formas.cpp", '#include "engine/archivos/vpl.h"'),
     'engine/formas/formas.cpp:2: #include "engine/archivos/vpl.h": '
     "formas does not link the layer archivos"),
    ("the bottom layer includes one above it",
     anadir("engine/logica/sentencia.h", '#include "engine/formas/formas.h"'),
     'engine/logica/sentencia.h:3: #include "engine/formas/formas.h": '
     "logica does not link the layer formas"),
    ("a relative path into another layer",
     anadir("engine/formas/formas.cpp", '#include "../archivos/vpl.h"'),
     'engine/formas/formas.cpp:2: #include "../archivos/vpl.h": '
     "formas does not link the layer archivos"),
    ("the sudoku uses a propositional layer",
     anadir("engine/sudoku/tablero.cpp", '#include "engine/logica/sentencia.h"'),
     "sudoku does not link the layer logica"),
    ("a layer includes a layer below it that its library does not link",
     lambda arbol, enlaces: enlaces["veritabula_archivos"].update(enlaza="", interfaz=""),
     'engine/archivos/vpl.cpp:2: #include "engine/logica/sentencia.h": '
     "archivos does not link the layer logica"),
    ("the engine includes wxWidgets",
     anadir("engine/archivos/vpl.cpp", "#include <wx/string.h>"),
     "engine/archivos/vpl.cpp:3: #include <wx/string.h>: the engine never includes the toolkit"),
    ("the engine includes GTK",
     anadir("engine/logica/sentencia.cpp", "#  include <gtk/gtk.h>"),
     "engine/logica/sentencia.cpp:3: #include <gtk/gtk.h>: the engine never includes the toolkit"),
    ("the engine includes a window header",
     anadir("engine/informes/html.cpp", '#include "ui/comun/texto.h"'),
     'engine/informes/html.cpp:3: #include "ui/comun/texto.h": the engine never includes ui/'),
    ("the engine includes a test helper",
     anadir("engine/logica/sentencia.cpp", "#include <tests/motor/evaluador.h>"),
     "the engine never includes tests/"),
    ("a header outside every layer",
     anadir("engine/formas/formas.h", '#include "engine/comun.h"'),
     'engine/formas/formas.h:3: #include "engine/comun.h": engine/ is no layer'),
    ("a folder that is no layer",
     anadir("engine/argumentos/arbol.cpp", '#include "engine/logica/sentencia.h"'),
     "engine/argumentos/ is no known layer"),
    # What the layers link.
    ("a layer links one beside it",
     enlazar("veritabula_formas", "enlaza", "veritabula_logica;veritabula_archivos"),
     "engine/formas: veritabula_formas links veritabula_archivos, which is not a layer below "
     "formas (it may link veritabula_logica)"),
    ("a layer links one above it",
     enlazar("veritabula_archivos", "enlaza", "veritabula_logica;veritabula_informes"),
     "veritabula_archivos links veritabula_informes, which is not a layer below archivos"),
    ("the reports link the normal forms",
     enlazar("veritabula_informes", "interfaz", "veritabula_formas"),
     "veritabula_informes links veritabula_formas, which is not a layer below informes"),
    ("the arguments link the normal forms",
     enlazar("veritabula_razonamientos", "enlaza", "veritabula_informes;veritabula_formas"),
     "veritabula_razonamientos links veritabula_formas, which is not a layer below razonamientos"),
    ("the reports include the arguments",
     anadir("engine/informes/html.cpp", '#include "engine/razonamientos/tabla.h"'),
     'engine/informes/html.cpp:3: #include "engine/razonamientos/tabla.h": '
     "informes does not link the layer razonamientos"),
    ("the trees include the arguments",
     anadir("engine/arboles/arbol.cpp", '#include "engine/razonamientos/tabla.h"'),
     'engine/arboles/arbol.cpp:3: #include "engine/razonamientos/tabla.h": '
     "arboles does not link the layer razonamientos"),
    ("the trees link the reports",
     enlazar("veritabula_arboles", "enlaza", "veritabula_logica;veritabula_informes"),
     "veritabula_arboles links veritabula_informes, which is not a layer below arboles"),
    ("the arguments include the trees",
     anadir("engine/razonamientos/tabla.cpp", '#include "engine/arboles/reglas.h"'),
     "razonamientos does not link the layer arboles"),
    ("the proofs include the trees",
     anadir("engine/deduccion/prueba.cpp", '#include "engine/arboles/reglas.h"'),
     'engine/deduccion/prueba.cpp:4: #include "engine/arboles/reglas.h": '
     "deduccion does not link the layer arboles"),
    ("the proofs link the normal forms",
     enlazar("veritabula_deduccion", "enlaza", "veritabula_razonamientos;veritabula_formas"),
     "veritabula_deduccion links veritabula_formas, which is not a layer below deduccion"),
    ("the arguments include the proofs",
     anadir("engine/razonamientos/tabla.cpp", '#include "engine/deduccion/prueba.h"'),
     "razonamientos does not link the layer deduccion"),
    ("the trees link the proofs",
     enlazar("veritabula_arboles", "interfaz", "veritabula_logica;veritabula_deduccion"),
     "veritabula_arboles links veritabula_deduccion, which is not a layer below arboles"),
    ("the bottom layer links wxWidgets privately",
     enlazar("veritabula_logica", "interfaz", "$<LINK_ONLY:wxwidgets>"),
     "veritabula_logica links wxwidgets, which is not a layer below logica (it may link nothing)"),
    ("the sudoku links a layer",
     enlazar("veritabula_sudoku", "enlaza", "veritabula_logica"),
     "veritabula_sudoku links veritabula_logica, which is not a layer below sudoku"),
    ("the umbrella links the windows",
     enlazar("veritabula_engine", "interfaz", "veritabula_logica;veritabula_ui"),
     "engine: veritabula_engine links veritabula_ui, which is no layer"),
    ("a layer builds a window source",
     enlazar("veritabula_informes", "fuentes", "html.cpp;../../ui/comun/texto.cpp"),
     "engine/informes: veritabula_informes builds ui/comun/texto.cpp, outside its folder"),
    ("the link lists lack a layer",
     quitar("veritabula_sudoku"),
     "the build's link lists lack veritabula_sudoku (engine/sudoku/)"),
    # Fuzz targets and engine benchmarks.
    ("a fuzz target includes a window header",
     anadir("fuzz/cadena_fuzzer.cpp", '#include "ui/principal/eventos.h"'),
     'fuzz/cadena_fuzzer.cpp:3: #include "ui/principal/eventos.h": '
     "fuzz targets and engine benchmarks never include the windows"),
    ("an engine benchmark includes wxWidgets",
     anadir("bench/motor/analisis_bench.cpp", "#include <wx/string.h>"),
     "bench/motor/analisis_bench.cpp:3: #include <wx/string.h>: "
     "fuzz targets and engine benchmarks never include the toolkit"),
    ("a new benchmark links the windows",
     nuevo("sudoku_bench", carpeta="bench/sudoku",
           enlaza="veritabula_sudoku;veritabula_ui;benchmark::benchmark"),
     "bench/sudoku: sudoku_bench links veritabula_ui; "
     "fuzz targets and engine benchmarks link the engine alone"),
    ("a fuzz target links wxWidgets",
     enlazar("fuzz_cadena", "enlaza", "motor_fuzz;wxwidgets"),
     "fuzz: fuzz_cadena links wxwidgets"),
    ("the instrumented engine links the windows' helpers",
     enlazar("motor_fuzz", "interfaz", "veritabula_comun"),
     "fuzz: motor_fuzz links veritabula_comun"),
    ("the instrumented engine builds a window source",
     enlazar("motor_fuzz", "fuentes",
             "{raiz}/engine/logica/sentencia.cpp;{raiz}/ui/comun/texto.cpp"),
     "fuzz: motor_fuzz builds ui/comun/texto.cpp, a window source"),
]


def escribir(raiz, arbol, enlaces, ini):
    for ruta, texto in arbol.items():
        os.makedirs(os.path.dirname(os.path.join(raiz, ruta)), exist_ok=True)
        with open(os.path.join(raiz, ruta), "w") as f:
            f.write(texto)
    if enlaces is None:
        return
    with open(ini, "w") as f:
        for objetivo, valores in enlaces.items():
            f.write(f"[{objetivo}]\n")
            for clave in ("carpeta", "enlaza", "interfaz", "fuentes"):
                f.write(f"{clave} = {valores.get(clave, '').replace('{raiz}', raiz)}\n")


def ejecutar(script, arbol, enlaces):
    with tempfile.TemporaryDirectory() as tmp:
        raiz = os.path.join(tmp, "fuentes")
        ini = os.path.join(tmp, "construccion", "capas.ini")
        os.makedirs(os.path.dirname(ini))
        escribir(raiz, arbol, enlaces, ini)
        r = subprocess.run([sys.executable, script, raiz, ini], capture_output=True, text=True)
        return r.returncode, r.stdout + r.stderr


def probar(script, arbol_sano, enlaces_sanos, casos):
    """Runs the check on the sound sketch, which must pass, and on each case's copy of it, which
    must fail with the case's line; 0 when every case is caught."""
    fallos = 0

    def falla(texto):
        nonlocal fallos
        fallos += 1
        print("FAIL: " + texto)

    codigo, salida = ejecutar(script, arbol_sano, enlaces_sanos)
    if codigo != 0:
        falla(f"the check fails on the tree that keeps the layers:\n{salida}")

    for nombre, fallo, esperado in casos:
        arbol, enlaces = dict(arbol_sano), copy.deepcopy(enlaces_sanos)
        fallo(arbol, enlaces)
        codigo, salida = ejecutar(script, arbol, enlaces)
        if codigo != 1:
            falla(f"{nombre}: the check exited with {codigo}:\n{salida}")
        elif esperado not in salida:
            falla(f"{nombre}: no line says \"{esperado}\":\n{salida}")

    # Without the build's link lists there is nothing to hold the sources to.
    codigo, salida = ejecutar(script, arbol_sano, None)
    if codigo != 1 or "missing; configure the build first" not in salida:
        falla(f"the check ran without link lists, exit {codigo}:\n{salida}")

    if fallos:
        return 1
    print(f"layer check tested on {len(casos) + 1} faults")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print("usage: probar_capas_del_motor.py <capas_del_motor.py>", file=sys.stderr)
        sys.exit(2)
    sys.exit(probar(os.path.abspath(sys.argv[1]), ARBOL, ENLACES, CASOS))
