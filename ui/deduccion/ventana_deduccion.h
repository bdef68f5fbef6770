// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The natural deduction window: the student writes a Fitch-style proof one line per row and
// every line is checked as it is written (engine/deduccion/demostracion.h). Each row shows the
// line's number, a bar "|" for each subproof it is in (deeper than a dozen, their number between
// a few bars), its sentence in the user's symbols, its
// rule (chosen from the allowed ones or typed by its abbreviation) and the lines it cites; beside
// it whether it is correct, and under it, when it is not, the one message that says why.
//
// Keyboard: Enter in a row adds a line under it, at its depth. Tab and Shift+Tab move between
// the fields as everywhere in GTK, so subproofs go with Ctrl+Right (the line goes one level
// deeper and, without a rule yet, becomes a "Sup": it opens a subproof) and Ctrl+Left (the line
// comes out of its subproof, closing it). Ctrl+Z and Ctrl+Y undo and redo.
//
// The proof itself (`demostracion`) is the window's state; the rows only show it, and only the
// rows in sight exist (ui/comun/filas_visibles.h), so that a proof of thousands of lines opens,
// scrolls and takes keys as quickly as a short one. Each edit changes the proof and checks it
// again from the first changed line on, at once as far as the lines in sight (a line's verdict
// depends on the lines above it only), and the rest while the window waits for keys: the state
// line under the rows says the new state once the lines checked decide it.
//
// The proof is the student's work (ui/comun/trabajo_sin_guardar.h): unsaved while it differs
// from the ".vdn" it would write and the proof saved, opened or given to the window last.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "engine/deduccion/demostracion.h"
#include "engine/deduccion/historia_demostracion.h"
#include "ui/comun/fila_de_operadores.h"
#include "ui/comun/filas_visibles.h"
#include "ui/comun/sigue_simbolos.h"
#include "ui/comun/trabajo_sin_guardar.h"

class ventana_deduccion : public wxFrame, public trabajo_sin_guardar, public sigue_simbolos {
public:
    explicit ventana_deduccion(wxWindow* padre);

    // The symbols the proof is written in: its goal and its lines, and every step of the undo
    // history, are written again in them, and the proof checked again.
    void poner_simbolos(const simbolos_usuario& simbolos);
    void seguir_simbolos(const simbolos_usuario& simbolos, bool) override {
        poner_simbolos(simbolos);
    }

    // The proof shown, as the rows hold it; and a new one in its place (undo starts again, and
    // it is the saved work).
    const demostracion& prueba() const { return prueba_; }
    void poner_demostracion(const demostracion& d);
    // The proof of the ".vdn" file at `ruta` in its place, as "Abrir..." does once the file is
    // chosen: false when the file is refused (told in a box) or the student keeps the proof.
    bool abrir(const wxString& ruta);
    // The check of the proof shown: its lines past `revisadas` still wait for theirs while
    // `revisando()`; terminar_revision() checks them now.
    const revision_demostracion& revision() const { return revision_; }
    bool revisando() const { return !revision_.terminada(); }
    void terminar_revision();

    // The lines' editing, as the keys do it, on the line `k` (from 0).
    void nueva_linea_debajo(std::size_t k);
    void mas_adentro(std::size_t k);
    void mas_afuera(std::size_t k);
    void quitar_linea(std::size_t k);
    void deshacer();
    void rehacer();
    // The keyboard to line `k`'s sentence, the rows scrolled to it.
    void enfocar(std::size_t k);

    struct fila_linea {
        wxStaticText* numero = nullptr;
        wxStaticText* barras = nullptr;
        wxTextCtrl* sentencia = nullptr;
        wxComboBox* regla = nullptr;
        wxTextCtrl* citas = nullptr;
        wxStaticText* marca = nullptr;
        wxStaticText* mensaje = nullptr; // only while the line is wrong
        wxBoxSizer* bloque = nullptr;    // the row and its message under it
    };
    // The row showing line `k` (from 0), while it has one (in sight, or the one kept beside
    // them for Tab); nullptr otherwise.
    const fila_linea* fila(std::size_t k) const;
    // The line whose row holds the keyboard, or the last one.
    std::size_t linea_actual() const;

    static const char* const texto_correcta;   // "Correcta"
    static const char* const texto_incorrecta; // "Incorrecta"

    fila_de_operadores* operadores; // writes into the sentence or the goal typed in last
    wxTextCtrl* campo_conclusion;
    wxTextCtrl* area_validez;
    filas_visibles* panel_lineas;
    wxStaticText* texto_estado;
    wxMenuItem* item_nuevo;
    wxMenuItem* item_abrir;
    wxMenuItem* item_guardar;
    wxMenuItem* item_exportar_latex;
    wxMenuItem* item_copiar_texto;
    wxMenuItem* item_cerrar;
    wxMenuItem* item_deshacer;
    wxMenuItem* item_rehacer;
    wxMenuItem* item_nueva_linea;
    wxMenuItem* item_quitar_linea;
    wxMenuItem* item_abrir_subdemostracion;
    wxMenuItem* item_cerrar_subdemostracion;
    // One check item for each rule that may be switched: all but Premisa and Supuesto.
    std::vector<std::pair<regla_deduccion, wxMenuItem*>> items_reglas;

private:
    // The constructor's parts: the menu bar and the status bar; the controls and their layout;
    // the events each menu item, control and key is bound to.
    void crear_menus();
    void crear_controles();
    void enlazar_eventos();

    wxWindow* crear_fila(wxWindow* padre);
    void llenar_fila(wxWindow* fila, std::size_t k);
    // The lines checked before a change is shown: those in sight and a few under them, and
    // every line of a short proof.
    std::size_t hasta_la_vista() const;
    void revisar_hasta(std::size_t n);
    void mostrar_estado();
    void al_estar_libre(wxIdleEvent& ev);
    void poner_mensaje(fila_linea& f, const wxString& mensaje);
    void anunciar_fila(fila_linea& f, std::size_t i, const revision_linea& r);
    void mostrar_validez();
    void poner_lista_de_reglas(wxComboBox* c);
    void mostrar_reglas();
    void cargar(demostracion d);
    void cambiar(demostracion nueva, std::size_t desde, int campo = -1);
    // The proof shown again after it changed from line `desde` on, checked again from there.
    void mostrar_cambio(std::size_t desde, bool otras_reglas);
    std::size_t fila_de(wxObject* o) const;
    std::size_t fila_con_foco() const; // the number of lines when the keyboard is in no row

    std::string trabajo_actual() const override;
    bool guardar_trabajo() override;
    void vaciar_trabajo() override;

    void al_pulsar_operador(wxCommandEvent& ev);
    void al_editar(wxCommandEvent& ev);
    void al_enter(wxCommandEvent& ev);
    void al_editar_conclusion(wxCommandEvent&);
    void al_pulsar_tecla(wxKeyEvent& ev);
    void al_elegir_regla_permitida(wxCommandEvent& ev);
    void al_abrir(wxCommandEvent&);
    void al_guardar(wxCommandEvent&);
    void al_exportar_latex(wxCommandEvent&);
    void al_copiar_texto(wxCommandEvent&);

    simbolos_usuario simbolos_ = simbolos_del_programa();
    demostracion prueba_;
    revision_demostracion revision_;
    // Undo: every state the proof went through. Typing on in the same field changes the last
    // step instead of adding one.
    historia_demostracion historia_;
    long ultimo_campo_ = -1; // line * 4 + field of the last typing, or -1
    std::optional<razonamiento> argumento_visto_;
    bool poniendo_ = false;   // the rows are being filled from the proof: their events are ours
    wxTimer espera_revision_; // the lines still to check wait for it after a change
    // The line whose sentence the keyboard was in last, or npos (the goal, or none yet): the
    // operator row writes there.
    std::size_t linea_del_teclado_ = std::string::npos;
};
