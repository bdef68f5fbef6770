#pragma once
// The analysis as the main window shows it: the report's lines above its truth table, drawn
// from the analysed record itself (engine/contenido_informe.h), in the place of the window's
// HTML view, which keeps the start page and the error reports.
//
// The lines are plain read-only text, so they can be selected and copied like any text; the
// table is a vista_tabla.
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "ui/report/vista_tabla.h"

class sentencia;

class panel_analisis : public wxPanel {
public:
    // Made hidden, for the same sizer slot as `vista_html`, whose place it takes when shown.
    panel_analisis(wxWindow* padre, wxWindow* vista_html);

    // Shows the lines and the table of an analysed record instead of the HTML view.
    void mostrar(const sentencia& s);
    // Gives the place back to the HTML view and lets the table's record go.
    void ocultar();

    wxTextCtrl* lineas;
    vista_tabla* tabla;

private:
    void intercambiar(bool mostrar_tabla);

    wxWindow* vista_html_;
};
