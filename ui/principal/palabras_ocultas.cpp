// SPDX-License-Identifier: GPL-3.0-or-later
// Words that, typed instead of a sentence, do something else than an analysis.
#include <cstdlib>

#include <wx/msgdlg.h>

#include "ui/principal/eventos.h"
#include "ui/sudoku/eventos_sudoku.h"

namespace {

const char* const lema = "Larga vida al metal";
const char* const cancion_final = "Himno de la tabla infernal";

void seiscientos_sesenta_y_seis(const std::vector<wxString>& titulos) {
    const wxString titulo = wxString(lema) + " ";
    for (int i = 0; i < 665; ++i)
        wxMessageBox(titulos[std::rand() % titulos.size()], titulo, wxICON_INFORMATION);
    wxMessageBox(wxString(cancion_final) + " \\m/", wxString(lema) + "! 666/666",
                 wxICON_INFORMATION);
}

} // namespace

const char* const eventos::creditos = "Equipo de desarrollo de VeritabulA\n"
                                      "quenthol\n"
                                      "veritabula@veritabula.org";

bool eventos::ejecutar_palabra_oculta(const wxString& texto) {
    if (texto == "666") {
        seiscientos_sesenta_y_seis(lista_titulos);
        return true;
    }
    if (texto == "quenthol") {
        wxMessageBox(creditos, "info", wxICON_INFORMATION);
        return true;
    }
    if (texto == "sudoku") {
        abrir_sudoku();
        return true;
    }
    return false;
}

// Modeless, owned by the main window: every "sudoku" opens one more, each with its own puzzle.
void eventos::abrir_sudoku() {
    (new eventos_sudoku(this))->Show(true);
}
