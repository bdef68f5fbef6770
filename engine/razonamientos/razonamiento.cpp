// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/razonamientos/razonamiento.h"

#include "engine/logica/cambio_de_simbolos.h"
#include "engine/logica/lectura_formula.h"

// Checks a typed argument and gives either its parsed sentences or a list of messages, never both.
// revisar_razonamiento walks the rows and passes each one that is not blank to revisar, which adds
// to one shared result.
const char* const mensaje_razonamiento_vacio =
    "Escriba al menos una premisa o la conclusion del razonamiento";

std::string sentencia_razonamiento::nombre() const {
    return es_conclusion() ? std::string("Conclusion") : "Premisa " + std::to_string(numero);
}

bool fila_en_blanco(const std::string& texto) {
    // Only code 32 counts as blank, so a row holding just a tab is still checked as a sentence.
    // Empty text is blank.
    return texto.find_first_not_of(' ') == std::string::npos;
}

std::vector<char> revision_razonamiento::variables() const {
    std::vector<char> r;
    std::uint32_t vistas = 0;
    for (const sentencia_razonamiento& s : sentencias)
        for (char v : s.arbol.variables()) {
            // One bit per letter, counted from 'a': 'c' is bit 2. Letters must lie within 32
            // places of 'a'.
            const std::uint32_t bit = std::uint32_t{1} << (v - 'a');
            if (!(vistas & bit)) {
                vistas |= bit;
                r.push_back(v);
            }
        }
    return r;
}

namespace {

// Reads one sentence; its messages go to the list with the sentence's name in front.
void revisar(const std::string& tecleada, lugar_sentencia lugar, int numero,
             const simbolos_usuario& simbolos, revision_razonamiento& r) {
    sentencia_razonamiento s;
    s.lugar = lugar;
    s.numero = numero;
    s.texto = quitar_blancos_de(tecleada);
    lectura_formula leida = leer_formula(s.texto, simbolos);
    if (!leida.correcta()) {
        // A failed sentence does not stop the check, so the student gets the problems of every row
        // at once.
        for (const std::string& m : leida.mensajes)
            r.mensajes.push_back(s.nombre() + ": " + m);
        return;
    }
    s.arbol = std::move(*leida.arbol);
    r.sentencias.push_back(std::move(s));
}

} // namespace

revision_razonamiento revisar_razonamiento(const razonamiento& a,
                                           const simbolos_usuario& simbolos) {
    revision_razonamiento r;
    // Rows p, blank, q are numbered 1 and 3.
    for (std::size_t i = 0; i < a.premisas.size(); ++i)
        if (!fila_en_blanco(a.premisas[i]))
            revisar(a.premisas[i], lugar_sentencia::premisa, static_cast<int>(i) + 1, simbolos, r);
    if (!fila_en_blanco(a.conclusion))
        revisar(a.conclusion, lugar_sentencia::conclusion, 0, simbolos, r);
    // Both lists are empty only when every row was blank.
    if (r.sentencias.empty() && r.mensajes.empty())
        r.mensajes.emplace_back(mensaje_razonamiento_vacio);
    // One bad sentence discards the good ones, so callers never decide part of an argument.
    if (!r.mensajes.empty())
        r.sentencias.clear();
    return r;
}

char letra_de_valor(bool valor, bool ceros_y_unos) {
    return ceros_y_unos ? (valor ? '1' : '0') : (valor ? 'V' : 'F');
}

razonamiento en_simbolos(const razonamiento& r, const simbolos_usuario& antes,
                         const simbolos_usuario& ahora) {
    razonamiento cambiado;
    // Blank rows are carried over too, which keeps the premises' numbers.
    for (const std::string& p : r.premisas)
        cambiado.premisas.push_back(cambiar_simbolos(p, antes, ahora));
    cambiado.conclusion = cambiar_simbolos(r.conclusion, antes, ahora);
    return cambiado;
}
