// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deduccion/exportacion_demostracion.h"

#include <algorithm>

#include "engine/logica/escapado.h"
#include "engine/logica/escritura_formula.h"
#include "engine/logica/texto_utf8.h"

namespace {

// The rule as the exports write it: its abbreviation, or the text as typed.
std::string regla_escrita(const linea_demostracion& l, const revision_linea& r) {
    return r.regla ? abreviatura_de(*r.regla) : l.regla;
}

// An empty list beside a field that is not blank means the citations did not read, so the typed
// text is kept; otherwise they are written again from what was read, in one uniform spacing.
std::string citas_escritas(const linea_demostracion& l, const revision_linea& r) {
    return r.citas.empty() && !fila_en_blanco(l.citas) ? l.citas : escribir_citas(r.citas);
}

bool es_premisa(const revision_linea& r) {
    return r.regla == regla_deduccion::premisa && r.profundidad == 0;
}

} // namespace

std::string latex_demostracion(const demostracion& d, const revision_demostracion& r) {
    std::string t = "$\n\\begin{nd}\n";
    int abiertos = 0;
    for (std::size_t i = 0; i < d.lineas.size() && i < r.lineas.size(); ++i) {
        const revision_linea& x = r.lineas[i];
        // A Supuesto line counts its own subproof in its depth, so subproofs are closed down to
        // one level less before it opens. With one open and a Supuesto at depth 1 right after it,
        // the target is 0: \close is written first, then \open, which leaves the two side by side.
        const int objetivo = x.abre_supuesto ? x.profundidad - 1 : x.profundidad;
        for (; abiertos > objetivo; --abiertos)
            t += std::string(static_cast<std::size_t>(2 * abiertos), ' ') + "\\close\n";
        if (x.abre_supuesto) {
            ++abiertos;
            t += std::string(static_cast<std::size_t>(2 * abiertos), ' ') + "\\open\n";
        }
        const std::string sentencia =
            x.arbol ? escribir_formula(*x.arbol, simbolos_latex())
                    : "\\text{" + escapado_latex_en_formula(d.lineas[i].sentencia) + "}";
        const std::string numero = std::to_string(i + 1);
        t += std::string(static_cast<std::size_t>(2 * abiertos + 2), ' ');
        if (x.abre_supuesto || es_premisa(x)) {
            t += "\\hypo {" + numero + "} {" + sentencia + "}\n";
        } else {
            t += "\\have {" + numero + "} {" + sentencia + "} \\by{" +
                 escapado_latex_en_formula(regla_escrita(d.lineas[i], x)) + "}{" +
                 escapado_latex_en_formula(citas_escritas(d.lineas[i], x)) + "}\n";
        }
    }
    // Subproofs still open after the last line are closed here, so that each \open has its \close
    // even in an unfinished proof.
    for (; abiertos > 0; --abiertos)
        t += std::string(static_cast<std::size_t>(2 * abiertos), ' ') + "\\close\n";
    return t + "\\end{nd}\n$\n";
}

std::string texto_demostracion(const demostracion& d, const revision_demostracion& r,
                               const simbolos_usuario& simbolos) {
    // Two passes are needed: the first builds the left part of each line and finds the widest, and
    // only then can the second place the rules in a column.
    const std::size_t n = std::min(d.lineas.size(), r.lineas.size());
    std::vector<std::string> izquierda(n);
    std::size_t ancho = 0;
    const std::size_t cifras = std::to_string(n).size();
    for (std::size_t i = 0; i < n; ++i) {
        const revision_linea& x = r.lineas[i];
        std::string numero = std::to_string(i + 1);
        numero.insert(0, cifras - numero.size(), ' ');
        std::string t = numero + "  ";
        for (int k = 0; k < x.profundidad; ++k)
            t += "| ";
        t += x.arbol ? escribir_formula(*x.arbol, simbolos) : d.lineas[i].sentencia;
        // Counted in characters, not bytes: a symbol may take several bytes in UTF-8, and the
        // column of rules would drift.
        ancho = std::max(ancho, utf8::contar_caracteres(t));
        izquierda[i] = std::move(t);
    }
    std::string t;
    if (!d.conclusion.empty())
        t += "Conclusion: " +
             (r.conclusion ? escribir_formula(*r.conclusion, simbolos) : d.conclusion) + "\n";
    for (std::size_t i = 0; i < n; ++i) {
        const revision_linea& x = r.lineas[i];
        std::string linea = izquierda[i];
        // The width is the maximum of these same counts, so the unsigned subtraction cannot wrap;
        // the widest line gets 3 blanks.
        linea.append(ancho - utf8::contar_caracteres(linea) + 3, ' ');
        linea += regla_escrita(d.lineas[i], x);
        const std::string citas = citas_escritas(d.lineas[i], x);
        if (!citas.empty())
            linea += " " + citas;
        t += linea + "\n";
        // The end of the list is tested first so that the next line is not read past it. Premises
        // in a row share one dashed rule, under the last.
        const bool ultima_premisa = es_premisa(x) && (i + 1 == n || !es_premisa(r.lineas[i + 1]));
        if (x.abre_supuesto || ultima_premisa) {
            std::string raya(cifras + 2, ' ');
            for (int k = 0; k < x.profundidad; ++k)
                raya += "| ";
            t += raya + "---\n";
        }
    }
    return t;
}
