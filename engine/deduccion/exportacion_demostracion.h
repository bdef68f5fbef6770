// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A proof written out for other programs: LaTeX for the "fitch" package (Johan Kluwer's
// fitch.sty: \begin{nd}, \hypo, \have, \open, \close, \by), and plain text for the clipboard.
// Both take the structure and the sentences from the proof's check, so a line whose sentence
// reads is written from its tree and one that does not is written as typed.
#include <string>

#include "engine/deduccion/demostracion.h"

// The proof as a LaTeX fragment in mathematical mode, to paste into a document that says
// \usepackage{fitch}:
//   $
//   \begin{nd}
//     \hypo {1} {p \to q}
//     \hypo {2} {p}
//     \have {3} {q} \by{MP}{1, 2}
//   \end{nd}
//   $
// Premises are the hypotheses at the top; each subproof is \open, its assumption as \hypo, its
// lines, \close.
std::string latex_demostracion(const demostracion& d, const revision_demostracion& r);

// The proof as plain text in the user's symbols, one line each: its number, a bar "|" for each
// subproof it is in, its sentence, and its rule with its citations in a column of their own;
// under the last premise and under each assumption a dashed rule, as Fitch draws it. A first
// line gives the goal.
//   Conclusion: q
//    1  p>q     Pr
//    2  p       Pr
//       ---
//    3  q       MP 1, 2
std::string texto_demostracion(const demostracion& d, const revision_demostracion& r,
                               const simbolos_usuario& simbolos);
