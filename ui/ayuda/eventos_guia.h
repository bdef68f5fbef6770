// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The syntax guide: how to write a sentence with the student's current symbols, how the analyser
// groups one without parentheses, its limits, and examples that "Probar" puts into the main
// window's sentence field.
#include <functional>
#include <string>

#include "ui/ayuda/contenido_guia.h"
#include "ui/ayuda/guia_sintaxis.h"

class eventos_guia : public guia_sintaxis {
public:
    // `cargar_ejemplo` receives an example's sentence (8-bit text in the user's symbols) when
    // the student clicks it.
    eventos_guia(wxWindow* parent, const simbolos_usuario& simbolos,
                 std::function<void(const std::string&)> cargar_ejemplo);

    // Shows the guide written with these symbols (after "Modificar simbologia").
    void mostrar(const simbolos_usuario& simbolos);

    guia::contenido contenido; // what the page shows now

protected:
    void enlace_pulsado(wxHtmlLinkEvent& event) override;
    void cerrar(wxCommandEvent& event) override;

private:
    std::function<void(const std::string&)> cargar_ejemplo_;
};
