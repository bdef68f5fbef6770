// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sentences shared by the engine benchmarks.
#include <string>

// 16 variables, 15 binary operations and 11 negations: 26 sub-expressions, 42 columns.
inline const std::string sentencia_de_16_variables =
    "(-(-(a.b)|-(c#d)).-(-(e|f)@-(g?h)))|(-(-(i@j)>-(k>l))#(-(m%n)%-(o.p)))";
