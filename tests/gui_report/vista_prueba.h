// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame holding one HTML view, readied for the report or left as wxWidgets makes it, and the
// means of looking into what the view laid out and drew.
#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>

#include "ui/report/tabla_informe_celda.h"

class ventana_vista {
public:
    explicit ventana_vista(bool preparada, wxSize tamano = wxSize(900, 600));
    ~ventana_vista();
    ventana_vista(const ventana_vista&) = delete;
    ventana_vista& operator=(const ventana_vista&) = delete;

    wxHtmlWindow* vista() const { return vista_; }
    // The report table's cell in the view's page, or null when the page has none.
    celda_tabla_informe* celda() const;
    // How many cells of the view's page hold a word: the stock table makes one per table cell.
    int palabras() const;
    // Has the whole visible part of the view painted, and waits until it has been.
    void pintar();

private:
    int pintadas_ = 0;
    wxFrame* marco_;
    wxHtmlWindow* vista_;
};

// The whole laid-out page of `vista`, drawn into a bitmap on white.
wxBitmap dibujar_pagina(wxHtmlWindow* vista);
// Only the part `zona` of the page, drawn as a view scrolled there paints it.
wxBitmap dibujar_zona(wxHtmlWindow* vista, const wxRect& zona);
