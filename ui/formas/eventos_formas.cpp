// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formas/eventos_formas.h"

#include <algorithm>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "engine/formas/mapa_karnaugh.h"
#include "engine/logica/resultado_analisis.h"
#include "engine/logica/texto_utf8.h"
#include "ui/comun/tamano.h"
#include "ui/comun/texto_gui.h"

// Analyses a sentence and shows its normal forms and Karnaugh map, or the messages that explain
// why there are none. A new sentence first stops the calculation under way, then clears the blocks
// and starts a worker, whose forms arrive one at a time through recibir() until terminar() closes
// the run. The worker and the window share a trabajo_formas, whose flags ask the worker to stop
// and whose state feeds the progress line. The forms received stay in formas_, from which the copy
// and use buttons take their text.
const char* const eventos_formas::texto_calculando = "calculando...";
const char* const eventos_formas::encabezado_errores =
    "Ocurrieron los siguientes errores al analizar:";

namespace {

// A null pointer is a form that has not arrived yet, so callers can pass an entry of formas_
// without checking it first.
bool escrita(const forma_calculada* c) {
    return c && c->escrita.estado == estado_escritura::escrita;
}

} // namespace

eventos_formas::eventos_formas(wxWindow* parent) : Veritabula_formas(parent), reloj_(this) {
    Bind(wxEVT_TIMER, &eventos_formas::mostrar_progreso, this, reloj_.GetId());
}

// The worker stops at the engine's own flags, which only this window raises.
eventos_formas::~eventos_formas() {
    detener();
}

void eventos_formas::mostrar_sentencia(const std::string& texto, const simbolos_usuario& simbolos,
                                       const std::string& opcion) {
    // The option "1" selects the 1/0 notation here and again when the map is labelled; with
    // another value the map uses V and F.
    const resultado_analisis r = analizar_texto(texto, simbolos, opcion == "1");
    etiqueta_sentencia->SetLabelText("Sentencia: " + desde_texto_motor(r.registro.texto));
    switch (r.final) {
    case desenlace::errores_de_simbolos:
    case desenlace::errores_de_sintaxis:
    case desenlace::irreducible: {
        wxString lineas = encabezado_errores;
        for (const std::string& m : r.mensajes)
            lineas += "\n" + desde_texto_motor(m);
        mostrar_mensajes(lineas);
        barra_estado->SetStatusText(
            r.final == desenlace::errores_de_simbolos ? "Errores!" : "Errores de sintaxis");
        return;
    }
    // These outcomes carry no list of errors: one notice goes both to the message area and to the
    // status bar.
    case desenlace::demasiadas_variables:
    case desenlace::demasiadas_combinaciones:
    case desenlace::correcta:
        mostrar_mensajes(r.aviso_incompleto());
        barra_estado->SetStatusText(r.aviso_incompleto());
        return;
    case desenlace::analizada:
        break;
    }
    // The result is dereferenced unchecked, so only the outcome analizada may reach this line; a
    // new outcome needs its own case above.
    mostrar_funcion(*funcion_de_sentencia(r.registro), simbolos, opcion);
}

void eventos_formas::mostrar_mensajes(const wxString& texto) {
    // Without this, a form of the previous sentence could still come in behind the messages.
    detener();
    area_mensajes->ChangeValue(texto);
    area_mensajes->Show();
    libro->Hide();
    Layout();
    area_mensajes->GetParent()->Layout();
}

void eventos_formas::mostrar_funcion(const funcion_booleana& f, const simbolos_usuario& simbolos,
                                     const std::string& opcion) {
    // Goes before the state is replaced, so that the old run is told to stop before its function
    // and forms are dropped.
    detener();
    funcion_ = f;
    simbolos_ = simbolos;
    opcion_ = opcion;
    // Empty entries are how recibir() knows that a form is arriving for the first time.
    formas_ = {};
    for (int k = 0; k < num_formas; ++k) {
        bloque_forma& b = bloques[static_cast<std::size_t>(k)];
        b.titulo->poner_texto(nombre_de_forma(static_cast<cual_forma>(k)) + ": " +
                              texto_calculando);
        b.texto->ChangeValue(wxEmptyString);
        b.comprobacion->poner_texto(wxEmptyString);
        b.boton_copiar->Enable(false);
        b.boton_usar->Enable(false);
        b.boton_usar->UnsetToolTip();
    }
    area_mensajes->Hide();
    libro->Show();
    // Needs funcion_ and opcion_ already set; with no minimal form yet, the map appears without
    // groups.
    dibujar_mapa(nullptr);
    libro->GetParent()->Layout();
    barra_estado->SetStatusText("Calculando las formas normales...");

    // Each run has its own flags, so those raised for the old run don't cancel the new one. The
    // worker's function holds a shared pointer too, which keeps them alive while it runs.
    trabajo_ = std::make_shared<trabajo_formas>();
    boton_cancelar->Enable(true);
    // Each form comes back as soon as it is written, and again once it is checked.
    calculo_.empezar(
        [this, trabajo = trabajo_, f, simbolos,
         presupuesto = presupuesto](const trabajo_de_fondo::enlace& e) {
            // The function, symbols and budget were captured by value, so the worker doesn't read
            // members that a later sentence may replace.
            calcular_formas(
                f, simbolos, presupuesto, max_caracteres_mostrados, *trabajo,
                [&](std::shared_ptr<forma_calculada> c) { e.entregar([this, c] { recibir(c); }); });
        },
        [this] { terminar(); });
    // The timer repeats, and its first tick reveals the progress row: a calculation that ends
    // sooner never shows it.
    reloj_.Start(milisegundos_hasta_progreso);
}

// Each form comes twice: written, then checked; only its check line changes the second time.
void eventos_formas::recibir(std::shared_ptr<forma_calculada> c) {
    const auto k = static_cast<std::size_t>(c->cual);
    // Must be read before the entry is filled in the next line, or every delivery would look like
    // the second.
    const bool nueva = !formas_[k];
    formas_[k] = c;
    bloque_forma& b = bloques[k];
    b.comprobacion->poner_texto(linea_de_comprobacion(*c));
    if (!nueva)
        return;
    b.titulo->poner_texto(desde_texto_motor(titulo_de_forma(*c)));
    b.texto->ChangeValue(desde_texto_motor(c->texto_mostrado));
    const bool hay_texto = escrita(c.get());
    b.boton_copiar->Enable(hay_texto);
    // Measures the whole text, not the one shown, and in characters rather than bytes. A form that
    // is too long can still be copied.
    const bool cabe = utf8::contar_caracteres(c->escrita.texto) <= max_caracteres_usables;
    b.boton_usar->Enable(hay_texto && cabe);
    if (hay_texto && !cabe)
        b.boton_usar->SetToolTip("Demasiado larga para el campo de la sentencia de la ventana "
                                 "principal; puede copiarla.");
    // The map's groups are the terms of this form alone, so the other forms leave it as it is.
    if (c->cual == cual_forma::minima_disyuntiva)
        dibujar_mapa(c.get());
    // The page scrolls over its content's whole height, which the new texts may have changed.
    pagina_formas->FitInside();
    pagina_formas->Layout();
}

void eventos_formas::terminar() {
    reloj_.Stop();
    fila_progreso->ShowItems(false);
    boton_cancelar->Enable(false);
    // The cancel button leaves the forms already received in place, so a cancelled run ends here
    // too, with another status text.
    const bool cancelada = trabajo_ && trabajo_->cancelar;
    barra_estado->SetStatusText(cancelada ? "Busqueda cancelada: se muestran las mejores formas "
                                            "encontradas"
                                          : "Formas normales calculadas");
    Layout();
}

void eventos_formas::detener() {
    reloj_.Stop();
    if (trabajo_) {
        // The cancel button raises only the first flag, while stopping for good raises both. They
        // are raised before calculo_.detener(), so the worker already has its signal by then.
        trabajo_->cancelar = true;
        trabajo_->abandonar = true;
    }
    calculo_.detener();
}

void eventos_formas::mostrar_progreso(wxTimerEvent&) {
    if (!calculando() || !trabajo_) {
        reloj_.Stop();
        return;
    }
    if (!indicador_progreso->IsShown()) {
        fila_progreso->ShowItems(true);
        fila_progreso->GetContainingWindow()->Layout();
    }
    indicador_progreso->Pulse();
    const trabajo_formas& t = *trabajo_;
    // Only the search for a minimal form can stop short; the rest is bounded.
    boton_cancelar->Enable(!t.cancelar && !t.comprobando);
    texto_progreso->poner_texto(linea_de_progreso(t));
}

void eventos_formas::dibujar_mapa(const forma_calculada* minima) {
    const int n = funcion_ ? funcion_->num_variables() : 0;
    // There is no map when there is no function or when the number of variables is outside the
    // drawable range; the label then gives that number.
    const auto k = funcion_ ? construir_mapa_karnaugh(*funcion_, minima ? &minima->forma : nullptr)
                            : std::nullopt;
    if (!k) {
        mapa->vaciar();
        etiqueta_mapa->poner_texto(wxString::Format(
            "No se dibuja el mapa de Karnaugh: se dibuja para sentencias de 2 a 6 variables, y "
            "esta tiene %d %s.",
            n, n == 1 ? "variable" : "variables"));
        return;
    }
    std::vector<std::string> terminos;
    // Without a written form the list stays empty and the map is shown with no terms.
    if (escrita(minima))
        terminos = partir_forma(*minima, simbolos_).partes;
    const bool unos = opcion_ == "1";
    mapa->mostrar(*k, unos ? "1" : "V", unos ? "0" : "F", terminos);
    ensanchar_para_el_mapa();
    wxString etiqueta;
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
void eventos_formas::ensanchar_para_el_mapa() {
    const int ancho_panel = mapa->GetClientSize().x;
    // With a panel of 500 pixels, a map needing 620 and a window of 800, 120 are lacking and the
    // window asks for 920; on a screen 900 wide it gets 900. A panel with no width yet gives no
    // usable measure, and the window is never narrowed.
    const int falta = mapa->ancho_minimo() - ancho_panel;
    if (ancho_panel <= 0 || falta <= 0)
        return;
    const int ancho = std::min(GetSize().x + falta, area_de_pantalla(this).width);
    if (ancho > GetSize().x) {
        SetSize(ancho, GetSize().y);
        caber_en_la_pantalla(this);
    }
}

// Both buttons of a block lead to its index, which is also the form's index in formas_; -1 means
// that the event came from neither.
int eventos_formas::bloque_de(const wxCommandEvent& event) const {
    for (std::size_t k = 0; k < bloques.size(); ++k)
        if (event.GetEventObject() == bloques[k].boton_copiar ||
            event.GetEventObject() == bloques[k].boton_usar)
            return static_cast<int>(k);
    return -1;
}

void eventos_formas::copiar(wxCommandEvent& event) {
    const int k = bloque_de(event);
    const forma_calculada* c = k < 0 ? nullptr : formas_[static_cast<std::size_t>(k)].get();
    if (!escrita(c))
        return;
    if (!wxTheClipboard->Open()) {
        barra_estado->SetStatusText("No se pudo abrir el portapapeles");
        return;
    }
    // The clipboard takes ownership of the data object, so it must not be deleted here. The text
    // is the complete one, even if the block shows less.
    wxTheClipboard->SetData(new wxTextDataObject(desde_texto_motor(c->escrita.texto)));
    wxTheClipboard->Close();
    barra_estado->SetStatusText(nombre_de_forma(c->cual) + " copiada al portapapeles");
}

void eventos_formas::usar_en_principal(wxCommandEvent& event) {
    const int k = bloque_de(event);
    const forma_calculada* c = k < 0 ? nullptr : formas_[static_cast<std::size_t>(k)].get();
    // Checks again the limit that enabled the button, and that a receiver for the text has been
    // set, since calling an empty function would throw.
    if (!escrita(c) || !usar_texto ||
        utf8::contar_caracteres(c->escrita.texto) > max_caracteres_usables)
        return;
    usar_texto(c->escrita.texto);
    barra_estado->SetStatusText(nombre_de_forma(c->cual) +
                                " puesta en la ventana principal: pulse \" Hacer \" para "
                                "analizarla");
}

void eventos_formas::cancelar(wxCommandEvent&) {
    // Leaves abandonar alone, so the best forms found so far are still delivered and shown.
    if (trabajo_)
        trabajo_->cancelar = true;
    boton_cancelar->Enable(false);
    texto_progreso->poner_texto("Cancelando...");
}

void eventos_formas::cerrar(wxCommandEvent&) {
    Close();
}

void eventos_formas::pulsar_tecla(wxKeyEvent& event) {
    // Escape with a modifier, like any other key, is skipped so that the controls still receive
    // it.
    if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers())
        Close();
    else
        event.Skip();
}
