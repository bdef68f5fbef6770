// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Proofs as large as the window must stay quick with, every line correct: 5,000 lines on the
// main level and one subproof deep; 1,000 assumptions each inside the one before it, left open;
// and the same closed again, one conditional for each (2,000 lines).
#include <string>

#include "engine/deduccion/demostracion.h"

// Two premises, then subproofs of three lines, each assuming q, reiterating p and closing into
// q>p, and modus ponens last: q, the goal.
inline demostracion demostracion_de_5000_lineas() {
    demostracion d;
    d.conclusion = "q";
    d.lineas.push_back({0, "p>q", "Pr", ""});
    d.lineas.push_back({0, "p", "Pr", ""});
    while (d.lineas.size() + 3 < 5000) {
        const std::string n = std::to_string(d.lineas.size() + 1);
        const std::string m = std::to_string(d.lineas.size() + 2);
        d.lineas.push_back({1, "q", "Sup", ""});
        d.lineas.push_back({1, "p", "R", "2"});
        d.lineas.push_back({0, "q>p", "IO", n + "-" + m});
    }
    while (d.lineas.size() + 1 < 5000)
        d.lineas.push_back({0, "p", "R", "2"});
    d.lineas.push_back({0, "q", "MP", "1, 2"});
    return d;
}

// The letter the assumption of line n (from 1) makes.
inline std::string letra_del_supuesto(int n) {
    return std::string(1, static_cast<char>('p' + n % 3));
}

// 1,000 assumptions, each one level deeper than the one before: the last stands 1,000 deep.
inline demostracion demostracion_de_1000_supuestos() {
    demostracion d;
    for (int n = 1; n <= 1000; ++n)
        d.lineas.push_back({n, letra_del_supuesto(n), "Sup", ""});
    d.conclusion = "p>p";
    return d;
}

// The same, each subproof closed from the innermost out into the conditional of its assumption
// and the line before: s1000>s1000, then s999>(s1000>s1000)... (2,000 lines).
inline demostracion demostracion_de_1000_supuestos_cerrados() {
    demostracion d = demostracion_de_1000_supuestos();
    std::string ultima = letra_del_supuesto(1000);
    for (int k = 1; k <= 1000; ++k) {
        const int supuesto = 1001 - k;
        const int anterior = 999 + k;
        ultima = letra_del_supuesto(supuesto) + ">" + (k == 1 ? ultima : "(" + ultima + ")");
        d.lineas.push_back(
            {1000 - k, ultima, "IO", std::to_string(supuesto) + "-" + std::to_string(anterior)});
    }
    d.conclusion = ultima;
    return d;
}
