// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Many items shown as rows of widgets, of which only the rows in sight exist. A window with
// thousands of premises or proof lines cannot give each one its own fields: GTK takes seconds
// to build them and more to lay them out. Here a small pool of rows is filled with the items in
// sight and filled again as the list scrolls, by whole items; the window keeps the items
// themselves and says how a row shows one.
//
// The keyboard goes through the list as through rows that were all there: Tab out of the last
// row in sight and Shift+Tab out of the first scroll to the next item and go into it. The field
// that holds the keyboard keeps it, with its caret and selection, while the list scrolls and its
// item stays in sight; when the item leaves sight, the keyboard waits on the list itself and goes
// back to the field when the item comes back, or at the next key, which the field then takes.
//
// A screen reader hears each row as `llenar` names it, so it names its fields by the item they
// show now ("Premisa 5"), as it fills them.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include <wx/panel.h>
#include <wx/scrolbar.h>
#include <wx/textctrl.h>

class filas_visibles : public wxPanel {
public:
    // One empty row, a child of `padre`; the list sizes and places it.
    using crear_fila = std::function<wxWindow*(wxWindow* padre)>;
    // Shows `item` in a row made by crear. It fills the fields without edit events
    // (poner_si_cambia, SetLabel), and the row's height may follow what it shows.
    using llenar_fila = std::function<void(wxWindow* fila, std::size_t item)>;

    filas_visibles(wxWindow* padre, crear_fila crear, llenar_fila llenar);

    // How many items there are; the rows in sight are filled again.
    void poner_cuantos(std::size_t n);
    std::size_t cuantos() const { return cuantos_; }
    // The rows in sight filled again, as the items changed; or only the row of `item`.
    void rellenar();
    void rellenar(std::size_t item);
    // Scrolls, when needed, so that `item` is whole in sight.
    void mostrar(std::size_t item);
    // The first item whole in sight, and how many are.
    std::size_t primero() const { return primero_; }
    std::size_t en_vista() const { return completas_; }
    // The row that shows `item`, or nullptr when it has none now.
    wxWindow* fila(std::size_t item) const;
    // The item of the row that holds `w` (the row itself or any window inside it).
    std::optional<std::size_t> item_de(const wxWindow* w) const;
    // The keyboard to the `hijo`-th control of the item's row that takes the focus (from 0),
    // scrolling to the item.
    void enfocar(std::size_t item, int hijo);

    // Sets a field's text without an edit event, and only when it differs: filling a row again
    // while the student types in it keeps the caret where it is.
    static void poner_si_cambia(wxTextCtrl* campo, const wxString& texto);

private:
    struct foco_guardado {
        std::size_t item = 0;
        int hijo = 0;
        long desde = 0, hasta = 0; // the selection, or the caret twice, of a field
    };

    wxWindow* nueva_fila();
    // Fills and places the rows for primero_, keeping the keyboard where it was.
    void colocar();
    void colocar_filas();
    int colocar_desde_el_primero(const wxSize& espacio);
    int poner_fila(std::size_t indice, std::size_t item, int y, int ancho);
    void poner_barra();
    void desplazar(long cuantas);
    std::optional<foco_guardado> foco_en_la_lista() const;
    void devolver_foco(const foco_guardado& f);

    void al_cambiar_tamano(wxSizeEvent& ev);
    void al_mover_barra(wxScrollEvent& ev);
    void al_girar_rueda(wxMouseEvent& ev);
    void al_pulsar_tecla(wxKeyEvent& ev);
    void al_teclear_esperando(wxKeyEvent& ev);
    void al_enfocar_hija(wxChildFocusEvent& ev);

    crear_fila crear_;
    llenar_fila llenar_;
    wxPanel* area_;
    wxScrollBar* barra_;
    wxWindow* espera_; // where the keyboard waits while its item is out of sight
    std::vector<wxWindow*> filas_;
    std::vector<std::size_t> items_; // the item each row of filas_ shows, for the rows in use
    std::size_t en_uso_ = 0;         // rows of filas_ placed now
    std::size_t cuantos_ = 0;
    std::size_t primero_ = 0;
    std::size_t completas_ = 0;
    std::optional<foco_guardado> foco_; // the field to go back to, while the keyboard waits
    bool colocando_ = false;
};
