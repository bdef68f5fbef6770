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
// The theme's own colour for text on `ventana`.
wxColour color_de_texto(const wxWindow* ventana);
