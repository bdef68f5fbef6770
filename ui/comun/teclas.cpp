// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/teclas.h"

#include <utility>

#include <wx/defs.h>

// Looks the code up in eight keypad and main key pairs, so that a view tests one code per
// movement; keypad digits match no pair and pass through.
int sin_teclado_numerico(int tecla) {
    static const std::pair<int, int> iguales[] = {
        {WXK_NUMPAD_UP, WXK_UP},         {WXK_NUMPAD_DOWN, WXK_DOWN},
        {WXK_NUMPAD_LEFT, WXK_LEFT},     {WXK_NUMPAD_RIGHT, WXK_RIGHT},
        {WXK_NUMPAD_PAGEUP, WXK_PAGEUP}, {WXK_NUMPAD_PAGEDOWN, WXK_PAGEDOWN},
        {WXK_NUMPAD_HOME, WXK_HOME},     {WXK_NUMPAD_END, WXK_END}};
    for (const auto& [del_teclado, igual] : iguales)
        if (tecla == del_teclado)
            return igual;
    return tecla;
}
