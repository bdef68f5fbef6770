// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layout of the main window: builds the menus and controls and connects every control event to a
// virtual handler; eventos overrides the handlers.
#include <array>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/wrapsizer.h>

#include "ui/comun/tamano.h"
#include "ui/principal/panel_analisis.h"

class wxprincipal : public wxFrame, public contenido_adaptable {
public:
    wxprincipal(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = "VeritabulA",
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(1035, 650),
                long style = wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL);
    ~wxprincipal() override;

    // The most characters the sentence field holds (GTK's limit for a one-line field).
    static constexpr long max_caracteres_campo = 65535;

    // As narrow as the operator buttons go in two rows (or the widest other row, if wider), and
    // as high as every row needs at that width.
    wxSize minimo_del_contenido() override;
    // The same with the operator buttons in one row, as the window is laid out where the screen
    // is wide enough.
    wxSize contenido_holgado() override;

    wxStatusBar* barra_estado;
    wxMenuBar* barra_menu;
    wxMenu* menu_archivo;
    wxMenu* menu_exportar;
    wxMenu* menu_herramientas;
    wxMenu* menu_ayuda;
    wxMenuItem* item_exportar_web;
    wxMenuItem* item_exportar_binario;
    wxMenuItem* item_exportar_csv;
    wxMenuItem* item_importar_binario;
    wxMenuItem* item_cerrar_binario;
    wxMenuItem* item_salir;
    wxMenuItem* item_probar_equivalentes;
    wxMenuItem* item_probar_negacion;
    wxMenuItem* item_formas_normales;
    wxMenuItem* item_razonamientos;
    wxMenuItem* item_arbol_semantico;
    wxMenuItem* item_deduccion_natural;
    wxMenuItem* item_comprobar_sintaxis;
    wxMenuItem* item_modificar_simbologia;
    wxMenuItem* item_guia_sintaxis;
    wxMenuItem* item_acerca_de;

    wxButton* boton_abre;
    wxButton* boton_cierra;
    wxButton* boton_negacion;
    wxButton* boton_conjuncion;
    wxButton* boton_conjuncion_negativa;
    wxButton* boton_disjuncion;
    wxButton* boton_disjuncion_negativa;
    wxButton* boton_disjuncion_exclusiva;
    wxButton* boton_implicacion;
    wxButton* boton_bicondicional;
    wxChoice* selector_letras;
    // Beside selector_letras: inserts the letter it shows, which choosing it again cannot (a
    // choice reports only a change). Its label names that letter.
    wxButton* boton_letra;
    wxChoice* lista_importadas;
    wxTextCtrl* campo_sentencia;
    wxButton* boton_hacer;
    wxButton* boton_borrar;
    wxHtmlWindow* vista_html;       // the start page and the error reports
    panel_analisis* vista_analisis; // an analysis, in vista_html's place

protected:
    // The operator buttons' accessible names: the operator and, when not empty, its symbol
    // ("Conjuncion, &"), in the slot order of tabla_de_simbolos.
    void nombrar_operadores(const std::array<wxString, 8>& simbolos);

    virtual void modificar_simbologia(wxCommandEvent& event) { event.Skip(); }
    virtual void exportar_web(wxCommandEvent& event) { event.Skip(); }
    virtual void exportar_binario(wxCommandEvent& event) { event.Skip(); }
    virtual void exportar_csv(wxCommandEvent& event) { event.Skip(); }
    virtual void importar_binario(wxCommandEvent& event) { event.Skip(); }
    virtual void cerrar_binario(wxCommandEvent& event) { event.Skip(); }
    virtual void salir(wxCommandEvent& event) { event.Skip(); }
    virtual void probar_equivalentes(wxCommandEvent& event) { event.Skip(); }
    virtual void probar_negacion(wxCommandEvent& event) { event.Skip(); }
    virtual void formas_normales(wxCommandEvent& event) { event.Skip(); }
    virtual void razonamientos(wxCommandEvent& event) { event.Skip(); }
    virtual void arbol_semantico(wxCommandEvent& event) { event.Skip(); }
    virtual void deduccion_natural(wxCommandEvent& event) { event.Skip(); }
    virtual void revisar_sintaxis(wxCommandEvent& event) { event.Skip(); }
    virtual void insertar_abre(wxCommandEvent& event) { event.Skip(); }
    virtual void insertar_cierra(wxCommandEvent& event) { event.Skip(); }
    virtual void insertar_negacion(wxCommandEvent& event) { event.Skip(); }
    virtual void insertar_conjuncion(wxCommandEvent& event) { event.Skip(); }
    virtual void insertar_conjuncion_negativa(wxCommandEvent& event) { event.Skip(); }
    virtual void insertar_disjuncion(wxCommandEvent& event) { event.Skip(); }
    virtual void insertar_disjuncion_negativa(wxCommandEvent& event) { event.Skip(); }
    virtual void insertar_disjuncion_exclusiva(wxCommandEvent& event) { event.Skip(); }
    virtual void insertar_implicacion(wxCommandEvent& event) { event.Skip(); }
    virtual void insertar_bicondicional(wxCommandEvent& event) { event.Skip(); }
    virtual void insertar_letra(wxCommandEvent& event) { event.Skip(); }
    virtual void elegir_importada(wxCommandEvent& event) { event.Skip(); }
    virtual void texto_cambiado(wxCommandEvent& event) { event.Skip(); }
    virtual void texto_enter(wxCommandEvent& event) { event.Skip(); }
    virtual void texto_en_el_limite(wxCommandEvent& event) { event.Skip(); }
    virtual void pegar(wxClipboardTextEvent& event) { event.Skip(); }
    virtual void hacer(wxCommandEvent& event) { event.Skip(); }
    virtual void borrar(wxCommandEvent& event) { event.Skip(); }
    virtual void repetir_letra(wxCommandEvent& event) { event.Skip(); }
    virtual void mostrar_guia(wxCommandEvent& event) { event.Skip(); }
    virtual void acerca_de(wxCommandEvent& event) { event.Skip(); }

private:
    // The client size the content needs with the operator buttons in at most `filas` rows.
    wxSize contenido_en_filas(int filas);

    // The operator buttons wrap onto a second row when the window is too narrow for one, as on
    // a small screen; the sentence row and the view keep the window's width.
    wxBoxSizer* principal = nullptr;
    wxWrapSizer* fila_operadores = nullptr;
    wxBoxSizer* fila_vista = nullptr;

    void crear_menus();
    void crear_controles();
    // Connects (conectar = true) or disconnects every event of the window.
    void enlazar_eventos(bool conectar);
};
