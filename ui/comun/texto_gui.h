// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one crossing between the toolkit's Unicode strings and the engine's 8-bit text.
#include <string>
#include <wx/string.h>

// Byte that stands for a typed character which 8-bit (Latin-1) text cannot hold: the inverted
// question mark, which no operator symbol uses, so the syntax check reports it as invalid
// instead of the character vanishing.
constexpr unsigned char caracter_no_representable = 0xBF;

// Typed text to engine text, one byte per character: Latin-1 characters keep their code, every
// other character becomes caracter_no_representable.
std::string a_texto_motor(const wxString& texto);

// Engine text (Latin-1 bytes) to a toolkit string.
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
