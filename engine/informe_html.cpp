// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML files: the error report, the analysis report and the HTML export, which is the
// analysis report with longer labels.
#include "engine/escritura_archivo.h"
#include "engine/informe_apoyo.h"
#include "engine/sentencia.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Builds each HTML report as one string in memory and then hands it to escribir_entero, whose
// outcome becomes the returned bool. The analysis report and the export share informe_de_analisis
// and differ only in the set of labels passed to it. That function writes the summary lines inside
// the preformatted block opened here, then the header row, and last the value rows copied from a
// single row template. The error report uses the same opening but lists only the messages.
const char apertura[] = "<html><head><title></title></head><body><pre>";

// The HTML view needs seconds per thousand rows of this table, so the report stops here; the
// CSV carries the whole table.
constexpr int max_filas_informe = 8000;

// Both sets below are filled by position, so a field moved or added here must be moved or added in
// each of them.
struct etiquetas {
    const char* sentencia;
    const char* clase;
    const char* binarios;
    const char* unarios;
    const char* variables;
    const char* combinaciones;
    const char* tiempo;
};

// Padded with blanks to 29 characters each, so that the values line up in the preformatted block.
const etiquetas etiquetas_informe = {
    "Sentencia logica:            ", "La proposicion logica es una ",
    "Operadores binarios:         ", "Operadores unarios:          ",
    "variables logicas:           ", "Cantidad de combinaciones:   ",
    "Tiempo de calculo:           ",
};

const etiquetas etiquetas_exportacion = {
    "Sentencia logica: ",
    "La proposicion logica es una ",
    "Cantidad de operadores binarios: ",
    "Cantidad de operadores unarios: ",
    "Cantidad de variables logicas: ",
    "Cantidad de combinaciones: ",
    "Tiempo empleado para calcular: ",
};

std::string informe_de_errores(const std::vector<std::string>& errores) {
    std::string b = apertura;
    b += "Ocurrieron los siguientes errores al analizar:\n";
    for (const std::string& e : errores) {
        // Messages go into markup, so they are escaped; the line break after each one shows
        // because the text is preformatted.
        informe::anadir_escapado(b, e);
        b += '\n';
    }
    b += "</pre></table></body></html>\n";
    return b;
}

// The value is added as it stands, without escaping. The sentence typed by the user therefore does
// not go through here: its line is put together with anadir_escapado.
void anadir_linea(std::string& b, const char* etiqueta, const std::string& valor) {
    b += etiqueta;
    b += valor;
    b += '\n';
}

std::string informe_de_analisis(const sentencia& s, const etiquetas& et) {
    const cuenta_operadores cuenta = s.contar_operadores();
    std::string b = apertura;
    b += et.sentencia;
    informe::anadir_escapado(b, s.texto);
    b += '\n';
    anadir_linea(b, et.clase, s.clasificar());
    anadir_linea(b, et.binarios, std::to_string(cuenta.operadores_binarios));
    anadir_linea(b, et.unarios, std::to_string(cuenta.operadores_unarios));
    anadir_linea(b, et.variables, std::to_string(cuenta.variables_logicas));
    anadir_linea(b, et.combinaciones, std::to_string(s.num_combinaciones));
    anadir_linea(b, et.tiempo, std::to_string(s.tiempo_de_calculo) + " milisegundos");
    b += "</pre>\n";

    const int columnas = informe::columnas(s);
    // All sub-expressions are expanded once, before the loop, and each column then picks its own
    // by index.
    const informe::expansiones expandidas = informe::expandir_todas(s);
    b += "<table border=\"0\" ><tr align=\"center\" BGCOLOR=\"#6E6E6E\">";
    for (int c = 0; c < columnas; ++c) {
        b += "<td>";
        // A negative index marks a column that is not a sub-expression, which takes its header
        // from the table itself.
        const int k = informe::subexpresion_de_columna(s, c);
        if (k < 0)
            informe::anadir_escapado(b, s.tabla.cabecera(c));
        else
            informe::anadir_escapado(
                b, s.a_simbolos_usuario(expandidas.textos[static_cast<std::size_t>(k)]));
        b += "</td>";
    }
    b += "</tr>\n";

    // Every row has the same markup and differs only in one character per cell.
    informe::plantilla_fila plantilla;
    plantilla.texto = "<tr align=\"center\" >";
    for (int c = 0; c < columnas; ++c) {
        plantilla.texto += c % 2 == 0 ? "<td >\n" : "<td BGCOLOR=\"#BDBDBD\">\n";
        // The position is noted before the blank is added, so it points at the very character that
        // each row replaces. For the first column it is 26: 20 characters of row opening and 6 of
        // cell opening.
        plantilla.hueco[static_cast<std::size_t>(c)] = plantilla.texto.size();
        plantilla.texto += " </td>";
    }
    plantilla.texto += "</tr>";

    const char cierre[] = "</table></body></html>\n";
    // Only the rows are capped: the line of combinations above still gives the full number.
    informe::anadir_filas(b, s, plantilla, columnas,
                          std::min(informe::filas(s), max_filas_informe));
    b += cierre;
    return b;
}

} // namespace

std::string sentencia::texto_informe(int tipo, const std::vector<std::string>& errores) const {
    // Only type 1 gives the analysis, and then the error list is ignored; every other value gives
    // the error report.
    return tipo == 1 ? informe_de_analisis(*this, etiquetas_informe) : informe_de_errores(errores);
}

std::string sentencia::texto_exportacion_html() const {
    return informe_de_analisis(*this, etiquetas_exportacion);
}

bool sentencia::escribir_informe(const std::string& nombre, int tipo,
                                 const std::vector<std::string>& errores) const {
    // The text is complete before the write starts, and false means that the write failed.
    return escribir_entero(nombre, texto_informe(tipo, errores), false).ok();
}

bool sentencia::exportar_html(const std::string& nombre) const {
    return escribir_entero(nombre, texto_exportacion_html()).ok();
}
