// SPDX-License-Identifier: GPL-3.0-or-later
// The truth table as comma-separated text: every row, each cell followed by a comma.
#include "engine/archivos/escritura_archivo.h"
#include "engine/informes/informe_apoyo.h"
#include "engine/logica/sentencia.h"

std::string sentencia::texto_csv() const {
    const int columnas = informe::columnas(*this);
    std::string b;
    // The header keeps the letters of earlier sub-expressions: a spreadsheet shows it as a
    // chain of columns that refer to each other.
    for (int c = 0; c < columnas; ++c) {
        const int k = informe::subexpresion_de_columna(*this, c);
        if (k < 0)
            b += tabla.cabecera(c);
        else
            b += a_simbolos_usuario(subexpresiones[static_cast<std::size_t>(k)].expresion);
        b += ',';
    }
    b += '\n';

    // A row is "V,F,...,\n".
    informe::plantilla_fila plantilla;
    for (int c = 0; c < columnas; ++c) {
        plantilla.hueco[static_cast<std::size_t>(c)] = plantilla.texto.size();
        plantilla.texto += " ,";
    }
    plantilla.texto += '\n';
    informe::anadir_filas(b, *this, plantilla, columnas, informe::filas(*this));
    return b;
}

bool sentencia::escribir_csv(const std::string& nombre) const {
    return anadir_al_final(nombre, texto_csv()).ok();
}
