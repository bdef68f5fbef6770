// SPDX-License-Identifier: GPL-3.0-or-later
// The truth table as comma-separated text: every row, each cell followed by a comma.
#include "engine/archivos/codificacion_archivo.h"
#include "engine/archivos/escritura_archivo.h"
#include "engine/informes/escritura_informes.h"
#include "engine/informes/informe_apoyo.h"
#include "engine/logica/sentencia.h"

std::string texto_csv(const sentencia& s) {
    const int columnas = informe::columnas(s);
    std::string b;
    // The header keeps the letters of earlier sub-expressions: a spreadsheet shows it as a
    // chain of columns that refer to each other.
    for (int c = 0; c < columnas; ++c) {
        const int k = informe::subexpresion_de_columna(s, c);
        if (k < 0)
            b += s.tabla.cabecera(c);
        else
            b += s.a_simbolos_usuario(s.subexpresiones[static_cast<std::size_t>(k)].expresion);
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
    informe::anadir_filas(b, s, plantilla, columnas, informe::filas(s));
    return b;
}

resultado_escritura escribir_csv(const std::string& nombre, const sentencia& s) {
    return crear_entero(nombre, bytes_para_archivo(texto_csv(s)));
}
