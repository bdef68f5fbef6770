# SPDX-License-Identifier: GPL-3.0-or-later
"""Accepted proof lines against SymPy.

Usage: comparar_deduccion_con_sympy.py <deduccion_para_sympy program> [attempts] [seed]

Every line the checker accepts in the generated attempts must follow from the premises above it
and the assumptions open at it: SymPy's satisfiable must find no valuation that makes them true
and the line false. Exits non-zero on any difference.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from contra_sympy import leer, lineas_del_generador  # noqa: E402  (checks SymPy is there)
from sympy import And, Not, true  # noqa: E402
from sympy.logic.inference import satisfiable  # noqa: E402


def main():
    _, lineas = lineas_del_generador("2000", "1848")
    fallos = 0
    reglas = {}
    vistas = {}
    for linea in lineas:
        if linea in vistas:
            continue
        desde, sentencia, regla = linea.split(";")
        premisas = [leer(s) for s in desde.split("|")] if desde else [true]
        contraejemplo = satisfiable(And(*premisas, Not(leer(sentencia))))
        vistas[linea] = contraejemplo
        reglas[regla] = reglas.get(regla, 0) + 1
        if contraejemplo is not False:
            fallos += 1
            print(f"{linea}\n  SymPy: {contraejemplo}")
    print(f"{len(lineas)} lineas aceptadas ({len(vistas)} distintas), {fallos} que no se siguen")
    print("por regla: " + ", ".join(f"{r} {n}" for r, n in sorted(reglas.items())))
    if len(reglas) < 21:
        print("faltan reglas en las lineas aceptadas")
        return 1
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
