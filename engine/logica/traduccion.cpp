// SPDX-License-Identifier: GPL-3.0-or-later
// traducir: from the user's operator symbols to the internal alphabet.
//
// Every symbol first becomes the digit of its slot and only at the end do the digits become
// internal characters, so a user symbol that happens to be another operator's internal
// character keeps its own meaning. Each slot is one left-to-right sweep that builds a new text,
// so a long sentence costs linear time however many operators it holds.
#include "engine/logica/alfabeto.h"
#include "engine/logica/sentencia.h"
#include "engine/logica/texto_utf8.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// Calls visita(j) for every position j where patron occurs in texto, overlaps included, in
// increasing order. Knuth-Morris-Pratt, so a long symbol made of one repeated character cannot
// make the search quadratic.
template <class F>
void para_cada_aparicion(const std::string& texto, const std::string& patron, F visita) {
    const std::size_t m = patron.size();
    if (m == 0 || m > texto.size())
        return;
    std::vector<std::size_t> borde(m, 0);
    for (std::size_t i = 1, k = 0; i < m; ++i) {
        while (k > 0 && patron[i] != patron[k])
            k = borde[k - 1];
        if (patron[i] == patron[k])
            ++k;
        borde[i] = k;
    }
    for (std::size_t i = 0, k = 0; i < texto.size(); ++i) {
        while (k > 0 && texto[i] != patron[k])
            k = borde[k - 1];
        if (texto[i] == patron[k])
            ++k;
        if (k == m) {
            visita(i + 1 - m);
            k = borde[k - 1];
        }
    }
}

// One binary slot: each occurrence that stands between an operand on its left (a variable or a
// closing parenthesis) and one on its right (a variable, an opening parenthesis or the negator)
// becomes the slot's digit. Searching resumes after a replaced occurrence, so the digit just
// written is what the next occurrence sees on its left, and it is no operand.
std::string sustituir_binario(const std::string& t, const std::string& simbolo, char digito,
                              const std::string& negador) {
    // Symbols and text are UTF-8: an occurrence counts only when it starts and ends on
    // character boundaries, which matters only where stray bytes stand beside longer characters.
    std::vector<bool> inicio;
    if (std::any_of(t.begin(), t.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        inicio.assign(t.size() + 1, false);
        utf8::recorrer(t, [&](char32_t, std::size_t p, std::size_t) { inicio[p] = true; });
        inicio[t.size()] = true;
    }
    const bool hay_negador = utf8::un_caracter(negador);
    const std::size_t m = simbolo.size();
    std::string r;
    bool hubo = false;
    std::size_t copiado = 0;   // t[copiado..] is not in r yet
    std::size_t siguiente = 0; // occurrences starting before this were consumed by a replacement
    std::size_t fin_ultimo = std::string::npos;
    para_cada_aparicion(t, simbolo, [&](std::size_t j) {
        if (j < siguiente || (!inicio.empty() && (!inicio[j] || !inicio[j + m])))
            return;
        const bool antes =
            j > 0 && j != fin_ultimo && (alfabeto::es_minuscula(t[j - 1]) || t[j - 1] == ')');
        const std::size_t d = j + m;
        const bool despues =
            d < t.size() && (alfabeto::es_minuscula(t[d]) || t[d] == '(' ||
                             (hay_negador && t.compare(d, negador.size(), negador) == 0));
        if (!antes || !despues)
            return;
        if (!hubo) {
            r.reserve(t.size());
            hubo = true;
        }
        r.append(t, copiado, j - copiado);
        r.push_back(digito);
        copiado = siguiente = fin_ultimo = d;
    });
    if (!hubo)
        return t;
    r.append(t, copiado, std::string::npos);
    return r;
}

} // namespace

void sentencia::traducir(const simbolos_usuario& s) {
    simbolos = s;
    const std::string& negador = s[7];
    std::string t = pasos[0];
    for (int k = 0; k < alfabeto::num_binarios; ++k)
        t = sustituir_binario(t, s[k], static_cast<char>('0' + k), negador);
    // The negator becomes its digit wherever it stands, and then every digit its character.
    std::string r;
    r.reserve(t.size());
    const bool hay_negador = utf8::un_caracter(negador);
    utf8::recorrer(t, [&](char32_t, std::size_t p, std::size_t n) {
        char c = t[p];
        if (hay_negador && n == negador.size() && t.compare(p, n, negador) == 0)
            c = '7';
        else if (n > 1) {
            r.append(t, p, n);
            return;
        }
        if (c >= '0' && c <= '7')
            c = alfabeto::internos[c - '0'];
        r.push_back(c);
    });
    t = std::move(r);
    pasos[0] = t;
    forma_interna = t;
    longitud_inicial = longitud_actual = static_cast<int>(t.size());
}
