// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon, on every frame it opens: their title bars, the task bar and Alt+Tab show
// the program's own, not the system's blank one.
#include <wx/icon.h>
#include <wx/toplevel.h>

wxIcon icono_del_programa();
void poner_icono_del_programa(wxTopLevelWindow* ventana);
