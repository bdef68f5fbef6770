// SPDX-License-Identifier: GPL-3.0-or-later
// Two steps: the text becomes postfix code (operator-precedence parsing with an explicit stack,
// so deep nesting costs no recursion), and the code runs on whole columns, 64 rows per word.
#include "engine/logica/evaluacion_directa.h"

#include "engine/logica/alfabeto.h"

#include <array>
#include <cstddef>

namespace {

constexpr int negacion = -8;   // code of the negator; a binary operator of rank k is -1 - k
constexpr int parentesis = -9; // an open parenthesis, on the operator stack only

bool es_binario_codigo(int c) {
    return c <= -1 && c >= -7;
}

// Postfix code of the sentence: variable positions (0 ..) and operator codes. Nothing when the
// text breaks the grammar or names a variable outside the list.
std::optional<std::vector<int>> codigo_postfijo(const std::string& t,
                                                const std::array<int, 26>& posicion) {
    std::vector<int> salida;
    std::vector<int> pila;
    salida.reserve(t.size());
    bool espera_operando = true;
    for (char ch : t) {
        if (espera_operando) {
            if (alfabeto::es_minuscula(ch)) {
                const int p = posicion[static_cast<std::size_t>(ch - 'a')];
                if (p < 0)
                    return std::nullopt;
                salida.push_back(p);
                espera_operando = false;
            } else if (ch == alfabeto::negador) {
                pila.push_back(negacion);
            } else if (ch == '(') {
                pila.push_back(parentesis);
            } else {
                return std::nullopt;
            }
            continue;
        }
        const int rango = alfabeto::rango(ch);
        if (rango >= 0) {
            // Everything on the stack that binds at least as tight leaves first: negators, and
            // binary operators of this rank or a tighter one (equal ranks group from the left).
            while (!pila.empty() && pila.back() != parentesis &&
                   (pila.back() == negacion || -1 - pila.back() <= rango)) {
                salida.push_back(pila.back());
                pila.pop_back();
            }
            pila.push_back(-1 - rango);
            espera_operando = true;
        } else if (ch == ')') {
            while (!pila.empty() && pila.back() != parentesis) {
                salida.push_back(pila.back());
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
        if (pila.back() == parentesis)
            return std::nullopt;
        salida.push_back(pila.back());
        pila.pop_back();
    }
    return salida;
}

// The column of variable c of n in the table's layout: true in the first half of the rows for
// c = 0, alternating from row to row for c = n - 1.
std::vector<std::uint64_t> columna_de_variable(int c, int n, std::size_t palabras) {
    static constexpr std::uint64_t patron_corto[6] = {
        0x5555555555555555ull, 0x3333333333333333ull, 0x0F0F0F0F0F0F0F0Full,
        0x00FF00FF00FF00FFull, 0x0000FFFF0000FFFFull, 0x00000000FFFFFFFFull,
    };
    const int s = n - 1 - c; // the value flips every 2^s rows
    std::vector<std::uint64_t> r(palabras);
    for (std::size_t w = 0; w < palabras; ++w)
        r[w] = s < 6 ? patron_corto[s] : (((w >> (s - 6)) & 1u) ? 0 : ~std::uint64_t{0});
    return r;
}

} // namespace

std::optional<std::vector<std::uint64_t>> evaluar_interna(const std::string& interna,
                                                          const std::vector<char>& variables) {
    const int n = static_cast<int>(variables.size());
    if (n > 16)
        return std::nullopt;
    std::array<int, 26> posicion;
    posicion.fill(-1);
    for (int c = 0; c < n; ++c) {
        const char v = variables[static_cast<std::size_t>(c)];
        if (!alfabeto::es_minuscula(v))
            return std::nullopt;
        posicion[static_cast<std::size_t>(v - 'a')] = c;
    }
    const auto codigo = codigo_postfijo(interna, posicion);
    if (!codigo)
        return std::nullopt;

    const std::size_t palabras = n <= 6 ? 1 : std::size_t{1} << (n - 6);
    std::vector<std::vector<std::uint64_t>> de_variable, de_negada;
    for (int c = 0; c < n; ++c) {
        de_variable.push_back(columna_de_variable(c, n, palabras));
        de_negada.push_back(de_variable.back());
        for (std::uint64_t& w : de_negada.back())
            w = ~w;
    }

    // A stack entry reads a variable's column (or its negation) in place or owns a buffer; the
    // buffers are recycled, so a long form of short terms needs only a few of them.
    struct entrada {
        const std::uint64_t* datos;
        int buffer; // -1: not owned
    };
    std::vector<std::vector<std::uint64_t>> buffers;
    std::vector<int> libres;
    auto nuevo = [&]() {
        if (libres.empty()) {
            buffers.emplace_back(palabras);
            return static_cast<int>(buffers.size()) - 1;
        }
        const int b = libres.back();
        libres.pop_back();
        return b;
    };
    std::vector<entrada> pila;
    const std::vector<int>& cod = *codigo;
    for (std::size_t i = 0; i < cod.size(); ++i) {
        const int c = cod[i];
        if (c >= 0) {
            if (i + 1 < cod.size() && cod[i + 1] == negacion) {
                pila.push_back({de_negada[static_cast<std::size_t>(c)].data(), -1});
                ++i;
            } else {
                pila.push_back({de_variable[static_cast<std::size_t>(c)].data(), -1});
            }
        } else if (c == negacion) {
            entrada& e = pila.back();
            if (e.buffer < 0) {
                const int b = nuevo();
                std::uint64_t* d = buffers[static_cast<std::size_t>(b)].data();
                for (std::size_t w = 0; w < palabras; ++w)
                    d[w] = ~e.datos[w];
                e = {d, b};
            } else {
                std::uint64_t* d = buffers[static_cast<std::size_t>(e.buffer)].data();
                for (std::size_t w = 0; w < palabras; ++w)
                    d[w] = ~d[w];
            }
        } else if (es_binario_codigo(c)) {
            const entrada r = pila.back();
            pila.pop_back();
            const entrada l = pila.back();
            pila.pop_back();
            int b = l.buffer >= 0 ? l.buffer : r.buffer >= 0 ? r.buffer : nuevo();
            std::uint64_t* d = buffers[static_cast<std::size_t>(b)].data();
            const std::uint64_t* x = l.datos;
            const std::uint64_t* y = r.datos;
            switch (-1 - c) {
            case 0:
                for (std::size_t w = 0; w < palabras; ++w)
                    d[w] = x[w] & y[w];
                break;
            case 1:
                for (std::size_t w = 0; w < palabras; ++w)
                    d[w] = ~(x[w] | y[w]);
                break;
            case 2:
                for (std::size_t w = 0; w < palabras; ++w)
                    d[w] = x[w] | y[w];
                break;
            case 3:
                for (std::size_t w = 0; w < palabras; ++w)
                    d[w] = ~(x[w] & y[w]);
                break;
            case 4:
                for (std::size_t w = 0; w < palabras; ++w)
                    d[w] = x[w] ^ y[w];
                break;
            case 5:
                for (std::size_t w = 0; w < palabras; ++w)
                    d[w] = ~x[w] | y[w];
                break;
            default:
                for (std::size_t w = 0; w < palabras; ++w)
                    d[w] = ~(x[w] ^ y[w]);
                break;
            }
            if (l.buffer >= 0 && r.buffer >= 0)
                libres.push_back(r.buffer);
            pila.push_back({d, b});
        }
    }
    std::vector<std::uint64_t> r(pila.back().datos, pila.back().datos + palabras);
    if (n < 6)
        r[0] &= (std::uint64_t{1} << (std::size_t{1} << n)) - 1;
    return r;
}
