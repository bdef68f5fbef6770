// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formas/ventana_formas.h"

#include <algorithm>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "engine/formas/mapa_karnaugh.h"
#include "engine/logica/cambio_de_simbolos.h"
#include "engine/logica/resultado_analisis.h"
#include "engine/logica/texto_utf8.h"
#include "ui/comun/accesible.h"
#include "ui/comun/fondo.h"
#include "ui/comun/fuente_de_sentencias.h"
#include "ui/comun/icono.h"
#include "ui/comun/tamano.h"
#include "ui/comun/texto_gui.h"

// Runs the window that shows the normal forms of a sentence and its Karnaugh map.
// mostrar_sentencia analyses the text and either shows messages or passes the function on to
// mostrar_funcion, which clears the blocks and starts a worker. Its results come back through
// recibir, and terminar closes the run, while a timer shows progress in the meantime. The window
// and the worker share the flags in trabajo_, and a run must be stopped with detener before its
// state is replaced. The arrays bloques and formas_ are both indexed by cual_forma.
const char* const ventana_formas::texto_calculando = "calculando...";
const char* const ventana_formas::encabezado_errores =
    "Ocurrieron los siguientes errores al analizar:";

namespace {

// Tells whether there is a form whose text can be copied, used or split into terms. A null
// pointer, meaning a form that has not arrived, counts as not written, so callers need no test of
// their own.
bool escrita(const forma_calculada* c) {
    return c && c->escrita.estado == estado_escritura::escrita;
}

} // namespace

// A tool window of the main window: it stays in front of it and goes with it.
ventana_formas::ventana_formas(wxWindow* padre)
    : wxFrame(padre, wxID_ANY, "VeritabulA::Formas normales", wxDefaultPosition,
              FromDIP(wxSize(900, 700), padre),
              wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT | wxTAB_TRAVERSAL),
      reloj_(this) {
    poner_icono_del_programa(this);
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    barra_estado = CreateStatusBar(1, wxST_SIZEGRIP);
    // The controls must exist before the events are bound, since enlazar_eventos goes straight to
    // the buttons.
    crear_controles();
    enlazar_eventos();
}

// The worker stops at the engine's own flags, which only this window raises.
ventana_formas::~ventana_formas() {
    detener();
}

void ventana_formas::crear_controles() {
    auto* fondo = new wxPanel(this);
    auto* principal = new wxBoxSizer(wxVERTICAL);

    // A long sentence ends in an ellipsis instead of asking for a wider window.
    etiqueta_sentencia = new wxStaticText(fondo, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                          wxDefaultSize, wxST_ELLIPSIZE_END);
    etiqueta_sentencia->SetFont(fuente_de_sentencias(etiqueta_sentencia).Bold());
    principal->Add(etiqueta_sentencia, 0, wxEXPAND | wxALL, 8);

    // The message area and the notebook share one place in the column: both stretch, and one is
    // hidden while the other is shown. It starts hidden; mostrar_mensajes and mostrar_funcion swap
    // them.
    area_mensajes = new wxTextCtrl(fondo, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxTE_MULTILINE | wxTE_READONLY);
    principal->Add(area_mensajes, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    nombrar(area_mensajes, "Mensajes");
    area_mensajes->Hide();

    libro = new wxNotebook(fondo, wxID_ANY);
    pagina_formas = crear_pagina_formas();
    pagina_mapa = crear_pagina_mapa();
    libro->AddPage(pagina_formas, "Formas normales", true);
    libro->AddPage(pagina_mapa, "Mapa de Karnaugh");
    principal->Add(libro, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

    fila_progreso = new wxBoxSizer(wxHORIZONTAL);
    indicador_progreso =
        new wxGauge(fondo, wxID_ANY, 100, wxDefaultPosition, FromDIP(wxSize(160, -1)));
    fila_progreso->Add(indicador_progreso, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    texto_progreso = new etiqueta_ajustable(fondo);
    fila_progreso->Add(texto_progreso, 1, wxALIGN_CENTER_VERTICAL);
    principal->Add(fila_progreso, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    // Hidden until al_mostrar_progreso finds the work still running, so a quick calculation never
    // shows the row.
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

wxScrolledWindow* ventana_formas::crear_pagina_formas() {
    auto* pagina = new wxScrolledWindow(libro, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxVSCROLL | wxTAB_TRAVERSAL);
    pagina->SetScrollRate(0, FromDIP(10));
    // Room for about one form; the rest scrolls. Without it the page would ask for all four.
    pagina->SetMinSize(wxSize(-1, FromDIP(160)));
    auto* columna = new wxBoxSizer(wxVERTICAL);
    // Each form: its heading with its buttons, its text, and the line that tells how it was
    // checked, which has the whole width since it can be long.
    for (std::size_t k = 0; k < bloques.size(); ++k) {
        // The position k is also the value of cual_forma, and recibir and bloque_de rely on that
        // to find the block of a form.
        bloque_forma& b = bloques[k];
        auto* cabecera = new wxBoxSizer(wxHORIZONTAL);
        b.titulo = new etiqueta_ajustable(pagina);
        b.titulo->SetFont(b.titulo->GetFont().Bold());
        cabecera->Add(b.titulo, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
        b.boton_copiar = new wxButton(pagina, wxID_ANY, "Copiar");
        // Both buttons stay disabled until recibir has a written text for them.
        b.boton_copiar->Enable(false);
        cabecera->Add(b.boton_copiar, 0, wxRIGHT, 4);
        b.boton_usar = new wxButton(pagina, wxID_ANY, "Usar en la ventana principal");
        b.boton_usar->Enable(false);
        cabecera->Add(b.boton_usar, 0);
        columna->Add(cabecera, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
        b.texto = new wxTextCtrl(pagina, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                 FromDIP(wxSize(-1, 50)), wxTE_MULTILINE | wxTE_READONLY);
        poner_fuente_de_sentencias(b.texto);
        columna->Add(b.texto, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
        b.comprobacion = new etiqueta_ajustable(pagina);
        columna->Add(b.comprobacion, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP | wxBOTTOM, 6);
        // Four buttons read "Copiar" and four "Usar...": each is named with its form.
        const wxString nombre = nombre_de_forma(static_cast<cual_forma>(k));
        etiquetar(b.texto, b.titulo, nombre);
        nombrar(b.boton_copiar, "Copiar la " + nombre.Lower());
        nombrar(b.boton_usar, "Usar la " + nombre.Lower() + " en la ventana principal");
    }
    pagina->SetSizer(columna);
    return pagina;
}

wxPanel* ventana_formas::crear_pagina_mapa() {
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

void ventana_formas::enlazar_eventos() {
    for (bloque_forma& b : bloques) {
        b.boton_copiar->Bind(wxEVT_BUTTON, &ventana_formas::al_copiar, this);
        b.boton_usar->Bind(wxEVT_BUTTON, &ventana_formas::al_usar_en_principal, this);
    }
    boton_cancelar->Bind(wxEVT_BUTTON, &ventana_formas::al_cancelar, this);
    boton_cerrar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
    // The timer's events come to this window, which is its owner; the identifier keeps this
    // handler to reloj_ alone.
    Bind(wxEVT_TIMER, &ventana_formas::al_mostrar_progreso, this, reloj_.GetId());
    // The hook sees a key before the focused control does, so Escape also works from inside a text
    // field.
    Bind(wxEVT_CHAR_HOOK, &ventana_formas::al_pulsar_tecla, this);
}

void ventana_formas::mostrar_sentencia(const std::string& texto, const simbolos_usuario& simbolos,
                                       const std::string& opcion) {
    // Kept before the analysis, so that poner_simbolos can rewrite and analyse the sentence again
    // even when this attempt ends in messages.
    sentencia_ = texto;
    simbolos_ = simbolos;
    opcion_ = opcion;
    const resultado_analisis r = analizar_texto(texto, simbolos, opcion == "1");
    etiqueta_sentencia->SetLabelText("Sentencia: " + desde_texto_motor(r.registro.texto));
    switch (r.final) {
    case desenlace::errores_de_simbolos:
    case desenlace::errores_de_sintaxis:
    // For these outcomes the heading comes first and each message follows on a line of its own.
    // The function is not touched and no calculation starts.
    case desenlace::irreducible: {
        wxString lineas = encabezado_errores;
        for (const std::string& m : r.mensajes)
            lineas += "\n" + desde_texto_motor(m);
        mostrar_mensajes(lineas);
        barra_estado->SetStatusText(
            r.final == desenlace::errores_de_simbolos ? "Errores!" : "Errores de sintaxis");
        return;
    }
    // These outcomes also stop short of a complete analysis, but they carry a single notice, shown
    // both in the message area and in the status bar.
    case desenlace::demasiadas_variables:
    case desenlace::demasiadas_combinaciones:
    case desenlace::correcta:
        mostrar_mensajes(r.aviso_incompleto());
        barra_estado->SetStatusText(r.aviso_incompleto());
        return;
    case desenlace::analizada:
        break;
    }
    // Reached only for desenlace::analizada, as the other listed cases return above; the
    // dereference depends on that.
    mostrar_funcion(*funcion_de_sentencia(r.registro), simbolos, opcion);
}

// Follows a change of symbols or of the ones-and-zeros option. When neither differs from what is
// shown, nothing happens and a running calculation goes on. For example, with opcion_ "0" and
// ceros_y_unos false, only different symbols start the work again.
void ventana_formas::poner_simbolos(const simbolos_usuario& simbolos, bool ceros_y_unos) {
    const std::string opcion = ceros_y_unos ? "1" : "0";
    const bool otros = simbolos != simbolos_ || (opcion_ == "1") != ceros_y_unos;
    // The sentence goes first because its text has to be translated. The translation needs the old
    // symbols, which simbolos_ still holds at this point: the argument is worked out before
    // mostrar_sentencia overwrites them.
    if (otros && sentencia_)
        mostrar_sentencia(cambiar_simbolos(*sentencia_, simbolos_, simbolos), simbolos, opcion);
    else if (otros && funcion_)
        mostrar_funcion(*funcion_, simbolos, opcion);
}

void ventana_formas::mostrar_mensajes(const wxString& texto) {
    // Stops any calculation first, since its forms would be of no use behind the messages.
    detener();
    area_mensajes->ChangeValue(texto);
    area_mensajes->Show();
    libro->Hide();
    Layout();
    // The frame's layout only places the panel; the swap of notebook and messages happens in the
    // panel's own sizer, which has to be laid out too.
    area_mensajes->GetParent()->Layout();
}

void ventana_formas::mostrar_funcion(const funcion_booleana& f, const simbolos_usuario& simbolos,
                                     const std::string& opcion) {
    // Has to come before trabajo_ is replaced below: detener raises the flags of the run that
    // trabajo_ points to, and afterwards the old worker could no longer be reached through it.
    detener();
    funcion_ = f;
    simbolos_ = simbolos;
    opcion_ = opcion;
    // Empty slots are what make recibir treat the next arrival of each form as new and fill in its
    // title, text and buttons.
    formas_ = {};
    for (int k = 0; k < num_formas; ++k) {
        bloque_forma& b = bloques[static_cast<std::size_t>(k)];
        b.titulo->poner_texto(nombre_de_forma(static_cast<cual_forma>(k)) + ": " +
                              texto_calculando);
        b.texto->ChangeValue(wxEmptyString);
        b.comprobacion->poner_texto(wxEmptyString);
        b.boton_copiar->Enable(false);
        b.boton_usar->Enable(false);
        // Removes the "too long" tip a previous form may have left, because recibir sets it but
        // does not clear it.
        b.boton_usar->UnsetToolTip();
    }
    area_mensajes->Hide();
    libro->Show();
    // Draws the values at once, without groups, from the function stored above; recibir draws the
    // map again when the minimal disjunctive form arrives.
    dibujar_mapa(nullptr);
    libro->GetParent()->Layout();
    barra_estado->SetStatusText("Calculando las formas normales...");

    // Each run gets its own flags. The worker holds a share of them, so raising those of an old
    // run does not cancel the new one.
    trabajo_ = std::make_shared<trabajo_formas>();
    boton_cancelar->Enable(true);
    // Each form comes back as soon as it is written, and again once it is checked.
    calculo_.empezar(
        [this, trabajo = trabajo_, f, simbolos,
         presupuesto = presupuesto](const trabajo_de_fondo::enlace& e) {
            calcular_formas(
                f, simbolos, presupuesto, max_caracteres_mostrados, *trabajo,
                [&](std::shared_ptr<forma_calculada> c) { e.entregar([this, c] { recibir(c); }); });
        },
        [this] { terminar(); });
    // The timer repeats: its first tick, after 100 ms, reveals the progress row and the later ones
    // keep it up to date.
    reloj_.Start(milisegundos_hasta_progreso);
}

// Each form comes twice: written, then checked; only its check line changes the second time.
void ventana_formas::recibir(std::shared_ptr<forma_calculada> c) {
    const auto k = static_cast<std::size_t>(c->cual);
    // Has to be read before the slot is filled, or no form would ever count as new.
    const bool nueva = !formas_[k];
    formas_[k] = c;
    bloque_forma& b = bloques[k];
    b.comprobacion->poner_texto(linea_de_comprobacion(*c));
    if (!nueva)
        return;
    b.titulo->poner_texto(desde_texto_motor(titulo_de_forma(*c)));
    // The field gets the text that may have been cut for display, while copying and using take the
    // whole of escrita.texto.
    b.texto->ChangeValue(desde_texto_motor(c->texto_mostrado));
    const bool hay_texto = escrita(c.get());
    b.boton_copiar->Enable(hay_texto);
    // Counts characters, not bytes: "¬" takes two bytes in UTF-8 but counts as one. With the
    // default limit, the largest size_t, every form fits.
    const bool cabe = utf8::contar_caracteres(c->escrita.texto) <= max_caracteres_usables;
    b.boton_usar->Enable(hay_texto && cabe);
    if (hay_texto && !cabe)
        b.boton_usar->SetToolTip("Demasiado larga para el campo de la sentencia de la ventana "
                                 "principal; puede copiarla.");
    // The groups on the map are the terms of this form, so the other forms leave it alone.
    if (c->cual == cual_forma::minima_disyuntiva)
        dibujar_mapa(c.get());
    // The page scrolls over its content's whole height, which the new texts may have changed.
    pagina_formas->FitInside();
    pagina_formas->Layout();
}

void ventana_formas::terminar() {
    reloj_.Stop();
    fila_progreso->ShowItems(false);
    boton_cancelar->Enable(false);
    // Pressing the cancel button raises this flag and lets the run finish, so here it tells which
    // closing message applies.
    const bool cancelada = trabajo_ && trabajo_->cancelar;
    barra_estado->SetStatusText(cancelada ? "Busqueda cancelada: se muestran las mejores formas "
                                            "encontradas"
                                          : "Formas normales calculadas");
    Layout();
}

// Ends a run for good, and may be called when none was started. Both flags go up before calculo_
// is told to stop, so the worker already has its signal to leave the search. al_cancelar, in
// contrast, raises only cancelar and the forms found are still delivered.
void ventana_formas::detener() {
    reloj_.Stop();
    if (trabajo_) {
        trabajo_->cancelar = true;
        trabajo_->abandonar = true;
    }
    calculo_.detener();
}

void ventana_formas::al_mostrar_progreso(wxTimerEvent&) {
    // A tick may arrive when the work is already over; it then stops the clock instead of showing
    // the row again.
    if (!calculando() || !trabajo_) {
        reloj_.Stop();
        return;
    }
    if (!indicador_progreso->IsShown()) {
        fila_progreso->ShowItems(true);
        fila_progreso->GetContainingWindow()->Layout();
    }
    // The gauge only moves to and fro, as no percentage is known; the line of text carries the
    // figures.
    indicador_progreso->Pulse();
    const trabajo_formas& t = *trabajo_;
    // Only the search for a minimal form can stop short; the rest is bounded.
    boton_cancelar->Enable(!t.cancelar && !t.comprobando);
    texto_progreso->poner_texto(linea_de_progreso(t));
}

// Draws the map of funcion_, with the groups of minima if it is given. A null minima means that
// the form is still being calculated: the values appear and the label says that the groups are on
// their way.
void ventana_formas::dibujar_mapa(const forma_calculada* minima) {
    const int n = funcion_ ? funcion_->num_variables() : 0;
    const auto k = funcion_ ? construir_mapa_karnaugh(*funcion_, minima ? &minima->forma : nullptr)
                            : std::nullopt;
    // Without a map the old one is cleared and the label gives the reason with the number of
    // variables; n also chooses between singular and plural.
    if (!k) {
        mapa->vaciar();
        etiqueta_mapa->poner_texto(wxString::Format(
            "No se dibuja el mapa de Karnaugh: se dibuja para sentencias de 2 a 6 variables, y "
            "esta tiene %d %s.",
            n, n == 1 ? "variable" : "variables"));
        return;
    }
    // Without a written form the list stays empty, and the map is shown with no terms in its
    // legend.
    std::vector<std::string> terminos;
    if (escrita(minima))
        terminos = partir_forma(*minima, simbolos_).partes;
    const bool unos = opcion_ == "1";
    mapa->mostrar(*k, unos ? "1" : "V", unos ? "0" : "F", terminos);
    // Comes after mostrar, because ancho_minimo measures the map the panel holds and gives 0
    // without one.
    ensanchar_para_el_mapa();
    wxString etiqueta;
    // The order matters: the later branches read minima->forma, so null is dealt with first. A
    // form not proved minimal is called found, with its mark, rather than minimal.
    if (!minima)
        etiqueta = "Calculando los grupos de la forma normal disyuntiva minima...";
    else if (!minima->forma.existe())
        etiqueta = explicacion_de_estado(minima->forma);
    else if (minima->forma.minima_demostrada)
        etiqueta = "Cada grupo es un termino de la forma normal disyuntiva minima, con su numero "
                   "en la lista de terminos.";
    else
        etiqueta = "Cada grupo es un termino de la forma normal disyuntiva hallada (" +
                   marca_de_minima(minima->forma) + "), con su numero en la lista de terminos.";
    etiqueta_mapa->poner_texto(etiqueta);
    pagina_mapa->Layout();
}

// Four maps side by side can be wider than the window even with their smallest cells: the window
// then grows as far as the screen allows, and the panel scrolls for the rest.
void ventana_formas::ensanchar_para_el_mapa() {
    const int ancho_panel = mapa->GetClientSize().x;
    const int falta = mapa->ancho_minimo() - ancho_panel;
    if (ancho_panel <= 0 || falta <= 0)
        return;
    // The window grows by exactly what the panel lacks, up to the screen's width. If the map needs
    // 1000, the panel has 850 and the window 900, it asks for 1050; on a screen 1024 wide it gets
    // 1024.
    const int ancho = std::min(GetSize().x + falta, area_de_pantalla(this).width);
    // A window already as wide as the screen allows is left as it is, never narrowed.
    if (ancho > GetSize().x) {
        SetSize(ancho, GetSize().y);
        caber_en_la_pantalla(this);
    }
}

int ventana_formas::bloque_de(const wxCommandEvent& event) const {
    for (std::size_t k = 0; k < bloques.size(); ++k)
        if (event.GetEventObject() == bloques[k].boton_copiar ||
            event.GetEventObject() == bloques[k].boton_usar)
            return static_cast<int>(k);
    return -1;
}

void ventana_formas::al_copiar(wxCommandEvent& event) {
    const int k = bloque_de(event);
    // A button of no block gives -1 and so a null form, which escrita turns down along with forms
    // not written.
    const forma_calculada* c = k < 0 ? nullptr : formas_[static_cast<std::size_t>(k)].get();
    if (!escrita(c))
        return;
    if (!wxTheClipboard->Open()) {
        barra_estado->SetStatusText("No se pudo abrir el portapapeles");
        return;
    }
    // The clipboard takes ownership of the data object, so it must not be deleted here. It
    // receives the whole form, even if the field shows it cut.
    wxTheClipboard->SetData(new wxTextDataObject(desde_texto_motor(c->escrita.texto)));
    wxTheClipboard->Close();
    barra_estado->SetStatusText(nombre_de_forma(c->cual) + " copiada al portapapeles");
}

void ventana_formas::al_usar_en_principal(wxCommandEvent& event) {
    const int k = bloque_de(event);
    const forma_calculada* c = k < 0 ? nullptr : formas_[static_cast<std::size_t>(k)].get();
    // The length is checked again although the button is disabled for long forms, because
    // max_caracteres_usables is public and may have changed since the form arrived.
    if (!escrita(c) || !usar_texto ||
        utf8::contar_caracteres(c->escrita.texto) > max_caracteres_usables)
        return;
    usar_texto(c->escrita.texto);
    barra_estado->SetStatusText(nombre_de_forma(c->cual) +
                                " puesta en la ventana principal: pulse \" Hacer \" para "
                                "analizarla");
}

// Asks the search to stop but keeps the run alive: the worker hands over the best forms found and
// terminar then reports the cancellation. The button goes off at once, without waiting for the
// next tick.
void ventana_formas::al_cancelar(wxCommandEvent&) {
    if (trabajo_)
        trabajo_->cancelar = true;
    boton_cancelar->Enable(false);
    texto_progreso->poner_texto("Cancelando...");
}

void ventana_formas::al_pulsar_tecla(wxKeyEvent& event) {
    // Escape with a modifier is passed on like any other key; without Skip the focused control
    // would never receive it.
    if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers())
        Close();
    else
        event.Skip();
}
