// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line sentence field holds at most a fixed number of characters (and GTK's field at most
// 65534 bytes of UTF-8), and a field with a maximum refuses a text that does not fit whole: a
// paste or a SetValue that is too long leaves the field empty (the selection it replaced gone
// too). These put into a field the start of such a text, as much as it holds, so that the
// student loses no more than what cannot be shown, and is told.
#include <cstddef>

#include <wx/string.h>
#include <wx/textctrl.h>

// The most characters a sentence field is given (wxTextCtrl::SetMaxLength): GTK's one-line
// field holds no more.
constexpr long max_caracteres_sentencia = 65535;

// The warning for a sentence of `caracteres` characters that the field cannot show whole, of
// which it shows the first `mostrados`.
wxString aviso_campo_insuficiente(std::size_t caracteres, std::size_t mostrados);

// For a paste into `campo`, which holds at most `maximo` characters (wxEVT_TEXT_PASTE comes
// before the field reads the clipboard). When the clipboard's text fits, or there is none, does
// nothing and returns 0: the field pastes as usual. Otherwise writes the start of the text that
// fits at the caret, in the place of the selection, as the paste would have, and returns the
// length the field would have needed for all of it.
std::size_t pegar_lo_que_cabe(wxTextCtrl* campo, long maximo);

// The start of `texto` that a field of at most `maximo` characters holds: all of it when it fits.
// For a window that keeps the texts of fields it does not build (a list that shows only the rows
// in sight).
wxString lo_que_cabe(const wxString& texto, long maximo);

// Sets the field's text (SetValue, with its wxEVT_TEXT) to `texto`, or to its start when it
// holds more than `maximo` characters. True when the whole text went in.
bool poner_lo_que_cabe(wxTextCtrl* campo, const wxString& texto, long maximo);
