// The main window's proposition files: ".vpl" export, import and browsing, and the file selector.
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include "ui/comun/texto_gui.h"
#include "ui/main/confirmar_bin.h"
#include "ui/main/eventos.h"
#include "ui/main/proposiciones.h"

namespace {

const char* const exito = "Archivo Exportado con exito!";

}  // namespace

// GTK's open-file selector refuses names that do not exist yet, so the exports ask with a save
// selector, which offers both an existing file and a new name; reading asks with an open one.
wxString eventos::pedir_nombre_archivo(tipo_archivo tipo, bool para_leer) {
    const char* comodin = tipo == tipo_archivo::binario ? "*.vpl"
                          : tipo == tipo_archivo::web   ? "*.html"
                                                        : "*.csv";
    return wxFileSelector("Selecciona un nombre de archivo", "", "Veritabula_", comodin, comodin,
                          para_leer ? wxFD_OPEN | wxFD_FILE_MUST_EXIST : wxFD_SAVE, nullptr);
}

bool eventos::campo_vacio_avisado() {
    if (!campo_sentencia->IsEmpty())
        return false;
    wxMessageBox("Escriba una sentencia logica", "Message", wxOK | wxCENTRE);
    return true;
}

void eventos::exportar_binario(wxCommandEvent&) {
    if (campo_vacio_avisado())
        return;
    const wxString nombre = pedir_nombre_archivo(tipo_archivo::binario, false);
    if (nombre.empty())
        return;
    const std::string ruta = a_ruta(nombre);
    const std::string texto = a_texto_motor(campo_sentencia->GetValue());

    if (!existe_archivo(ruta)) {
        const bool escrito = escribir_vpl(sentencia(texto), ruta + ".vpl");
        barra_estado->SetStatusText(escrito ? exito : no_escrito);
        return;
    }
    eventos_confirmar_bin confirmar(this);
    switch (confirmar.ShowModal()) {
    case respuesta_sobreescribir:
        barra_estado->SetStatusText(escribir_vpl(sentencia(texto), ruta) ? exito : no_escrito);
        break;
    case respuesta_anadir:
        barra_estado->SetStatusText(anadir_vpl(texto, ruta) ? exito : no_escrito);
        break;
    default:
        barra_estado->SetStatusText(no_exportado_cancelado);
        break;
    }
}

void eventos::elegir_importada(wxCommandEvent& event) {
    const int i = event.GetInt();
    if (i < 0 || static_cast<size_t>(i) >= sentencias_importadas.size())
        return;
    campo_sentencia->Clear();
    insertar_texto(desde_texto_motor(sentencias_importadas[i]));
}

void eventos::cerrar_binario(wxCommandEvent&) { cerrar_importado(); }

void eventos::cerrar_importado() {
    lista_importadas->Clear();
    lista_importadas->Enable(false);
    sentencias_importadas.clear();
    wxCommandEvent nada;
    borrar(nada);
    item_cerrar_binario->Enable(false);
}
