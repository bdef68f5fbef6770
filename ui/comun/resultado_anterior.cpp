// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/resultado_anterior.h"

#include "ui/comun/accesible.h"

const char* const aviso_resultado_anterior::texto_sentencias =
    "El resultado es de las sentencias anteriores: pulse \" Hacer \" para obtener el de las "
    "actuales";
const char* const aviso_resultado_anterior::texto_movimiento =
    "El mensaje es del desarrollo anterior: pulse \"Desarrollar\" para probar el de ahora";

aviso_resultado_anterior::aviso_resultado_anterior(wxWindow* padre, const wxString& texto)
    : etiqueta_ajustable(padre, texto), aviso_(texto) {
    SetName("Aviso");
    Hide();
}

void aviso_resultado_anterior::marcar(bool anterior) {
    if (anterior == marcado_)
        return;
    marcado_ = anterior;
    Show(anterior);
    for (wxWindow* v : vistas)
        describir(v, anterior ? aviso_ : wxString());
    maquetar();
    // Once more after the text has been broken at the width the line was given.
    CallAfter([this] { maquetar(); });
}

// The line takes or gives back room in every panel around it, up to the window.
void aviso_resultado_anterior::maquetar() {
    for (wxWindow* w = GetParent(); w != nullptr; w = w->GetParent()) {
        w->Layout();
        if (w->IsTopLevel())
            break;
    }
}
