# SPDX-License-Identifier: GPL-3.0-or-later
"""Accepted proof lines against SymPy.

Usage: comparar_deduccion_con_sympy.py <deduccion_para_sympy program> [attempts] [seed]

Every line the checker accepts in the generated attempts must follow from the premises above it
and the assumptions open at it: SymPy's satisfiable must find no valuation that makes them true
and the line false. Exits non-zero on any difference.
"""
import subprocess
import sys

try:
    from sympy import And, Equivalent, Implies, Nand, Nor, Not, Or, Symbol, Xor, true
    from sympy.logic.inference import satisfiable
except ImportError:
    sys.exit("SymPy is missing: install python3-sympy (tools/deps.sh)")

NOMBRES = {"And": And, "Nor": Nor, "Or": Or, "Nand": Nand, "Xor": Xor,
           "Implies": Implies, "Equivalent": Equivalent, "Not": Not}
NOMBRES.update({chr(c): Symbol(chr(c)) for c in range(ord("a"), ord("z") + 1)})


def leer(expresion):
    return eval(expresion, {"__builtins__": {}}, NOMBRES)


def main():
    programa = sys.argv[1]
    cuantos = sys.argv[2] if len(sys.argv) > 2 else "2000"
    semilla = sys.argv[3] if len(sys.argv) > 3 else "1848"
    salida = subprocess.run([programa, cuantos, semilla], check=True, capture_output=True,
                            text=True).stdout
    lineas = salida.splitlines()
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
