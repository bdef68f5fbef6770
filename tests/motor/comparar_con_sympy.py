# SPDX-License-Identifier: GPL-3.0-or-later
"""The minimal forms of generated sentences against SymPy's simplify_logic.

Usage: comparar_con_sympy.py <formas_para_sympy program> [sentences] [seed]

For every sentence, our minimal disjunctive and conjunctive forms may have neither more terms
nor more literals than SymPy's of the same kind. Where ours says that the form exists only as a
constant, SymPy's answer must be that constant, or a form equivalent to it (SymPy sometimes
leaves a tautology as a | ~a); where SymPy answers with a constant, so must we. Exits non-zero on
any difference.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from contra_sympy import Diferencias, leer, lineas_del_generador  # noqa: E402  (checks SymPy is there)
from sympy import And, Not, Or  # noqa: E402
from sympy.logic.boolalg import BooleanFalse, BooleanTrue, simplify_logic  # noqa: E402
from sympy.logic.inference import satisfiable  # noqa: E402


def tamano(expr, forma):
    """(state, terms, literals) of a SymPy result in disjunctive or conjunctive form."""
    if isinstance(expr, BooleanTrue):
        return ("verdadero", 0, 0)
    if isinstance(expr, BooleanFalse):
        return ("falso", 0, 0)
    exterior, interior = (Or, And) if forma == "dnf" else (And, Or)
    terminos = expr.args if isinstance(expr, exterior) else (expr,)
    literales = sum(len(t.args) if isinstance(t, interior) else 1 for t in terminos)
    return ("forma", len(terminos), literales)


def main():
    cuantas, lineas = lineas_del_generador("200", "2718")
    diferencias = Diferencias()
    mas_cortas = 0
    for linea in lineas:
        de_sympy, interna, *nuestras = linea.split(";")
        expr = leer(de_sympy)
        for forma, nuestra in zip(("dnf", "cnf"), nuestras):
            estado, terminos, literales, demostrada = nuestra.split()
            terminos, literales = int(terminos), int(literales)
            simplificada = simplify_logic(expr, form=forma, force=True)
            suya = tamano(simplificada, forma)
            if estado == "verdadero":
                bien = not satisfiable(Not(simplificada))
            elif estado == "falso":
                bien = not satisfiable(simplificada)
            elif suya[0] != "forma":
                bien = False
            else:
                bien = terminos <= suya[1] and literales <= suya[2]
                mas_cortas += (terminos, literales) < suya[1:]
            if not bien:
                diferencias.anotar(f"{interna} ({forma}): nuestra {estado} {terminos} terminos "
                                   f"{literales} literales (demostrada {demostrada}), "
                                   f"SymPy {suya}")
    print(f"{len(lineas)} sentencias, {diferencias.cuantas} diferencias, "
          f"{mas_cortas} formas mas cortas que las de SymPy")
    return diferencias.desenlace(len(lineas), cuantas)


if __name__ == "__main__":
    sys.exit(main())
