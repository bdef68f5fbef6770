// SPDX-License-Identifier: GPL-3.0-or-later
// The menu item that opens the arguments window.
#include "ui/principal/eventos.h"
#include "ui/razonamientos/ventana_razonamientos.h"

// The window takes the symbols and the option as "simbologia" holds them now; it is modeless and
// goes with the main window, and several may stay open side by side.
void eventos::razonamientos(wxCommandEvent&) {
    abrir_razonamientos()->fila(0).campo->SetFocus();
}

ventana_razonamientos* eventos::abrir_razonamientos() {
    cargar_simbologia();
    auto* ventana = new ventana_razonamientos(this);
    ventana->poner_simbolos(tabla_simbolos.simbolos, opcion_ceros_y_unos == "1");
    // The main window outlives its child windows, so the arguments window may call back at any
    // time. A sentence the field cannot hold whole is not analysed (the field says why).
    ventana->analizar_texto = [this](const std::string& texto) {
        if (poner_en_campo(recibir_sentencia(texto)))
            ejecutar_hacer();
        Raise();
    };
    ventana->Show(true);
    return ventana;
}
