// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each window's driver (mando_arboles, mando_formas...) holds: the window it drives, null
// when it did not open, standing for the window itself wherever one is asked for. The drivers
// add the look-ups of the window's controls that its tests share.
template <class V> struct mando {
    mando(V* v = nullptr) : ventana(v) {}

    operator V*() const { return ventana; }
    V* operator->() const { return ventana; }

    V* ventana;
};
