// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layout of the syntax guide: the guide's page and a "Cerrar" button, each event bound to a
// virtual handler that lets it pass on; eventos_guia overrides them. A window of its own that
// stays in front of the main window without blocking it, so the student can read and type.
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>

class guia_sintaxis : public wxFrame {
public:
    guia_sintaxis(wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxString& title = "VeritabulA::Guia de sintaxis",
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(620, 520),
                  long style = wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT | wxTAB_TRAVERSAL);
    ~guia_sintaxis() override;

    wxHtmlWindow* vista_guia;
    wxButton* boton_cerrar;

protected:
    virtual void enlace_pulsado(wxHtmlLinkEvent& event) { event.Skip(); }
    virtual void cerrar(wxCommandEvent& event) { event.Skip(); }

private:
    // Binds (conectar = true) or unbinds the two events. They are unbound in the destructor: the
    // controls outlive it, and an event they sent meanwhile would reach a handler of a window
    // already half destroyed.
    void enlazar_eventos(bool conectar);
};
