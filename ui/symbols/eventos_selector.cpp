/*
 * Fills the selector from the settings file and writes the user's choice back. Accepting passes
 * the fields through the checks, then the save, and only then closes; a failure at either step
 * shows a message and leaves the dialog open. Escape and the close box meet in cerrar_ventana,
 * where hay_simbolos_validos decides whether the dialog may end.
 */
#include "ui/symbols/eventos_selector.h"

#include <wx/msgdlg.h>

#include "ui/comun/texto_gui.h"
#include "ui/symbols/archivo_simbologia.h"

const char* const eventos_selector::mensaje_no_guardado =
    "No se pudo guardar la simbologia: la carpeta de trabajo no admite escritura o el disco esta "
    "lleno";

eventos_selector::eventos_selector(wxWindow* parent) : selector_simboloes(parent) {
    const auto textos = leer_para_selector(nombre_archivo_simbologia);
    const auto campos_slot = campos();
    for (size_t k = 0; k < campos_slot.size(); ++k)
        campos_slot[k]->SetValue(desde_texto_motor(textos[k]));
    casilla_ceros_y_unos->SetValue(textos[8] == "1");

    // A second reading is needed because the first repeats the last token in the fields left over:
    // with three tokens, fields 3 to 7 would show the third as if it had been saved there.
    simbolos_usuario guardados;
    std::string opcion;
    hay_simbolos_validos = cargar_tokens_simbologia(nombre_archivo_simbologia, guardados, opcion) &&
                           revisar_simbolos(guardados).empty();
}

// A close that cannot be vetoed must go through even without valid symbols.
void eventos_selector::cerrar_ventana(wxCloseEvent& event) {
    if (hay_simbolos_validos || !event.CanVeto())
        event.Skip(); // the dialog's own handling ends the modal run
    else
        event.Veto();
}

// Close raises the close event, so Escape obeys the same rule as the close box.
void eventos_selector::pulsar_tecla(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE)
        Close();
    else
        event.Skip();
}

void eventos_selector::listo(wxCommandEvent&) {
    simbolos_usuario simbolos;
    const auto campos_slot = campos();
    for (size_t k = 0; k < campos_slot.size(); ++k)
        simbolos[k] = a_texto_motor(campos_slot[k]->GetValue());
    const std::string opcion = casilla_ceros_y_unos->GetValue() ? "1" : "0";

    const std::string problema = revisar_simbolos(simbolos);
    if (!problema.empty()) {
        wxMessageBox(problema, "Message", wxOK | wxCENTRE);
        return;
    }
    if (!guardar_simbologia(nombre_archivo_simbologia, simbolos, opcion)) {
        wxMessageBox(mensaje_no_guardado, "Message", wxOK | wxCENTRE);
        return;
    }
    // Set before Close, which runs cerrar_ventana at once and would be vetoed if the flag were
    // still false.
    hay_simbolos_validos = true;
    Close();
}
