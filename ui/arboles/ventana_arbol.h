// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The truth tree window ("Arbol semantico"): the tree of a sentence from the main window
// (whether it is a tautology: its denial at the root; or whether it is satisfiable: the
// sentence itself) or of an argument from the arguments window (its premises and its denied
// conclusion, or its premises as a set), drawn top down on a scrolled canvas, with what it shows
// written under it.
//
// The tree is shown whole, or step by step: "Paso a paso" goes back to the roots, "Anterior" and
// "Siguiente" take one rule application each (the line developed and what it wrote tinted),
// "Arbol completo" shows all of it again. The picture opens at the tree's root, zooms ("+", "-",
// Ctrl++, Ctrl+-, Ctrl+0) and fits the window ("Ajustar", as far as its letters can still be
// read); the selected line is read out in the line under the canvas.
// "Exportar..." writes it as PNG, SVG, PDF or LaTeX (forest), "Copiar como imagen" puts a
// picture of it on the clipboard.
//
// "Hacer yo el arbol" hands the tree to the student: the roots only, and the student's own moves
// (engine/arboles/alumno_arbol.h), each refused with its reason in the message area, never in
// a box; the answer shows only when asked ("Mostrar el siguiente paso"). A refusal is of the line
// and the text it was given: once either changes, a line over it says so until the next answer.
// a box; the answer shows only when asked ("Mostrar el siguiente paso"). That tree is the
// student's work (ui/comun/trabajo_sin_guardar.h), with no file of its own: it is kept by
// exporting it ("Guardar" in the question runs "Exportar..."), and it is unsaved while it holds
// moves made since it was started or exported last. Leaving it, choosing the other question and
// closing the window ask first; "Nuevo" starts it again from the roots.
//
// The tree is built by the engine (construir_arbol). Sets of long sentences are built in the
// background (ui/comun/trabajo_de_fondo.h), with "Cancelar", as in the arguments window.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "engine/arboles/alumno_arbol.h"
#include "engine/arboles/arbol_semantico.h"
#include "engine/archivos/escritura_archivo.h"
#include "ui/arboles/lienzo_arbol.h"
#include "ui/comun/fila_de_operadores.h"
#include "ui/comun/resultado_anterior.h"
#include "ui/comun/sigue_simbolos.h"
#include "ui/comun/trabajo_de_fondo.h"
#include "ui/comun/trabajo_sin_guardar.h"

class ventana_arbol : public wxFrame, public trabajo_sin_guardar, public sigue_simbolos {
public:
    explicit ventana_arbol(wxWindow* padre);

    // The symbols the lines are written in, and whether values are "1"/"0". A tree shown is
    // drawn again in them, at the step it was at; the student's tree keeps every move, and what
    // the student was typing is written again.
    void poner_simbolos(const simbolos_usuario& simbolos, bool ceros_y_unos);
    void seguir_simbolos(const simbolos_usuario& simbolos, bool ceros_y_unos) override {
        poner_simbolos(simbolos, ceros_y_unos);
    }
    // The tree of one sentence; the question is the one chosen above the canvas ("¿Es
    // tautologia?" by default), and choosing the other builds the other tree.
    void mostrar_sentencia(const formula& sentencia);
    // The tree of these roots (an argument's or a set's): no question to choose.
    void mostrar_raices(clase_arbol clase, std::vector<raiz_arbol> raices);

    // Past this many nodes of sentences at the roots the tree is built on the worker.
    static constexpr std::size_t max_tamano_sin_hilo = 40;
    // The most lines a tree may take before it stops, told as the tree's conclusion.
    static constexpr std::size_t max_lineas = 5000;
    bool calculando() const { return calculo_.en_curso(); }
    // The tree shown; nothing before the first one, and while a new one is built.
    const std::optional<arbol_semantico>& arbol() const { return arbol_; }
    // The steps shown: -1 for the whole tree.
    int pasos_dados() const { return pasos_; }
    void ir_al_paso(int pasos); // clamped to the tree's steps; -1 for the whole tree

    // The student's tree while "Hacer yo el arbol" is on.
    const arbol_del_alumno* alumno() const { return alumno_ ? &*alumno_ : nullptr; }
    void hacer_yo_el_arbol(bool si);

    enum class formato { png, svg, pdf, latex };
    // Writes what the canvas shows (the student's tree in that mode; LaTeX only of the
    // program's tree) to `ruta`, whole or not at all.
    resultado_escritura exportar(const std::string& ruta, formato f);
    static const char* const filtro_exportar;

    wxChoice* eleccion_pregunta;
    wxButton* boton_alejar;
    wxButton* boton_acercar;
    wxButton* boton_ajustar;
    wxButton* boton_paso_a_paso;
    wxButton* boton_anterior;
    wxButton* boton_siguiente;
    wxButton* boton_completo;
    wxStaticText* etiqueta_paso;
    wxButton* boton_exportar;
    wxButton* boton_copiar;
    wxButton* boton_cancelar;
    wxCheckBox* casilla_alumno;
    lienzo_arbol* lienzo;
    wxTextCtrl* texto_linea;      // the selected line, as a screen reader would read it
    wxTextCtrl* texto_conclusion; // what the tree shows, or the step under way

    wxPanel* panel_alumno;
    wxTextCtrl* campo_izquierda;
    wxTextCtrl* campo_derecha;
    fila_de_operadores* operadores; // writes into the side typed in last
    wxButton* boton_desarrollar;
    wxSpinCtrl* linea_a;
    wxSpinCtrl* linea_b;
    wxButton* boton_cerrar_rama;
    wxButton* boton_rama_abierta;
    wxButton* boton_terminar;
    wxButton* boton_siguiente_paso;
    wxTextCtrl* area_mensajes;
    aviso_resultado_anterior* aviso_mensaje; // over a refusal once the move asked for changed

    wxMenuItem* item_nuevo; // enabled while the student makes the tree
    wxMenuItem* item_exportar;
    wxMenuItem* item_copiar;
    wxMenuItem* item_cerrar;

private:
    // The constructor's parts: the menu bar and the status bar; the controls and their layout;
    // the events each control and key is bound to.
    void crear_menus();
    void crear_controles();
    void crear_panel_alumno(wxWindow* fondo);
    void enlazar_eventos();

    void construir(clase_arbol clase, std::vector<raiz_arbol> raices);
    // The tree shown, in the symbols just given.
    void dibujar_en_otros_simbolos();
    void recibir(arbol_semantico a);
    void detener();
    static wxString aviso_limite();
    void redibujar();
    void mostrar_linea(int nodo);
    void decir(const respuesta_alumno& r);
    void decir(const wxString& mensaje);
    void comprobar_respuesta();
    void empezar_el_del_alumno();
    bool exportar_lo_mostrado();

    std::string trabajo_actual() const override;
    bool guardar_trabajo() override;
    void vaciar_trabajo() override;

    void al_elegir_pregunta(wxCommandEvent&);
    void al_cancelar(wxCommandEvent&);
    void al_exportar(wxCommandEvent&);
    void al_copiar(wxCommandEvent&);
    void al_cambiar_modo(wxCommandEvent&);
    void al_desarrollar(wxCommandEvent&);
    void al_cerrar_rama(wxCommandEvent&);
    void al_marcar_abierta(wxCommandEvent&);
    void al_terminar(wxCommandEvent&);
    void al_mostrar_siguiente(wxCommandEvent&);
    void al_pulsar_tecla(wxKeyEvent& ev);

    simbolos_usuario simbolos_ = simbolos_del_programa();
    bool ceros_y_unos_ = false;
    std::optional<formula> sentencia_; // when opened on one sentence
    clase_arbol clase_ = clase_arbol::tautologia;
    std::vector<raiz_arbol> raices_;
    std::optional<arbol_semantico> arbol_;
    std::optional<arbol_del_alumno> alumno_;
    // The move a refusal shown answers: the line selected and the two sides typed.
    std::optional<std::tuple<int, wxString, wxString>> rehusado_;
    int jugadas_ = 0; // the moves the student's tree was given
    int pasos_ = -1;
    trabajo_de_fondo calculo_; // last, so the first to go: its worker stops before the rest
};
