// SPDX-License-Identifier: GPL-3.0-or-later
// The report writers on records analysed from any bytes and then given a hostile sentence text:
// the analysis report, the error report, the HTML export and the CSV table; and the table's
// copies (tab-separated, HTML, LaTeX) with hostile operator symbols in their headers.
//
// Input: the first line is the sentence to analyse (internal symbols), the rest the text the
// record then claims as typed, and the one error message; its blank-separated words are also
// the symbols the headers are written in. Besides crashes and sanitizer reports, the target
// stops when user text adds markup to an HTML page (every "<" in a page must be the writer's
// own), when a symbol adds a cell, a row or a brace to a copy, or when a page, the CSV or a
// copy loses its shape.
#include "engine/informes/copia_tabla.h"
#include "engine/informes/escritura_informes.h"
#include "engine/logica/resultado_analisis.h"
#include "engine/logica/simbolos_usuario.h"
#include "fuzz/apoyo_fuzzer.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

const simbolos_usuario& internos = simbolos_del_programa();

long menores(const std::string& t) {
    return std::count(t.begin(), t.end(), '<');
}

// Characters c not escaped by a backslash just before them.
long sin_escape(const std::string& t, char c) {
    long n = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        n += t[i] == c && (i == 0 || t[i - 1] != '\\');
    return n;
}

// Up to eight blank-separated words of `texto`; the internal symbol where a word is missing.
simbolos_usuario simbolos_de(const std::string& texto) {
    simbolos_usuario simbolos = internos;
    std::size_t i = 0;
    for (std::string& simbolo : simbolos) {
        const std::size_t inicio = texto.find_first_not_of(' ', i);
        if (inicio == std::string::npos)
            break;
        const std::size_t fin = std::min(texto.find(' ', inicio), texto.size());
        simbolo = texto.substr(inicio, fin - inicio);
        i = fin;
    }
    return simbolos;
}

// The table's copies of a rectangle chosen by the input, with hostile symbols in the headers.
void comprobar_copias(sentencia& s, const std::string& hostil, std::size_t tam) {
    s.simbolos = simbolos_de(hostil);
    const rango_tabla entera = tabla_entera(s);
    const int filas = entera.fila_hasta, columnas = entera.columna_hasta + 1;
    rango_tabla r = entera;
    if (tam % 3 != 0 && filas > 0 && columnas > 0) {
        r.fila_desde = static_cast<int>(tam / 3 % static_cast<std::size_t>(filas + 1));
        r.fila_hasta = r.fila_desde + static_cast<int>(tam / 7 % 5);
        r.columna_desde = static_cast<int>(tam / 11 % static_cast<std::size_t>(columnas));
        r.columna_hasta = r.columna_desde + static_cast<int>(tam / 13 % 4);
    }
    const long f = std::min(r.fila_hasta, filas) - r.fila_desde + 1;
    const long c = std::min(r.columna_hasta, columnas - 1) - r.columna_desde + 1;

    const std::string tsv = tabla_como_tsv(s, r);
    exigir(std::count(tsv.begin(), tsv.end(), '\n') == f, "copia TSV con otras filas");
    exigir(std::count(tsv.begin(), tsv.end(), '\t') == f * (c - 1), "copia TSV con otras celdas");
    const std::string html = tabla_como_html(s, r);
    exigir(menores(html) == 2 + f * (2 + 2 * c), "un simbolo abre marcas en la copia HTML");
    const std::string latex = tabla_como_latex(s, r);
    exigir(sin_escape(latex, '&') == f * (c - 1), "un simbolo abre celdas en la copia LaTeX");
    exigir(sin_escape(latex, '{') == sin_escape(latex, '}'), "llaves sin pareja en la copia LaTeX");
}

bool termina_en(const std::string& t, const std::string& fin) {
    return t.size() >= fin.size() && t.compare(t.size() - fin.size(), fin.size(), fin) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
    const std::string entrada(reinterpret_cast<const char*>(datos), tam);
    const std::size_t salto = entrada.find('\n');
    const std::string frase = entrada.substr(0, salto);
    const std::string hostil = salto == std::string::npos ? "" : entrada.substr(salto + 1);

    resultado_analisis r = analizar_texto(frase, internos, (tam & 1) != 0);
    sentencia& s = r.registro;
    // Large tables only repeat rows the table tests cover; small ones keep the runs many.
    if (s.num_variables > 10)
        return 0;
    const std::vector<std::string> limpios = {"x"};
    const std::vector<std::string> hostiles = {hostil};

    // The same record with a harmless and with a hostile typed text: the pages differ only in
    // escaped text, so they hold the same markup.
    s.texto = "a";
    const std::string limpio_error = texto_informe_de_errores(limpios);
    const std::string limpio_analisis = texto_informe(s);
    const std::string limpio_exportado = texto_exportacion_html(s);
    s.texto = hostil;
    const std::string error = texto_informe_de_errores(hostiles);
    const std::string analisis = texto_informe(s);
    const std::string exportado = texto_exportacion_html(s);
    exigir(menores(error) == menores(limpio_error), "un mensaje abre marcas en el informe");
    exigir(menores(analisis) == menores(limpio_analisis), "la sentencia abre marcas en el informe");
    exigir(menores(exportado) == menores(limpio_exportado), "la sentencia abre marcas al exportar");
    for (const std::string* pagina : {&error, &analisis, &exportado})
        exigir(termina_en(*pagina, "</html>\n"), "pagina sin cierre");

    const std::string csv = texto_csv(s);
    if (r.tiene_tabla()) {
        const long lineas = std::count(csv.begin(), csv.end(), '\n');
        exigir(lineas >= s.tabla.filas() + 1, "al CSV le faltan filas");
        comprobar_copias(s, hostil, tam);
    }
    return 0;
}
