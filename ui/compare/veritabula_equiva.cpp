/*
 * Builds the equivalence dialog and keeps its events connected to virtual handlers for the
 * dialog's lifetime.
 */
#include "ui/compare/veritabula_equiva.h"

Veritabula_equiva::Veritabula_equiva(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style) {
    crear_controles(this, wxEXPAND | wxALL, wxEXPAND | wxALL);
    // Comes after crear_controles, since the controls must exist before their events can be
    // connected.
    enlazar_eventos(manejadores(), this, true);
}

Veritabula_equiva::~Veritabula_equiva() {
    // Disconnects with the same table while the child controls still exist; the wxDialog base
    // destroys them later.
    enlazar_eventos(manejadores(), this, false);
}

manejadores_comparacion Veritabula_equiva::manejadores() {
    // Filled by position, so the order must follow manejadores_comparacion: all entries share one
    // type, and a swap would compile unnoticed.
    return {
        wxCommandEventHandler(Veritabula_equiva::elegir_importada1),
        wxFileDirPickerEventHandler(Veritabula_equiva::cargar_archivo1),
        wxCommandEventHandler(Veritabula_equiva::elegir_importada2),
        wxFileDirPickerEventHandler(Veritabula_equiva::cargar_archivo2),
        wxCommandEventHandler(Veritabula_equiva::borrar),
        wxCommandEventHandler(Veritabula_equiva::hacer),
        wxCommandEventHandler(Veritabula_equiva::cerrar),
    };
}
