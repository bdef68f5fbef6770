// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML files: the error report, the analysis report and the HTML export, which is the
// analysis report with longer labels.
#include "engine/archivos/codificacion_archivo.h"
#include "engine/archivos/escritura_archivo.h"
#include "engine/informes/contenido_informe.h"
#include "engine/informes/escritura_informes.h"
#include "engine/informes/informe_apoyo.h"
#include "engine/logica/escapado.h"
#include "engine/logica/sentencia.h"

#include <algorithm>

namespace {

const char apertura[] = "<html><head><title></title></head><body><pre>";

// The report file stops its table after this row, as its format always has: programs that read
// these files rely on it. The CSV carries the whole table, and the main window draws every row
// from the record itself.
constexpr int max_filas_informe = 8000;

std::string informe_de_analisis(const sentencia& s, rotulos_informe rotulos) {
    std::string b = apertura;
    for (const linea_informe& linea : lineas_de_informe(s, rotulos)) {
        b += linea.etiqueta;
        anadir_escapado_html(b, linea.valor);
        b += '\n';
    }
    b += "</pre>\n";

    const int columnas = columnas_de_informe(s);
    b += "<table border=\"0\" ><tr align=\"center\" BGCOLOR=\"#6E6E6E\">";
    for (const std::string& cabecera : cabeceras_de_informe(s)) {
        b += "<td>";
        anadir_escapado_html(b, cabecera);
        b += "</td>";
    }
    b += "</tr>\n";

    // Every row has the same markup and differs only in one character per cell.
    informe::plantilla_fila plantilla;
    plantilla.texto = "<tr align=\"center\" >";
    for (int c = 0; c < columnas; ++c) {
        plantilla.texto += columna_sombreada(c) ? "<td BGCOLOR=\"#BDBDBD\">\n" : "<td >\n";
        plantilla.hueco[static_cast<std::size_t>(c)] = plantilla.texto.size();
        plantilla.texto += " </td>";
    }
    plantilla.texto += "</tr>";

    // Room for the closing tags too: growing a string of megabytes for its last bytes would copy
    // it into one twice as large.
    const char cierre[] = "</table></body></html>\n";
    const int filas = std::min(filas_de_informe(s), max_filas_informe);
    b.reserve(b.size() + static_cast<std::size_t>(filas) * plantilla.texto.size() + sizeof cierre);
    informe::anadir_filas(b, s, plantilla, columnas, filas);
    b += cierre;
    return b;
}

} // namespace

std::string texto_informe_de_errores(const std::vector<std::string>& errores) {
    std::string b = apertura;
    b += "Ocurrieron los siguientes errores al analizar:\n";
    for (const std::string& e : errores) {
        anadir_escapado_html(b, e);
        b += '\n';
    }
    b += "</pre></table></body></html>\n";
    return b;
}

std::string texto_informe(const sentencia& s) {
    return informe_de_analisis(s, rotulos_informe::informe);
}

std::string texto_exportacion_html(const sentencia& s) {
    return informe_de_analisis(s, rotulos_informe::exportacion);
}

resultado_escritura escribir_informe_de_errores(const std::string& nombre,
                                                const std::vector<std::string>& errores) {
    return escribir_entero(nombre, bytes_para_html(texto_informe_de_errores(errores)), false);
}

resultado_escritura escribir_informe(const std::string& nombre, const sentencia& s) {
    return escribir_entero(nombre, bytes_para_html(texto_informe(s)), false);
}

resultado_escritura exportar_html(const std::string& nombre, const sentencia& s) {
    return escribir_entero(nombre, bytes_para_html(texto_exportacion_html(s)));
}
