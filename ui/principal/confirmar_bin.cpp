// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/principal/confirmar_bin.h"

#include <wx/sizer.h>

#include "ui/comun/conexiones.h"

// Builds the dialog that asks whether to overwrite an existing file, add to it or cancel. Buttons
// and keys lead to virtual handlers, which here just pass the event on; eventos_confirmar_bin
// overrides them to end the modal loop with an answer. ShowModal returns that answer to
// exportar_binario, which then writes, appends or leaves the file alone.
confirmar_bin::confirmar_bin(wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style) {
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    auto* exterior = new wxBoxSizer(wxVERTICAL);

    auto* fila_aviso = new wxBoxSizer(wxHORIZONTAL);
    texto_aviso = new wxStaticText(this, wxID_ANY, "El nombre seleccionado ya existe!",
                                   wxDefaultPosition, wxDefaultSize, 0);
    texto_aviso->Wrap(-1);
    fila_aviso->Add(texto_aviso, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    exterior->Add(fila_aviso, 1, wxEXPAND, 5);

    auto* fila_botones = new wxBoxSizer(wxHORIZONTAL);
    boton_sobreescribir = new wxButton(this, wxID_ANY, "&Sobreescribir");
    // The label has a letter outside ASCII, so it is converted explicitly from UTF-8 instead of
    // through the current locale.
    boton_anadir = new wxButton(this, wxID_ANY, wxString::FromUTF8("&Añadir"));
    boton_cancelar = new wxButton(this, wxID_ANY, "&cancelar");
    for (wxButton* b : {boton_sobreescribir, boton_anadir, boton_cancelar})
        fila_botones->Add(b, 0, wxALL, 5);
    exterior->Add(fila_botones, 1, wxEXPAND, 5);

    SetSizer(exterior);
    Layout();
    // Shrinks or grows the dialog to its contents, overriding the size passed in.
    exterior->Fit(this);
    // Enter keeps the file as it is: only a deliberate choice replaces or extends it.
    boton_cancelar->SetDefault();
    boton_cancelar->SetFocus();

    enlazar_eventos(true);
}

confirmar_bin::~confirmar_bin() {
    enlazar_eventos(false);
}

// Used with the same arguments for connecting and disconnecting, so both directions stay matched.
void confirmar_bin::enlazar_eventos(bool conectar) {
    const auto pulsado = wxEVT_COMMAND_BUTTON_CLICKED;
    conectar_evento(conectar, boton_sobreescribir, pulsado,
                    wxCommandEventHandler(confirmar_bin::sobreescribir), this);
    conectar_evento(conectar, boton_anadir, pulsado, wxCommandEventHandler(confirmar_bin::anadir),
                    this);
    conectar_evento(conectar, boton_cancelar, pulsado,
                    wxCommandEventHandler(confirmar_bin::cancelar), this);
    // The key hook sees a key before the focused button does, so Escape works wherever the focus
    // is. Other keys must be skipped, or Enter and Tab would stop working.
    conectar_evento(conectar, this, wxEVT_CHAR_HOOK, wxKeyEventHandler(confirmar_bin::pulsar_tecla),
                    this);
}
