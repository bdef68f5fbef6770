// SPDX-License-Identifier: GPL-3.0-or-later
// Operator-precedence parsing with explicit stacks, so that deep nesting costs no recursion.
// Nodes come out in postfix order, which is the formula's own layout.
#include "engine/logica/lectura_formula.h"

#include "engine/logica/alfabeto.h"

namespace {

// On the operator stack: an operator, or an open parenthesis.
struct pendiente {
    bool parentesis;
    conectiva operador;
};

} // namespace

std::optional<formula> formula_de_interna(const std::string& t) {
    constructor_formula salida;
    std::vector<pendiente> pila;
    salida.reservar(t.size());
    bool espera_operando = true;
    for (char ch : t) {
        if (espera_operando) {
            if (alfabeto::es_minuscula(ch)) {
                salida.variable(ch);
                espera_operando = false;
            } else if (ch == alfabeto::negador) {
                pila.push_back({false, conectiva::negacion});
            } else if (ch == '(') {
                pila.push_back({true, conectiva::negacion});
            } else {
                return std::nullopt;
            }
            continue;
        }
        const int rango = alfabeto::rango(ch);
        if (rango >= 0) {
            // Everything on the stack that binds at least as tight leaves first: negators, and
            // binary operators of this rank or a tighter one (equal ranks group from the left).
            while (!pila.empty() && !pila.back().parentesis &&
                   (pila.back().operador == conectiva::negacion ||
                    indice(pila.back().operador) <= rango)) {
                salida.operacion(pila.back().operador);
                pila.pop_back();
            }
            pila.push_back({false, static_cast<conectiva>(rango)});
            espera_operando = true;
        } else if (ch == ')') {
            while (!pila.empty() && !pila.back().parentesis) {
                salida.operacion(pila.back().operador);
                pila.pop_back();
            }
            if (pila.empty())
                return std::nullopt;
            pila.pop_back();
        } else {
            return std::nullopt;
        }
    }
    if (espera_operando)
        return std::nullopt;
    while (!pila.empty()) {
        if (pila.back().parentesis)
            return std::nullopt;
        salida.operacion(pila.back().operador);
        pila.pop_back();
    }
    return salida.terminar();
}

lectura_formula leer_formula(const std::string& tecleado, const simbolos_usuario& simbolos) {
    const std::string texto = quitar_blancos_de(tecleado);
    lectura_formula r;
    sentencia s(texto);
    if (s.comprobar_simbolos(texto, r.mensajes, simbolos)) {
        r.final = desenlace::errores_de_simbolos;
        return r;
    }
    s.traducir(simbolos);
    if (!s.comprobar_sintaxis(r.mensajes)) {
        r.final = desenlace::errores_de_sintaxis;
        return r;
    }
    r.arbol = formula_de_interna(s.forma_interna);
    if (!r.arbol) {
        r.final = desenlace::irreducible;
        r.mensajes.emplace_back(mensaje_irreducible);
        return r;
    }
    r.final = desenlace::correcta;
    return r;
}
