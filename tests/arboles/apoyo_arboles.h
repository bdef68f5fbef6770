// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tree tests share: generated sets of sentences that know their own meaning, and a
// checker that re-derives every line of a finished tree from the operators' truth tables,
// written here again and not taken from the engine's rules.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/arboles/arbol_semantico.h"
#include "engine/logica/escritura_formula.h"
#include "tests/motor/generador_sentencias.h"

struct conjunto_generado {
    std::vector<std::unique_ptr<nodo_sentencia>> arboles;
    std::vector<formula> formulas;
};

inline conjunto_generado generar_conjunto(generador_sentencias& g, int sentencias, int variables,
                                          int profundidad = 4) {
    conjunto_generado c;
    for (int k = 0; k < sentencias; ++k) {
        c.arboles.push_back(
            g.arbol(1 + static_cast<int>(g.tirada(static_cast<unsigned>(profundidad))), variables));
        c.formulas.push_back(formula_de(*c.arboles.back()));
    }
    return c;
}

// Whether some valuation makes every sentence true, by trying every row of the table over the
// letters that appear.
inline bool satisfacible_por_tabla(const conjunto_generado& c) {
    std::set<char> vistas;
    for (const auto& a : c.arboles)
        a->variables(vistas);
    const std::vector<char> letras(vistas.begin(), vistas.end());
    for (std::uint32_t fila = 0; fila < (1u << letras.size()); ++fila) {
        std::array<bool, 26> valores{};
        for (std::size_t k = 0; k < letras.size(); ++k)
            valores[static_cast<std::size_t>(letras[k] - 'a')] = (fila >> k) & 1u;
        bool todas = true;
        for (const auto& a : c.arboles)
            if (!a->valor(valores)) {
                todas = false;
                break;
            }
        if (todas)
            return true;
    }
    return false;
}

// The sides that "f is true" splits into, worked out again from the truth table of its main
// operator, not from the engine's rules: a double negation gives its inner sentence; a binary
// operation (or its negation) true in one row of its table gives that row, in two rows the two
// rows, in three rows one side for each part taking the value it lacks in the row left out.
// A part true is written as it is, false denied.
inline std::vector<std::multiset<std::string>> lados_esperados(const formula& f) {
    auto escrita = [](const formula& x, bool v) {
        return escribir_interna(v ? x : formula::negacion(x));
    };
    const bool negada = f.es_negacion();
    const formula g = negada ? f.operando() : f;
    if (negada && g.es_negacion())
        return {{escribir_interna(g.operando())}};
    const formula a = g.izquierda(), b = g.derecha();
    std::vector<std::pair<bool, bool>> verdaderas, falsas;
    for (bool l : {true, false})
        for (bool r : {true, false})
            (valor_de(g.principal(), l, r) != negada ? verdaderas : falsas).push_back({l, r});
    std::vector<std::multiset<std::string>> lados;
    if (verdaderas.size() == 3)
        return {{escrita(a, !falsas[0].first)}, {escrita(b, !falsas[0].second)}};
    for (const auto& [l, r] : verdaderas)
        lados.push_back({escrita(a, l), escrita(b, r)});
    return lados;
}

// Re-checks a finished tree line by line: each root is the sentence given; each other line
// comes from a line above it on its branch, and what a step wrote under each branch is one
// chain per side, exactly the sides above; a closed branch ends at a leaf with two
// contradictory lines on its branch; an open branch has no contradictory pair, every line on it
// that is not a literal was developed on it, and its valuation makes every root true whatever
// the free variables take.
inline ::testing::AssertionResult comprobar_arbol(const arbol_semantico& a,
                                                  const std::vector<formula>& raices) {
    auto fallo = [](const std::string& t) { return ::testing::AssertionFailure() << t; };
    const auto& nodos = a.nodos;
    if (static_cast<std::size_t>(a.num_raices) != raices.size())
        return fallo("roots");
    for (std::size_t k = 0; k < raices.size(); ++k)
        if (nodos[k].sentencia != raices[k] || !nodos[k].es_raiz())
            return fallo("root " + std::to_string(k + 1));
    auto sobre = [&](int arriba, int abajo) {
        for (int k = abajo; k >= 0; k = nodos[static_cast<std::size_t>(k)].padre)
            if (k == arriba)
                return true;
        return false;
    };
    auto opuestas = [](const formula& x, const formula& y) {
        return x == formula::negacion(y) || y == formula::negacion(x);
    };
    for (std::size_t p = 0; p < a.pasos.size(); ++p) {
        const paso_arbol& paso = a.pasos[p];
        const auto esperados =
            lados_esperados(nodos[static_cast<std::size_t>(paso.nodo)].sentencia);
        // The chains this step wrote, each from its first node down.
        std::vector<std::multiset<std::string>> cadenas;
        std::vector<int> bajo_hoja;
        for (int k = paso.primer_nodo; k < paso.fin_nodo; ++k) {
            const nodo_arbol& n = nodos[static_cast<std::size_t>(k)];
            if (n.desde != paso.nodo + 1 || n.paso != static_cast<int>(p) || !sobre(paso.nodo, k))
                return fallo("line " + std::to_string(k + 1) + " is not from line " +
                             std::to_string(paso.nodo + 1) + " above it");
            if (n.padre < paso.primer_nodo) {
                cadenas.emplace_back();
                bajo_hoja.push_back(n.padre);
            }
            cadenas.back().insert(escribir_interna(n.sentencia));
        }
        // Grouped by the leaf they hang from: the leaf's sides are the expected ones.
        for (std::size_t i = 0; i < cadenas.size();) {
            std::size_t j = i;
            std::vector<std::multiset<std::string>> lados;
            while (j < cadenas.size() && bajo_hoja[j] == bajo_hoja[i])
                lados.push_back(cadenas[j++]);
            auto esperadas = esperados;
            bool igual = lados.size() == esperadas.size();
            for (const auto& l : lados) {
                auto q = std::find(esperadas.begin(), esperadas.end(), l);
                if (q == esperadas.end()) {
                    igual = false;
                    break;
                }
                esperadas.erase(q);
            }
            if (!igual)
                return fallo("step " + std::to_string(p + 1) + " under line " +
                             std::to_string(bajo_hoja[i] + 1) + " wrote the wrong sides");
            i = j;
        }
    }
    for (std::size_t r = 0; r < a.ramas.size(); ++r) {
        const rama_arbol& rama = a.ramas[r];
        const std::vector<int> camino = a.camino(rama.hoja);
        const nodo_arbol& hoja = nodos[static_cast<std::size_t>(rama.hoja)];
        if (!hoja.hijos.empty())
            return fallo("branch " + std::to_string(r + 1) + " does not end at a leaf");
        if (rama.final == final_rama_arbol::cerrada) {
            if (!hoja.cierra() || !sobre(hoja.cierre_a - 1, rama.hoja) ||
                !sobre(hoja.cierre_b - 1, rama.hoja) || hoja.cierre_a >= hoja.cierre_b ||
                !opuestas(nodos[static_cast<std::size_t>(hoja.cierre_a - 1)].sentencia,
                          nodos[static_cast<std::size_t>(hoja.cierre_b - 1)].sentencia))
                return fallo("branch " + std::to_string(r + 1) + " closed without a clash");
            continue;
        }
        if (rama.final != final_rama_arbol::abierta)
            continue;
        std::vector<formula> negadas;
        for (int k : camino)
            negadas.push_back(formula::negacion(nodos[static_cast<std::size_t>(k)].sentencia));
        for (std::size_t i = 0; i < camino.size(); ++i) {
            const nodo_arbol& n = nodos[static_cast<std::size_t>(camino[i])];
            for (std::size_t j = 0; j < i; ++j)
                if (n.sentencia == negadas[j] ||
                    nodos[static_cast<std::size_t>(camino[j])].sentencia == negadas[i])
                    return fallo("open branch " + std::to_string(r + 1) + " holds a clash");
            const bool literal =
                n.sentencia.es_variable() ||
                (n.sentencia.es_negacion() && n.sentencia.operando().es_variable());
            if (literal)
                continue;
            bool desarrollada = false;
            for (std::size_t j = i + 1; j < camino.size(); ++j)
                desarrollada =
                    desarrollada || nodos[static_cast<std::size_t>(camino[j])].desde == n.linea;
            if (!desarrollada)
                return fallo("open branch " + std::to_string(r + 1) + " left line " +
                             std::to_string(n.linea) + " undeveloped");
        }
        for (std::uint32_t libres : {0u, ~0u, 0x55555555u})
            for (const formula& f : raices)
                if (!f.valor((rama.verdaderas & rama.valoradas) | (libres & ~rama.valoradas)))
                    return fallo("open branch " + std::to_string(r + 1) +
                                 "'s valuation makes a root false");
    }
    return ::testing::AssertionSuccess();
}
