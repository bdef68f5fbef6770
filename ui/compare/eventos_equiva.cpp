/*
 * Drives the equivalence dialog: the load, choose and clear handlers pass straight to the shared
 * comparison code, with the sentence number where one is needed. Only hacer decides anything,
 * turning the biconditional's verdict into the text shown.
 */
#include "ui/compare/eventos_equiva.h"

#include <wx/msgdlg.h>

const std::array<const char*, 4> eventos_equiva::verso_oculto = {
    "Seiscientas sesenta y seis filas conte,",
    "y en ninguna la bestia dijo la verdad;",
    "ni tautologia ni contradiccion:",
    "la bestia es pura contingencia.",
};
const char* const eventos_equiva::mensaje_oculto = "La bestia no aprobo el examen de logica";
const char* const eventos_equiva::titulo_oculto = "El numero de la bestia";

// The layout base is built first, so the controls exist when *this is handed over as their holder.
eventos_equiva::eventos_equiva(const simbolos_usuario* simbolos, wxWindow* parent)
    : Veritabula_equiva(parent), comparacion_de_sentencias(*this, simbolos) {}

void eventos_equiva::elegir_importada1(wxCommandEvent&) {
    elegir_importada(1);
}
void eventos_equiva::cargar_archivo1(wxFileDirPickerEvent&) {
    cargar_archivo(1);
}
void eventos_equiva::elegir_importada2(wxCommandEvent&) {
    elegir_importada(2);
}
void eventos_equiva::cargar_archivo2(wxFileDirPickerEvent&) {
    cargar_archivo(2);
}
void eventos_equiva::borrar(wxCommandEvent&) {
    borrar_campos();
}
void eventos_equiva::cerrar(wxCommandEvent&) {
    // EndModal requires a dialog that was opened with ShowModal.
    EndModal(0);
}

void eventos_equiva::hacer(wxCommandEvent&) {
    const textos_comparados textos = tomar_campos();
    // Compared after blanks are removed, so "6 6 6" also matches, but letter case counts. It comes
    // before comparar, which would treat both texts as sentences.
    if (textos.t1 == "666" && textos.t2 == "thenumberofthebeast") {
        for (const char* linea : verso_oculto)
            agregar_linea(linea);
        wxMessageBox(mensaje_oculto, titulo_oculto, wxICON_INFORMATION);
        return;
    }
    resultado_comparacion r;
    if (!comparar(textos, r))
        return;
    // A tautology here means both sentences agree in every row, so they share one verdict and
    // clase1 speaks for both.
    if (r.clase_bicondicional == "tautologia") {
        agregar_linea("Son logicamente Equivalentes");
        agregar_linea("ambos son " + r.clase1);
    } else {
        escribir_distinto_valor(r);
    }
}
