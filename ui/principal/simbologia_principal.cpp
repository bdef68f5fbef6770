// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the operator symbols: loading them from "simbologia", labelling the
// operator buttons, and the selector run at start-up and from "Modificar simbologia".
#include <wx/msgdlg.h>

#include "engine/archivos/archivo_simbologia.h"
#include "engine/logica/cambio_de_simbolos.h"
#include "ui/comun/sigue_simbolos.h"
#include "ui/comun/tamano.h"
#include "ui/comun/texto_gui.h"
#include "ui/principal/eventos.h"
#include "ui/simbolos/eventos_selector.h"

// Whatever changed the symbols or the option (the selector, or the file under the program), the
// open windows follow at once: their sentences stay readable here and there.
void eventos::cargar_simbologia() {
    const simbolos_usuario antes = tabla_simbolos.simbolos;
    const std::string opcion_antes = opcion_ceros_y_unos;
    leer_simbologia();
    if (tabla_simbolos.simbolos != antes || opcion_ceros_y_unos != opcion_antes)
        avisar_cambio_de_simbolos(tabla_simbolos.simbolos, opcion_ceros_y_unos == "1");
}

std::string eventos::recibir_sentencia(const std::string& texto) {
    const simbolos_usuario compartidos = tabla_simbolos.simbolos;
    cargar_simbologia();
    return cambiar_simbolos(texto, compartidos, tabla_simbolos.simbolos);
}

// The file is read again at every analysis, so another instance's choice takes effect here too;
// symbols the selector would refuse (a hand-edited file) are told once and the last good ones
// stay in use, and the operator buttons always insert the symbols in use.
void eventos::leer_simbologia() {
    simbolos_usuario simbolos = tabla_simbolos.simbolos;
    std::string opcion = opcion_ceros_y_unos;
    if (simbologia_de_sesion) {
        simbolos = simbologia_de_sesion->simbolos;
        opcion = simbologia_de_sesion->opcion;
    } else {
        // Without a file nothing is read: the symbols stay, the option is "1".
        if (!cargar_tokens_simbologia(nombre_archivo_simbologia, simbolos, opcion)) {
            opcion_ceros_y_unos = opcion;
            return;
        }
        const std::string problema = problema_de_simbologia(simbolos);
        if (!problema.empty()) {
            if (problema != problema_avisado) {
                problema_avisado = problema;
                wxMessageBox("Los simbolos del archivo simbologia no se usan: " +
                                 desde_texto_motor(problema) +
                                 ".\nSe siguen usando los de antes; para cambiarlos, use "
                                 "Herramientas > Modificar simbologia.",
                             "Message", wxOK | wxCENTRE | wxICON_WARNING);
            }
            return;
        }
    }
    problema_avisado.clear();
    tabla_simbolos.simbolos = simbolos;
    opcion_ceros_y_unos = opcion;
    bool cambiadas = false;
    for (size_t k = 0; k < tabla_simbolos.simbolos.size(); ++k) {
        const wxString etiqueta = desde_texto_motor(tabla_simbolos.simbolos[k]);
        cambiadas = cambiadas || etiqueta != tabla_simbolos.etiquetas[k];
        tabla_simbolos.etiquetas[k] = etiqueta;
    }
    if (cambiadas && rotulados)
        rotular_operadores();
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
    nombrar_operadores(tabla_simbolos.etiquetas);
    rotulados = true;
    // Longer symbols make a wider row: the window's minimum follows it.
    crecer_hasta_el_contenido(this);
    Layout();
}

// The sentence in the field was typed with the symbols the buttons showed: when others are
// chosen here, it is written again in them and analysed anew. A file changed by another copy of
// the program leaves the field as it is, read with the new symbols at the next analysis: the
// student may have typed it with the other copy's.
void eventos::elegir_simbologia() {
    const simbolos_usuario antes = tabla_simbolos.simbolos;
    {
        eventos_selector selector(this);
        selector.hay_simbolos_validos = selector.hay_simbolos_validos ||
                                        problema_de_simbologia(tabla_simbolos.simbolos).empty();
        selector.ShowModal();
        // A choice that could not be saved is this run's symbols; a saved one ends that.
        if (selector.eleccion_sin_guardar)
            simbologia_de_sesion = selector.eleccion_sin_guardar;
        else if (selector.guardada)
            simbologia_de_sesion.reset();
    }
    cargar_simbologia();
    const wxString escrita = campo_sentencia->GetValue();
    reescribir_campo(campo_sentencia, antes, tabla_simbolos.simbolos, max_caracteres_campo);
    if (campo_sentencia->GetValue() != escrita)
        sentencia_actual.analizada = false;
    rotular_operadores();
}

void eventos::modificar_simbologia(wxCommandEvent&) {
    elegir_simbologia();
}
