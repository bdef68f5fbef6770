// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis command " Hacer " (and Enter), and the syntax check without analysis.
#include <cstdlib>
#include <ctime>

#include <wx/msgdlg.h>

#include "engine/archivos/escritura_archivo.h"
#include "engine/informes/escritura_informes.h"
#include "engine/logica/resultado_analisis.h"
#include "ui/comun/accesible.h"
#include "ui/comun/aviso_escritura.h"
#include "ui/comun/texto_gui.h"
#include "ui/principal/eventos.h"

namespace {

const char* const informe = "anafile.html";

void avisar(const char* texto) {
    wxMessageBox(texto, "Message", wxOK | wxCENTRE);
}

} // namespace

void eventos::texto_enter(wxCommandEvent&) {
    ejecutar_hacer();
}
void eventos::hacer(wxCommandEvent&) {
    ejecutar_hacer();
}

// The window shows the report from memory, so it is always this sentence's whatever happens to
// the file: an analysis drawn from the record itself, an error report as the page the file
// holds.
bool eventos::mostrar_analisis(const sentencia& s) {
    vista_analisis->mostrar(s);
    return informe_guardado(escribir_informe(informe, s));
}

bool eventos::mostrar_errores(const std::vector<std::string>& mensajes) {
    vista_analisis->ocultar();
    pagina_inicial_cargada = false;
    vista_html->SetPage(desde_texto_motor(texto_informe_de_errores(mensajes)));
    dar_texto(vista_html, vista_html->ToText());
    nombrar(vista_html, "Errores");
    return informe_guardado(escribir_informe_de_errores(informe, mensajes));
}

// A failed write is told in a box the first time it happens for a reason (not at every analysis
// of a student who cannot change the folder), and in the status bar each time.
bool eventos::informe_guardado(const resultado_escritura& r) {
    if (r.ok()) {
        ultimo_fallo_informe = fallo_escritura::ninguno;
        return true;
    }
    barra_estado->SetStatusText(texto_informe_no_guardado + motivo_de(r));
    if (r.fallo != ultimo_fallo_informe)
        avisar_fallo_escritura(informe, r);
    ultimo_fallo_informe = r.fallo;
    return false;
}

void eventos::ejecutar_hacer() {
    // A new analysis takes the old one's place in one step, not through the start page.
    const panel_analisis::orden_en_curso orden(*vista_analisis);
    mostrar_pagina_inicial();
    sentencia_actual.reiniciar();
    cargar_simbologia();
    const wxString tecleado = campo_sentencia->GetValue();
    const long punto = campo_sentencia->GetInsertionPoint();
    const wxString sin_blancos = quitar_blancos(tecleado);
    campo_sentencia->SetValue(sin_blancos);
    // Writing the text back puts the caret at its start; it stays by the same character.
    campo_sentencia->SetInsertionPoint(posicion_sin_blancos(tecleado, punto));
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    if (ejecutar_palabra_oculta(sin_blancos))
        return;

    resultado_analisis r = analizar_texto(a_texto_motor(sin_blancos), tabla_simbolos.simbolos,
                                          opcion_ceros_y_unos == "1");
    sentencia_actual = std::move(r.registro);
    switch (r.final) {
    case desenlace::errores_de_simbolos:
        barra_estado->SetStatusText("Errores!");
        mostrar_errores(r.mensajes);
        break;
    case desenlace::errores_de_sintaxis:
    case desenlace::irreducible:
        if (mostrar_errores(r.mensajes))
            barra_estado->SetStatusText("Errores de sintaxis");
        break;
    case desenlace::demasiadas_variables:
        barra_estado->SetStatusText(texto_demasiadas_variables);
        avisar(texto_demasiadas_variables);
        break;
    case desenlace::analizada:
    case desenlace::demasiadas_combinaciones:
    case desenlace::correcta: {
        const bool guardado = mostrar_analisis(sentencia_actual);
        if (r.final == desenlace::demasiadas_combinaciones) {
            barra_estado->SetStatusText(texto_demasiadas_combinaciones);
            avisar(texto_demasiadas_combinaciones);
        }
        if (guardado)
            barra_estado->SetStatusText("listo!");
        break;
    }
    }
}

// The record the check builds is its own, so that the analysis the user saw stays whole in
// sentencia_actual for a later export. It checks the sentence as " Hacer " would analyse it,
// without its blanks, and leaves the field as the student typed it.
void eventos::revisar_sintaxis(wxCommandEvent&) {
    const resultado_analisis r =
        revisar_texto(a_texto_motor(campo_sentencia->GetValue()), tabla_simbolos.simbolos);
    if (r.con_errores()) {
        if (mostrar_errores(r.mensajes))
            barra_estado->SetStatusText(
                r.final == desenlace::errores_de_simbolos ? "Errores" : "Errores de sintaxis");
        return;
    }
    mostrar_pagina_inicial();
    wxMessageBox("Sintaxis correcta", "info", wxICON_INFORMATION);
    barra_estado->SetStatusText("Sintaxis correcta");
}
