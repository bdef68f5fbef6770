#include "ui/compare/veritabula_negacion.h"

Veritabula_negacion::Veritabula_negacion(wxWindow* parent, wxWindowID id, const wxString& title,
                                         const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style) {
    // The sentence rows carry no border side, so their border of 5 draws nothing. The first row
    // would also centre itself, but expanding fills the width anyway and wxWidgets 3.2 asserts
    // on the pair, so only the expansion is asked for.
    crear_controles(this, wxEXPAND, wxEXPAND);
    enlazar_eventos(manejadores(), this, true);
}

Veritabula_negacion::~Veritabula_negacion() {
    enlazar_eventos(manejadores(), this, false);
}

manejadores_comparacion Veritabula_negacion::manejadores() {
    return {
        wxCommandEventHandler(Veritabula_negacion::elegir_importada1),
        wxFileDirPickerEventHandler(Veritabula_negacion::cargar_archivo1),
        wxCommandEventHandler(Veritabula_negacion::elegir_importada2),
        wxFileDirPickerEventHandler(Veritabula_negacion::cargar_archivo2),
        wxCommandEventHandler(Veritabula_negacion::borrar),
        wxCommandEventHandler(Veritabula_negacion::hacer),
        wxCommandEventHandler(Veritabula_negacion::cerrar),
    };
}
