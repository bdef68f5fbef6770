// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the argument tests share: the five symbol sets the generated arguments are written in,
// generated arguments that know their own meaning, and a replay of the short table's branches
// that re-derives every step from the operators' truth tables, written here again.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/logica/simbolos_usuario.h"
#include "engine/razonamientos/razonamiento.h"
#include "engine/razonamientos/tabla_abreviada.h"
#include "tests/motor/generador_sentencias.h"

// Internal; the selector's "Solo teclado"; the textbook's; one ASCII character each, none of
// them internal; symbols of two characters that share their first.
inline const std::array<simbolos_usuario, 5>& juegos_de_prueba() {
    static const std::array<simbolos_usuario, 5> juegos = {{
        simbolos_del_programa(),
        simbolos_de_teclado(),
        simbolos_de_libro(),
        {"&", "$", "^", "!", "=", "/", "*", "~"},
        {"&&", "::", "||", "$$", "@@", "=>", "==", "~"},
    }};
    return juegos;
}

// An argument built as trees, written in some symbols: what the engine must find is computed
// from the trees, never from the engine's reading of the text.
struct argumento_generado {
    std::vector<std::unique_ptr<nodo_sentencia>> premisas;
    std::unique_ptr<nodo_sentencia> conclusion; // null: none
    razonamiento escrito;
};

inline argumento_generado generar_argumento(generador_sentencias& g, int premisas, int variables,
                                            bool con_conclusion, const simbolos_usuario& s) {
    argumento_generado a;
    for (int k = 0; k < premisas; ++k) {
        a.premisas.push_back(g.arbol(1 + static_cast<int>(g.tirada(4)), variables));
        a.escrito.premisas.push_back(g.escribir_completo(*a.premisas.back(), s).tecleada);
    }
    if (con_conclusion) {
        a.conclusion = g.arbol(1 + static_cast<int>(g.tirada(4)), variables);
        a.escrito.conclusion = g.escribir_completo(*a.conclusion, s).tecleada;
    }
    return a;
}

// With a conclusion: every premise true and the conclusion false. Without: every premise true.
inline bool decide_segun_arboles(const argumento_generado& a, const std::array<bool, 26>& v) {
    for (const auto& p : a.premisas)
        if (!p->valor(v))
            return false;
    return !a.conclusion || !a.conclusion->valor(v);
}

namespace repeticion {

inline bool verdad(conectiva c, bool l, bool r) {
    switch (c) {
    case conectiva::conjuncion:
        return l && r;
    case conectiva::conjuncion_negativa:
        return !l && !r;
    case conectiva::disjuncion:
        return l || r;
    case conectiva::disjuncion_negativa:
        return !(l && r);
    case conectiva::disjuncion_exclusiva:
        return l != r;
    case conectiva::implicacion:
        return !l || r;
    case conectiva::bicondicional:
        return l == r;
    case conectiva::negacion:
        break;
    }
    return !l;
}

// The parts of node i of a postfix array: none, the operand, or the left and right sides.
inline std::vector<int> partes(const std::vector<nodo_formula>& nodos, int i) {
    const nodo_formula& n = nodos[static_cast<std::size_t>(i)];
    if (n.variable != 0)
        return {};
    if (n.operador == conectiva::negacion)
        return {i - 1};
    const int derecha = i - 1;
    return {derecha - static_cast<int>(nodos[static_cast<std::size_t>(derecha)].tamano), derecha};
}

} // namespace repeticion

// Replays the path of one branch of a short table and checks every step against what came
// before it: a supposed value is the sentence's; a forced value is the only one the operator
// leaves, given the sources' values, which were set earlier on the path; a choice is open; a
// closed branch's clash is a place (or variable) asked for the value opposite to the one an
// earlier step on the path gave it; an open branch's assignment makes every premise true and
// the conclusion false.
inline ::testing::AssertionResult comprobar_rama(const resultado_abreviada& r, int rama) {
    const std::vector<sentencia_razonamiento>& sentencias = r.sentencias();
    std::map<std::pair<int, int>, bool> valor_de_nodo;
    std::map<char, bool> valor_de_variable;
    std::map<char, int> paso_de_variable;
    std::map<std::pair<int, int>, int> paso_de_nodo;
    auto nodos_de = [&](const lugar_abreviada& l) -> const std::vector<nodo_formula>& {
        return sentencias.at(static_cast<std::size_t>(l.sentencia)).arbol.nodos();
    };
    auto variable_de = [&](const lugar_abreviada& l) {
        return nodos_de(l).at(static_cast<std::size_t>(l.nodo)).variable;
    };
    auto conocido = [&](const lugar_abreviada& l, bool& v) {
        const char x = variable_de(l);
        if (x != 0) {
            auto p = valor_de_variable.find(x);
            if (p == valor_de_variable.end())
                return false;
            v = p->second;
            return true;
        }
        auto p = valor_de_nodo.find({l.sentencia, l.nodo});
        if (p == valor_de_nodo.end())
            return false;
        v = p->second;
        return true;
    };
    // The value the sources force on the target, through one operation that holds them all.
    auto forzado = [&](const paso_abreviado& p, bool& v, std::string& por_que) {
        if (p.num_fuentes < 1 || p.num_fuentes > 2) {
            por_que = "sin fuentes";
            return false;
        }
        for (int k = 0; k < p.num_fuentes; ++k) {
            bool ya = false;
            if (!conocido(p.fuentes[static_cast<std::size_t>(k)], ya) ||
                ya != p.valores_fuentes[static_cast<std::size_t>(k)]) {
                por_que = "una fuente no tiene el valor que dice";
                return false;
            }
            if (p.fuentes[static_cast<std::size_t>(k)].sentencia != p.lugar.sentencia) {
                por_que = "una fuente es de otra sentencia";
                return false;
            }
        }
        const std::vector<nodo_formula>& nodos = nodos_de(p.lugar);
        for (int g = 0; g < static_cast<int>(nodos.size()); ++g) {
            const std::vector<int> hijos = repeticion::partes(nodos, g);
            if (hijos.empty())
                continue;
            std::vector<int> miembros = {g};
            miembros.insert(miembros.end(), hijos.begin(), hijos.end());
            auto posicion = [&](int nodo) {
                for (std::size_t m = 0; m < miembros.size(); ++m)
                    if (miembros[m] == nodo)
                        return static_cast<int>(m);
                return -1;
            };
            const int objetivo = posicion(p.lugar.nodo);
            int fuentes[2] = {-1, -1};
            bool en_esta = objetivo >= 0;
            for (int k = 0; k < p.num_fuentes && en_esta; ++k) {
                fuentes[k] = posicion(p.fuentes[static_cast<std::size_t>(k)].nodo);
                en_esta = fuentes[k] >= 0 && fuentes[k] != objetivo;
            }
            if (!en_esta)
                continue;
            const conectiva op = nodos[static_cast<std::size_t>(g)].operador;
            const bool binaria = hijos.size() == 2;
            int posibles = 0;
            for (int l = 0; l < 2; ++l)
                for (int d = 0; d < (binaria ? 2 : 1); ++d) {
                    const bool combinacion[3] = {repeticion::verdad(op, l != 0, d != 0), l != 0,
                                                 d != 0};
                    bool vale = true;
                    for (int k = 0; k < p.num_fuentes; ++k)
                        vale = vale && combinacion[fuentes[k]] ==
                                           p.valores_fuentes[static_cast<std::size_t>(k)];
                    if (vale)
                        posibles |= 1 << combinacion[objetivo];
                }
            if (posibles == 1 || posibles == 2) {
                v = posibles == 2;
                return true;
            }
        }
        por_que = "las fuentes no fuerzan nada";
        return false;
    };
    auto es_raiz = [&](const lugar_abreviada& l) {
        return l.nodo + 1 == static_cast<int>(nodos_de(l).size());
    };

    for (int i : r.camino(rama)) {
        const paso_abreviado& p = r.pasos.at(static_cast<std::size_t>(i));
        const std::string donde = "paso " + std::to_string(i + 1) + " (" + r.texto_de_paso(i) + ")";
        bool ya = false;
        if (conocido(p.lugar, ya))
            return ::testing::AssertionFailure() << donde << ": el lugar ya tenia valor";
        switch (p.clase) {
        case clase_paso::supuesto:
            if (!es_raiz(p.lugar) ||
                p.valor ==
                    sentencias.at(static_cast<std::size_t>(p.lugar.sentencia)).es_conclusion())
                return ::testing::AssertionFailure() << donde << ": supuesto que no es el suyo";
            break;
        case clase_paso::forzado: {
            bool v = false;
            std::string por_que;
            if (!forzado(p, v, por_que) || v != p.valor)
                return ::testing::AssertionFailure() << donde << ": no forzado: " << por_que;
            break;
        }
        case clase_paso::eleccion: {
            const std::vector<nodo_formula>& nodos = nodos_de(p.lugar);
            bool padre = false;
            bool es_hijo = false;
            for (int g = 0; g < static_cast<int>(nodos.size()); ++g)
                for (int h : repeticion::partes(nodos, g))
                    es_hijo = es_hijo || (h == p.lugar.nodo && g == p.fuentes[0].nodo);
            if (!es_hijo || !conocido(p.fuentes[0], padre) || padre != p.valores_fuentes[0])
                return ::testing::AssertionFailure() << donde << ": eleccion mal hecha";
            break;
        }
        }
        const char x = variable_de(p.lugar);
        if (x != 0) {
            valor_de_variable[x] = p.valor;
            paso_de_variable[x] = i;
        } else {
            valor_de_nodo[{p.lugar.sentencia, p.lugar.nodo}] = p.valor;
            paso_de_nodo[{p.lugar.sentencia, p.lugar.nodo}] = i;
        }
    }

    const rama_abreviada& rm = r.ramas.at(static_cast<std::size_t>(rama));
    if (rm.final == final_rama::cerrada) {
        const paso_abreviado& d = rm.choque.demanda;
        bool ya = false;
        if (!conocido(d.lugar, ya) || ya == d.valor)
            return ::testing::AssertionFailure() << "el choque no choca";
        const char x = variable_de(d.lugar);
        const int anterior =
            x != 0 ? paso_de_variable[x] : paso_de_nodo[{d.lugar.sentencia, d.lugar.nodo}];
        if (anterior != rm.choque.paso_anterior)
            return ::testing::AssertionFailure() << "el choque nombra otro paso anterior";
        if (d.clase == clase_paso::supuesto) {
            if (!es_raiz(d.lugar) ||
                d.valor ==
                    sentencias.at(static_cast<std::size_t>(d.lugar.sentencia)).es_conclusion())
                return ::testing::AssertionFailure() << "el supuesto del choque no es el suyo";
        } else {
            bool v = false;
            std::string por_que;
            if (d.clase != clase_paso::forzado || !forzado(d, v, por_que) || v != d.valor)
                return ::testing::AssertionFailure()
                       << "la demanda del choque no se sigue: " << por_que;
        }
    } else if (rm.final == final_rama::abierta) {
        const std::uint32_t verdaderas = r.verdaderas | (~r.valoradas & ((1u << 26) - 1));
        for (const auto& [x, v] : valor_de_variable)
            if ((((verdaderas >> (x - 'a')) & 1u) != 0) != v)
                return ::testing::AssertionFailure() << "la asignacion no es la de la rama";
        for (const sentencia_razonamiento& s : sentencias)
            if (s.arbol.valor(verdaderas) == s.es_conclusion())
                return ::testing::AssertionFailure()
                       << s.nombre() << " no tiene su valor supuesto en la asignacion abierta";
    }
    return ::testing::AssertionSuccess();
}

// Every branch of the search.
inline ::testing::AssertionResult comprobar_ramas(const resultado_abreviada& r) {
    for (int k = 0; k < static_cast<int>(r.ramas.size()); ++k) {
        ::testing::AssertionResult a = comprobar_rama(r, k);
        if (!a)
            return ::testing::AssertionFailure()
                   << "rama " << r.ramas[static_cast<std::size_t>(k)].nombre << ": " << a.message();
    }
    return ::testing::AssertionSuccess();
}
