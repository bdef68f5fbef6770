// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The joint truth table of an argument, and its verdict.
//
// Shape. One column per variable, in the order of revision_razonamiento::variables (first
// appearance through the premises, then the conclusion); then one column per sentence, the
// premises in row order and the conclusion last. On request each sentence's column comes after
// its own sub-expression columns: every operation inside it (negations of a variable included),
// innermost first as they close when the sentence is read left to right, each once, written in
// the user's symbols with only the parentheses it needs. Rows are the main window's: 2^n of them
// for n variables, row 1 all true, the last all false, the first variable slowest.
//
// Deciding rows. With a conclusion, the counterexamples: every premise true and the conclusion
// false. Without one, the models: every premise true. They are kept as a per-row flag (decide)
// and as a sorted list (filas_que_deciden), which a filtered view indexes directly.
//
// Reading is as cheap as in the main window's table: valor is two loads and a shift, and bits
// hands out a whole column for writers. Rows are 1-based; anything outside the table reads as
// false, '\0' or "" rather than failing.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/razonamientos/razonamiento.h"
#include "engine/razonamientos/veredicto.h"

// The table has a row for every combination of values: past this many variables it would not
// fit in a window (or in memory), and the short table decides instead.
constexpr int max_variables_tabla = 16;
// Sub-expression columns are shown only while the sentences hold at most this many operations in
// all; past it the table has the variables and the sentences alone, and says so.
constexpr std::size_t max_subexpresiones_tabla = 2048;

enum class clase_columna { variable, subexpresion, sentencia };

struct columna_razonamiento {
    clase_columna clase = clase_columna::variable;
    char variable = 0;    // the variable of a variable column; 0 otherwise
    int sentencia = -1;   // index in sentencias() of the sentence the column belongs to; -1 for
                          // a variable
    std::string cabecera; // the variable, the sub-expression in the user's symbols, or the
                          // sentence as checked (the typed text without blanks)
};

class tabla_razonamiento {
public:
    int filas() const { return filas_; } // 2^n; 0 for a table not built
    int columnas() const { return static_cast<int>(columnas_.size()); }
    bool vacia() const { return filas_ == 0; }
    const std::vector<char>& variables() const { return variables_; }
    int num_variables() const { return static_cast<int>(variables_.size()); }
    const std::vector<sentencia_razonamiento>& sentencias() const { return sentencias_; }
    bool con_conclusion() const { return con_conclusion_; }
    bool ceros_y_unos() const { return ceros_y_unos_; }
    int palabras_por_columna() const { return palabras_; }

    const columna_razonamiento& columna(int c) const; // c in [0, columnas())
    int columna_de_sentencia(int k) const;            // the column of sentencias()[k]
    const std::string& cabecera(int c) const;         // "" outside the table
    // The heading the exports print: a sentence's column with its name in front ("Premisa 2:
    // p>q", "Conclusion: q"), any other its cabecera; "" outside the table.
    std::string titulo_de_columna(int c) const;

    // The packed values of column c: row r is bit (r - 1) % 64 of word (r - 1) / 64; bits past
    // the last row are zero. nullptr when c is not a column.
    const std::uint64_t* bits(int c) const {
        if (c < 0 || c >= columnas())
            return nullptr;
        return bits_.data() + static_cast<std::size_t>(c) * static_cast<std::size_t>(palabras_);
    }
    bool valor(int fila, int c) const {
        if (fila < 1 || fila > filas_ || c < 0 || c >= columnas())
            return false;
        const unsigned i = static_cast<unsigned>(fila - 1);
        return (bits(c)[i >> 6] >> (i & 63)) & 1u;
    }
    char caracter_de(bool v) const { return letra_de_valor(v, ceros_y_unos_); }
    // The cell as a character: 'V'/'F' or '1'/'0'; '\0' outside the table.
    char caracter(int fila, int c) const {
        if (fila < 1 || fila > filas_ || c < 0 || c >= columnas())
            return '\0';
        return caracter_de(valor(fila, c));
    }

    // The deciding rows: counterexamples with a conclusion, models of the premises without.
    bool decide(int fila) const {
        if (fila < 1 || fila > filas_)
            return false;
        const unsigned i = static_cast<unsigned>(fila - 1);
        return (decisivas_[i >> 6] >> (i & 63)) & 1u;
    }
    const std::uint64_t* bits_que_deciden() const { return decisivas_.data(); }
    const std::vector<int>& filas_que_deciden() const { return que_deciden_; } // ascending
    // The first deciding row after `fila`, going round to the first one past the end; 0 when no
    // row decides. siguiente_que_decide(0) is the first deciding row.
    int siguiente_que_decide(int fila) const;
    // How the deciding rows are called in headings: "Contraejemplo" or "Modelo".
    const char* nombre_de_lo_que_decide() const;
    // The rows where every premise is true (all rows when there is none).
    std::uint64_t filas_con_premisas_verdaderas() const { return con_premisas_verdaderas_; }

private:
    friend struct constructor_tabla_razonamiento;

    int filas_ = 0;
    int palabras_ = 0;
    bool con_conclusion_ = false;
    bool ceros_y_unos_ = false;
    std::vector<char> variables_;
    std::vector<sentencia_razonamiento> sentencias_;
    std::vector<columna_razonamiento> columnas_;
    std::vector<int> columna_de_sentencia_;
    std::vector<std::uint64_t> bits_;      // the columns back to back
    std::vector<std::uint64_t> decisivas_; // the deciding rows, in a column's layout
    std::vector<int> que_deciden_;
    std::uint64_t con_premisas_verdaderas_ = 0;
};

struct opciones_tabla {
    bool subexpresiones = false; // each sentence's sub-expression columns before it
    bool ceros_y_unos = false;   // cells "1"/"0" instead of "V"/"F"
    // Read between columns; when it turns true the table stops, undecided.
    const std::atomic<bool>* cancelar = nullptr;
};

enum class estado_tabla { hecha, demasiadas_variables, cancelada };

struct resultado_tabla {
    estado_tabla estado = estado_tabla::hecha;
    tabla_razonamiento tabla; // built only when estado is hecha
    // Always given: decided when the table was made, otherwise sin_decidir with the reason.
    veredicto_razonamiento veredicto;
    // Why the sub-expression columns asked for are not there; "" when they are, or were not
    // asked for.
    std::string aviso;
};

// The table and the verdict of a checked argument (revision.correcta()).
resultado_tabla calcular_tabla(const revision_razonamiento& revision,
                               const simbolos_usuario& simbolos, const opciones_tabla& opciones);

// The verdict that a built table gives.
veredicto_razonamiento veredicto_por_tabla(const tabla_razonamiento& tabla);

// The row of a table over `variables` (in their order) where exactly the variables whose bit
// (v - 'a') is set in `verdaderas` are true; 0 when the list holds more than 16 variables.
int fila_de_asignacion(const std::vector<char>& variables, std::uint32_t verdaderas);
// The values of row `fila` as a set of true variables, bit (v - 'a') for v.
std::uint32_t asignacion_de_fila(const std::vector<char>& variables, int fila);
