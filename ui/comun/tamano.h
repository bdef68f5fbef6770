// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <wx/gdicmn.h>
#include <wx/toplevel.h>

// A window whose content reflows, such as a row of buttons that wraps onto more rows as the
// window narrows, needs more height the narrower it gets, which its sizer's minimum does not
// tell. Such a window says its sizes itself; the helpers below ask it.
class contenido_adaptable {
public:
    // The least client size at which nothing is cut off.
    virtual wxSize minimo_del_contenido() = 0;
    // The client size at which the content is laid out as it is meant to be where there is room
    // (a row of buttons in one row): the window grows to it as far as the screen allows.
    virtual wxSize contenido_holgado() = 0;

protected:
    ~contenido_adaptable() = default;
};

// The part of the screen that windows may take (the screen without the desktop's panels and
// docks), on the display that shows `ventana`, or on the first display.
wxRect area_de_pantalla(const wxWindow* ventana);

// The fixed sizes of some windows were chosen for other toolkits' smaller controls; under GTK
// their content would be cut off. Grows the window's client area (never shrinks it) until its
// content's minimum fits (an adaptable content: its roomy size), and keeps the minimum as its
// minimum client size; both never past what the screen can show, since a window larger than the
// screen hides its own buttons.
//
// It sets the client size, not the outer size: before a window manager has framed a window,
// GTK does not know how tall the frame's title bar is, and an outer size worked out then comes
// out a title bar short once the window is framed (a dialog shown while its parent is still
// being built lost its last row that way).
void crecer_hasta_el_contenido(wxTopLevelWindow* ventana);

// crecer_hasta_el_contenido now, and the minimum client size again each time the window is
// shown, once the window manager's frame is known; the window is kept within the screen
// (caber_en_la_pantalla) then too. Call it once the window's sizer is set.
void mantener_el_contenido(wxTopLevelWindow* ventana);

// Shrinks the window, frame included, to the screen's free area when it is larger, and moves it
// wholly into that area. The minimum size is lowered as far as needed for that. Call it once
// the window's size is set; mantener_el_contenido calls it again at each showing.
void caber_en_la_pantalla(wxTopLevelWindow* ventana);
