// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/mando_formas.h"

#include "tests/support/gui.h"
#include "ui/principal/eventos.h"

// Opens the normal forms window on a sentence put in the main window's field beforehand, then
// waits by running events until its calculation is no longer under way.
mando_formas mando_formas::abrir(eventos* principal, const wxString& sentencia) {
    principal->campo_sentencia->ChangeValue(sentencia);
    return {abierta_por<ventana_formas>(
        principal, [principal] { elegir_menu(principal, principal->item_formas_normales); })};
}

void mando_formas::esperar() const {
    esperar_a([this] { return !ventana->calculando(); });
}
