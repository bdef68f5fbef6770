// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real keys and clicks sent through the X server, as a student's keyboard and mouse: each
// followed by a pause for the windows to take them. Tests that use them share the display's
// pointer and keyboard, and so run one at a time.
#include <wx/defs.h>
#include <wx/window.h>

// The pointer over the middle of `w`: without a window manager the keyboard goes to the window
// under it.
void llevar_el_raton(wxWindow* w);
void hacer_clic(wxWindow* w);
// Each character of `texto` as its key (with Shift where the keyboard needs it).
void teclear(const char* texto);
void pulsar_tecla(int tecla, int modificadores = wxMOD_NONE);
