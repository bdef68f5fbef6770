// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The normal forms window: the canonical and minimal forms of one sentence, each checked, its
// Karnaugh map, and buttons that copy a form or put it into the main window's sentence field.
//
// The window takes everything it works on when it is opened (the sentence, the symbols, the
// ones-and-zeros option) and never reads the main window again; it only hands a chosen form to
// usar_texto. The forms are computed in the background (ui/comun/trabajo_de_fondo.h), each one
// shown as it comes back; the window's destructor stops the worker.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <wx/timer.h>

#include "engine/formas/calculo_formas.h"
#include "engine/formas/funcion_booleana.h"
#include "engine/logica/sentencia.h"
#include "ui/comun/trabajo_de_fondo.h"
#include "ui/formas/veritabula_formas.h"

class eventos_formas : public Veritabula_formas {
public:
    explicit eventos_formas(wxWindow* parent);
    ~eventos_formas() override;

    // Analyses `texto` (its blanks are removed there) with `simbolos` and `opcion`, as
    // " Hacer " would, and heads the window with it. A sentence that does not analyse completely
    // gets the messages " Hacer " would give, and nothing else; otherwise its forms are computed.
    void mostrar_sentencia(const std::string& texto, const simbolos_usuario& simbolos,
                           const std::string& opcion);
    // Computes and shows the forms of f, written with `simbolos`; `opcion` as above.
    void mostrar_funcion(const funcion_booleana& f, const simbolos_usuario& simbolos,
                         const std::string& opcion);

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

protected:
    void copiar(wxCommandEvent& event) override;
    void usar_en_principal(wxCommandEvent& event) override;
    void cancelar(wxCommandEvent& event) override;
    void cerrar(wxCommandEvent& event) override;
    // Escape closes the window, as it closes a dialog.
    void pulsar_tecla(wxKeyEvent& event) override;

private:
    void recibir(std::shared_ptr<forma_calculada> c);
    void terminar();
    void detener();
    void mostrar_progreso(wxTimerEvent& event);
    void mostrar_mensajes(const wxString& texto);
    void dibujar_mapa(const forma_calculada* minima);
    void ensanchar_para_el_mapa();
    // The block whose button sent the event, or -1.
    int bloque_de(const wxCommandEvent& event) const;

    std::shared_ptr<trabajo_formas> trabajo_; // the worker's flags and figures, read by the timer
    trabajo_de_fondo calculo_;
    wxTimer reloj_;
    std::array<std::shared_ptr<forma_calculada>, num_formas> formas_;
    std::optional<funcion_booleana> funcion_;
    simbolos_usuario simbolos_;
    std::string opcion_;
};
