#pragma once
// One sentence and its whole analysis. Callers use a record in this order: build it from the
// typed text; comprobar_simbolos with the user's symbols; only when that found nothing, traducir
// with the same symbols and comprobar_sintaxis; only when that found nothing, analizar; then read
// the table, clasificar and contar_operadores.
//
// All text is 8-bit; one character is one byte. The internal alphabet is in engine/alfabeto.h.
#include <array>
#include <string>
#include <vector>

#include "engine/tabla_de_verdad.h"

// The eight operator symbols as the user wrote them, in slot order: Conjuncion, Conjuncion
// Negativa, Disjuncion, Disjuncion Negativa, Disjuncion Exclusiva, Implicacion, Bicondicional,
// Negacion.
//
// An empty symbol is never found in a text: traducir leaves its slot alone and the checks treat
// it as absent. The negator counts only when it is exactly one character; a longer one is
// treated like an empty one. Binary symbols may have any length.
using simbolos_usuario = std::array<std::string, 8>;

// One step of the decomposition: the stretch of the working text that was reduced ("x.y",
// "(x.y)" or "-x") and the one-letter text that replaced it.
struct subexpresion {
    std::string expresion;
    std::string letra;
};

class sentencia {
public:
    static constexpr int capacidad_pasos = 56;
    static constexpr int capacidad_subexpresiones = 55;
    static constexpr int capacidad_celdas = 55;

    // Empty record: all texts empty, all counts 0, flags false, no table. siguiente_letra is 'A'
    // as in every record without sub-expressions.
    sentencia();
    // Record for a typed sentence: texto and pasos[0] hold it, both lengths its length.
    explicit sentencia(const std::string& texto);

    // Loads the sentence of another record (texto, pasos[0], both lengths) and restarts the
    // sub-expression counter and letter; flags, table, variables and counts stay.
    void asignar(const sentencia& otra);
    // Empties texto, pasos[0], pasos[1] and forma_interna; zeroes both lengths, num_columnas,
    // num_combinaciones, num_variables and negadores_pendientes; empties variables; clears
    // desbordada and irreducible. analizada, num_subexpresiones, siguiente_letra and the table
    // are left alone.
    void reiniciar();

    // Rewrites pasos[0] from the user's symbols into the internal alphabet and copies the result
    // to forma_interna; both lengths take its length. Symbols not standing between operands stay
    // as typed. Empty symbols are skipped.
    void traducir(const simbolos_usuario& simbolos);

    // Syntax check, phase 1, on the sentence as typed: texto is the text the record was built
    // from (the pair and operator rules read pasos[0], the other rules texto). Appends Spanish
    // messages to errores; a structurally broken sentence gets the single message "Error de
    // sintaxis, pueden faltar variables". Every character of the eight symbols counts as an
    // operator character. Returns true when errores is not empty afterwards.
    bool comprobar_simbolos(const std::string& texto, std::vector<std::string>& errores,
                            const simbolos_usuario& simbolos);
    // Syntax check, phase 2, on pasos[0] after traducir, every pair of neighbours. Returns true
    // when errores is EMPTY afterwards: the opposite sense of phase 1.
    bool comprobar_sintaxis(std::vector<std::string>& errores);

    std::string texto_de_trabajo() const { return pasos[0]; }
    std::vector<char> lista_de_variables() const { return variables; }

    std::string texto;                       // as typed, in the user's symbols
    std::string forma_interna;               // after traducir
    std::array<std::string, capacidad_pasos> pasos;  // [0] working text, [k] after reduction k
    std::array<subexpresion, capacidad_subexpresiones> subexpresiones;
    tabla_de_verdad tabla;
    int siguiente_letra = 'A';               // code of the next sub-expression letter
    int num_subexpresiones = 0;
    int num_columnas = 0;                    // num_variables + num_subexpresiones
    int longitud_inicial = 0;                // length of pasos[0] when last set
    int longitud_actual = 0;                 // length of the current text, pasos[num_subexpresiones]
    int num_combinaciones = 0;               // 2^num_variables
    int num_variables = 0;
    int negadores_pendientes = 0;            // negators not yet reduced in the current text
    std::vector<char> variables;             // distinct variables, first appearance first
    bool desbordada = false;                 // more than 26 sub-expressions were needed
    bool analizada = false;                  // analizar built a table for the current text
    bool irreducible = false;                // the decomposition got stuck: no table, see analizar
    simbolos_usuario simbolos;               // copy taken by traducir
    int tiempo_de_calculo = 0;               // milliseconds of the last analizar
};
