// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader announces for a control. wxWidgets names controls for assistive
// technology only on Windows; on GTK the name and the label's link go on the widget's own ATK
// object. Elsewhere these do nothing.
#include <wx/stattext.h>
#include <wx/string.h>
#include <wx/window.h>

// The name announced when `control` takes the focus, instead of its role alone (a field) or
// its visible text (a button whose text leaves out what it does).
void nombrar(wxWindow* control, const wxString& nombre);

// What a screen reader says after the name, when asked or after a pause: a field's state, such
// as whether a proof's line is correct and why not.
void describir(wxWindow* control, const wxString& descripcion);

// `etiqueta` is the visible label of `control`: the control is announced by the label's text
// (without its mnemonic marker) and both are linked, labelled-by one way and label-for the
// other, as a screen reader expects of a label beside its field.
void etiquetar(wxWindow* control, wxStaticText* etiqueta);

// The same with the name given apart, for a label whose text is not the whole name ("Premisa 1"
// for the label "1.").
void etiquetar(wxWindow* control, wxStaticText* etiqueta, const wxString& nombre);

// What a screen reader reads of a view that draws its content (an HTML page): `texto`, as
// the text of a read-only document, line by line. The view is announced as text with the name
// given it by nombrar. Call again whenever the view shows something else.
void dar_texto(wxWindow* vista, const wxString& texto);

// Puts the reading point of a view given a text at the start of its line `linea` (from 0), as
// the keys move a caret: a screen reader reads the line. For a view whose keys move a selection
// over the lines it draws.
void leer_linea(wxWindow* vista, int linea);

// A view that draws itself draws its own focus frame too: it is painted again each time it takes
// or loses the keyboard focus, so that the frame comes and goes with the focus.
void repintar_con_el_foco(wxWindow* vista);
