// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours for a text that tells right from wrong, on the window's own background as the theme
// paints it: dark green and red on a light theme, light ones on a dark theme, so that they stay
// readable either way. Never the only sign: the text itself says what the colour does.
#include <wx/colour.h>
#include <wx/window.h>

// Whether the theme paints `ventana`'s background dark.
bool fondo_oscuro(const wxWindow* ventana);
wxColour color_correcto(const wxWindow* ventana);
wxColour color_incorrecto(const wxWindow* ventana);
// The theme's own colour for text on `ventana`. Not after `ventana` was given a colour: the toolkit
// then tells that one.
wxColour color_de_texto(const wxWindow* ventana);
// Gives `ventana` back the theme's own text colour, after one of the colours above.
void poner_color_de_texto(wxWindow* ventana);

// The Okabe-Ito colours, which readers with any common colour blindness tell apart: what the
// tables and the trees mark is painted in these.
namespace okabe_ito {
inline const wxColour amarillo(0xF0, 0xE4, 0x42);
inline const wxColour celeste(0x56, 0xB4, 0xE9);
inline const wxColour bermellon(0xD5, 0x5E, 0x00);
inline const wxColour verde_azulado(0x00, 0x9E, 0x73);
} // namespace okabe_ito
