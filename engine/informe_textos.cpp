// SPDX-License-Identifier: GPL-3.0-or-later
// The two text helpers of the reports: sub-expressions written out in full, and the internal
// alphabet written back in the user's symbols.
#include "engine/alfabeto.h"
#include "engine/informe_apoyo.h"
#include "engine/sentencia.h"

std::string sentencia::expandir(const std::string& texto) const {
    const informe::expansiones e = informe::expandir_todas(*this);
    std::size_t largo = 0;
    for (char ch : texto) {
        const int j = e.ranura[static_cast<unsigned char>(ch)];
        largo += j < 0 ? 1 : e.textos[static_cast<std::size_t>(j)].size();
    }
    std::string r;
    r.reserve(largo);
    for (char ch : texto) {
        const int j = e.ranura[static_cast<unsigned char>(ch)];
        if (j < 0)
            r += ch;
        else
            r += e.textos[static_cast<std::size_t>(j)];
    }
    return r;
}

std::string a_simbolos_usuario(const std::string& texto, const simbolos_usuario& simbolos) {
    std::string r;
    r.reserve(texto.size());
    // One walk: a symbol just written is never read again, so "->" for the implication does
    // not have its ">" taken for another implication.
    for (char ch : texto) {
        int k = 0;
        while (k < 8 && alfabeto::internos[k] != ch)
            ++k;
        if (k < 8)
            r += simbolos[static_cast<std::size_t>(k)];
        else
            r += ch;
    }
    return r;
}
