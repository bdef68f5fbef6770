// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Engine text written into the formats the exports and copies produce: HTML and XML (the tree's
// SVG), LaTeX, and the cells of tab-separated values. Everything the user controls (a typed
// sentence, symbols read from a hand-editable settings file, characters quoted in messages) goes
// through here on its way into such a text, so that it shows as typed and can never open markup,
// a cell or a group of its own.
#include <string>

#include "engine/logica/simbolos_usuario.h"

// Appends texto with &, <, > and " written as entities: for HTML, and for XML, whose entities
// for them are the same.
void anadir_escapado_html(std::string& destino, const std::string& texto);
std::string escapado_html(const std::string& texto);

// Appends texto for a cell set in \texttt: every printable ASCII character shows as itself there
// except ten, which are written as LaTeX's escapes ("?`" and "!`" are ligatures even in
// typewriter type, so the backquote is one of them).
void anadir_escapado_latex(std::string& destino, const std::string& texto);
// The same for \text{} inside a formula, but for "~" and "^", written as the accents \~{} and
// \^{} over nothing, and the backquote, which stays.
void anadir_escapado_latex_en_formula(std::string& destino, const std::string& texto);
std::string escapado_latex_en_formula(const std::string& texto);

// Appends texto as one cell of tab-separated values: a tab or a line break (a symbol read from a
// hand-edited settings file may hold one) becomes a blank.
void anadir_celda_tsv(std::string& destino, const std::string& texto);

// The operators as LaTeX writes them in mathematical mode, in the user's symbols' slot order,
// each followed by a blank so that a variable after it stays a word of its own.
const simbolos_usuario& simbolos_latex();
