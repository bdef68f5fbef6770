// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The analysis as the main window shows it: the report's lines above its truth table, drawn
// from the analysed record itself (engine/informes/contenido_informe.h), in the place of the
// window's HTML view, which keeps the start page and the error reports.
//
// The lines are plain read-only text, so they can be selected and copied like any text; the
// table is a vista_tabla.
#include <wx/modalhook.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "ui/comun/vista_tabla.h"

class sentencia;

class panel_analisis : public wxPanel {
public:
    // Made hidden, for the same sizer slot as `vista_html`, whose place it takes when shown.
    panel_analisis(wxWindow* padre, wxWindow* vista_html);

    // Shows the lines and the table of an analysed record instead of the HTML view.
    void mostrar(const sentencia& s);
    // Gives the place back to the HTML view and lets the table's record go; within an
    // orden_en_curso, only when it ends.
    void ocultar();

    // For the life of a command that begins by giving the place back and may end showing a new
    // analysis (" Hacer "): ocultar waits for the command's end, so that one analysis replaces
    // another without the window taking the panel away and laying itself out twice. A dialog
    // opened meanwhile sees the window as ocultar left it.
    class orden_en_curso : private wxModalDialogHook {
    public:
        explicit orden_en_curso(panel_analisis& panel);
        ~orden_en_curso() override;
        orden_en_curso(const orden_en_curso&) = delete;
        orden_en_curso& operator=(const orden_en_curso&) = delete;

    private:
        int Enter(wxDialog*) override;
        void Exit(wxDialog*) override {}
        panel_analisis& panel_;
    };

    wxTextCtrl* lineas;
    vista_tabla* tabla;

private:
    void ocultar_ya();
    void ajustar_alto(int num_lineas);
    void intercambiar(bool mostrar_tabla);

    wxWindow* vista_html_;
    int alto_linea_ = 0;
    int lineas_con_alto_ = 0; // the lines the text is tall enough for
    int ordenes_en_curso_ = 0;
    bool ocultar_pendiente_ = false;
};
