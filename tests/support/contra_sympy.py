# SPDX-License-Identifier: GPL-3.0-or-later
"""What the comparisons with SymPy share: SymPy itself, the sentences our generator programs
write in SymPy's syntax read back as SymPy expressions, and the run of the generator.

Each comparison is run as <script> <generator program> [cases] [seed]."""
import subprocess
import sys

try:
    from sympy import And, Equivalent, Implies, Nand, Nor, Not, Or, Symbol, Xor
except ImportError:
    sys.exit("SymPy is missing: install python3-sympy (tools/deps.sh)")

NOMBRES = {"And": And, "Nor": Nor, "Or": Or, "Nand": Nand, "Xor": Xor,
           "Implies": Implies, "Equivalent": Equivalent, "Not": Not}
NOMBRES.update({chr(c): Symbol(chr(c)) for c in range(ord("a"), ord("z") + 1)})


def leer(expresion):
    """A sentence as the generators write it for SymPy ("Implies(p, Not(q))"), as SymPy's."""
    return eval(expresion, {"__builtins__": {}}, NOMBRES)


def lineas_del_generador(cuantos, semilla):
    """Runs the generator program named on the command line for as many cases, and from the
    seed, as the command line asks (`cuantos` and `semilla` when it does not say); returns the
    number of cases asked for and the lines written."""
    programa = sys.argv[1]
    cuantos = sys.argv[2] if len(sys.argv) > 2 else cuantos
    semilla = sys.argv[3] if len(sys.argv) > 3 else semilla
    salida = subprocess.run([programa, cuantos, semilla], check=True, capture_output=True,
                            text=True).stdout
    return int(cuantos), salida.splitlines()


class Diferencias:
    """The differences a comparison finds with SymPy: each printed as it is found, and counted."""

    def __init__(self):
        self.cuantas = 0

    def anotar(self, texto):
        self.cuantas += 1
        print(texto)

    def desenlace(self, escritos, pedidos):
        """The exit status: 1 on any difference, or when the generator wrote `escritos` cases
        for the `pedidos` asked."""
        return 1 if self.cuantas or escritos != pedidos else 0
