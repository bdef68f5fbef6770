// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's proposition files: ".vpl" export, import and browsing, and the file selector.
#include <algorithm>

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>

#include "engine/archivos/archivo_completo.h"
#include "engine/archivos/archivo_vpl.h"
#include "ui/comun/limite_de_campo.h"
#include "ui/comun/selector_de_archivos.h"
#include "ui/comun/texto_gui.h"
#include "ui/principal/confirmar_bin.h"
#include "ui/principal/eventos.h"

// GTK's open-file selector refuses names that do not exist yet, so the exports ask with a save
// selector, which offers both an existing file and a new name; reading asks with an open one.
namespace {

const char* comodin_de(eventos::tipo_archivo tipo) {
    return tipo == eventos::tipo_archivo::binario ? "*.vpl"
           : tipo == eventos::tipo_archivo::web   ? "*.html"
                                                  : "*.csv";
}

} // namespace

wxString eventos::pedir_nombre_archivo(tipo_archivo tipo, bool para_leer) {
    // The name as chosen: the export handlers add the extension themselves.
    return pedir_archivo(nullptr, "Selecciona un nombre de archivo", "Veritabula_",
                         comodin_de(tipo),
                         para_leer ? wxFD_OPEN | wxFD_FILE_MUST_EXIST : wxFD_SAVE);
}

std::string eventos::ruta_de_exportacion(const wxString& nombre, tipo_archivo tipo) {
    return a_ruta(nombre_para_guardar(nombre, comodin_de(tipo), 0).ruta);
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
    const std::string texto = a_texto_motor(campo_sentencia->GetValue());
    if (!cabe_en_vpl(texto)) {
        wxMessageBox(desde_texto_motor(aviso_llaves_vpl), "Message", wxOK | wxCENTRE);
        barra_estado->SetStatusText(no_exportado_llaves);
        return;
    }

    // An existing file picked in the selector is the one written, whatever its name; otherwise
    // the name gets its extension, and the question comes whenever that file is there already.
    const std::string elegida = a_ruta(nombre);
    const std::string ruta =
        existe_archivo(elegida) ? elegida : ruta_de_exportacion(nombre, tipo_archivo::binario);
    // A folder of that name is not asked about: writing it fails, and says why.
    if (!existe_archivo(ruta) || wxDirExists(desde_ruta(ruta))) {
        informar_exportacion(ruta, escribir_vpl(texto, ruta));
        return;
    }
    eventos_confirmar_bin confirmar(this);
    switch (confirmar.ShowModal()) {
    case respuesta_sobreescribir:
        informar_exportacion(ruta, escribir_vpl(texto, ruta));
        break;
    case respuesta_anadir:
        anadir_a_vpl(ruta, texto);
        break;
    default:
        barra_estado->SetStatusText(no_exportado_cancelado);
        break;
    }
}

// A file that ends in a damaged record (a write cut short) would glue the new record onto the
// broken one: the student is asked to have it written anew with its whole records instead.
void eventos::anadir_a_vpl(const std::string& ruta, const std::string& texto) {
    std::string bytes;
    if (!leer_archivo_completo(ruta, bytes)) {
        informar_exportacion(ruta, anadir_vpl(texto, ruta));
        return;
    }
    lectura_vpl leido = leer_vpl(bytes);
    if (!leido.danada) {
        informar_exportacion(ruta, anadir_vpl(texto, ruta));
        return;
    }
    const wxString pregunta = wxString::Format(
        "El archivo \"%s\" termina en una sentencia danada (\"%s\"), a la que se pegaria la "
        "nueva.\n\nEscribirlo de nuevo con sus %zu sentencias completas y la nueva? La "
        "sentencia danada se pierde.",
        desde_ruta(ruta), desde_texto_motor(leido.resto), leido.registros.size());
    if (wxMessageBox(pregunta, "Confirmar accion", wxYES_NO | wxNO_DEFAULT | wxICON_WARNING) !=
        wxYES) {
        barra_estado->SetStatusText(no_exportado_cancelado);
        return;
    }
    leido.registros.push_back(texto);
    informar_exportacion(ruta, escribir_registros_vpl(leido.registros, ruta));
}

void eventos::importar_binario(wxCommandEvent&) {
    const wxString nombre = pedir_nombre_archivo(tipo_archivo::binario, true);
    if (nombre.empty())
        return;
    if (item_cerrar_binario->IsEnabled())
        cerrar_importado();
    std::string bytes;
    if (!leer_archivo_completo(a_ruta(nombre), bytes))
        return;
    if (contar_aperturas(bytes) > 1)
        lista_importadas->Enable(true);
    const lectura_vpl leido = leer_vpl(bytes);
    sentencias_importadas = leido.registros;
    // GTK's choice control slows down with every entry it holds (ten thousand take half a
    // minute), so a huge file shows its first records only; all of them stay imported.
    const size_t mostradas = std::min(sentencias_importadas.size(), max_entradas_lista);
    wxArrayString entradas;
    entradas.reserve(mostradas);
    for (size_t i = 0; i < mostradas; ++i)
        entradas.Add(desde_texto_motor(sentencias_importadas[i]));
    lista_importadas->Append(entradas);
    const bool completa = poner_en_campo(
        sentencias_importadas.empty() ? std::string() : sentencias_importadas.back());
    item_cerrar_binario->Enable(true);
    if (!completa)
        barra_estado->SetStatusText(campo_insuficiente(sentencias_importadas.back()));
    else if (mostradas < sentencias_importadas.size())
        barra_estado->SetStatusText(wxString::Format(
            "Archivo importado con exito! La lista muestra las primeras %zu de %zu sentencias",
            mostradas, sentencias_importadas.size()));
    else
        barra_estado->SetStatusText("Archivo importado con exito!");
    if (leido.danada) {
        const wxString aviso = wxString::Format(
            "El archivo termina en una sentencia danada (\"%s\"), que no se ha importado: se "
            "importaron sus %zu sentencias completas",
            desde_texto_motor(leido.resto), leido.registros.size());
        barra_estado->SetStatusText(aviso);
        wxMessageBox(aviso, "Message", wxOK | wxCENTRE | wxICON_WARNING);
    }
}

void eventos::elegir_importada(wxCommandEvent& event) {
    const int i = event.GetInt();
    if (i < 0 || static_cast<size_t>(i) >= sentencias_importadas.size())
        return;
    const bool completa = poner_en_campo(sentencias_importadas[i]);
    campo_sentencia->SetInsertionPointEnd();
    enfocar_campo();
    if (!completa)
        barra_estado->SetStatusText(campo_insuficiente(sentencias_importadas[i]));
}

// The field refuses a text longer than it holds whole: it gets the start that fits. GTK's field
// also stops at a NUL byte.
bool eventos::poner_en_campo(const std::string& texto) {
    const wxString caracteres = desde_texto_motor(texto);
    poner_lo_que_cabe(campo_sentencia, caracteres, max_caracteres_campo);
    return campo_sentencia->GetLastPosition() == static_cast<long>(caracteres.length());
}

wxString eventos::campo_insuficiente(const std::string& texto) {
    return campo_insuficiente(desde_texto_motor(texto).length());
}

wxString eventos::campo_insuficiente(size_t caracteres) {
    return aviso_campo_insuficiente(caracteres,
                                    static_cast<size_t>(campo_sentencia->GetLastPosition()));
}

void eventos::cerrar_binario(wxCommandEvent&) {
    cerrar_importado();
}

void eventos::cerrar_importado() {
    lista_importadas->Clear();
    lista_importadas->Enable(false);
    sentencias_importadas.clear();
    wxCommandEvent nada;
    borrar(nada);
    item_cerrar_binario->Enable(false);
}
