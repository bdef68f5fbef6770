// SPDX-License-Identifier: GPL-3.0-or-later
// An in-order walk over the postfix nodes with an explicit stack: as deep a formula as memory
// holds is written without recursion, in time linear in its size. The symbols go straight into
// the text, so a form of a million literals is written in one pass.
#include "engine/logica/escritura_formula.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

bool es_operacion_binaria(const nodo_formula& n) {
    return n.variable == 0 && es_binaria(n.operador);
}

std::string escribir_con(const formula& f, const std::array<std::string, 8>& simbolos) {
    const std::vector<nodo_formula>& nodos = f.nodos();
    std::string r;
    r.reserve(nodos.size() * 2 + nodos.size() / 2);
    // What is left to write, the next piece on top: a character (texto != 0), an operator's
    // symbol (texto == 1), or the subtree headed by nodo (texto == 0).
    struct pieza {
        std::uint32_t nodo;
        char texto;
    };
    constexpr char simbolo = 1;
    std::vector<pieza> pila;
    pila.reserve(64);
    auto subarbol = [&](std::size_t i, bool entre_parentesis) {
        if (entre_parentesis)
            pila.push_back({0, ')'});
        pila.push_back({static_cast<std::uint32_t>(i), 0});
        if (entre_parentesis)
            pila.push_back({0, '('});
    };
    subarbol(nodos.size() - 1, false);
    while (!pila.empty()) {
        const pieza p = pila.back();
        pila.pop_back();
        if (p.texto == simbolo) {
            r += simbolos[p.nodo];
            continue;
        }
        if (p.texto != 0) {
            r += p.texto;
            continue;
        }
        // Down the left spine of the subtree: each negator is written at once, each binary
        // operation leaves its operator and right side for later.
        std::size_t i = p.nodo;
        for (;;) {
            const nodo_formula& n = nodos[i];
            if (n.variable != 0) {
                r += n.variable;
                break;
            }
            if (n.operador == conectiva::negacion) {
                r += simbolos[indice(conectiva::negacion)];
                if (es_operacion_binaria(nodos[i - 1])) {
                    subarbol(i - 1, true);
                    break;
                }
                --i;
                continue;
            }
            const int rango = indice(n.operador);
            const std::size_t derecha = i - 1;
            const std::size_t izquierda = derecha - nodos[derecha].tamano;
            const nodo_formula& d = nodos[derecha];
            const nodo_formula& iz = nodos[izquierda];
            subarbol(derecha, es_operacion_binaria(d) && indice(d.operador) >= rango);
            pila.push_back({static_cast<std::uint32_t>(rango), simbolo});
            if (es_operacion_binaria(iz) && indice(iz.operador) > rango) {
                subarbol(izquierda, true);
                break;
            }
            i = izquierda;
        }
    }
    return r;
}

} // namespace

std::string escribir_interna(const formula& f) {
    std::array<std::string, 8> internos;
    for (int k = 0; k < num_conectivas; ++k)
        internos[static_cast<std::size_t>(k)] = std::string(1, interno(static_cast<conectiva>(k)));
    return escribir_con(f, internos);
}

std::string escribir_formula(const formula& f, const simbolos_usuario& simbolos) {
    return escribir_con(f, simbolos);
}
