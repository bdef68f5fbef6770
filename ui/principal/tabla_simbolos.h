// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's operator symbol table: the eight symbols as the engine reads them, and the
// copies shown on the operator buttons.
#include <array>
#include <wx/string.h>

#include "engine/logica/sentencia.h"

struct tabla_de_simbolos {
    simbolos_usuario simbolos;         // slot order of simbolos_usuario; all empty at start
    std::array<wxString, 8> etiquetas; // display copies, refreshed with each symbol
};
