// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asks what to do when a proposition file of the chosen name exists already. "cancelar" is the
// default button and has the focus, so Enter keeps the file; Escape cancels too.
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/stattext.h>

class confirmar_bin : public wxDialog {
public:
    confirmar_bin(wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxString& title = "Confirmar accion",
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxDEFAULT_DIALOG_STYLE);
    ~confirmar_bin() override;

    wxStaticText* texto_aviso;
    wxButton* boton_sobreescribir;
    wxButton* boton_anadir;
    wxButton* boton_cancelar;

protected:
    virtual void sobreescribir(wxCommandEvent& event) { event.Skip(); }
    virtual void anadir(wxCommandEvent& event) { event.Skip(); }
    virtual void cancelar(wxCommandEvent& event) { event.Skip(); }
    virtual void pulsar_tecla(wxKeyEvent& event) { event.Skip(); }

private:
    // Connects (conectar = true) or disconnects the three buttons and the keys.
    void enlazar_eventos(bool conectar);
};

// The answers, as ShowModal() returns them. Closing the dialog by its title bar gives the
// toolkit's cancel code, which callers treat as respuesta_cancelar.
enum respuesta_confirmar {
    respuesta_sobreescribir = 0,
    respuesta_anadir = 1,
    respuesta_cancelar = 2
};

class eventos_confirmar_bin : public confirmar_bin {
public:
    explicit eventos_confirmar_bin(wxWindow* parent) : confirmar_bin(parent) {}

protected:
    void sobreescribir(wxCommandEvent&) override { EndModal(respuesta_sobreescribir); }
    void anadir(wxCommandEvent&) override { EndModal(respuesta_anadir); }
    void cancelar(wxCommandEvent&) override { EndModal(respuesta_cancelar); }
    void pulsar_tecla(wxKeyEvent& event) override {
        if (event.GetKeyCode() == WXK_ESCAPE)
            EndModal(respuesta_cancelar);
        else
            event.Skip();
    }
};
