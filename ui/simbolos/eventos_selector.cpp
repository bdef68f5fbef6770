// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/simbolos/eventos_selector.h"

#include <wx/filefn.h>
#include <wx/msgdlg.h>

#include "engine/archivos/archivo_simbologia.h"
#include "ui/comun/texto_gui.h"

namespace {

void avisar(const wxString& texto) {
    wxMessageBox(texto, "Message", wxOK | wxCENTRE);
}

} // namespace

eventos_selector::eventos_selector(wxWindow* parent) : selector_simboloes(parent) {
    // Entries 0 to 7 go to the fields in the order of campos(), and entry 8 is the ones-and-zeros
    // option, ticked just for "1".
    auto textos = leer_para_selector(nombre_archivo_simbologia);
    const std::string aviso = quitar_no_mostrables(textos);
    const auto campos_slot = campos();
    for (size_t k = 0; k < campos_slot.size(); ++k)
        campos_slot[k]->SetValue(desde_texto_motor(textos[k]));
    casilla_ceros_y_unos->SetValue(textos[8] == "1");
    if (!aviso.empty())
        avisar(aviso);

    // Judged from a second read of the file, not from the fields filled above: it must load and
    // also pass problema_de_simbologia.
    simbolos_usuario guardados;
    std::string opcion;
    hay_simbolos_validos = cargar_tokens_simbologia(nombre_archivo_simbologia, guardados, opcion) &&
                           problema_de_simbologia(guardados).empty();
}

// A close that can't be vetoed goes through even without valid symbols; otherwise the veto keeps
// the dialog open.
void eventos_selector::cerrar_ventana(wxCloseEvent& event) {
    if (hay_simbolos_validos || !event.CanVeto())
        event.Skip(); // the dialog's own handling ends the modal run
    else
        event.Veto();
}

// Escape calls Close() so that it meets the same test in cerrar_ventana; other keys are skipped
// on, or typing would not reach the fields.
void eventos_selector::pulsar_tecla(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE)
        Close();
    else
        event.Skip();
}

void eventos_selector::elegir_juego(wxCommandEvent&) {
    // Entry 0 is the prompt, so entry 3 means juegos[2]; the prompt gives -1 and no selection
    // gives -2, and both leave the fields alone.
    const int k = lista_juegos->GetSelection() - 1;
    const auto& juegos = juegos_de_simbolos_listos();
    if (k < 0 || static_cast<std::size_t>(k) >= juegos.size())
        return;
    const auto campos_slot = campos();
    for (size_t ranura = 0; ranura < campos_slot.size(); ++ranura)
        campos_slot[ranura]->ChangeValue(
            desde_texto_motor(juegos[static_cast<std::size_t>(k)].simbolos[ranura]));
}

void eventos_selector::listo(wxCommandEvent&) {
    simbolos_usuario simbolos;
    const auto campos_slot = campos();
    for (size_t k = 0; k < campos_slot.size(); ++k)
        simbolos[k] = a_texto_motor(campos_slot[k]->GetValue());
    const std::string opcion = casilla_ceros_y_unos->GetValue() ? "1" : "0";

    // A refused choice returns with the dialog open and the fields as typed, before anything is
    // written.
    const std::string problema = revisar_eleccion(simbolos);
    if (!problema.empty()) {
        avisar(desde_texto_motor(problema));
        return;
    }
    const resultado_escritura r = guardar_simbologia(nombre_archivo_simbologia, simbolos, opcion);
    if (!r.ok()) {
        avisar("No se pudo guardar la simbologia en la carpeta \"" + wxGetCwd() + "\": " +
               motivo_de(r) + ". Los simbolos elegidos se usaran hasta cerrar el programa.");
        eleccion_sin_guardar = simbologia_elegida{simbolos, opcion};
    } else {
        guardada = true;
    }
    // Must be set before Close(), whose event reaches cerrar_ventana and would be vetoed on a
    // first run; a failed save counts too.
    hay_simbolos_validos = true;
    Close();
}
