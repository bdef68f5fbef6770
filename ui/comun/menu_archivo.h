// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Archivo" menu of the tool windows (arguments, tree, proof), built from a short list of its
// items: each window's own, then "Cerrar" (Ctrl+W) after a separator, which closes the window.
#include <initializer_list>

#include <wx/frame.h>
#include <wx/menu.h>

// One item of the menu: the member of the window that keeps it, its label ('&' before its letter,
// its keys after a tab) and the window's handler. An entry with no item is a separator.
template <class V> struct opcion_archivo {
    wxMenuItem** item = nullptr;
    const char* etiqueta = nullptr;
    void (V::*manejador)(wxCommandEvent&) = nullptr;
};

// A menu bar holding the "Archivo" menu `archivo`, once "Cerrar" is added to it and kept in
// `item_cerrar`. The window adds any other menus and sets the bar.
wxMenuBar* barra_con_archivo(wxFrame* ventana, wxMenu* archivo, wxMenuItem** item_cerrar);

// The same, with the menu built from `opciones`, each item bound to its handler on the window.
template <class V>
wxMenuBar* barra_con_archivo(V* ventana, std::initializer_list<opcion_archivo<V>> opciones,
                             wxMenuItem** item_cerrar) {
    auto* archivo = new wxMenu();
    for (const opcion_archivo<V>& o : opciones) {
        if (!o.item) {
            archivo->AppendSeparator();
            continue;
        }
        *o.item = archivo->Append(wxID_ANY, o.etiqueta);
        ventana->Bind(wxEVT_MENU, o.manejador, ventana, (*o.item)->GetId());
    }
    return barra_con_archivo(static_cast<wxFrame*>(ventana), archivo, item_cerrar);
}
