// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layout of the sudoku window: the 9 by 9 grid and the button column, each button connected to a
// virtual handler that lets the event pass on; eventos_sudoku overrides them.
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/grid.h>

class sudoku_main : public wxFrame {
public:
    // The default style is a caption with no close box: the window is closed with "Salir". It
    // stays in front of its parent, the main window, without being modal: a click on the main
    // window would otherwise bury the puzzle behind it.
    sudoku_main(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = "Sudoku",
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(292, 222),
                long style = wxCAPTION | wxTAB_TRAVERSAL | wxFRAME_FLOAT_ON_PARENT);
    ~sudoku_main() override;

    wxGrid* rejilla_sudoku;
    wxButton* boton_limpiar;
    wxButton* boton_comprobar;
    wxButton* boton_nuevo;
    wxButton* boton_salir;
    wxButton* boton_felicitacion;

protected:
    virtual void limpiar_sudoku(wxCommandEvent& event) { event.Skip(); }
    virtual void comprobar_sudoku(wxCommandEvent& event) { event.Skip(); }
    virtual void nuevo_sudoku(wxCommandEvent& event) { event.Skip(); }
    virtual void salir_sudoku(wxCommandEvent& event) { event.Skip(); }
    virtual void mostrar_felicitacion(wxCommandEvent& event) { event.Skip(); }

private:
    void crear_rejilla();
    // Connects (conectar = true) or disconnects the five buttons.
    void enlazar_eventos(bool conectar);
};
