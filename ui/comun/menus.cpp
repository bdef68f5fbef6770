// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/menus.h"

wxMenuBar* barra_con_archivo(wxFrame* ventana, wxMenu* archivo, wxMenuItem** item_cerrar) {
    archivo->AppendSeparator();
    *item_cerrar = archivo->Append(wxID_ANY, "Ce&rrar\tCtrl+W");
    ventana->Bind(
        wxEVT_MENU, [ventana](wxCommandEvent&) { ventana->Close(); }, (*item_cerrar)->GetId());
    auto* barra = new wxMenuBar();
    barra->Append(archivo, "&Archivo");
    return barra;
}
