// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What two versions of a sequence (a text, a proof's lines) share at their start and at their
// end: the part between is what changed from one to the other.
#include <cstddef>

struct extremos_comunes {
    std::size_t principio = 0; // items alike at the start
    std::size_t final = 0;     // items alike at the end, after those, in neither of them twice
};

template <class A, class B> extremos_comunes extremos_comunes_de(const A& antes, const B& despues) {
    extremos_comunes e;
    const std::size_t n = antes.size(), m = despues.size();
    while (e.principio < n && e.principio < m && antes[e.principio] == despues[e.principio])
        ++e.principio;
    while (e.final < n - e.principio && e.final < m - e.principio &&
           antes[n - 1 - e.final] == despues[m - 1 - e.final])
        ++e.final;
    return e;
}
