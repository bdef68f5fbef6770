// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An evaluator of internal-alphabet sentences written straight from the grammar, to check the
// engine's tables against: negation binds tightest, then ".#|?@>%" in that order, equal
// operators group from the left, and parentheses may enclose anything.
//
//   sentencia := nivel(6)
//   nivel(k)  := nivel(k-1) { op_k nivel(k-1) }     nivel(-1) := "-" nivel(-1) | "(" sentencia ")"
//   | a..z
//
// It shares no code with the engine. Used by the tests and by the fuzz target.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

class evaluador_directo {
public:
    // False when t is not a sentence of that grammar, or nests deeper than profundidad_maxima.
    bool preparar(const std::string& t, int profundidad_maxima = 2000) {
        texto_ = &t;
        pos_ = 0;
        codigo_.clear();
        limite_ = profundidad_maxima;
        return nivel(6, 0) && pos_ == t.size();
    }

    // The value of the prepared sentence; valores[v - 'a'] is the value of variable v.
    bool valor(const std::array<bool, 26>& valores) const {
        std::vector<bool> pila;
        for (char c : codigo_) {
            if (c >= 'a' && c <= 'z') {
                pila.push_back(valores[static_cast<std::size_t>(c - 'a')]);
            } else if (c == '-') {
                pila.back() = !pila.back();
            } else {
                const bool r = pila.back();
                pila.pop_back();
                const bool l = pila.back();
                bool v = false;
                switch (c) {
                case '.':
                    v = l && r;
                    break;
                case '#':
                    v = !l && !r;
                    break;
                case '|':
                    v = l || r;
                    break;
                case '?':
                    v = !(l && r);
                    break;
                case '@':
                    v = l != r;
                    break;
                case '>':
                    v = !l || r;
                    break;
                case '%':
                    v = l == r;
                    break;
                }
                pila.back() = v;
            }
        }
        return pila.back();
    }

private:
    static constexpr const char* operadores = ".#|?@>%";

    char mira() const { return pos_ < texto_->size() ? (*texto_)[pos_] : '\0'; }

    bool nivel(int k, int profundidad) {
        if (profundidad > limite_)
            return false;
        if (k < 0)
            return unario(profundidad);
        if (!nivel(k - 1, profundidad))
            return false;
        while (mira() != '\0' && mira() == operadores[k]) {
            ++pos_;
            if (!nivel(k - 1, profundidad))
                return false;
            codigo_.push_back(operadores[k]);
        }
        return true;
    }

    bool unario(int profundidad) {
        int negadores = 0;
        while (mira() == '-') {
            ++pos_;
            ++negadores;
        }
        const char c = mira();
        if (c >= 'a' && c <= 'z') {
            ++pos_;
            codigo_.push_back(c);
        } else if (c == '(') {
            ++pos_;
            if (!nivel(6, profundidad + 1) || mira() != ')')
                return false;
            ++pos_;
        } else {
            return false;
        }
        codigo_.append(static_cast<std::size_t>(negadores), '-');
        return true;
    }

    const std::string* texto_ = nullptr;
    std::size_t pos_ = 0;
    std::string codigo_; // postfix: variables, "-" and the binary characters
    int limite_ = 0;
};
