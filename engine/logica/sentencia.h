// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One sentence and its whole analysis. Callers use a record in this order: build it from the
// typed text; comprobar_simbolos with the user's symbols; only when that found nothing, traducir
// with the same symbols and comprobar_sintaxis; only when that found nothing, analizar; then read
// the table, clasificar and contar_operadores.
//
// All text is 8-bit UTF-8 (engine/logica/texto_utf8.h): the user's text and symbols may hold
// characters of several bytes, which the checks and traducir take whole. Once translated, the
// working text is the internal alphabet (engine/logica/alfabeto.h), one byte per character.
#include <array>
#include <string>
#include <vector>

#include "engine/logica/simbolos_usuario.h"
#include "engine/logica/tabla_de_verdad.h"

// The text with every internal operator character replaced by the user's symbol of its slot, in
// one walk, so that an inserted symbol (">" of "->") is never translated again. Other characters
// stay.
std::string a_simbolos_usuario(const std::string& texto, const simbolos_usuario& simbolos);

// One step of the decomposition: the stretch of the working text that was reduced ("x.y",
// "(x.y)" or "-x") and the one-letter text that replaced it.
struct subexpresion {
    std::string expresion;
    std::string letra;
};

// The counts the reports print.
struct cuenta_operadores {
    int operadores_binarios = 0; // binary operator characters in forma_interna
    int operadores_unarios = 0;  // negators in forma_interna
    int variables_logicas = 0;   // num_variables
};

// The error-report line for a sentence that analizar could not decompose (irreducible): its
// parentheses balance in number but not in order, as in "b)>(a".
extern const char* const mensaje_irreducible;

class sentencia {
public:
    static constexpr int capacidad_pasos = 56;
    static constexpr int capacidad_subexpresiones = 55;
    static constexpr int capacidad_celdas = 55; // cells of a report row; the rest read ""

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

    // Decomposes pasos[0] and builds the truth table, its values written "1"/"0" with
    // ceros_y_unos and "V"/"F" without. Returns true when a table was built: analizada is set, and
    // the caller still reads desbordada, which means the table holds only the first 26
    // sub-expressions and its last column is not the whole sentence (clasificar still gives the
    // whole sentence's class). Returns false when no table was built, for one of two reasons
    // that the caller tells apart by irreducible:
    //  - irreducible false: more than 16 distinct variables; nothing else was done (no table, no
    //    time, analizada unchanged);
    //  - irreducible true: the sentence cannot be decomposed (for instance "b)>(a"): a pass left
    //    the text unchanged, or, once the letters ran out, the rest of it is not a sentence; any
    //    earlier table is released, analizada is false, and the sub-expressions found so far
    //    stay in subexpresiones. Report mensaje_irreducible.
    // Call it once per sentence, on a record fresh from construction or asignar.
    bool analizar(bool ceros_y_unos);
    bool analizar(const char*) = delete; // a text such as "1" would turn into true
    // The syntax check's last word, for a check without analysis: decomposes the translated
    // sentence without building a table, whatever its number of variables, and appends
    // mensaje_irreducible when it cannot be decomposed. Returns true when it could (the sense of
    // comprobar_sintaxis). It uses the record up: run it on a record of its own.
    bool comprobar_descomposicion(std::vector<std::string>& errores);
    // "tautologia", "contradiccion" or "contingencia": the class of the whole sentence of the
    // last analizar. It reads the last column of the table, or, when that column is not the
    // whole sentence (tabla_parcial), the sentence evaluated whole at the analysis. Without a
    // table, "contingencia", which claims nothing about the sentence.
    std::string clasificar() const;
    // The table of the last analizar holds only the first 26 sub-expressions (the analysis was
    // desbordada): its last column is not the whole sentence. Kept with the table, through
    // asignar and reiniciar.
    bool tabla_parcial() const { return !clase_entera_.empty(); }
    cuenta_operadores contar_operadores() const;

    // The text with every sub-expression letter written out in full, in the internal alphabet.
    std::string expandir(const std::string& texto) const;
    // a_simbolos_usuario with the symbols traducir was given.
    std::string a_simbolos_usuario(const std::string& texto) const {
        return ::a_simbolos_usuario(texto, simbolos);
    }

    // The steps of the decomposition, in the order analizar runs them: quitar_parentesis_simples,
    // recoger_variables, (the variable limit), reducir_negaciones, descomponer. They work on the
    // current text, pasos[num_subexpresiones], of length longitud_actual.
    bool hay_parentesis_simples() const; // some "(", any character, ")" in a row
    void quitar_parentesis_simples();    // until none is left: "((a))" becomes "a"
    void recoger_variables();            // appends the variables not yet in the list
    // Replaces the n characters at p by the next letter and records them as a sub-expression.
    // Does nothing when the stretch is outside the text, the letters are used up or desbordada
    // is set. Sets desbordada when Z was used and more than one character is left.
    void reducir(int p, int n);
    void reducir_negaciones();            // every negator directly before a letter, leftmost first
    bool existe_operacion(char op) const; // letter, op, letter somewhere
    // The first letter-op-letter triple that is not in parentheses of its own and whose operands
    // bind to op: not preceded by the negator or an operator that binds as tight or tighter, not
    // followed by one that binds tighter. -1 when there is none.
    int buscar_operacion_libre(char op) const;
    int buscar_grupo() const; // the first "(x op y)", any operator; -1 when none
    // Reduces until one letter is left, desbordada is set, or a whole pass changes nothing; the
    // last case sets irreducible.
    void descomponer();

    std::string texto_de_trabajo() const { return pasos[0]; }
    std::vector<char> lista_de_variables() const { return variables; }

    std::string texto;                              // as typed, in the user's symbols
    std::string forma_interna;                      // after traducir
    std::array<std::string, capacidad_pasos> pasos; // [0] working text, [k] after reduction k
    std::array<subexpresion, capacidad_subexpresiones> subexpresiones; // [0, num_subexpresiones)
    // The truth table of the last analizar: read it through its own interface
    // (engine/logica/tabla_de_verdad.h). reiniciar zeroes num_columnas and num_combinaciones but
    // keeps the table, so readers go by tabla.columnas() and tabla.filas().
    tabla_de_verdad tabla;
    int siguiente_letra = 'A'; // code of the next sub-expression letter
    int num_subexpresiones = 0;
    int num_columnas = 0;      // num_variables + num_subexpresiones
    int longitud_inicial = 0;  // length of pasos[0] when last set
    int longitud_actual = 0;   // length of the current text, pasos[num_subexpresiones]
    int num_combinaciones = 0; // 2^num_variables
    int num_variables = 0;
    int negadores_pendientes = 0; // negators not yet reduced in the current text
    std::vector<char> variables;  // distinct variables, first appearance first
    bool desbordada = false;      // more than 26 sub-expressions were needed
    bool analizada = false;       // analizar built a table for the current text
    bool irreducible = false;     // the decomposition got stuck: no table, see analizar
    simbolos_usuario simbolos;    // copy taken by traducir
    int tiempo_de_calculo = 0;    // milliseconds of the last analizar

private:
    void construir_tabla();
    void evaluar();
    void usar_ceros_y_unos();

    std::string& actual();
    const std::string& actual() const;
    void poner_actual(std::string t); // replaces the current text in place
    bool crear_subexpresion(int p, int n);

    // During one analizar the same searches are repeated on a text that has not changed since;
    // these remember their last answers, keyed by a counter that every change of the current
    // text raises. The public steps raise it on entry, since pasos is public and may have been
    // edited in between.
    void invalidar() { ++version_; }
    bool quitar(); // true when it removed something
    void negaciones();
    bool existe(int rango);
    void descomponer_texto();
    unsigned long version_ = 1;
    unsigned long limpio_en_ = 0;     // version known to hold no single-character parentheses
    unsigned long negaciones_en_ = 0; // version on which reducir_negaciones does nothing
    int negaciones_sin_reducir_ = 0;
    unsigned long rangos_en_ = 0; // version of rangos_
    unsigned rangos_ = 0;         // bit k: some letter-op-letter of rank k
    // The class of the whole sentence when the table stops short of it; "" when the table's last
    // column is the sentence, or there is no table.
    std::string clase_entera_;
};
