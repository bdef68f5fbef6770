// The analysis command " Hacer " (and Enter), and the syntax check without analysis.
#include <cstdlib>
#include <ctime>

#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "engine/resultado_analisis.h"
#include "ui/comun/texto_gui.h"
#include "ui/main/eventos.h"

namespace {

// Runs the full analysis and the syntax check on the sentence field and shows their outcome.
// ejecutar_hacer keeps the resulting record in sentencia_actual and chooses the display from
// r.final; revisar_sintaxis works on a local record. Errors from either go through
// mostrar_errores, which writes this one report file and then loads it, so each report replaces
// the last.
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

// Loads the file as it is on disk, so the report must be written first. The name is resolved
// against the working directory. Clearing the flag records that the view no longer holds the start
// page.
void eventos::mostrar_informe() {
    vista_analisis->ocultar();
    pagina_inicial_cargada = false;
    vista_html->LoadPage(wxFileName(informe).GetAbsolutePath());
}

// Takes the record as a parameter so that the syntax check can report on its own one.
void eventos::mostrar_errores(const sentencia& s, const std::vector<std::string>& mensajes) {
    s.escribir_informe(informe, 0, mensajes);
    mostrar_informe();
}

void eventos::ejecutar_hacer() {
    // A new analysis takes the old one's place in one step, not through the start page.
    const panel_analisis::orden_en_curso orden(*vista_analisis);
    mostrar_pagina_inicial();
    sentencia_actual.reiniciar();
    // Must precede the analysis, which reads the symbols and the ones-and-zeros option loaded
    // here.
    cargar_simbologia();
    const wxString sin_blancos = quitar_blancos(campo_sentencia->GetValue());
    // The field is given the text without blanks, so the user sees exactly what is analysed.
    campo_sentencia->SetValue(sin_blancos);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    if (ejecutar_palabra_oculta(sin_blancos))
        return;

    resultado_analisis r =
        analizar_texto(a_texto_motor(sin_blancos), tabla_simbolos.simbolos, opcion_ceros_y_unos);
    // Only the record is moved out; r.final and r.mensajes are still read below.
    sentencia_actual = std::move(r.registro);
    switch (r.final) {
    case desenlace::errores_de_simbolos:
        barra_estado->SetStatusText("Errores!");
        mostrar_errores(sentencia_actual, r.mensajes);
        break;
    case desenlace::errores_de_sintaxis:
    case desenlace::irreducible:
        mostrar_errores(sentencia_actual, r.mensajes);
        barra_estado->SetStatusText("Errores de sintaxis");
        break;
    // No report is written here and the analysis panel is not filled; the user gets only the
    // warning.
    case desenlace::demasiadas_variables:
        barra_estado->SetStatusText(texto_demasiadas_variables);
        avisar(texto_demasiadas_variables);
        break;
    case desenlace::analizada:
    case desenlace::demasiadas_combinaciones:
    case desenlace::correcta:
        // The report is written but not loaded: the panel shows the result. Too many combinations
        // also counts as a result, with a warning added.
        sentencia_actual.escribir_informe(informe, 1, r.mensajes);
        vista_analisis->mostrar(sentencia_actual);
        if (r.final == desenlace::demasiadas_combinaciones) {
            barra_estado->SetStatusText(texto_demasiadas_combinaciones);
            avisar(texto_demasiadas_combinaciones);
        }
        barra_estado->SetStatusText("listo!");
        break;
    }
}

// The record the check builds is its own, so that the analysis the user saw stays whole in
// sentencia_actual for a later export.
void eventos::revisar_sintaxis(wxCommandEvent&) {
    // Unlike the analysis, this leaves the field's text as typed.
    const resultado_analisis r =
        revisar_texto(a_texto_motor(campo_sentencia->GetValue()), tabla_simbolos.simbolos);
    if (r.con_errores()) {
        mostrar_errores(r.registro, r.mensajes);
        barra_estado->SetStatusText(
            r.final == desenlace::errores_de_simbolos ? "Errores" : "Errores de sintaxis");
        return;
    }
    mostrar_pagina_inicial();
    wxMessageBox("Sintaxis correcta", "info", wxICON_INFORMATION);
    barra_estado->SetStatusText("Sintaxis correcta");
}
