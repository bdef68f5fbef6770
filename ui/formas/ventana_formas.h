// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The normal forms window: the canonical and minimal forms of one sentence, each checked, its
// Karnaugh map, and buttons that copy a form or put it into the main window's sentence field.
// Under the sentence, the four forms each with its check and its buttons, and the map, on two
// pages; below them the progress of a long search and its "Cancelar".
//
// The window takes everything it works on when it is opened (the sentence, the symbols, the
// ones-and-zeros option) and never reads the main window again; it only hands a chosen form to
// usar_texto. The forms are computed in the background (ui/comun/trabajo_de_fondo.h), each one
// shown as it comes back; the window's destructor stops the worker.
#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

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
#include <wx/timer.h>

#include "engine/formas/calculo_formas.h"
#include "engine/formas/funcion_booleana.h"
#include "engine/logica/sentencia.h"
#include "ui/comun/etiqueta_ajustable.h"
#include "ui/comun/sigue_simbolos.h"
#include "ui/comun/trabajo_de_fondo.h"
#include "ui/formas/panel_karnaugh.h"

class ventana_formas : public wxFrame, public sigue_simbolos {
public:
    // A tool window of the main window: it stays in front of it and goes with it.
    explicit ventana_formas(wxWindow* padre);
    ~ventana_formas() override;

    // Analyses `texto` (its blanks are removed there) with `simbolos` and `opcion`, as
    // " Hacer " would, and heads the window with it. A sentence that does not analyse completely
    // gets the messages " Hacer " would give, and nothing else; otherwise its forms are computed.
    void mostrar_sentencia(const std::string& texto, const simbolos_usuario& simbolos,
                           const std::string& opcion);
    // Computes and shows the forms of f, written with `simbolos`; `opcion` as above.
    void mostrar_funcion(const funcion_booleana& f, const simbolos_usuario& simbolos,
                         const std::string& opcion);
    // The sentence and its forms in other symbols and values: the sentence written again in
    // them, and everything worked out again.
    void poner_simbolos(const simbolos_usuario& simbolos, bool ceros_y_unos);
    void seguir_simbolos(const simbolos_usuario& simbolos, bool ceros_y_unos) override {
        poner_simbolos(simbolos, ceros_y_unos);
    }

    // Receives a form's text (engine text) for the main window's sentence field.
    std::function<void(const std::string&)> usar_texto;
    // Forms longer than this cannot go to the main window (its field would cut them).
    std::size_t max_caracteres_usables = static_cast<std::size_t>(-1);
    // Time each minimal form may take before the best one found so far is shown.
    std::chrono::milliseconds presupuesto{2000};
    // A longer form is shown cut (all of it is copied). GTK's text view lays out a long text in
    // idle time: four fields of 30,000 characters, a term per line, keep the window answering
    // within some 50 ms, while four whole canonical forms of 16 variables (1.3 MB each) block it
    // for 300 ms and slow it down for seconds, and as one line each for minutes.
    static constexpr std::size_t max_caracteres_mostrados = 30000;
    // The progress is shown when the work takes longer than this.
    static constexpr int milisegundos_hasta_progreso = 100;

    bool calculando() const { return calculo_.en_curso(); }
    // The form once it has come back from the worker; null before.
    const forma_calculada* forma(cual_forma cual) const {
        return formas_[static_cast<std::size_t>(cual)].get();
    }
    const std::optional<funcion_booleana>& funcion() const { return funcion_; }

    static const char* const texto_calculando;
    static const char* const encabezado_errores;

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

private:
    // The constructor's parts: the controls and their layout; the events each button, the
    // timer and the keys are bound to.
    void crear_controles();
    wxScrolledWindow* crear_pagina_formas();
    wxPanel* crear_pagina_mapa();
    void enlazar_eventos();

    void recibir(std::shared_ptr<forma_calculada> c);
    void terminar();
    void detener();
    void mostrar_mensajes(const wxString& texto);
    void dibujar_mapa(const forma_calculada* minima);
    void ensanchar_para_el_mapa();
    // The block whose button sent the event, or -1.
    int bloque_de(const wxCommandEvent& event) const;

    // Every "Copiar" and every "Usar en la ventana principal" button comes to one handler; the
    // event's object tells which form.
    void al_copiar(wxCommandEvent& event);
    void al_usar_en_principal(wxCommandEvent& event);
    void al_cancelar(wxCommandEvent&);
    void al_mostrar_progreso(wxTimerEvent&);
    // Escape closes the window, as it closes a dialog, wherever the focus is.
    void al_pulsar_tecla(wxKeyEvent& event);

    std::shared_ptr<trabajo_formas> trabajo_; // the worker's flags and figures, read by the timer
    trabajo_de_fondo calculo_;
    wxTimer reloj_;
    std::array<std::shared_ptr<forma_calculada>, num_formas> formas_;
    std::optional<funcion_booleana> funcion_;
    std::optional<std::string> sentencia_; // as mostrar_sentencia was given it
    simbolos_usuario simbolos_;
    std::string opcion_;
};
