// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the programs that write cases for the comparisons with SymPy share
// (tests/support/contra_sympy.py reads what they write): sentences in SymPy's syntax, and their
// main().
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "tests/motor/generador_sentencias.h"

// SymPy's function for operator slot `operador` (0..6 the binary ones, 7 negation).
inline const char* funcion_sympy(int operador) {
    static const char* const funciones[8] = {"And", "Nor",     "Or",         "Nand",
                                             "Xor", "Implies", "Equivalent", "Not"};
    return funciones[operador];
}

// n in SymPy's syntax: Implies(p, Not(q)) and so on.
inline std::string en_sympy(const nodo_sentencia& n) {
    if (n.operador < 0)
        return std::string(1, n.variable);
    std::string t = std::string(funcion_sympy(n.operador)) + "(" + en_sympy(*n.izquierdo);
    if (n.derecho)
        t += ", " + en_sympy(*n.derecho);
    return t + ")";
}

// The whole of such a program, run as `<program> <cases> <seed>`: writes the line `caso(g, k)`
// returns for each case k, all drawn from one generator with that seed. A case that cannot be
// written (nullopt, its reason on standard error) stops the run with status 1.
template <class F> int escribir_para_sympy(int argc, char** argv, const char* uso, F caso) {
    if (argc != 3) {
        std::cerr << "uso: " << uso << "\n";
        return 2;
    }
    const int cuantos = std::atoi(argv[1]);
    generador_sentencias g(static_cast<unsigned>(std::atoi(argv[2])));
    for (int k = 0; k < cuantos; ++k) {
        const std::optional<std::string> linea = caso(g, k);
        if (!linea)
            return 1;
        std::cout << *linea << "\n";
    }
    return 0;
}
