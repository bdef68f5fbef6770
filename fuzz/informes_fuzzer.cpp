// SPDX-License-Identifier: GPL-3.0-or-later
// The report writers on records analysed from any bytes and then given a hostile sentence text:
// the analysis report, the error report, the HTML export and the CSV table.
//
// Input: the first line is the sentence to analyse (internal symbols), the rest the text the
// record then claims as typed, and the one error message. Besides crashes and sanitizer
// reports, the target stops when user text adds markup to an HTML page (every "<" in a page
// must be the writer's own), or when a page or the CSV loses its shape.
#include "engine/resultado_analisis.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const simbolos_usuario internos = {".", "#", "|", "?", "@", ">", "%", "-"};

void exigir(bool condicion, const char* que) {
    if (!condicion) {
        std::fprintf(stderr, "falla: %s\n", que);
        std::abort();
    }
}

long menores(const std::string& t) {
    return std::count(t.begin(), t.end(), '<');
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

    resultado_analisis r = analizar_texto(frase, internos, (tam & 1) ? "1" : "");
    sentencia& s = r.registro;
    // Large tables only repeat rows the table tests cover; small ones keep the runs many.
    if (s.num_variables > 10)
        return 0;
    const std::vector<std::string> limpios = {"x"};
    const std::vector<std::string> hostiles = {hostil};

    // The same record with a harmless and with a hostile typed text: the pages differ only in
    // escaped text, so they hold the same markup.
    s.texto = "a";
    const std::string limpio_error = s.texto_informe(0, limpios);
    const std::string limpio_analisis = s.texto_informe(1, limpios);
    const std::string limpio_exportado = s.texto_exportacion_html();
    s.texto = hostil;
    const std::string error = s.texto_informe(0, hostiles);
    const std::string analisis = s.texto_informe(1, hostiles);
    const std::string exportado = s.texto_exportacion_html();
    exigir(menores(error) == menores(limpio_error), "un mensaje abre marcas en el informe");
    exigir(menores(analisis) == menores(limpio_analisis), "la sentencia abre marcas en el informe");
    exigir(menores(exportado) == menores(limpio_exportado), "la sentencia abre marcas al exportar");
    for (const std::string* pagina : {&error, &analisis, &exportado})
        exigir(termina_en(*pagina, "</html>\n"), "pagina sin cierre");

    const std::string csv = s.texto_csv();
    if (r.tiene_tabla()) {
        const long lineas = std::count(csv.begin(), csv.end(), '\n');
        exigir(lineas >= s.tabla.filas() + 1, "al CSV le faltan filas");
    }
    return 0;
}
