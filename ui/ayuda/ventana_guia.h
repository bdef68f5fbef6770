// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The syntax guide: how to write a sentence with the student's current symbols, how the analyser
// groups one without parentheses, its limits, and examples that "Probar" puts into the main
// window's sentence field. The guide's page and a "Cerrar" button, in a window of its own that
// stays in front of the main window without blocking it, so the student can read and type.
#include <functional>
#include <string>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>

#include "ui/ayuda/contenido_guia.h"
#include "ui/comun/sigue_simbolos.h"

class ventana_guia : public wxFrame, public sigue_simbolos {
public:
    // `cargar_ejemplo` receives an example's sentence (8-bit text in the user's symbols) when
    // the student clicks it.
    ventana_guia(wxWindow* padre, const simbolos_usuario& simbolos,
                 std::function<void(const std::string&)> cargar_ejemplo);

    // Shows the guide written with these symbols (after "Modificar simbologia").
    void mostrar(const simbolos_usuario& simbolos);
    void seguir_simbolos(const simbolos_usuario& simbolos, bool) override { mostrar(simbolos); }

    guia::contenido contenido; // what the page shows now

    wxHtmlWindow* vista_guia;
    wxButton* boton_cerrar;

private:
    // The constructor's parts: the page and the button; the events they and the keys are bound
    // to.
    void crear_controles();
    void enlazar_eventos();

    void al_pulsar_enlace(wxHtmlLinkEvent& event);
    // Escape closes the guide as "Cerrar" does, like every other window that reads or asks.
    void al_pulsar_tecla(wxKeyEvent& event);

    std::function<void(const std::string&)> cargar_ejemplo_;
};
