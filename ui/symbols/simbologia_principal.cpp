// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the operator symbols: loading them from "simbologia", labelling the
// operator buttons, and the selector run at start-up and from "Modificar simbologia".
#include "engine/archivos/archivo_simbologia.h"
#include "ui/comun/tamano.h"
#include "ui/comun/texto_gui.h"
#include "ui/main/eventos.h"
#include "ui/symbols/eventos_selector.h"

void eventos::cargar_simbologia() {
    if (simbologia_de_sesion) {
        tabla_simbolos.simbolos = simbologia_de_sesion->simbolos;
        opcion_ceros_y_unos = simbologia_de_sesion->opcion;
    } else {
        cargar_tokens_simbologia(nombre_archivo_simbologia, tabla_simbolos.simbolos,
                                 opcion_ceros_y_unos);
    }
    for (size_t k = 0; k < tabla_simbolos.simbolos.size(); ++k)
        tabla_simbolos.etiquetas[k] = desde_texto_motor(tabla_simbolos.simbolos[k]);
}

void eventos::rotular_operadores() {
    static const char* const prefijos[8] = {
        "Conjuncion (",
        "  Conjuncion \n Negativa (",
        "Disjuncion (",
        "   Dinjuncion \n Negativa (",
        "   Dinjuncion \n Exclusiva (",
        "Implicacion (",
        "Bicondicional (",
        "Negacion (",
    };
    wxButton* const botones[8] = {boton_conjuncion,           boton_conjuncion_negativa,
                                  boton_disjuncion,           boton_disjuncion_negativa,
                                  boton_disjuncion_exclusiva, boton_implicacion,
                                  boton_bicondicional,        boton_negacion};
    // SetLabelText, not SetLabel: GTK takes "&" in a label as a mnemonic marker and hides it,
    // and "&" is a common conjunction symbol.
    for (int k = 0; k < 8; ++k)
        botones[k]->SetLabelText(prefijos[k] + tabla_simbolos.etiquetas[k] + ")");
    // Longer symbols make a wider row: the window's minimum follows it.
    crecer_hasta_el_contenido(this);
    Layout();
}

void eventos::elegir_simbologia() {
    {
        eventos_selector selector(this);
        selector.hay_simbolos_validos =
            selector.hay_simbolos_validos || revisar_simbolos(tabla_simbolos.simbolos).empty();
        selector.ShowModal();
        // A choice that could not be saved is this run's symbols; a saved one ends that.
        if (selector.eleccion_sin_guardar)
            simbologia_de_sesion = selector.eleccion_sin_guardar;
        else if (selector.guardada)
            simbologia_de_sesion.reset();
    }
    cargar_simbologia();
    rotular_operadores();
}

void eventos::modificar_simbologia(wxCommandEvent&) {
    elegir_simbologia();
    if (guia)
        guia->mostrar(tabla_simbolos.simbolos);
}
