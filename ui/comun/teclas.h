// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of the numeric keypad with Num Lock off are arrows, page keys, Home and End, and the
// views that move with those keys (the table, the tree) take them for the same.

// The key `tecla` stands for among the moving keys: WXK_UP for WXK_NUMPAD_UP, and so on for the
// arrows, WXK_PAGEUP, WXK_PAGEDOWN, WXK_HOME and WXK_END; any other key as it is.
int sin_teclado_numerico(int tecla);
