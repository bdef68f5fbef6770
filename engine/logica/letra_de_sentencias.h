// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typeface a reader sees sentences in, wherever the program shows or writes them. In the
// interface's sans-serif face (and in its fixed-width twin) the disjunction is drawn as the
// letter v, and "(kvlvmvn)" cannot be told from "(k∨l∨m∨n)" at a field's size. In this serif
// face the letters carry serifs and the operators none, the disjunction and the conjunction stand
// taller than the v and the caret, the negation hangs lower than the hyphen, and every textbook
// symbol (simbolos_de_libro()) has a glyph of its own. Debian's fonts-dejavu-core installs it;
// the Windows installer puts its files beside the program.

inline constexpr char cara_de_sentencias[] = "DejaVu Serif";

// The same as a font-family list of CSS and SVG: the face, then any serif one where the
// reader's machine lacks it.
inline constexpr char familia_css_de_sentencias[] = "'DejaVu Serif', serif";
