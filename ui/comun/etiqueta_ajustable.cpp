// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/etiqueta_ajustable.h"

#include <wx/scrolwin.h>

etiqueta_ajustable::etiqueta_ajustable(wxWindow* padre, const wxString& texto)
    // Without wxST_NO_AUTORESIZE a new text would resize the label to one long line, which
    // would size it anew, and so on.
    : wxStaticText(padre, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                   wxST_NO_AUTORESIZE) {
    // Any width will do: the text wraps to it. The height is the wrapped text's.
    SetMinSize(wxSize(FromDIP(40), -1));
    Bind(wxEVT_SIZE, [this](wxSizeEvent& evento) {
        evento.Skip();
        if (GetSize().x != ancho_ajustado_)
            ajustar();
    });
    poner_texto(texto);
}

void etiqueta_ajustable::poner_texto(const wxString& texto) {
    if (texto == texto_ && ancho_ajustado_ == GetSize().x)
        return;
    texto_ = texto;
    ajustar();
}

void etiqueta_ajustable::ajustar() {
    const int alto_antes = GetBestSize().y;
    ancho_ajustado_ = GetSize().x;
    SetLabelText(texto_);
    if (ancho_ajustado_ > 1)
        Wrap(ancho_ajustado_);
    InvalidateBestSize();
    if (GetBestSize().y == alto_antes)
        return;
    // Not from inside the layout that sized the label: once it is over.
    CallAfter([this] {
        wxWindow* padre = GetParent();
        // In a scrolled page, the page's own extent changes with it, and first: the page lays
        // out its content in that extent.
        if (dynamic_cast<wxScrollHelper*>(padre))
            padre->FitInside();
        padre->Layout();
    });
}
