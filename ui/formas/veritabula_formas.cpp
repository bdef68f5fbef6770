// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formas/veritabula_formas.h"

#include <cstddef>

#include "engine/formas/calculo_formas.h"
#include "ui/comun/accesible.h"
#include "ui/comun/fondo.h"
#include "ui/comun/tamano.h"

// Builds the window's controls and ties its buttons and keys to handlers. The constructor has to
// create the controls before binding, because enlazar_eventos goes through the button pointers
// that crear_controles and crear_pagina_formas store, the latter in bloques. A panel fills the
// frame and holds a column: sentence, then messages or notebook, progress row, buttons. The two
// page builders hand their page back to crear_controles, which adds it to the notebook. Controls
// belong to their parent windows, so nothing here deletes them.
Veritabula_formas::Veritabula_formas(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    barra_estado = CreateStatusBar(1, wxST_SIZEGRIP);
    crear_controles();
    enlazar_eventos(true);
}

// This body runs before the base class destroys the child windows, so the button pointers are
// still valid for Unbind.
Veritabula_formas::~Veritabula_formas() {
    enlazar_eventos(false);
}

// Creation order matters as well as sizer order: by default wxWidgets moves the focus with Tab in
// the order in which sibling controls were created.
void Veritabula_formas::crear_controles() {
    auto* fondo = new wxPanel(this);
    auto* principal = new wxBoxSizer(wxVERTICAL);

    etiqueta_sentencia = new wxStaticText(fondo, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                          wxDefaultSize, wxST_ELLIPSIZE_END);
    etiqueta_sentencia->SetFont(etiqueta_sentencia->GetFont().Bold());
    principal->Add(etiqueta_sentencia, 0, wxEXPAND | wxALL, 8);

    area_mensajes = new wxTextCtrl(fondo, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxTE_MULTILINE | wxTE_READONLY);
    principal->Add(area_mensajes, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    nombrar(area_mensajes, "Mensajes");
    // The message area and the notebook both have proportion 1. A hidden item takes no room in a
    // sizer, so whichever one is shown gets the whole stretch; with both visible they would halve
    // it.
    area_mensajes->Hide();

    libro = new wxNotebook(fondo, wxID_ANY);
    // Both page builders use libro as the parent of their page, so the notebook must exist before
    // they are called.
    pagina_formas = crear_pagina_formas();
    pagina_mapa = crear_pagina_mapa();
    libro->AddPage(pagina_formas, "Formas normales", true);
    libro->AddPage(pagina_mapa, "Mapa de Karnaugh");
    principal->Add(libro, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

    fila_progreso = new wxBoxSizer(wxHORIZONTAL);
    indicador_progreso = new wxGauge(fondo, wxID_ANY, 100, wxDefaultPosition, wxSize(160, -1));
    fila_progreso->Add(indicador_progreso, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    texto_progreso = new etiqueta_ajustable(fondo);
    fila_progreso->Add(texto_progreso, 1, wxALIGN_CENTER_VERTICAL);
    principal->Add(fila_progreso, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    // With both of its items hidden the row takes no height; showing them again needs a new
    // layout.
    fila_progreso->ShowItems(false);

    auto* fila_botones = new wxBoxSizer(wxHORIZONTAL);
    fila_botones->AddStretchSpacer(1);
    boton_cancelar = new wxButton(fondo, wxID_ANY, "Ca&ncelar");
    boton_cancelar->Enable(false);
    fila_botones->Add(boton_cancelar, 0, wxRIGHT, 8);
    boton_cerrar = new wxButton(fondo, wxID_ANY, "&Cerrar");
    fila_botones->Add(boton_cerrar, 0);
    principal->Add(fila_botones, 0, wxEXPAND | wxALL, 8);

    llenar_con(this, fondo, principal);
    // Whole, and within the screen: its starting size is larger than a small screen.
    mantener_el_contenido(this);
    Layout();
    Centre(wxBOTH);
    caber_en_la_pantalla(this);
    // The forms page scrolls over its content's height, known now that the page has its width:
    // laid out in less, its fields would be squeezed to nothing.
    pagina_formas->FitInside();
}

wxScrolledWindow* Veritabula_formas::crear_pagina_formas() {
    auto* pagina = new wxScrolledWindow(libro, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxVSCROLL | wxTAB_TRAVERSAL);
    // A horizontal rate of 0 turns off sideways scrolling, so the content keeps to the page's
    // width and the headings and checks wrap instead of running off to the right.
    pagina->SetScrollRate(0, FromDIP(10));
    // Room for about one form; the rest scrolls. Without it the page would ask for all four.
    pagina->SetMinSize(wxSize(-1, FromDIP(160)));
    auto* columna = new wxBoxSizer(wxVERTICAL);
    // Each form: its heading with its buttons, its text, and the line that tells how it was
    // checked, which has the whole width since it can be long.
    for (std::size_t k = 0; k < bloques.size(); ++k) {
        // A reference, not a copy: the pointers must land in bloques itself, or enlazar_eventos
        // would bind through null ones.
        bloque_forma& b = bloques[k];
        auto* cabecera = new wxBoxSizer(wxHORIZONTAL);
        b.titulo = new etiqueta_ajustable(pagina);
        b.titulo->SetFont(b.titulo->GetFont().Bold());
        cabecera->Add(b.titulo, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
        b.boton_copiar = new wxButton(pagina, wxID_ANY, "Copiar");
        // Both buttons of a block start disabled, as there is no form yet to copy or use.
        b.boton_copiar->Enable(false);
        cabecera->Add(b.boton_copiar, 0, wxRIGHT, 4);
        b.boton_usar = new wxButton(pagina, wxID_ANY, "Usar en la ventana principal");
        b.boton_usar->Enable(false);
        cabecera->Add(b.boton_usar, 0);
        columna->Add(cabecera, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
        b.texto = new wxTextCtrl(pagina, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(-1, 50),
                                 wxTE_MULTILINE | wxTE_READONLY);
        // Only the text fields stretch. If the page is 200 pixels taller than its content needs,
        // each of the four gains 50, while headings and checks keep their own height.
        columna->Add(b.texto, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
        b.comprobacion = new etiqueta_ajustable(pagina);
        columna->Add(b.comprobacion, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP | wxBOTTOM, 6);
        // Four buttons read "Copiar" and four "Usar...": each is named with its form.
        const wxString forma = nombre_de_forma(static_cast<cual_forma>(k));
        etiquetar(b.texto, b.titulo, forma);
        // The form's name is lowered because here it stands in the middle of a phrase.
        nombrar(b.boton_copiar, "Copiar la " + forma.Lower());
        nombrar(b.boton_usar, "Usar la " + forma.Lower() + " en la ventana principal");
    }
    pagina->SetSizer(columna);
    return pagina;
}

// The label keeps the height of its text and the map, with proportion 1, takes the rest of the
// page.
wxPanel* Veritabula_formas::crear_pagina_mapa() {
    auto* pagina = new wxPanel(libro);
    auto* columna = new wxBoxSizer(wxVERTICAL);
    etiqueta_mapa = new etiqueta_ajustable(pagina);
    columna->Add(etiqueta_mapa, 0, wxEXPAND | wxALL, 8);
    mapa = new panel_karnaugh(pagina);
    nombrar(mapa, "Mapa de Karnaugh");
    columna->Add(mapa, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    pagina->SetSizer(columna);
    return pagina;
}

// One routine does both directions, so the two lists cannot drift apart: Unbind only removes a
// binding when event, handler and sink are the same as those given to Bind. The handlers are
// virtual, so a pointer to the base member still calls the derived class's override.
void Veritabula_formas::enlazar_eventos(bool conectar) {
    auto boton = [&](wxButton* b, void (Veritabula_formas::*manejador)(wxCommandEvent&)) {
        if (conectar)
            b->Bind(wxEVT_BUTTON, manejador, this);
        else
            b->Unbind(wxEVT_BUTTON, manejador, this);
    };
    for (bloque_forma& b : bloques) {
        boton(b.boton_copiar, &Veritabula_formas::copiar);
        boton(b.boton_usar, &Veritabula_formas::usar_en_principal);
    }
    boton(boton_cancelar, &Veritabula_formas::cancelar);
    boton(boton_cerrar, &Veritabula_formas::cerrar);
    if (conectar)
        Bind(wxEVT_CHAR_HOOK, &Veritabula_formas::pulsar_tecla, this);
    else
        Unbind(wxEVT_CHAR_HOOK, &Veritabula_formas::pulsar_tecla, this);
}
