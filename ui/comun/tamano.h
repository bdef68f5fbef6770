// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <wx/toplevel.h>

// The fixed sizes of some windows were chosen for other toolkits' smaller controls; under GTK
// their content would be cut off. Grows the window's client area (never shrinks it) until its
// sizer's minimum fits, and keeps that as its minimum client size.
//
// It sets the client size, not the outer size: before a window manager has framed a window,
// GTK does not know how tall the frame's title bar is, and an outer size worked out then comes
// out a title bar short once the window is framed (a dialog shown while its parent is still
// being built lost its last row that way).
void crecer_hasta_el_contenido(wxTopLevelWindow* ventana);

// crecer_hasta_el_contenido now, and the minimum client size again each time the window is
// shown, once the window manager's frame is known. Call it once the window's sizer is set.
void mantener_el_contenido(wxTopLevelWindow* ventana);
