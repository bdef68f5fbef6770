// SPDX-License-Identifier: GPL-3.0-or-later
// Exports of the current analysis: the HTML page and the CSV table.
#include "engine/informes/escritura_informes.h"
#include "ui/comun/aviso_escritura.h"
#include "ui/comun/texto_gui.h"
#include "ui/principal/eventos.h"

namespace {

const char* const exito = "Archivo Exportado con exito!";

} // namespace

void eventos::informar_exportacion(const std::string& ruta, const resultado_escritura& r,
                                   bool anunciar_exito) {
    if (r.ok()) {
        if (anunciar_exito)
            barra_estado->SetStatusText(exito);
        return;
    }
    barra_estado->SetStatusText(no_escrito);
    avisar_fallo_escritura(ruta, r);
}

bool eventos::analisis_al_dia() {
    if (!sentencia_actual.analizada)
        ejecutar_hacer();
    if (sentencia_actual.analizada)
        return true;
    // The analysis ended in errors, too many variables or a hidden word: the table in the record
    // belongs to no sentence in the field, so nothing is written.
    barra_estado->SetStatusText(no_exportado_sin_analisis);
    return false;
}

void eventos::exportar_web(wxCommandEvent&) {
    if (campo_vacio_avisado())
        return;
    const wxString nombre = pedir_nombre_archivo(tipo_archivo::web, false);
    if (nombre.empty() || !analisis_al_dia())
        return;
    const std::string ruta = ruta_de_exportacion(nombre, tipo_archivo::web);
    // The HTML export says nothing when it succeeds.
    informar_exportacion(ruta, exportar_html(ruta, sentencia_actual), false);
}

void eventos::exportar_csv(wxCommandEvent&) {
    if (campo_vacio_avisado())
        return;
    if (!sentencia_actual.analizada)
        ejecutar_hacer();
    const wxString nombre = pedir_nombre_archivo(tipo_archivo::csv, false);
    if (nombre.empty() || !analisis_al_dia())
        return;
    const std::string ruta = ruta_de_exportacion(nombre, tipo_archivo::csv);
    // The table never goes into a file that has the name already, even one that appears while
    // it is being written: the engine refuses it in the step that gives the name.
    const resultado_escritura r = escribir_csv(ruta, sentencia_actual);
    if (r.fallo == fallo_escritura::ya_existe) {
        barra_estado->SetStatusText(no_exportado_existe);
        return;
    }
    informar_exportacion(ruta, r);
}
