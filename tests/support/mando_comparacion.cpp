// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/mando_comparacion.h"

#include "tests/support/gui.h"

// Fills the two sentence fields of a comparison dialog, presses its button and splits the result
// text into lines. Writing uses ChangeValue, which sends no text event, so handlers bound to
// typing do not run.
void mando_comparacion::escribir(const wxString& sentencia1, const wxString& sentencia2) const {
    ventana->campo_sentencia1->ChangeValue(sentencia1);
    ventana->campo_sentencia2->ChangeValue(sentencia2);
}

std::vector<std::string> mando_comparacion::probar(const wxString& sentencia1,
                                                   const wxString& sentencia2) const {
    escribir(sentencia1, sentencia2);
    pulsar(ventana->boton_hacer);
    return lineas();
}

std::vector<std::string> mando_comparacion::lineas() const {
    std::vector<std::string> resultado;
    const std::string todo = ventana->area_resultado->GetValue().utf8_string();
    std::size_t inicio = 0;
    // Each newline closes a line, and empty lines in between are kept: "a\n\nb" gives "a" and ""
    // here, then "b" below.
    for (std::size_t fin; (fin = todo.find('\n', inicio)) != std::string::npos; inicio = fin + 1)
        resultado.push_back(todo.substr(inicio, fin - inicio));
    // Only text left after the last newline counts, so "a\n" gives one line, not two.
    if (inicio < todo.size())
        resultado.push_back(todo.substr(inicio));
    return resultado;
}

std::vector<wxWindow*> mando_comparacion::orden_de_tab() const {
    return {ventana->campo_sentencia1,   ventana->campo_sentencia2, ventana->archivo_sentencia1,
            ventana->archivo_sentencia2, ventana->boton_borrar,     ventana->boton_hacer,
            ventana->boton_cerrar,       ventana->area_resultado};
}
