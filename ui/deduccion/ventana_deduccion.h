// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The natural deduction window: the student writes a Fitch-style proof one line per row and
// every line is checked as it is written (engine/deduccion/demostracion.h). Each row shows the
// line's number, a bar "|" for each subproof it is in, its sentence in the user's symbols, its
// rule (chosen from the allowed ones or typed by its abbreviation) and the lines it cites; beside
// it whether it is correct, and under it, when it is not, the one message that says why.
//
// Keyboard: Enter in a row adds a line under it, at its depth. Tab and Shift+Tab move between
// the fields as everywhere in GTK, so subproofs go with Ctrl+Right (the line goes one level
// deeper and, without a rule yet, becomes a "Sup": it opens a subproof) and Ctrl+Left (the line
// comes out of its subproof, closing it). Ctrl+Z and Ctrl+Y undo and redo.
//
// The proof itself (`demostracion`) is the window's state; the rows only show it. Each edit
// changes the proof and checks it again from the first changed line on.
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
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "engine/deduccion/demostracion.h"
#include "ui/comun/fila_de_operadores.h"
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
    const revision_demostracion& revision() const { return revision_; }

    // The lines' editing, as the keys do it, on the line `k` (from 0).
    void nueva_linea_debajo(std::size_t k);
    void mas_adentro(std::size_t k);
    void mas_afuera(std::size_t k);
    void quitar_linea(std::size_t k);
    void deshacer();
    void rehacer();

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
    const std::vector<fila_linea>& filas() const { return filas_; }
    // The line whose row holds the keyboard, or the last one.
    std::size_t linea_actual() const;

    static const char* const texto_correcta;   // "Correcta"
    static const char* const texto_incorrecta; // "Incorrecta"

    fila_de_operadores* operadores; // writes into the sentence or the goal typed in last
    wxTextCtrl* campo_conclusion;
    wxTextCtrl* area_validez;
    wxScrolledWindow* panel_lineas;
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

    void anadir_fila();
    void ajustar_filas();
    void mostrar_desde(std::size_t k);
    void poner_mensaje(fila_linea& f, const wxString& mensaje);
    void anunciar_fila(fila_linea& f, std::size_t i, const revision_linea& r);
    void mostrar_validez();
    void poner_lista_de_reglas(wxComboBox* c);
    void mostrar_reglas();
    void cargar(const demostracion& d);
    void cambiar(const demostracion& nueva, std::size_t desde, int campo = -1);
    std::size_t fila_de(wxObject* o) const;
    std::size_t fila_con_foco() const; // filas_.size() when the keyboard is in no row
    void enfocar(std::size_t k);

    std::string trabajo_actual() const override;
    bool guardar_trabajo() override;
    void vaciar_trabajo() override;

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
    std::vector<fila_linea> filas_;
    wxBoxSizer* columna_lineas_ = nullptr;
    // Undo: every state the proof went through, the one shown at `posicion_`. Typing on in the
    // same field changes the last state instead of adding one.
    std::vector<demostracion> historia_;
    std::size_t posicion_ = 0;
    long ultimo_campo_ = -1; // row * 4 + field of the last typing, or -1
    std::optional<razonamiento> argumento_visto_;
    bool poniendo_ = false; // the rows are being filled from the proof: their events are ours
};
