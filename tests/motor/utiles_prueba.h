// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers that tests of the engine, of the forms' geometry and of the windows share.
#include <cstddef>
#include <string>
#include <vector>

// The first n variable letters: 'a', 'b', ...
inline std::vector<char> letras(int n) {
    std::vector<char> v;
    for (int c = 0; c < n; ++c)
        v.push_back(static_cast<char>('a' + c));
    return v;
}

// How many times `pieza` occurs in `t`, overlapping occurrences included.
inline std::size_t contar(const std::string& t, const std::string& pieza) {
    std::size_t n = 0;
    for (std::size_t i = t.find(pieza); i != std::string::npos; i = t.find(pieza, i + 1))
        ++n;
    return n;
}

// p1>p2, ..., p40>p41, where p1..p41 are 41 different literals over the 26 letters: a..z, then
// -a..-o. Together with p1>p41 they use all 26 variables, so no table can decide them.
inline std::vector<std::string> cadena_de_40_condicionales() {
    std::vector<std::string> literales;
    for (char v = 'a'; v <= 'z'; ++v)
        literales.push_back(std::string(1, v));
    for (char v = 'a'; v <= 'o'; ++v)
        literales.push_back(std::string("-") + v);
    std::vector<std::string> premisas;
    for (std::size_t k = 0; k + 1 < literales.size(); ++k)
        premisas.push_back(literales[k] + ">" + literales[k + 1]);
    return premisas;
}
