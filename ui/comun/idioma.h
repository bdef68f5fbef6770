// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit's own words (file selectors, stock buttons, the about box) in the desktop's
// language. Only those: the program's texts are Spanish on any desktop, and nothing it writes
// or reads depends on the locale (files keep their bytes, sentences are UTF-8 engine text
// converted by ui/comun/texto_gui.h, numbers are written as in the C locale).

// Takes the user's locale from the environment (LANG, LC_ALL, LC_MESSAGES) for the toolkit and
// loads its message catalogues, keeping LC_NUMERIC at "C". Call once, at start-up, once the
// toolkit is initialised. False when the environment names a locale the system lacks; the
// toolkit then stays in English.
bool usar_idioma_del_escritorio();
