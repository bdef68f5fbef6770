// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sudoku/sudoku_main.h"

#include "ui/comun/accesible.h"
#include "ui/comun/conexiones.h"
#include "ui/comun/tamano.h"

#include <wx/sizer.h>

sudoku_main::sudoku_main(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style, "frame") {
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    auto* exterior = new wxBoxSizer(wxHORIZONTAL);

    // The grid has to exist before the sizer and nombrar receive its pointer.
    crear_rejilla();
    // wxEXPAND already fills the height of the row; a vertical centring flag beside it would be
    // ignored and makes wxWidgets assert.
    exterior->Add(rejilla_sudoku, 1, wxEXPAND | wxALL, 5);
    nombrar(rejilla_sudoku, "Rejilla del sudoku");

    auto* columna_botones = new wxBoxSizer(wxVERTICAL);
    // Creates a button and appends it to the column, so the order of the calls below is the order
    // from top to bottom. The "&" in a label marks its keyboard mnemonic.
    auto boton = [&](const wxString& etiqueta) {
        auto* b = new wxButton(this, wxID_ANY, etiqueta, wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "button");
        columna_botones->Add(b, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
        return b;
    };
    boton_limpiar = boton("&Limpiar");
    boton_comprobar = boton("&Comprobar");
    boton_nuevo = boton("&Nuevo");
    boton_salir = boton("&Salir");
    boton_felicitacion = boton("...");
    exterior->Add(columna_botones, 0, wxEXPAND, 5);

    // The frame takes ownership of the outer sizer, which in turn owns the button column.
    SetSizer(exterior);
    // Under GTK the grid's cells are larger than the fixed size allows for; without this the
    // last row and column would be cut off.
    mantener_el_contenido(this);
    Layout();
    Centre(wxBOTH);
    // Comes after the buttons are created, since it uses their five pointers.
    enlazar_eventos(true);
}

// The child windows are destroyed later, by the base class destructor, so the button pointers are
// still valid here.
sudoku_main::~sudoku_main() {
    enlazar_eventos(false);
}

void sudoku_main::crear_rejilla() {
    rejilla_sudoku = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "grid");
    // The table must exist before the column and row calls below, which act on its cells.
    rejilla_sudoku->CreateGrid(9, 9);
    // Editing is enabled for the grid as a whole; eventos_sudoku then locks the givens cell by
    // cell.
    rejilla_sudoku->EnableEditing(true);
    rejilla_sudoku->EnableGridLines(true);
    rejilla_sudoku->EnableDragGridSize(false);
    rejilla_sudoku->SetMargins(0, 0);
    rejilla_sudoku->SetColSize(0, 30);
    rejilla_sudoku->AutoSizeColumns();
    rejilla_sudoku->EnableDragColMove(false);
    rejilla_sudoku->EnableDragColSize(true);
    // A size of zero here and for the row labels hides both headers, leaving just the 9 by 9
    // cells.
    rejilla_sudoku->SetColLabelSize(0);
    rejilla_sudoku->SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    rejilla_sudoku->EnableDragRowSize(true);
    rejilla_sudoku->SetRowLabelSize(0);
    rejilla_sudoku->SetRowLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    rejilla_sudoku->SetDefaultCellAlignment(wxALIGN_LEFT, wxALIGN_TOP);
}

// One list serves both directions, so what is disconnected matches what was connected. The
// handlers are named through this class but are virtual, so a click reaches the override in
// eventos_sudoku.
void sudoku_main::enlazar_eventos(bool conectar) {
    auto boton = [&](wxButton* b, wxObjectEventFunction manejador) {
        conectar_evento(conectar, b, wxEVT_COMMAND_BUTTON_CLICKED, manejador, this);
    };
    boton(boton_limpiar, wxCommandEventHandler(sudoku_main::limpiar_sudoku));
    boton(boton_comprobar, wxCommandEventHandler(sudoku_main::comprobar_sudoku));
    boton(boton_nuevo, wxCommandEventHandler(sudoku_main::nuevo_sudoku));
    boton(boton_salir, wxCommandEventHandler(sudoku_main::salir_sudoku));
    boton(boton_felicitacion, wxCommandEventHandler(sudoku_main::mostrar_felicitacion));
}
