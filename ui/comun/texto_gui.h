// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one crossing between the toolkit's Unicode strings and the engine's 8-bit text, which is
// UTF-8 (engine/logica/texto_utf8.h): every typed character reaches the engine as itself, so a
// character no rule knows is reported by the checks, never dropped or changed.
#include <string>
#include <wx/string.h>

// Typed text to engine text.
std::string a_texto_motor(const wxString& texto);

// Engine text to a toolkit string. A byte that starts no UTF-8 sequence shows as the Latin-1
// character of its value, so no engine text is ever shown empty or cut.
wxString desde_texto_motor(const std::string& texto);

// The text with every blank (" ", code 32) removed; tabs and other characters stay. Works on
// the typed text itself, so that writing it back into a field keeps every character the user
// typed.
wxString quitar_blancos(const wxString& texto);
// Where position `posicion` of `texto` lands once quitar_blancos has removed its blanks.
long posicion_sin_blancos(const wxString& texto, long posicion);

// A path chosen in a dialog, as the bytes the file system expects (UTF-8 on this platform).
std::string a_ruta(const wxString& ruta);
wxString desde_ruta(const std::string& ruta);
