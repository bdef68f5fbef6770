// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' menus, built from short lists of their items; and the "Archivo" menu of the tool
// windows (arguments, tree, proof): each window's own items, then "Cerrar" (Ctrl+W) after a
// separator, which closes the window.
#include <initializer_list>

#include <wx/frame.h>
#include <wx/menu.h>

// One item of a menu: the member of the window that keeps it, its label ('&' before its letter,
// its keys after a tab) and, when it is bound here, the window's handler. An entry with no
// member is a separator.
template <class V> struct opcion_de_menu {
    wxMenuItem** item = nullptr;
    const char* etiqueta = nullptr;
    void (V::*manejador)(wxCommandEvent&) = nullptr;
};

// Appends the items to `menu` in their order, each with a handler bound to it on `ventana`.
template <class V>
wxMenu* anadir_opciones(V* ventana, wxMenu* menu,
                        std::initializer_list<opcion_de_menu<V>> opciones) {
    for (const opcion_de_menu<V>& o : opciones) {
        if (!o.item) {
            menu->AppendSeparator();
            continue;
        }
        *o.item = menu->Append(wxID_ANY, o.etiqueta);
        if (o.manejador)
            ventana->Bind(wxEVT_MENU, o.manejador, ventana, (*o.item)->GetId());
    }
    return menu;
}

// A menu bar holding the "Archivo" menu `archivo`, once "Cerrar" is added to it and kept in
// `item_cerrar`. The window adds any other menus and sets the bar.
wxMenuBar* barra_con_archivo(wxFrame* ventana, wxMenu* archivo, wxMenuItem** item_cerrar);

// The same, with the menu built from `opciones`.
template <class V>
wxMenuBar* barra_con_archivo(V* ventana, std::initializer_list<opcion_de_menu<V>> opciones,
                             wxMenuItem** item_cerrar) {
    return barra_con_archivo(static_cast<wxFrame*>(ventana),
                             anadir_opciones(ventana, new wxMenu(), opciones), item_cerrar);
}
