// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/tamano.h"

#include <wx/sizer.h>

void crecer_hasta_el_contenido(wxTopLevelWindow* ventana) {
    wxSizer* sizer = ventana->GetSizer();
    if (!sizer)
        return;
    const wxSize minimo = sizer->GetMinSize();
    ventana->SetMinClientSize(minimo);
    wxSize cliente = ventana->GetClientSize();
    cliente.IncTo(minimo);
    if (cliente != ventana->GetClientSize())
        ventana->SetClientSize(cliente);
}

void mantener_el_contenido(wxTopLevelWindow* ventana) {
    crecer_hasta_el_contenido(ventana);
    // The minimum is handed to the window manager as an outer size; once the frame is known,
    // the same client minimum gives the right one.
    ventana->Bind(wxEVT_SHOW, [ventana](wxShowEvent& evento) {
        evento.Skip();
        if (evento.IsShown() && ventana->GetSizer())
            ventana->SetMinClientSize(ventana->GetSizer()->GetMinSize());
    });
}
