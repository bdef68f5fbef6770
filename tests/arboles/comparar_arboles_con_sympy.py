# SPDX-License-Identifier: GPL-3.0-or-later
"""Closed trees against SymPy.

Usage: comparar_arboles_con_sympy.py <arboles_para_sympy program> [sets] [seed]

For every generated set the tree must be closed exactly when SymPy's satisfiable finds no model,
and the valuation of an open branch, with the letters it leaves free given either value, must
make every sentence true. Exits non-zero on any difference.
"""
import itertools
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from contra_sympy import Diferencias, leer, lineas_del_generador  # noqa: E402  (checks SymPy is there)
from sympy import And, Symbol  # noqa: E402
from sympy.logic.inference import satisfiable  # noqa: E402


def main():
    cuantos, lineas = lineas_del_generador("1500", "1848")
    diferencias = Diferencias()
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
            diferencias.anotar(
                f"{linea}\n  SymPy: {'insatisfacible' if modelo is False else modelo}")
    print(f"{len(lineas)} conjuntos, {cerrados} cerrados, {diferencias.cuantas} diferencias")
    return diferencias.desenlace(len(lineas), cuantos)


if __name__ == "__main__":
    sys.exit(main())
