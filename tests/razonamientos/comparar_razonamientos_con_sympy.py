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
    programa = sys.argv[1]
    cuantos = sys.argv[2] if len(sys.argv) > 2 else "2000"
    semilla = sys.argv[3] if len(sys.argv) > 3 else "1789"
    salida = subprocess.run([programa, cuantos, semilla], check=True, capture_output=True,
                            text=True).stdout
    lineas = salida.splitlines()
    fallos = 0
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
            fallos += 1
            print(f"{linea}\n  SymPy: {veredicto}, filas {sorted(esperadas)}")
    print(f"{len(lineas)} razonamientos, {fallos} diferencias; veredictos {veredictos}")
    return 1 if fallos or len(lineas) != int(cuantos) else 0


if __name__ == "__main__":
    sys.exit(main())
