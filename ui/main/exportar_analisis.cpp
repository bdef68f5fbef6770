// Exports of the current analysis: the HTML page and the CSV table.
#include "engine/archivo_vpl.h"
#include "ui/comun/texto_gui.h"
#include "ui/main/eventos.h"

namespace {

const char* const exito = "Archivo Exportado con exito!";

} // namespace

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
    if (!sentencia_actual.exportar_html(a_ruta(nombre + ".html")))
        barra_estado->SetStatusText(no_escrito);
}

void eventos::exportar_csv(wxCommandEvent&) {
    if (campo_vacio_avisado())
        return;
    if (!sentencia_actual.analizada)
        ejecutar_hacer();
    const wxString nombre = pedir_nombre_archivo(tipo_archivo::csv, false);
    if (nombre.empty() || !analisis_al_dia())
        return;
    const std::string ruta = a_ruta(nombre + ".csv");
    if (existe_archivo(ruta)) {
        barra_estado->SetStatusText(no_exportado_existe);
        return;
    }
    barra_estado->SetStatusText(sentencia_actual.escribir_csv(ruta) ? exito : no_escrito);
}
