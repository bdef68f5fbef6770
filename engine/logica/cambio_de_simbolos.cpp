// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/logica/cambio_de_simbolos.h"

#include <cstddef>

#include "engine/logica/escritura_formula.h"
#include "engine/logica/lectura_formula.h"
#include "engine/logica/texto_utf8.h"

namespace {

// Every old symbol found at a character boundary, the longest that fits first, becomes its
// slot's new one; a slot left without a new symbol keeps the old, so nothing is lost.
std::string simbolo_a_simbolo(const std::string& texto, const simbolos_usuario& antes,
                              const simbolos_usuario& ahora) {
    std::string r;
    r.reserve(texto.size());
    for (std::size_t p = 0; p < texto.size();) {
        // The value antes.size() means that no slot has matched yet.
        std::size_t ranura = antes.size();
        for (std::size_t k = 0; k < antes.size(); ++k) {
            const std::string& s = antes[k];
            // An empty symbol would match at every position and advance p by zero, so the loop
            // would never end. The strict comparison leaves equal symbols to the lowest slot; with
            // "-" and "->" in the set, "->" is taken whole.
            if (!s.empty() && texto.compare(p, s.size(), s) == 0 &&
                (ranura == antes.size() || s.size() > antes[ranura].size()))
                ranura = k;
        }
        if (ranura < antes.size()) {
            // Output is never scanned again, so two slots can trade symbols: swapping "&" and "|"
            // turns "a&b|c" into "a|b&c".
            r += ahora[ranura].empty() ? antes[ranura] : ahora[ranura];
            p += antes[ranura].size();
            continue;
        }
        const std::size_t n = utf8::largo_en(texto, p);
        r.append(texto, p, n);
        p += n;
    }
    return r;
}

bool se_lee_como(const std::string& texto, const simbolos_usuario& simbolos, const formula& f) {
    const lectura_formula l = leer_formula(texto, simbolos);
    // The tree is dereferenced only after a correct reading.
    return l.correcta() && *l.arbol == f;
}

} // namespace

std::string cambiar_simbolos(const std::string& texto, const simbolos_usuario& antes,
                             const simbolos_usuario& ahora) {
    if (antes == ahora)
        return texto;
    std::string cambiado = simbolo_a_simbolo(texto, antes, ahora);
    const lectura_formula leida = leer_formula(texto, antes);
    // Without a correct first reading there is no tree to compare against, so this test must come
    // first.
    if (!leida.correcta() || se_lee_como(cambiado, ahora, *leida.arbol))
        return cambiado;
    std::string escrito = escribir_formula(*leida.arbol, ahora);
    if (se_lee_como(escrito, ahora, *leida.arbol))
        return escrito;
    // Neither candidate reads back as the same tree, so the one closest to the typed text is
    // returned.
    return cambiado;
}
