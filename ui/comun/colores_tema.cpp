// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/colores_tema.h"

#include <wx/settings.h>

// Picks text colours from the weighted lightness of the window's background, or of the system's
// window colour when there is no window. A grey of 127 gives 127 and counts as dark; one of 128
// counts as light. Nothing is cached, so each call follows the colours of the moment.
bool fondo_oscuro(const wxWindow* ventana) {
    const wxColour fondo = ventana != nullptr ? ventana->GetBackgroundColour()
                                              : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    // Perceived lightness (ITU-R BT.601 weights), 0 to 255.
    const int luz = (299 * fondo.Red() + 587 * fondo.Green() + 114 * fondo.Blue()) / 1000;
    return luz < 128;
}

wxColour color_correcto(const wxWindow* ventana) {
    return fondo_oscuro(ventana) ? wxColour(0x8F, 0xE3, 0x8F) : wxColour(0, 110, 0);
}

wxColour color_incorrecto(const wxWindow* ventana) {
    return fondo_oscuro(ventana) ? wxColour(0xFF, 0x9E, 0x9E) : wxColour(170, 0, 0);
}

// Default attributes, not the current foreground, so a colour set on the window earlier is not
// taken for the theme's.
wxColour color_de_texto(const wxWindow* ventana) {
    return ventana != nullptr ? ventana->GetDefaultAttributes().colFg
                              : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
}

void poner_color_de_texto(wxWindow* ventana) {
    // No colour of the window's own: the theme's, whichever it is and even when it changes.
    ventana->SetForegroundColour(wxNullColour);
}
