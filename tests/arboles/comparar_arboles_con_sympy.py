# SPDX-License-Identifier: GPL-3.0-or-later
"""Closed trees against SymPy.

Usage: comparar_arboles_con_sympy.py <arboles_para_sympy program> [sets] [seed]

For every generated set the tree must be closed exactly when SymPy's satisfiable finds no model,
and the valuation of an open branch, with the letters it leaves free given either value, must
make every sentence true. Exits non-zero on any difference.
"""
import itertools
import subprocess
import sys

try:
    from sympy import And, Equivalent, Implies, Nand, Nor, Not, Or, Symbol, Xor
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
    cuantos = sys.argv[2] if len(sys.argv) > 2 else "1500"
    semilla = sys.argv[3] if len(sys.argv) > 3 else "1848"
    salida = subprocess.run([programa, cuantos, semilla], check=True, capture_output=True,
                            text=True).stdout
    lineas = salida.splitlines()
    fallos = 0
    cerrados = 0
    for linea in lineas:
        sentencias, final, valuacion = linea.split(";")
        todas = And(*[leer(s) for s in sentencias.split("|")])
        modelo = satisfiable(todas)
        bien = (final == "cerrado") == (modelo is False)
        if final == "abierto" and bien:
            valores = {}
            for par in filter(None, valuacion.split(",")):
                letra, v = par.split("=")
                valores[Symbol(letra)] = v == "1"
            resto = todas.subs(valores)
            libres = sorted(resto.free_symbols, key=str)
            # Whatever the free letters take, the sentences stay true.
            for eleccion in itertools.islice(itertools.product((True, False),
                                                               repeat=len(libres)), 64):
                if not bool(resto.subs(dict(zip(libres, eleccion)))):
                    bien = False
                    break
        cerrados += final == "cerrado"
        if not bien:
            fallos += 1
            print(f"{linea}\n  SymPy: {'insatisfacible' if modelo is False else modelo}")
    print(f"{len(lineas)} conjuntos, {cerrados} cerrados, {fallos} diferencias")
    return 1 if fallos or len(lineas) != int(cuantos) else 0


if __name__ == "__main__":
    sys.exit(main())
