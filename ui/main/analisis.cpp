// The analysis command " Hacer " (and Enter), and the syntax check without analysis.
#include <cstdlib>
#include <ctime>

#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "ui/comun/texto_gui.h"
#include "ui/main/eventos.h"

namespace {

const char* const informe = "anafile.html";
const char* const demasiadas_variables = "ANALISIS NO COMPLETADO, DEMASIADAS VARIABLES DISTINTAS!!";
const char* const demasiadas_combinaciones = "ANALISIS NO COMPLETADO, DEMASIADAS COMBINACIONES!!";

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

void eventos::mostrar_informe() {
    vista_html->LoadPage(wxFileName(informe).GetAbsolutePath());
}

void eventos::mostrar_errores(const sentencia& s, const std::vector<std::string>& errores) {
    s.escribir_informe(informe, 0, errores);
    mostrar_informe();
}

void eventos::ejecutar_hacer() {
    mostrar_pagina_inicial();
    sentencia_actual.reiniciar();
    cargar_simbologia();
    const wxString sin_blancos = quitar_blancos(campo_sentencia->GetValue());
    campo_sentencia->SetValue(sin_blancos);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    if (ejecutar_palabra_oculta(sin_blancos))
        return;

    const std::string texto = a_texto_motor(sin_blancos);
    sentencia_actual.asignar(sentencia(texto));
    std::vector<std::string> errores;
    if (sentencia_actual.comprobar_simbolos(texto, errores, tabla_simbolos.simbolos)) {
        barra_estado->SetStatusText("Errores!");
        mostrar_errores(sentencia_actual, errores);
        return;
    }
    sentencia_actual.traducir(tabla_simbolos.simbolos);
    if (!sentencia_actual.comprobar_sintaxis(errores)) {
        mostrar_errores(sentencia_actual, errores);
        barra_estado->SetStatusText("Errores de sintaxis");
        return;
    }
    if (!sentencia_actual.analizar(opcion_ceros_y_unos)) {
        if (sentencia_actual.irreducible) {
            // Parentheses in the wrong order pass both checks but cannot be decomposed: an error
            // of the sentence, never the table of a half-reduced one.
            errores.push_back(mensaje_irreducible);
            mostrar_errores(sentencia_actual, errores);
            barra_estado->SetStatusText("Errores de sintaxis");
            return;
        }
        barra_estado->SetStatusText(demasiadas_variables);
        avisar(demasiadas_variables);
        return;
    }
    sentencia_actual.escribir_informe(informe, 1, errores);
    mostrar_informe();
    if (sentencia_actual.desbordada) {
        barra_estado->SetStatusText(demasiadas_combinaciones);
        avisar(demasiadas_combinaciones);
    }
    barra_estado->SetStatusText("listo!");
}

// Works on a record of its own, so that the analysis the user saw stays whole in
// sentencia_actual for a later export.
void eventos::revisar_sintaxis(wxCommandEvent&) {
    const std::string texto = a_texto_motor(campo_sentencia->GetValue());
    sentencia revisada(texto);
    std::vector<std::string> errores;
    if (revisada.comprobar_simbolos(texto, errores, tabla_simbolos.simbolos)) {
        mostrar_errores(revisada, errores);
        barra_estado->SetStatusText("Errores");
        return;
    }
    revisada.traducir(tabla_simbolos.simbolos);
    if (!revisada.comprobar_sintaxis(errores) || !revisada.comprobar_descomposicion(errores)) {
        mostrar_errores(revisada, errores);
        barra_estado->SetStatusText("Errores de sintaxis");
        return;
    }
    mostrar_pagina_inicial();
    wxMessageBox("Sintaxis correcta", "info", wxICON_INFORMATION);
    barra_estado->SetStatusText("Sintaxis correcta");
}
