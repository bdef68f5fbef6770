// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/mando_arboles.h"

#include "tests/support/gui.h"
#include "ui/principal/eventos.h"

// Drives the truth tree window through its own controls and reads back what it shows. The main
// window's field is filled before the menu item is chosen, so the tree opens on that sentence. The
// other methods dereference the wrapped window, so a null result must be caught first.
mando_arboles mando_arboles::abrir(eventos* principal, const wxString& sentencia) {
    principal->campo_sentencia->ChangeValue(sentencia);
    return {abierta_por<ventana_arbol>(
        principal, [principal] { elegir_menu(principal, principal->item_arbol_semantico); })};
}

std::vector<std::string> mando_arboles::marcas() const {
    std::vector<std::string> r;
    for (const marca_dibujo& m : ventana->lienzo->dibujo().marcas)
        r.push_back(m.texto);
    return r;
}

wxString mando_arboles::desarrollar(int linea, const char* izquierda, const char* derecha) const {
    ventana->lienzo->seleccionar(linea - 1);
    ventana->campo_izquierda->ChangeValue(izquierda);
    ventana->campo_derecha->ChangeValue(derecha);
    pulsar(ventana->boton_desarrollar);
    return ventana->area_mensajes->GetValue();
}

wxString mando_arboles::cerrar(int hoja, int a, int b) const {
    ventana->lienzo->seleccionar(hoja - 1);
    ventana->linea_a->SetValue(a);
    ventana->linea_b->SetValue(b);
    pulsar(ventana->boton_cerrar_rama);
    return ventana->area_mensajes->GetValue();
}
