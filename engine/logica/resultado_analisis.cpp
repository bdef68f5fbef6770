// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/logica/resultado_analisis.h"

const char* const texto_demasiadas_variables =
    "ANALISIS NO COMPLETADO, DEMASIADAS VARIABLES DISTINTAS!!";
const char* const texto_demasiadas_combinaciones =
    "ANALISIS NO COMPLETADO, DEMASIADAS COMBINACIONES!!";

const char* resultado_analisis::aviso_incompleto() const {
    if (final == desenlace::demasiadas_variables)
        return texto_demasiadas_variables;
    if (final == desenlace::demasiadas_combinaciones)
        return texto_demasiadas_combinaciones;
    return "";
}

std::string quitar_blancos_de(const std::string& texto) {
    std::string r;
    r.reserve(texto.size());
    for (char c : texto)
        if (c != ' ')
            r += c;
    return r;
}

namespace {

// The two checks every road starts with. False, with the outcome and messages set, when one of
// them refused the text; the record is then translated or not, as far as it got.
bool pasa_las_comprobaciones(resultado_analisis& r, const std::string& texto,
                             const simbolos_usuario& simbolos) {
    if (r.registro.comprobar_simbolos(texto, r.mensajes, simbolos)) {
        r.final = desenlace::errores_de_simbolos;
        return false;
    }
    r.registro.traducir(simbolos);
    if (!r.registro.comprobar_sintaxis(r.mensajes)) {
        r.final = desenlace::errores_de_sintaxis;
        return false;
    }
    return true;
}

} // namespace

resultado_analisis analizar_texto(const std::string& tecleado, const simbolos_usuario& simbolos,
                                  bool ceros_y_unos) {
    const std::string texto = quitar_blancos_de(tecleado);
    resultado_analisis r;
    r.registro = sentencia(texto);
    if (!pasa_las_comprobaciones(r, texto, simbolos))
        return r;
    if (r.registro.analizar(ceros_y_unos))
        r.final =
            r.registro.desbordada ? desenlace::demasiadas_combinaciones : desenlace::analizada;
    else if (r.registro.irreducible) {
        // Parentheses in the wrong order pass both checks but cannot be decomposed: an error of
        // the sentence, never the table of a half-reduced one.
        r.final = desenlace::irreducible;
        r.mensajes.emplace_back(mensaje_irreducible);
    } else
        r.final = desenlace::demasiadas_variables;
    return r;
}

resultado_analisis revisar_texto(const std::string& tecleado, const simbolos_usuario& simbolos) {
    const std::string texto = quitar_blancos_de(tecleado);
    resultado_analisis r;
    r.registro = sentencia(texto);
    if (!pasa_las_comprobaciones(r, texto, simbolos))
        return r;
    // The decomposition uses the record up, so it runs on a copy: the caller keeps the record
    // as the checks left it.
    sentencia descompuesta(r.registro);
    r.final = descompuesta.comprobar_descomposicion(r.mensajes) ? desenlace::correcta
                                                                : desenlace::irreducible;
    return r;
}
