// SPDX-License-Identifier: GPL-3.0-or-later
// Reading "simbologia" from any bytes, as the main window and the selector read it, and the
// checks a selector applies before it shows and saves what it read.
//
// Besides crashes and sanitizer reports, the target stops when a token holds white space, when
// a text left for the selector's fields could not be shown whole, or when the checks accept
// symbols the engine and the file format cannot take.
#include "engine/archivos/archivo_simbologia.h"
#include "engine/logica/resultado_analisis.h"
#include "engine/logica/texto_utf8.h"
#include "fuzz/apoyo_fuzzer.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace {

bool tiene_blanco(const std::string& t) {
    return t.find_first_of(" \t\n\v\f\r") != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
    const std::string bytes(reinterpret_cast<const char*>(datos), tam);
    simbolos_usuario simbolos;
    std::string opcion;
    std::istringstream para_la_ventana(bytes);
    cargar_tokens_simbologia(para_la_ventana, simbolos, opcion);
    for (const std::string& t : simbolos)
        exigir(!tiene_blanco(t), "un simbolo con blancos");

    std::istringstream para_el_selector(bytes);
    auto textos = leer_para_selector(para_el_selector);
    quitar_no_mostrables(textos);
    for (const std::string& t : textos) {
        exigir(utf8::contar_caracteres(t) <= max_largo_simbolo, "un campo demasiado largo");
        utf8::recorrer(t, [](char32_t c, std::size_t, std::size_t) {
            exigir(utf8::como_latin1(c) >= 0x20, "un campo con caracteres de control");
        });
    }
    exigir(quitar_no_mostrables(textos).empty(), "lo que queda no se puede mostrar");

    // What the main window uses from the file: symbols that pass are all the selector admits,
    // and a sentence written with them is analysed like any other (a symbol holding an internal
    // character may make it wrong, never make it crash).
    if (problema_de_simbologia(simbolos).empty()) {
        for (const std::string& t : simbolos)
            utf8::recorrer(t, [](char32_t c, std::size_t, std::size_t) {
                exigir(admitido_en_simbolo(c), "un caracter que el selector no admite");
            });
        exigir(utf8::un_caracter(simbolos[7]), "un negador de mas de un caracter");
        const std::string frase = a_simbolos_usuario("-(a.b)#c|d?e@f>g%-h", simbolos);
        const resultado_analisis r = analizar_texto(frase, simbolos, false);
        exigir(r.final != desenlace::demasiadas_variables, "ocho variables son demasiadas");
    }

    simbolos_usuario elegidos;
    for (std::size_t k = 0; k < 8; ++k)
        elegidos[k] = textos[k];
    if (revisar_simbolos(elegidos).empty()) {
        exigir(utf8::un_caracter(elegidos[7]), "un negador de mas de un caracter");
        for (const std::string& t : elegidos)
            exigir(!t.empty() && !tiene_blanco(t), "un simbolo vacio o con blancos");
    }
    return 0;
}
