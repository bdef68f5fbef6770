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
