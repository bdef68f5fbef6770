// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame's controls stand on one panel that fills it, so that the window has the colours of a
// dialog under GTK and Tab goes from control to control.
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

// `fondo`, the parent of the window's controls, laid out by `contenido` and filling `ventana`.
void llenar_con(wxTopLevelWindow* ventana, wxPanel* fondo, wxSizer* contenido);
