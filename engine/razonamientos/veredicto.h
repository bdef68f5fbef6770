// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an argument is, in the words a window shows, and which method said so. The table
// (tabla_razonamiento.h) and the short table (tabla_abreviada.h) each give one.
#include <cstdint>
#include <string>
#include <vector>

enum class clase_veredicto {
    valido,                  // no row makes every premise true and the conclusion false
    premisas_inconsistentes, // valid, but only because the premises are never true together
    no_valido,               // some row makes every premise true and the conclusion false
    consistente,             // without a conclusion: some row makes every premise true
    inconsistente,           // without a conclusion: no row does
    sin_decidir,             // the method could not finish; the lines say why
};

enum class metodo_veredicto { tabla_de_verdad, tabla_abreviada };

struct veredicto_razonamiento {
    clase_veredicto clase = clase_veredicto::sin_decidir;
    metodo_veredicto metodo = metodo_veredicto::tabla_de_verdad;
    // By the table: how many rows decide (the counterexamples, or the models of the premises).
    // By the short table, which stops at the first one: 1 when it found one, otherwise 0.
    std::uint64_t filas_que_deciden = 0;
    // The verdict first ("El razonamiento es valido"), then what shows it, and last the method
    // ("Metodo: por la tabla de verdad (8 filas)").
    std::vector<std::string> lineas;

    bool decidido() const { return clase != clase_veredicto::sin_decidir; }
    bool valido() const {
        return clase == clase_veredicto::valido ||
               clase == clase_veredicto::premisas_inconsistentes;
    }
};

// The fixed lines.
extern const char* const texto_valido;                  // "El razonamiento es valido"
extern const char* const texto_no_valido;               // "El razonamiento no es valido"
extern const char* const texto_premisas_inconsistentes; // "las premisas son inconsistentes: ..."
extern const char* const texto_consistentes;            // "Las premisas son consistentes"
extern const char* const texto_inconsistentes;          // "Las premisas son inconsistentes"
extern const char* const texto_por_tabla;               // "Metodo: por la tabla de verdad"
extern const char* const texto_por_tabla_abreviada;     // "Metodo: por la tabla abreviada ..."
