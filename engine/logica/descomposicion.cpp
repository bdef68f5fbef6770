// SPDX-License-Identifier: GPL-3.0-or-later
// Normalisation and decomposition of a translated sentence into lettered sub-expressions.
//
// Each reduction replaces one smallest operation of the current text (a negation "-x", a triple
// "x.y" or a parenthesised triple "(x.y)") by the next capital letter. The order of the
// reductions is the order of the table's columns, so it is part of what the user sees.
//
// Cost: at most 26 reductions happen, and every search below is one linear sweep whose answer is
// remembered until the text changes, so a sentence of any length is decomposed in a few dozen
// sweeps.
#include "engine/logica/alfabeto.h"
#include "engine/logica/sentencia.h"

#include <algorithm>
#include <cstddef>

using alfabeto::es_letra;

const char* const mensaje_irreducible =
    "No se puede descomponer la sentencia, revise el orden de los parentesis";

std::string& sentencia::actual() {
    return pasos[static_cast<std::size_t>(std::clamp(num_subexpresiones, 0, capacidad_pasos - 1))];
}

const std::string& sentencia::actual() const {
    return pasos[static_cast<std::size_t>(std::clamp(num_subexpresiones, 0, capacidad_pasos - 1))];
}

void sentencia::poner_actual(std::string t) {
    actual() = std::move(t);
    longitud_actual = static_cast<int>(actual().size());
    ++version_;
}

namespace {

// The scans examine every position, except that a text of four characters or fewer is examined
// at position 0 only.
std::size_t posiciones_examinadas(const std::string& t) {
    return t.size() <= 4 ? 1 : t.size();
}

bool es_triple(const std::string& t, std::size_t p) {
    return p + 2 < t.size() && es_letra(t[p]) && alfabeto::es_binario(t[p + 1]) &&
           es_letra(t[p + 2]);
}

} // namespace

bool sentencia::hay_parentesis_simples() const {
    const std::string& t = actual();
    for (std::size_t p = 0; p + 2 < t.size(); ++p)
        if (t[p] == '(' && t[p + 2] == ')')
            return true;
    return false;
}

// Removing "(x)" wherever it stands, again and again, ends in the same text whatever the order
// (the only overlap, "(())", gives "()" both ways), so one sweep with a stack does it: each
// character is pushed, and whenever the top three read "(x)" they collapse to x.
bool sentencia::quitar() {
    if (limpio_en_ == version_)
        return false;
    if (!hay_parentesis_simples()) {
        limpio_en_ = version_;
        return false;
    }
    const std::string& t = actual();
    std::string r;
    r.reserve(t.size());
    for (char c : t) {
        r.push_back(c);
        while (r.size() >= 3 && r.back() == ')' && r[r.size() - 3] == '(') {
            const char x = r[r.size() - 2];
            r.resize(r.size() - 3);
            r.push_back(x);
        }
    }
    poner_actual(std::move(r));
    limpio_en_ = version_;
    return true;
}

void sentencia::quitar_parentesis_simples() {
    invalidar();
    quitar();
}

void sentencia::recoger_variables() {
    const std::string& t = actual();
    const std::size_t fin =
        std::min(t.size(), static_cast<std::size_t>(std::max(longitud_actual, 0)));
    bool vista[26] = {};
    for (char v : variables)
        if (alfabeto::es_minuscula(v))
            vista[v - 'a'] = true;
    for (std::size_t p = 0; p < fin; ++p) {
        const char c = t[p];
        if (alfabeto::es_minuscula(c) && !vista[c - 'a']) {
            vista[c - 'a'] = true;
            variables.push_back(c);
        }
    }
    num_variables = static_cast<int>(variables.size());
}

bool sentencia::crear_subexpresion(int p, int n) {
    const std::string& t = actual();
    if (desbordada || p < 0 || n < 1 || static_cast<std::size_t>(p) + n > t.size() ||
        siguiente_letra < 'A' || siguiente_letra > 'Z' || num_subexpresiones < 0 ||
        num_subexpresiones + 1 >= capacidad_pasos || num_subexpresiones >= capacidad_subexpresiones)
        return false;
    const char letra = static_cast<char>(siguiente_letra);
    subexpresion& slot = subexpresiones[static_cast<std::size_t>(num_subexpresiones)];
    slot.expresion = t.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(n));
    slot.letra = std::string(1, letra);
    std::string nuevo;
    nuevo.reserve(t.size() - static_cast<std::size_t>(n) + 1);
    nuevo.append(t, 0, static_cast<std::size_t>(p));
    nuevo.push_back(letra);
    nuevo.append(t, static_cast<std::size_t>(p + n), std::string::npos);
    ++num_subexpresiones;
    ++siguiente_letra;
    poner_actual(std::move(nuevo));
    if (letra == 'Z') {
        // A last reduction that leaves "(Z)" has reduced the whole sentence: drop those
        // parentheses before deciding that the letters ran out.
        quitar();
        if (longitud_actual > 1)
            desbordada = true;
    }
    return true;
}

void sentencia::reducir(int p, int n) {
    invalidar();
    crear_subexpresion(p, n);
}

// Each repetition reduces the leftmost negator that stands before a letter and then drops
// single-character parentheses, which may put a letter right after another negator ("-(A)").
// Once a repetition finds nothing and drops nothing, the rest would repeat it exactly, so the
// loop ends there instead of running once per negator of a long run.
void sentencia::negaciones() {
    if (negaciones_en_ == version_) {
        negadores_pendientes = negaciones_sin_reducir_;
        return;
    }
    negadores_pendientes = static_cast<int>(std::count(actual().begin(), actual().end(), '-'));
    const int repeticiones = negadores_pendientes;
    bool quieto = repeticiones == 0;
    for (int i = 0; i < repeticiones && !desbordada; ++i) {
        const std::string& t = actual();
        bool hallado = false;
        for (std::size_t p = 0; p + 1 < t.size(); ++p) {
            if (t[p] == '-' && es_letra(t[p + 1])) {
                hallado = crear_subexpresion(static_cast<int>(p), 2);
                break;
            }
        }
        if (hallado)
            --negadores_pendientes;
        const bool quitado = quitar();
        if (!hallado && !quitado) {
            quieto = true;
            break;
        }
    }
    if (quieto) {
        negaciones_en_ = version_;
        negaciones_sin_reducir_ = negadores_pendientes;
    }
}

void sentencia::reducir_negaciones() {
    invalidar();
    negaciones();
}

bool sentencia::existe_operacion(char op) const {
    const std::string& t = actual();
    const std::size_t limite = posiciones_examinadas(t);
    for (std::size_t p = 0; p < limite; ++p)
        if (es_triple(t, p) && t[p + 1] == op)
            return true;
    return false;
}

bool sentencia::existe(int rango) {
    if (rangos_en_ != version_) {
        const std::string& t = actual();
        const std::size_t limite = posiciones_examinadas(t);
        rangos_ = 0;
        for (std::size_t p = 0; p < limite; ++p)
            if (es_triple(t, p))
                rangos_ |= 1u << alfabeto::rango(t[p + 1]);
        rangos_en_ = version_;
    }
    return (rangos_ >> rango) & 1u;
}

// A triple in parentheses of its own is left to buscar_grupo. A triple whose left operand also
// belongs to the negator or to an operator on its left that binds as tight or tighter (equal
// ranks group from the left), or whose right operand belongs to a tighter operator on its right,
// is not an operation of the sentence yet: in "(p>q).p>q" the second "p>q" must wait for the
// conjunction. Without parentheses no such triple is ever the first of its rank, so those
// sentences decompose exactly as if the rule were not there.
int sentencia::buscar_operacion_libre(char op) const {
    const std::string& t = actual();
    const int r = alfabeto::rango(op);
    const std::size_t limite = posiciones_examinadas(t);
    for (std::size_t p = 0; p < limite; ++p) {
        if (!es_triple(t, p) || t[p + 1] != op)
            continue;
        const bool hay_antes = p > 0;
        const bool hay_despues = p + 3 < t.size();
        if (hay_antes && hay_despues && t[p - 1] == '(' && t[p + 3] == ')')
            continue;
        if (hay_antes) {
            const char a = t[p - 1];
            const int ra = alfabeto::rango(a);
            if (a == alfabeto::negador || (ra >= 0 && ra <= r))
                continue;
        }
        if (hay_despues) {
            const int rd = alfabeto::rango(t[p + 3]);
            if (rd >= 0 && rd < r)
                continue;
        }
        return static_cast<int>(p);
    }
    return -1;
}

int sentencia::buscar_grupo() const {
    const std::string& t = actual();
    const std::size_t limite = posiciones_examinadas(t);
    for (std::size_t p = 0; p < limite; ++p)
        if (p + 4 < t.size() && t[p] == '(' && es_triple(t, p + 1) && t[p + 4] == ')')
            return static_cast<int>(p);
    return -1;
}

// Passes run the operators from the tightest: the first rank with a reducible operation gets one
// reduction and the pass starts over. A pass that changes nothing at all means the text cannot be
// reduced (its parentheses close before they open), and would change nothing forever.
void sentencia::descomponer_texto() {
    irreducible = false;
    quitar();
    negaciones();
    quitar();
    while (longitud_actual > 1) {
        const unsigned long al_empezar = version_;
        for (int k = 0; k < alfabeto::num_binarios; ++k) {
            negaciones();
            quitar();
            if (desbordada) {
                longitud_actual = 1;
                return;
            }
            if (existe(k)) {
                int p = buscar_operacion_libre(alfabeto::internos[k]);
                int n = 3;
                if (p < 0) {
                    p = buscar_grupo();
                    n = 5;
                }
                if (p >= 0 && crear_subexpresion(p, n))
                    break;
                // Every operation of this rank waits for a tighter one: try the next rank.
            }
            negaciones();
            quitar();
        }
        if (version_ == al_empezar) {
            irreducible = true;
            return;
        }
    }
}

void sentencia::descomponer() {
    invalidar();
    descomponer_texto();
}
