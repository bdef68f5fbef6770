// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font sentences are typed and drawn in (engine/logica/letra_de_sentencias.h says which and
// why): every field a sentence is written in, the results and tables that show sentences, the
// tree and its pictures, the proof's lines. The interface's own font draws the disjunction as a
// letter v, and a student reading "(kvlvmvn)" cannot tell the operators from the letters.
#include <wx/font.h>
#include <wx/string.h>
#include <wx/window.h>

// The sentence font at the size of `ventana`'s own font.
wxFont fuente_de_sentencias(const wxWindow* ventana);

// Gives `ventana` the sentence font at its own size: the one call a new field or view needs.
void poner_fuente_de_sentencias(wxWindow* ventana);

// A font of face `cara` at the size of `ventana`'s font; where no such face is installed, the
// toolkit's serif font at that size, whose letters at least carry serifs that the operators
// lack.
wxFont fuente_con_cara(const wxString& cara, const wxWindow* ventana);

#ifdef __WXMSW__
// Windows has no shared font package: the installer puts the face's files beside the program,
// and they are loaded for this process alone, before the first font is made. Returns how many
// of the face's files in `carpeta` were loaded.
int cargar_fuentes_de(const wxString& carpeta);
#endif
