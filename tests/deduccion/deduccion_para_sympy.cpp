// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, for SymPy (comparar_deduccion_con_sympy.py), every line the checker accepts in
// generated proof attempts: "premises and open assumptions;line", the sentences in SymPy's
// syntax, those before the ";" separated by "|".
//
// Usage: deduccion_para_sympy [attempts] [seed]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/deduccion/generador_intentos.h"
#include "tests/motor/para_sympy.h"

namespace {

// Turns the formula tree into nested prefix calls by recursion, so SymPy needs no precedence
// rules: the operator's name comes first and its operands follow in parentheses. A variable ends
// the recursion as its single letter.
std::string en_sympy(const formula& f) {
    if (f.es_variable())
        return std::string(1, f.letra());
    // Negation has one operand, so it must be handled before the last return, which takes a left
    // and a right side.
    if (f.es_negacion())
        return std::string(funcion_sympy(7)) + "(" + en_sympy(f.operando()) + ")";
    return std::string(funcion_sympy(indice(f.principal()))) + "(" + en_sympy(f.izquierda()) +
           ", " + en_sympy(f.derecha()) + ")";
}

} // namespace

int main(int argc, char** argv) {
    const int intentos = argc > 1 ? std::atoi(argv[1]) : 2000;
    const unsigned semilla = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1848u;
    generador_intentos g(semilla);
    for (int k = 0; k < intentos; ++k) {
        std::vector<formula> formulas;
        // Requested sizes cycle from 6 to 25. The code below relies on formulas[i] being the
        // sentence of line i.
        const demostracion d = g.intento(formulas, 6 + k % 20);
        const revision_demostracion r = revisar_demostracion(d, simbolos_internos);
        for (std::size_t i = 0; i < r.lineas.size(); ++i) {
            const revision_linea& x = r.lineas[i];
            if (!x.correcta)
                continue;
            std::string desde;
            auto anadir = [&](const formula& f) {
                desde += (desde.empty() ? "" : "|") + en_sympy(f);
            };
            // Premises are gathered up to and including line i, so an accepted premise is printed
            // as following from itself.
            for (std::size_t j = 0; j <= i; ++j)
                if (r.lineas[j].regla == regla_deduccion::premisa && r.lineas[j].correcta)
                    anadir(formulas[j]);
            // These are line numbers counted from 1, hence the subtraction: assumption 8 is
            // formulas[7].
            for (int s : x.supuestos)
                anadir(formulas[static_cast<std::size_t>(s - 1)]);
            // A third field carries the rule's abbreviation. With no premises or open assumptions
            // the first field is empty.
            std::printf("%s;%s;%s\n", desde.c_str(), en_sympy(formulas[i]).c_str(),
                        abreviatura_de(*x.regla));
        }
    }
    return 0;
}
