// SPDX-License-Identifier: GPL-3.0-or-later
// The menu item that opens the normal forms window on the sentence of the field.
#include "ui/comun/texto_gui.h"
#include "ui/formas/ventana_formas.h"
#include "ui/principal/eventos.h"

// The window works on what " Hacer " would analyse: the field without its blanks, with the
// symbols and the option read again from "simbologia". The field itself is left as it is. The
// window is modeless and goes with the main window; several may stay open side by side.
void eventos::formas_normales(wxCommandEvent&) {
    cargar_simbologia();
    auto* ventana = new ventana_formas(this);
    ventana->max_caracteres_usables = static_cast<std::size_t>(max_caracteres_campo);
    // The main window outlives its child windows, so the forms window may call back at any time.
    ventana->usar_texto = [this](const std::string& texto) {
        poner_en_campo(recibir_sentencia(texto));
    };
    ventana->Show(true);
    ventana->mostrar_sentencia(a_texto_motor(campo_sentencia->GetValue()), tabla_simbolos.simbolos,
                               opcion_ceros_y_unos);
}
