// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparacion/eventos_equiva.h"

#include <wx/msgdlg.h>

const std::array<const char*, 4> eventos_equiva::verso_oculto = {
    "Seiscientas sesenta y seis filas conte,",
    "y en ninguna la bestia dijo la verdad;",
    "ni tautologia ni contradiccion:",
    "la bestia es pura contingencia.",
};
const char* const eventos_equiva::mensaje_oculto = "La bestia no aprobo el examen de logica";
const char* const eventos_equiva::titulo_oculto = "El numero de la bestia";

eventos_equiva::eventos_equiva(const simbolos_usuario* simbolos, wxWindow* parent)
    : comparacion_de_sentencias(simbolos, parent, prueba_de_comparacion::equivalencia) {}

void eventos_equiva::hacer(wxCommandEvent&) {
    const std::array<std::string, 2> textos = tomar_campos();
    // tomar_campos has already removed the blanks, so "the number of the beast" typed with spaces
    // matches too.
    if (textos[0] == "666" && textos[1] == "thenumberofthebeast") {
        for (const char* linea : verso_oculto)
            agregar_linea(linea);
        wxMessageBox(mensaje_oculto, titulo_oculto, wxICON_INFORMATION);
        // Leaving without escribir_prueba keeps comparadas_ empty, so later edits do not replace
        // the verse; it stays until something clears the area, such as the next " Hacer ".
        return;
    }
    escribir_prueba(textos);
}
