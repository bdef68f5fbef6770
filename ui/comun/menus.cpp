// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/menus.h"

// Adds Nuevo at index 0 and Cerrar at the end, around the items archivo already holds.
wxMenuBar* barra_con_archivo(wxFrame* ventana, trabajo_sin_guardar* trabajo, wxMenu* archivo,
                             wxMenuItem** item_nuevo, wxMenuItem** item_cerrar) {
    *item_nuevo = archivo->Insert(0, wxID_ANY, "&Nuevo\tCtrl+N");
    // trabajo is held as a bare pointer and must live as long as this binding on ventana.
    ventana->Bind(
        wxEVT_MENU, [trabajo](wxCommandEvent&) { trabajo->empezar_de_nuevo(); },
        (*item_nuevo)->GetId());
    archivo->AppendSeparator();
    *item_cerrar = archivo->Append(wxID_ANY, "Ce&rrar\tCtrl+W");
    ventana->Bind(
        wxEVT_MENU, [ventana](wxCommandEvent&) { ventana->Close(); }, (*item_cerrar)->GetId());
    auto* barra = new wxMenuBar();
    barra->Append(archivo, "&Archivo");
    return barra;
}
