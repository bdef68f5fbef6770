// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ayuda/ventana_guia.h"

#include <wx/sizer.h>

#include "ui/comun/accesible.h"
#include "ui/comun/icono.h"
#include "ui/comun/tamano.h"
#include "ui/comun/texto_gui.h"

namespace {

// Shows the syntax guide in a frame of its own and passes the sentence of a clicked example to the
// callback. mostrar generates page and examples together, and a link in the page holds just an
// index into those examples, so a click is looked up in the contenido of the page on view.
const char* const prefijo_ejemplo = "ejemplo:";

} // namespace

// The size is scaled with the FromDIP that takes a window, padre, because this frame is not
// created yet. The controls must be made before the events are bound to them and before mostrar
// writes into the view.
ventana_guia::ventana_guia(wxWindow* padre, const simbolos_usuario& simbolos,
                           std::function<void(const std::string&)> cargar_ejemplo)
    : wxFrame(padre, wxID_ANY, "VeritabulA::Guia de sintaxis", wxDefaultPosition,
              FromDIP(wxSize(620, 520), padre),
              wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT | wxTAB_TRAVERSAL),
      cargar_ejemplo_(std::move(cargar_ejemplo)) {
    poner_icono_del_programa(this);
    crear_controles();
    enlazar_eventos();
    mostrar(simbolos);
}

void ventana_guia::crear_controles() {
    auto* vertical = new wxBoxSizer(wxVERTICAL);
    vista_guia =
        new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO);
    vista_guia->SetMinSize(FromDIP(wxSize(320, 200)));
    nombrar(vista_guia, "Guia de sintaxis");
    vertical->Add(vista_guia, 1, wxEXPAND | wxALL, 5);
    boton_cerrar = new wxButton(this, wxID_ANY, "&Cerrar");
    vertical->Add(boton_cerrar, 0, wxALIGN_RIGHT | wxALL, 5);
    SetSizer(vertical);
    mantener_el_contenido(this);
    Layout();
}

void ventana_guia::enlazar_eventos() {
    vista_guia->Bind(wxEVT_HTML_LINK_CLICKED, &ventana_guia::al_pulsar_enlace, this);
    boton_cerrar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
    Bind(wxEVT_CHAR_HOOK, &ventana_guia::al_pulsar_tecla, this);
}

void ventana_guia::mostrar(const simbolos_usuario& simbolos) {
    contenido = guia::guia_de_sintaxis(simbolos);
    vista_guia->SetPage(desde_texto_motor(contenido.pagina));
    // Comes after SetPage because ToText reads the page now loaded in the view.
    dar_texto(vista_guia, vista_guia->ToText());
}

void ventana_guia::al_pulsar_enlace(wxHtmlLinkEvent& event) {
    wxString resto;
    unsigned long k = 0;
    // "ejemplo:3" leaves "3" in resto and 3 in k. A link with another prefix, with a rest that is
    // not a number or with an index past the list is ignored.
    if (!event.GetLinkInfo().GetHref().StartsWith(prefijo_ejemplo, &resto) || !resto.ToULong(&k) ||
        k >= contenido.ejemplos.size())
        return;
    // Calling an empty std::function would throw, so without a callback a click does nothing.
    if (cargar_ejemplo_)
        cargar_ejemplo_(contenido.ejemplos[k].sentencia);
}

void ventana_guia::al_pulsar_tecla(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers())
        Close();
    else
        event.Skip();
}
