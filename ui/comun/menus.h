// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' menus, built from short lists of their items; and the "Archivo" menu of the tool
// windows (arguments, tree, proof): "Nuevo" (Ctrl+N), which empties the window once its unsaved
// work was asked about (ui/comun/trabajo_sin_guardar.h), each window's own items, then "Cerrar"
// (Ctrl+W) after a separator, which closes the window as its close box does.
#include <initializer_list>

#include <wx/frame.h>
#include <wx/menu.h>

#include "ui/comun/trabajo_sin_guardar.h"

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

// A menu bar holding the "Archivo" menu `archivo`, once "Nuevo" (for the work of `trabajo`) and
// "Cerrar" are added to it and kept in `item_nuevo` and `item_cerrar`. The window adds any other
// menus and sets the bar.
wxMenuBar* barra_con_archivo(wxFrame* ventana, trabajo_sin_guardar* trabajo, wxMenu* archivo,
                             wxMenuItem** item_nuevo, wxMenuItem** item_cerrar);

// The same, with the menu built from `opciones`.
template <class V>
wxMenuBar* barra_con_archivo(V* ventana, std::initializer_list<opcion_de_menu<V>> opciones,
                             wxMenuItem** item_nuevo, wxMenuItem** item_cerrar) {
    return barra_con_archivo(static_cast<wxFrame*>(ventana), ventana,
                             anadir_opciones(ventana, new wxMenu(), opciones), item_nuevo,
                             item_cerrar);
}
