// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/informes/contenido_informe.h"

#include "engine/informes/informe_apoyo.h"
#include "engine/logica/sentencia.h"

namespace {

// Turns a sentence into the plain pieces of its report: labelled lines, table dimensions and
// header texts. The caller's choice of labels changes only the wording, while the values are
// computed the same way for both sets. Headers and dimensions rely on the same column count, so a
// reader can pair header c with column c of the table. The texts hold no markup.
struct etiquetas {
    const char* sentencia;
    const char* clase;
    const char* binarios;
    const char* unarios;
    const char* variables;
    const char* combinaciones;
    const char* tiempo;
};

// Each label has the same width, 29 characters, which makes the values start in one column in a
// fixed-width font.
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

} // namespace

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be visible in this source alone.
const char* const aviso_tabla_parcial = "La tabla muestra solo las primeras 26 subexpresiones";

std::vector<linea_informe> lineas_de_informe(const sentencia& s, rotulos_informe rotulos) {
    // Any value other than informe selects the longer labels.
    const etiquetas& et =
        rotulos == rotulos_informe::informe ? etiquetas_informe : etiquetas_exportacion;
    const cuenta_operadores cuenta = s.contar_operadores();
    std::vector<linea_informe> lineas = {
        {et.sentencia, s.texto},
        {et.clase, s.clasificar()},
        {et.binarios, std::to_string(cuenta.operadores_binarios)},
        {et.unarios, std::to_string(cuenta.operadores_unarios)},
        {et.variables, std::to_string(cuenta.variables_logicas)},
        {et.combinaciones, std::to_string(s.num_combinaciones)},
        {et.tiempo, std::to_string(s.tiempo_de_calculo) + " milisegundos"},
    };
    // The class above is the whole sentence's; the table below is not, and says so.
    if (s.tabla_parcial())
        lineas.push_back({aviso_tabla_parcial, ""});
    return lineas;
}

int columnas_de_informe(const sentencia& s) {
    return informe::columnas(s);
}

// The count leaves out the header, so n is also the number of the last row when the header is
// taken as row 0.
int filas_de_informe(const sentencia& s) {
    return informe::filas(s);
}

std::vector<std::string> cabeceras_de_informe(const sentencia& s) {
    const int columnas = informe::columnas(s);
    // Expanded once for all columns rather than once per column.
    const expansiones expandidas = expandir_todas(s);
    std::vector<std::string> cabeceras;
    cabeceras.reserve(static_cast<std::size_t>(columnas));
    for (int c = 0; c < columnas; ++c) {
        const int k = informe::subexpresion_de_columna(s, c);
        // Table columns that are no sub-expression have a negative index and keep the table's own
        // header; the rest are written in the user's symbols after expansion.
        if (k < 0)
            cabeceras.push_back(s.tabla.cabecera(c));
        else
            cabeceras.push_back(
                s.a_simbolos_usuario(expandidas.textos[static_cast<std::size_t>(k)]));
    }
    return cabeceras;
}
