// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Looks at windows the way a student's desktop shows them. Under a window manager a window is
// framed, placed, sized and focused only after Show() returns, so these helpers run the event
// loop until it has settled, and read focus and stacking from GTK itself.
#include <vector>

#include <gtk/gtk.h>
#include <wx/filepicker.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

// Runs the event loop for about `milisegundos`.
void dejar_correr(int milisegundos);

// Pastes `texto` into `campo` as Ctrl+V would: the text goes onto the clipboard, the field
// pastes it, and the event loop runs while GTK hands the clipboard's text to the field.
void pegar(wxTextCtrl* campo, const wxString& texto);

// The text on the clipboard, as a paste would take it; a failure when there is none.
wxString texto_del_portapapeles();

// Runs the event loop until the window is on screen and its client size has stayed the same
// for a few turns (at most three seconds).
void esperar_a_la_vista(wxTopLevelWindow* ventana);

// Whether a window manager runs on the tests' display.
bool hay_gestor_de_ventanas();

// Whether `control` is the widget of its top-level window that keyboard input goes to while
// that window is active.
bool tiene_el_foco(wxWindow* control);

// The window the toolkit keeps `ventana` in front of (GTK's transient parent), or nullptr.
wxWindow* delante_de(wxTopLevelWindow* ventana);

// Whether the window manager stacks `arriba` above `abajo`.
bool encima_de(wxTopLevelWindow* arriba, wxTopLevelWindow* abajo);

// Expects (GoogleTest) the window's client area to hold its sizer's minimum size, and every
// shown child to lie wholly inside the client area with some height.
void comprobar_entera(wxTopLevelWindow* ventana);

// Sizes the window for a screen of 1024x600 and expects it to fit there, whole once it has
// settled (comprobar_entera).
void comprobar_en_1024_por_600(wxTopLevelWindow* ventana);

// The controls that Tab visits (shown, enabled, accepting the keyboard focus), in the order Tab
// takes them.
std::vector<wxWindow*> orden_de_tabulacion(wxWindow* ventana);

// Expects the controls that Tab visits, in the order Tab takes them, to come in reading order:
// each one to the right of the one before on the same row, or on a row below.
void comprobar_orden_de_tabulacion(wxWindow* ventana);

// The about box, GTK's own dialog, once it is on screen; null when none came within two seconds.
GtkWidget* esperar_acerca_de();

// The colours of the pixels GTK draws for `control` now, as it would paint it, of the ones it
// draws (not the background it lets through).
std::vector<wxColour> colores_dibujados(wxWindow* control);

// What a screen reader is told of `control` after its name (its accessible description).
wxString descripcion_accesible(wxWindow* control);

// The title of the dialog that a file picker opens (GTK's own file chooser button).
wxString titulo_del_selector(wxFilePickerCtrl* selector);
