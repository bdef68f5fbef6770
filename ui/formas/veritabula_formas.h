// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layout of the normal forms window: the sentence, the four forms each with its check and its
// buttons, the Karnaugh map, the progress of a long search and its "Cancelar". It creates the
// controls, binds each event to a virtual handler that lets the event pass on, and unbinds them
// when it goes; eventos_formas overrides the handlers.
#include <array>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "ui/comun/etiqueta_ajustable.h"
#include "ui/formas/panel_karnaugh.h"

class Veritabula_formas : public wxFrame {
public:
    // A tool window of the main window: it stays in front of it and goes with it.
    Veritabula_formas(wxWindow* parent, wxWindowID id = wxID_ANY,
                      const wxString& title = "VeritabulA::Formas normales",
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(900, 700),
                      long style = wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT |
                                   wxTAB_TRAVERSAL);
    ~Veritabula_formas() override;

    // One form: its heading, its text (read-only), how it was checked, and its buttons. Heading
    // and check wrap onto more lines rather than be cut on a narrow window.
    struct bloque_forma {
        etiqueta_ajustable* titulo = nullptr;
        wxTextCtrl* texto = nullptr;
        etiqueta_ajustable* comprobacion = nullptr;
        wxButton* boton_copiar = nullptr;
        wxButton* boton_usar = nullptr;
    };

    wxStatusBar* barra_estado;
    wxStaticText* etiqueta_sentencia;
    // The messages of a sentence that cannot be analysed; shown instead of the forms.
    wxTextCtrl* area_mensajes;
    wxNotebook* libro;
    // The four forms scroll when the window is too low for them all (a small screen), so that
    // the buttons below stay in sight.
    wxScrolledWindow* pagina_formas;
    std::array<bloque_forma, 4> bloques; // in the order of cual_forma
    wxPanel* pagina_mapa;
    etiqueta_ajustable* etiqueta_mapa;
    panel_karnaugh* mapa;
    wxBoxSizer* fila_progreso; // a gauge and a line of figures, shown while long work runs
    wxGauge* indicador_progreso;
    etiqueta_ajustable* texto_progreso;
    wxButton* boton_cancelar;
    wxButton* boton_cerrar;

protected:
    // Every "Copiar" and every "Usar en la ventana principal" button comes to one handler; the
    // event's object tells which form.
    virtual void copiar(wxCommandEvent& event) { event.Skip(); }
    virtual void usar_en_principal(wxCommandEvent& event) { event.Skip(); }
    virtual void cancelar(wxCommandEvent& event) { event.Skip(); }
    virtual void cerrar(wxCommandEvent& event) { event.Skip(); }
    // Every key pressed anywhere in the window, before the control with the focus gets it.
    virtual void pulsar_tecla(wxKeyEvent& event) { event.Skip(); }

private:
    void crear_controles();
    wxScrolledWindow* crear_pagina_formas();
    wxPanel* crear_pagina_mapa();
    // Binds (conectar = true) or unbinds every button and the keys; the window is the sink. They
    // are unbound in the destructor: the buttons outlive it, and an event they sent meanwhile would
    // reach a handler of a window already half destroyed.
    void enlazar_eventos(bool conectar);
};
