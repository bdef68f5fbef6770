// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/icono.h"

#include "ui/comun/icono.xpm"

// Builds the icon from XPM data compiled in, so no file is read.
wxIcon icono_del_programa() {
    return wxIcon(icono_xpm);
}

void poner_icono_del_programa(wxTopLevelWindow* ventana) {
    ventana->SetIcon(icono_del_programa());
}
