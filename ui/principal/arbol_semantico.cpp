// SPDX-License-Identifier: GPL-3.0-or-later
// The menu item that opens the truth tree window on the sentence of the field.
#include "engine/logica/lectura_formula.h"
#include "ui/arboles/ventana_arbol.h"
#include "ui/comun/texto_gui.h"
#include "ui/principal/eventos.h"

// The tree is of what " Hacer " would analyse: the field without its blanks, in the symbols and
// with the option read again from "simbologia". A sentence that does not read gets the error
// report " Hacer " would give, and no window. The window is modeless and goes with the main
// window; several may stay open side by side.
void eventos::arbol_semantico(wxCommandEvent&) {
    if (campo_vacio_avisado())
        return;
    cargar_simbologia();
    const lectura_formula leida =
        leer_formula(a_texto_motor(campo_sentencia->GetValue()), tabla_simbolos.simbolos);
    if (!leida.correcta()) {
        if (mostrar_errores(leida.mensajes))
            barra_estado->SetStatusText(
                leida.final == desenlace::errores_de_simbolos ? "Errores" : "Errores de sintaxis");
        return;
    }
    auto* ventana = new ventana_arbol(this);
    ventana->poner_simbolos(tabla_simbolos.simbolos, opcion_ceros_y_unos == "1");
    ventana->Show(true);
    ventana->mostrar_sentencia(*leida.arbol);
    ventana->lienzo->SetFocus();
}
