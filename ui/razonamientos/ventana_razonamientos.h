// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arguments window: premises, one per row, and an optional conclusion; " Hacer " checks
// them and says whether the argument is valid (or, without a conclusion, whether the premises
// are consistent), shows the joint truth table with its deciding rows marked, and the short
// table step by step. Arguments are saved and opened as ".vrz" files; the table is exported as
// HTML or CSV, and copied through the table's own menu.
//
// The premises are the window's own list of texts; only the rows in sight are built, and show
// them (ui/comun/filas_visibles.h), so that an argument of any size opens and is typed into at
// once.
//
// Everything is worked out by the engine (resolver_razonamiento). Arguments over many variables
// are worked out in the background (ui/comun/trabajo_de_fondo.h), with "Cancelar".
//
// Once a result is shown, every edit of the argument works it out again at once when that is
// instant (the argument reads and is small enough for the window's thread); otherwise the result
// stays under a line that says it is of the earlier sentences, until " Hacer ".
// The argument is the student's work (ui/comun/trabajo_sin_guardar.h): unsaved while it differs
// from the ".vrz" it would write and the one saved or opened last. Every change to the fields
// can be undone (Ctrl+Z, "Deshacer") and redone (Ctrl+Y): typing, "Borrar", rows added and
// removed, premises read from a ".vpl", an argument opened in their place.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "engine/razonamientos/resolucion_razonamiento.h"
#include "ui/comun/fila_de_operadores.h"
#include "ui/comun/filas_visibles.h"
#include "ui/comun/resultado_anterior.h"
#include "ui/comun/sigue_simbolos.h"
#include "ui/comun/trabajo_de_fondo.h"
#include "ui/comun/trabajo_sin_guardar.h"
#include "ui/comun/vista_tabla.h"

class ventana_razonamientos : public wxFrame, public trabajo_sin_guardar, public sigue_simbolos {
public:
    explicit ventana_razonamientos(wxWindow* padre);

    // The symbols the sentences are written in, and whether values are "1"/"0". The sentences
    // in the fields are written again in them, and a result shown is worked out again.
    void poner_simbolos(const simbolos_usuario& simbolos, bool ceros_y_unos);
    void seguir_simbolos(const simbolos_usuario& simbolos, bool ceros_y_unos) override {
        poner_simbolos(simbolos, ceros_y_unos);
    }

    // The argument in the fields, as typed (engine text), and the fields filled from one (two
    // premise rows at least). A sentence longer than a field holds is cut to what fits (a longer
    // text would leave the field empty): the count of those is returned.
    const razonamiento& argumento() const { return argumento_; }
    int poner_argumento(const razonamiento& r);
    // The argument of the ".vrz" file at `ruta` in its place, as "Abrir..." does once the file is
    // chosen: false when the file is refused (told in a box) or the student keeps the argument.
    bool abrir(const wxString& ruta);
    static const char* const aviso_cortadas;
    void anadir_premisa();
    void quitar_premisa(std::size_t premisa);
    std::size_t num_premisas() const { return argumento_.premisas.size(); }

    // The fields as they were before the last change, and again after it.
    void deshacer();
    void rehacer();

    // What " Hacer " does: at once, or on the worker past this many variables.
    void hacer();
    static constexpr std::size_t max_variables_sin_hilo = 12;
    bool calculando() const { return calculo_.en_curso(); }
    // The last result shown; empty before the first one, and while a new one is worked out.
    const std::optional<razonamiento_resuelto>& resultado() const { return resultado_; }

    // Receives a sentence of the argument (engine text) for the main window to analyse.
    std::function<void(const std::string&)> analizar_texto;

    // A premise's row: its label ("Premisa 3:"), its field and its remove button.
    struct fila_premisa {
        wxStaticText* etiqueta = nullptr;
        wxTextCtrl* campo = nullptr;
        wxButton* quitar = nullptr;
    };
    // The row of premise `premisa` (from 0), the list scrolled to bring it into sight.
    fila_premisa fila(std::size_t premisa);

    fila_de_operadores* operadores; // writes into the premise or the conclusion typed in last
    filas_visibles* panel_premisas;
    wxButton* boton_anadir;
    wxTextCtrl* campo_conclusion;
    wxButton* boton_hacer;
    wxButton* boton_borrar;
    wxButton* boton_cancelar;
    wxButton* boton_analizar;
    wxButton* boton_arbol;
    wxButton* boton_demostrar;
    wxTextCtrl* area_resultado;
    aviso_resultado_anterior* aviso_anterior; // over the result while it is of earlier sentences
    wxNotebook* libro;
    wxCheckBox* casilla_solo_que_deciden;
    wxCheckBox* casilla_subexpresiones;
    wxButton* boton_siguiente;
    vista_tabla* vista;
    wxTextCtrl* texto_abreviada;
    wxMenuItem* item_nuevo;
    wxMenuItem* item_abrir;
    wxMenuItem* item_guardar;
    wxMenuItem* item_premisas_vpl;
    wxMenuItem* item_exportar_html;
    wxMenuItem* item_exportar_csv;
    wxMenuItem* item_cerrar;
    wxMenuItem* item_deshacer;
    wxMenuItem* item_rehacer;

private:
    // The constructor's parts: the menu bar and the status bar; the controls and their layout;
    // the events each control and key is bound to.
    void crear_menus();
    void crear_controles();
    wxSizer* crear_argumento(wxWindow* fondo);
    wxNotebook* crear_tablas(wxWindow* fondo);
    void enlazar_eventos();

    wxTextCtrl* crear_campo(wxWindow* padre, const wxString& nombre);
    wxWindow* crear_fila(wxWindow* padre);
    void llenar_fila(wxWindow* fila, std::size_t premisa);

    // Where a sentence is: a premise by its index, or the conclusion.
    static constexpr std::size_t en_conclusion = static_cast<std::size_t>(-1);
    std::optional<std::size_t> sitio_de(const wxObject* campo) const;
    wxString nombre_de(std::size_t sitio) const;

    // A change of the argument, as the undo history keeps it: the premises from `desde` on that
    // it replaced, the ones it put there, and the conclusion before and after.
    struct cambio {
        std::size_t desde = 0;
        std::vector<std::string> antes, despues;
        std::string conclusion_antes, conclusion_despues;
    };
    // The change that puts `r` in the fields (two premise rows at least, each sentence cut to
    // what a field holds), and how many sentences were cut.
    cambio cambio_hacia(const razonamiento& r, int& cortadas) const;
    // The premises and the conclusion as `c` leaves them (`adelante`) or as it found them.
    void aplicar(const cambio& c, bool adelante);
    void reemplazar(std::size_t desde, std::size_t cuantas, const std::vector<std::string>& nuevas);
    // poner_argumento, and a step of the undo history when `anotado`.
    int poner(const razonamiento& r, bool anotado);
    void recibir(razonamiento_resuelto r);
    void mostrar(razonamiento_resuelto r);
    void vaciar_resultado();
    void sentencias_cambiadas();
    void detener();
    opciones_resolucion opciones() const;
    // A step of the undo history, the change just made. Typing on in the same field (`escrito`)
    // changes the last step instead of adding one.
    void anotar(cambio c, std::optional<std::size_t> escrito = std::nullopt);
    void volver_a(const cambio& c, bool adelante);
    void empezar_historia();

    std::string trabajo_actual() const override;
    bool guardar_trabajo() override;
    void vaciar_trabajo() override;

    void al_hacer(wxCommandEvent&);
    void al_editar(wxCommandEvent& ev);
    void al_borrar(wxCommandEvent&);
    void al_cancelar(wxCommandEvent&);
    void al_anadir(wxCommandEvent&);
    void al_quitar(wxCommandEvent& ev);
    void al_filtrar(wxCommandEvent&);
    void al_pedir_subexpresiones(wxCommandEvent&);
    void al_ir_a_la_siguiente(wxCommandEvent&);
    void al_pegar(wxClipboardTextEvent& ev);
    void al_abrir(wxCommandEvent&);
    void al_guardar(wxCommandEvent&);
    void al_leer_vpl(wxCommandEvent&);
    void al_exportar_html(wxCommandEvent&);
    void al_exportar_csv(wxCommandEvent&);
    void al_pulsar_tecla(wxKeyEvent& ev);
    void al_entrar_en_campo(wxFocusEvent& ev);
    void al_analizar(wxCommandEvent&);
    void al_abrir_arbol(wxCommandEvent&);
    void al_demostrar(wxCommandEvent&);

    simbolos_usuario simbolos_ = simbolos_del_programa();
    bool ceros_y_unos_ = false;
    razonamiento argumento_;            // as the fields show it (engine text), a premise per row
    std::optional<std::size_t> ultimo_; // the sentence the keyboard was in last
    std::size_t digitos_medidos_ = 0;   // the labels are as wide as the widest number's
    int ancho_etiqueta_ = 0;
    std::optional<razonamiento_resuelto> resultado_;
    std::optional<razonamiento> argumento_resuelto_; // what the result shown, or worked out, is of
    bool poniendo_ = false; // the fields are being filled by the window: their edits are ours
    std::shared_ptr<const tabla_razonamiento> tabla_; // shared with the view's model
    std::vector<cambio> historia_;                    // every change; the first posicion_ are made
    std::size_t posicion_ = 0;
    std::optional<std::size_t> escrito_; // the sentence of the last typing
    trabajo_de_fondo calculo_; // last, so the first to go: its worker stops before the rest
};
