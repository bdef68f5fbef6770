// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/fila_de_operadores.h"

#include <algorithm>

#include <wx/sizer.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "engine/logica/escritura_con_teclado.h"
#include "ui/comun/accesible.h"
#include "ui/comun/fuente_de_sentencias.h"
#include "ui/comun/simbolos_al_teclear.h"
#include "ui/comun/texto_gui.h"

namespace {

// A button for one sign: GTK's themes give a button with text the padding of a word, which
// would make the row wider than the window's column, and taller than a small screen spares.
void boton_estrecho([[maybe_unused]] wxButton* b) {
#ifdef __WXGTK__
    static GtkCssProvider* const estilo = [] {
        GtkCssProvider* p = gtk_css_provider_new();
        gtk_css_provider_load_from_data(p, "button { padding: 0 4px; min-height: 20px; }", -1,
                                        nullptr);
        return p;
    }();
    gtk_style_context_add_provider(gtk_widget_get_style_context(b->GetHandle()),
                                   GTK_STYLE_PROVIDER(estilo),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    b->InvalidateBestSize();
#endif
}

} // namespace

wxString nombre_de_operador(std::size_t ranura, const wxString& simbolo) {
    static const char* const nombres[8] = {
        "Conjuncion",           "Conjuncion negativa", "Disjuncion",    "Disjuncion negativa",
        "Disjuncion exclusiva", "Implicacion",         "Bicondicional", "Negacion",
    };
    const wxString nombre = nombres[ranura];
    return simbolo.empty() ? nombre : nombre + ", " + simbolo;
}

fila_de_operadores::fila_de_operadores(wxWindow* padre) : wxPanel(padre, wxID_ANY) {
    auto* fila = new wxBoxSizer(wxHORIZONTAL);
    for (std::size_t ranura : {7, 0, 1, 2, 3, 4, 5, 6}) {
        auto* b = new wxButton(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxBU_EXACTFIT);
        // Neither Tab nor a click takes the keyboard out of the field.
        b->DisableFocusFromKeyboard();
#ifdef __WXGTK__
        gtk_widget_set_can_focus(b->GetHandle(), FALSE);
#endif
        boton_estrecho(b);
        // Drawn as the fields draw the symbols, so that "∨" is no letter v.
        poner_fuente_de_sentencias(b);
        b->Bind(wxEVT_BUTTON, [this, ranura](wxCommandEvent&) { insertar(ranura); });
        fila->Add(b, 0, wxRIGHT, 2);
        botones_[ranura] = b;
    }
    SetSizer(fila);
    poner_simbolos(simbolos_);
}

void fila_de_operadores::poner_simbolos(const simbolos_usuario& simbolos) {
    simbolos_ = simbolos;
    for (std::size_t k = 0; k < botones_.size(); ++k) {
        const wxString simbolo = desde_texto_motor(simbolos_[k]);
        // SetLabelText: GTK would take "&" for a mnemonic marker and hide it.
        botones_[k]->SetLabelText(simbolo);
        botones_[k]->Enable(!simbolo.empty());
        nombrar(botones_[k], nombre_de_operador(k, simbolo));
        wxString ayuda = nombre_de_operador(k);
        const std::vector<std::string> teclas = teclas_de(k, simbolos_);
        for (std::size_t t = 0; t < teclas.size(); ++t)
            ayuda += (t == 0 ? ": se teclea " : " o ") + desde_texto_motor(teclas[t]);
        botones_[k]->SetToolTip(ayuda);
    }
    Layout();
    if (GetContainingSizer())
        GetParent()->Layout();
}

void fila_de_operadores::anadir_campo(wxTextCtrl* campo) {
    campos_.push_back(campo);
    // Typed in the row's symbols: the row goes with its window, as its fields do. What the
    // row itself does is bound to it, so that a field that outlives it no longer calls it.
    convertir_al_teclear(campo, simbolos_);
    campo->Bind(wxEVT_SET_FOCUS, &fila_de_operadores::al_entrar_en_campo, this);
    campo->Bind(wxEVT_DESTROY, &fila_de_operadores::al_destruir_campo, this);
}

wxTextCtrl* fila_de_operadores::campo_actual() const {
    if (ultimo_)
        return ultimo_;
    return campos_.empty() ? nullptr : campos_.front();
}

void fila_de_operadores::insertar(std::size_t ranura) {
    wxTextCtrl* campo = campo_actual();
    if (!campo || simbolos_[ranura].empty())
        return;
    // GTK selects a field's whole text when it takes the focus back: the caret and the
    // selection go back where they were, and the symbol in the selection's place.
    long desde = 0, hasta = 0;
    campo->GetSelection(&desde, &hasta);
    campo->SetFocus();
    campo->SetSelection(desde, hasta);
    campo->WriteText(desde_texto_motor(simbolos_[ranura]));
}

void fila_de_operadores::al_entrar_en_campo(wxFocusEvent& ev) {
    ultimo_ = static_cast<wxTextCtrl*>(ev.GetEventObject());
    ev.Skip();
}

void fila_de_operadores::al_destruir_campo(wxWindowDestroyEvent& ev) {
    ev.Skip();
    auto* campo = static_cast<wxTextCtrl*>(ev.GetEventObject());
    campos_.erase(std::remove(campos_.begin(), campos_.end(), campo), campos_.end());
    if (ultimo_ == campo)
        ultimo_ = nullptr;
}
