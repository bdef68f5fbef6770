// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A compact row of the user's eight operators for a window's sentence fields, for the student
// whose keyboard has none of them: a click writes the symbol at the caret of the field the
// keyboard was in last (in the place of its selection, as typing would) and the keyboard stays
// there. Each button is named for a screen reader after its operator, and its tooltip says what
// to type for it. The buttons stay out of Tab's way: from the keyboard, typing is quicker, and
// the fields the row serves turn the keyboard's sequences into the symbols
// (ui/comun/simbolos_al_teclear.h).
#include <array>
#include <cstddef>
#include <vector>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "engine/logica/simbolos_usuario.h"

// "Conjuncion", "Conjuncion negativa"... as a screen reader announces an operator's button, by
// slot; with its symbol after a comma when there is one ("Conjuncion, ∧").
wxString nombre_de_operador(std::size_t ranura, const wxString& simbolo = wxString());

class fila_de_operadores : public wxPanel {
public:
    explicit fila_de_operadores(wxWindow* padre);

    // Labels, names and tooltips in these symbols, and the fields' typing written in them.
    void poner_simbolos(const simbolos_usuario& simbolos);

    // A sentence field the row writes into; its typing turns the keyboard's sequences into the
    // symbols. Until the keyboard has been in one, the row writes into the first one added.
    void anadir_campo(wxTextCtrl* campo);
    // The field a click writes into, or null when the row has none.
    wxTextCtrl* campo_actual() const;
    // A click writes into `campo` (one of the fields added) from now on, as if the keyboard had
    // been in it last: for a list whose rows show other items as it scrolls.
    void escribir_en(wxTextCtrl* campo) { ultimo_ = campo; }

    // The buttons, by slot of simbolos_usuario (the row shows the negator first, as the main
    // window does).
    const std::array<wxButton*, 8>& botones() const { return botones_; }

private:
    void insertar(std::size_t ranura);
    void al_entrar_en_campo(wxFocusEvent& ev);
    void al_destruir_campo(wxWindowDestroyEvent& ev);

    simbolos_usuario simbolos_ = simbolos_del_programa();
    std::array<wxButton*, 8> botones_{};
    std::vector<wxTextCtrl*> campos_;
    wxTextCtrl* ultimo_ = nullptr;
};
