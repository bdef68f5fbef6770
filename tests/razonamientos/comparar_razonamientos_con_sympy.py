# SPDX-License-Identifier: GPL-3.0-or-later
"""The verdicts, counterexamples and models of generated arguments against SymPy.

Usage: comparar_razonamientos_con_sympy.py <razonamientos_para_sympy program> [arguments] [seed]

For every argument, the rows that SymPy's satisfiable(..., all_models=True) finds for "every
premise true and the conclusion false" (or, without a conclusion, "every premise true") must be
exactly the rows our table marks, each model spread over the variables it leaves out; the verdict
follows from them and from whether the premises alone are satisfiable; the short table must give
the same verdict, and its counterexample or model must be one of those rows. Exits non-zero on
any difference.
"""
import itertools
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from contra_sympy import Diferencias, leer, lineas_del_generador  # noqa: E402  (checks SymPy is there)
from sympy import And, Not, Symbol, true  # noqa: E402
from sympy.logic.inference import satisfiable  # noqa: E402


def filas(expr, variables):
    """The table rows (row 1 all true, the first variable slowest) where expr is true."""
    n = len(variables)
    resultado = set()
    for modelo in satisfiable(expr, all_models=True):
        if modelo is False:
            return set()
        valores = {str(k): bool(v) for k, v in modelo.items() if isinstance(k, Symbol)}
        libres = [v for v in variables if v not in valores]
        for eleccion in itertools.product((True, False), repeat=len(libres)):
            todos = dict(valores)
            todos.update(zip(libres, eleccion))
            resultado.add(1 + sum(1 << (n - 1 - i) for i, v in enumerate(variables)
                                  if not todos[v]))
    return resultado


def main():
    cuantos, lineas = lineas_del_generador("2000", "1789")
    diferencias = Diferencias()
    veredictos = {}
    for linea in lineas:
        premisas, conclusion, variables, tabla, decisivas, abreviada, fila = linea.split(";")
        premisas = [leer(p) for p in premisas.split("|")] if premisas else []
        todas = And(*premisas) if premisas else true
        if conclusion:
            esperadas = filas(And(todas, Not(leer(conclusion))), variables)
            if esperadas:
                veredicto = "no_valido"
            elif satisfiable(todas) is not False:
                veredicto = "valido"
            else:
                veredicto = "premisas_inconsistentes"
        else:
            esperadas = filas(todas, variables)
            veredicto = "consistente" if esperadas else "inconsistente"
        nuestras = {int(f) for f in decisivas.split(",")} if decisivas else set()
        fila = int(fila)
        bien = (nuestras == esperadas and tabla == veredicto and abreviada == veredicto
                and (fila in esperadas if esperadas else fila == 0))
        veredictos[veredicto] = veredictos.get(veredicto, 0) + 1
        if not bien:
            diferencias.anotar(f"{linea}\n  SymPy: {veredicto}, filas {sorted(esperadas)}")
    print(f"{len(lineas)} razonamientos, {diferencias.cuantas} diferencias; "
          f"veredictos {veredictos}")
    return diferencias.desenlace(len(lineas), cuantos)


if __name__ == "__main__":
    sys.exit(main())
