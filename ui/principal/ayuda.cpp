// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "Ayuda": the syntax guide and the about box.
#include <algorithm>

#include <wx/icon.h>

#include "ui/comun/icono.h"
#include "ui/comun/tamano.h"
#include "ui/comun/texto_gui.h"
#include "ui/comun/version.h"
#include "ui/principal/eventos.h"

void eventos::mostrar_guia(wxCommandEvent&) {
    abrir_guia();
}

// One guide at a time: asked for again, the open one comes to the front. It opens over the
// report's corner, leaving the buttons and the sentence field in sight.
void eventos::abrir_guia() {
    if (!guia) {
        guia = new ventana_guia(this, tabla_simbolos.simbolos, [this](const std::string& ejemplo) {
            campo_sentencia->SetValue(desde_texto_motor(ejemplo));
            campo_sentencia->SetInsertionPointEnd();
            Raise();
            enfocar_campo();
        });
        const wxRect vista = vista_html->GetScreenRect();
        guia->Move(std::max(vista.GetLeft(), vista.GetRight() - guia->GetSize().x), vista.GetTop());
        // On a small screen that corner is too low for the whole guide.
        caber_en_la_pantalla(guia);
    }
    guia->Show();
    guia->Raise();
}

wxAboutDialogInfo eventos::informacion_acerca_de() {
    wxAboutDialogInfo info;
    info.SetName("VeritabulA");
    info.SetVersion(VERITABULA_VERSION);
    info.SetDescription("Analizador de logica proposicional para estudiantes: sintaxis, "
                        "tablas de verdad, equivalencias y negaciones.");
    for (const wxString& linea : wxSplit(creditos, '\n'))
        info.AddDeveloper(linea);
    info.SetLicence("VeritabulA es software libre: puede redistribuirlo y modificarlo segun los "
                    "terminos de la Licencia Publica General de GNU publicada por la Free "
                    "Software Foundation, en su version 3 o (a su eleccion) cualquier version "
                    "posterior (GPL-3.0-or-later).\n\n"
                    "Se distribuye con la esperanza de que sea util, pero SIN NINGUNA GARANTIA, "
                    "ni siquiera la implicita de COMERCIABILIDAD o IDONEIDAD PARA UN FIN "
                    "DETERMINADO. Los detalles estan en la Licencia Publica General de GNU: "
                    "https://www.gnu.org/licenses/gpl-3.0.html");
    info.SetIcon(icono_del_programa());
    return info;
}

void eventos::acerca_de(wxCommandEvent&) {
    wxAboutBox(informacion_acerca_de(), this);
}
