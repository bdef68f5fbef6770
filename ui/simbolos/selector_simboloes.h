// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layout of the symbol selector: a choice of ready sets, a field per operator, the ones-and-zeros
// check box and "Listo!". The fields accept only the characters that may form an operator
// symbol: those of the keyboard listed below and the signs of logic textbooks (¬ ∧ ∨ → ↔ ...).
#include <array>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class selector_simboloes : public wxDialog {
public:
    selector_simboloes(wxWindow* parent, wxWindowID id = wxID_ANY,
                       const wxString& title = "VeritabulA::selector",
                       const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxSize(393, 353),
                       long style = wxCAPTION | wxTAB_TRAVERSAL);
    ~selector_simboloes() override;

    // The 26 characters a symbol may hold, in the order the filter receives them.
    static const char* const caracteres_admitidos;

    wxStaticText* titulo_terminologia;
    wxStaticText* etiqueta_juegos;
    wxChoice* lista_juegos; // entry 0 chooses nothing; entry k + 1 is ready set k
    wxStaticText* etiqueta_conjuncion;
    wxTextCtrl* campo_conjuncion;
    wxStaticText* etiqueta_conjuncion_negativa;
    wxTextCtrl* campo_conjuncion_negativa;
    wxStaticText* etiqueta_disjuncion;
    wxTextCtrl* campo_disjuncion;
    wxStaticText* etiqueta_disjuncion_negativa;
    wxTextCtrl* campo_disjuncion_negativa;
    wxStaticText* etiqueta_disjuncion_exclusiva;
    wxTextCtrl* campo_disjuncion_exclusiva;
    wxStaticText* etiqueta_implicacion;
    wxTextCtrl* campo_implicacion;
    wxStaticText* etiqueta_bicondicional;
    wxTextCtrl* campo_bicondicional;
    wxStaticText* etiqueta_negacion;
    wxTextCtrl* campo_negacion;
    wxStaticText* etiqueta_ceros_y_unos;
    wxButton* boton_listo;
    wxCheckBox* casilla_ceros_y_unos;

    // The eight fields in slot order.
    std::array<wxTextCtrl*, 8> campos() const;

protected:
    virtual void listo(wxCommandEvent& event) { event.Skip(); }
    virtual void marcar_ceros_y_unos(wxCommandEvent& event) { event.Skip(); }
    virtual void elegir_juego(wxCommandEvent& event) { event.Skip(); }
    // The window manager's close box (a dialog without one gets one from some) and Escape.
    virtual void cerrar_ventana(wxCloseEvent& event) { event.Skip(); }
    virtual void pulsar_tecla(wxKeyEvent& event) { event.Skip(); }

private:
    // Connects (conectar = true) or disconnects the controls, the close box and the keys.
    void enlazar_eventos(bool conectar);
};
