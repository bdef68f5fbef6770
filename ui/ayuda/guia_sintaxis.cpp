// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ayuda/guia_sintaxis.h"

#include <wx/sizer.h>

#include "ui/comun/accesible.h"
#include "ui/comun/tamano.h"

// Lays out the guide's window, an HTML view that takes the spare height above a right-aligned
// button, and ties its events to the virtual handlers. Both controls must exist before
// enlazar_eventos runs, since it uses their pointers; the destructor calls it again to undo the
// bindings.
guia_sintaxis::guia_sintaxis(wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {
    auto* vertical = new wxBoxSizer(wxVERTICAL);
    vista_guia =
        new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO);
    vista_guia->SetMinSize(wxSize(320, 200));
    nombrar(vista_guia, "Guia de sintaxis");
    vertical->Add(vista_guia, 1, wxEXPAND | wxALL, 5);
    boton_cerrar = new wxButton(this, wxID_ANY, "&Cerrar");
    vertical->Add(boton_cerrar, 0, wxALIGN_RIGHT | wxALL, 5);
    SetSizer(vertical);
    mantener_el_contenido(this);
    Layout();
    enlazar_eventos(true);
    // Escape closes the guide as "Cerrar" does, like every other window that reads or asks.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& ev) {
        // Other keys are skipped onward, or the view and the button would never receive them.
        if (ev.GetKeyCode() == WXK_ESCAPE && !ev.HasAnyModifiers())
            Close();
        else
            ev.Skip();
    });
}

guia_sintaxis::~guia_sintaxis() {
    enlazar_eventos(false);
}

void guia_sintaxis::enlazar_eventos(bool conectar) {
    if (conectar) {
        vista_guia->Bind(wxEVT_HTML_LINK_CLICKED, &guia_sintaxis::enlace_pulsado, this);
        boton_cerrar->Bind(wxEVT_BUTTON, &guia_sintaxis::cerrar, this);
    } else {
        // Unbind finds a binding only by the same event, method and object, so these lines must
        // mirror the Bind calls above.
        vista_guia->Unbind(wxEVT_HTML_LINK_CLICKED, &guia_sintaxis::enlace_pulsado, this);
        boton_cerrar->Unbind(wxEVT_BUTTON, &guia_sintaxis::cerrar, this);
    }
}
