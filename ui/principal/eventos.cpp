// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/principal/eventos.h"

#include "ui/comun/accesible.h"
#include "ui/comun/icono.h"
#include "ui/comun/simbolos_al_teclear.h"
#include "ui/comun/texto_gui.h"
#include "ui/comun/trabajo_sin_guardar.h"

#include <wx/icon.h>

#include "ui/principal/pagina_inicial.h"

eventos::eventos() : wxprincipal(nullptr) {
    poner_icono_del_programa(this);
    // Leaving ends the program and takes every window with it: the student's unsaved work in them
    // is asked about first, and "Cancelar" in any keeps the program running.
    preguntar_al_cerrar(this);
    Show(true);
    barra_estado->SetStatusText(texto_version, 0);
    mostrar_pagina_inicial();
    // The operator buttons write the symbols; the keyboard's sequences do too.
    convertir_al_teclear(campo_sentencia, tabla_simbolos.simbolos);
    elegir_simbologia();
    cargar_titulos();
    // The student's typing goes into the sentence, not to the first button.
    campo_sentencia->SetFocus();
}

void eventos::mostrar_pagina_inicial() {
    vista_analisis->ocultar();
    if (!pagina_inicial_cargada) {
        vista_html->SetPage(pagina_inicial);
        // Read as text by a screen reader, under a name that says which page it is.
        dar_texto(vista_html, vista_html->ToText());
        nombrar(vista_html, "Pagina inicial");
    }
    pagina_inicial_cargada = true;
}

void eventos::insertar_texto(const wxString& texto) {
    campo_sentencia->WriteText(texto);
    enfocar_campo();
}

// GTK selects a one-line field's whole text when it takes the focus; the next key would replace
// the sentence. The caret goes back where it was instead.
void eventos::enfocar_campo() {
    const long punto = campo_sentencia->GetInsertionPoint();
    campo_sentencia->SetFocus();
    campo_sentencia->SetInsertionPoint(punto);
}

void eventos::texto_cambiado(wxCommandEvent&) {
    sentencia_actual.analizada = false;
}

void eventos::borrar(wxCommandEvent&) {
    campo_sentencia->Clear();
    mostrar_pagina_inicial();
    barra_estado->SetStatusText(texto_version);
    enfocar_campo();
}

void eventos::salir(wxCommandEvent&) {
    Close();
}
