// SPDX-License-Identifier: GPL-3.0-or-later
// The two text helpers of the reports: sub-expressions written out in full, and the internal
// alphabet written back in the user's symbols.
#include "engine/logica/alfabeto.h"
#include "engine/logica/expansion.h"
#include "engine/logica/sentencia.h"

#include <algorithm>

std::string sentencia::expandir(const std::string& texto) const {
    const expansiones e = expandir_todas(*this);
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

expansiones expandir_todas(const sentencia& s) {
    expansiones e;
    e.ranura.fill(-1);
    const int n = std::clamp(s.num_subexpresiones, 0, sentencia::capacidad_subexpresiones);
    e.textos.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const subexpresion& sub = s.subexpresiones[static_cast<std::size_t>(k)];
        std::string& t = e.textos[static_cast<std::size_t>(k)];
        // A letter is known only once its own sub-expression is done, so a letter that names
        // this or a later sub-expression stays as it is and the expansion always ends.
        std::size_t largo = 0;
        for (char ch : sub.expresion) {
            const int j = e.ranura[static_cast<unsigned char>(ch)];
            largo += j < 0 ? 1 : e.textos[static_cast<std::size_t>(j)].size();
        }
        t.reserve(largo);
        for (char ch : sub.expresion) {
            const int j = e.ranura[static_cast<unsigned char>(ch)];
            if (j < 0)
                t += ch;
            else
                t += e.textos[static_cast<std::size_t>(j)];
        }
        if (sub.letra.size() == 1 && alfabeto::es_mayuscula(sub.letra[0]) &&
            e.ranura[static_cast<unsigned char>(sub.letra[0])] < 0)
            e.ranura[static_cast<unsigned char>(sub.letra[0])] = k;
    }
    return e;
}
