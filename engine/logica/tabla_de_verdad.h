// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The truth table of one analysed sentence, stored as packed bits.
//
// Shape. One column per variable, in the order of their first appearance in the sentence, then
// one column per sub-expression, in creation order; the last column is the whole sentence (or the
// 26th sub-expression of an overflowed analysis). Rows are numbered as the reports print them:
// row 0 is the header, rows 1 to filas() hold one combination of values each. Row 1 is all true,
// the last row all false; the last variable alternates from row to row and the first variable is
// true in the first half of the rows.
//
// Storage. Each column is a run of palabras_por_columna() 64-bit words: row r (1-based) is bit
// (r - 1) % 64 of word (r - 1) / 64, and a set bit means true. Bits past the last row are zero.
// Sixteen variables and 26 sub-expressions take 42 x 1024 words (336 KiB).
//
// Texts are made on demand: "V" and "F", or "1" and "0" once the analysis asked for ones and
// zeros (ceros_y_unos()). The header holds the one-character texts of the variables and of the
// sub-expression letters.
//
// Reading, cheapest first:
//   bits(c), palabras_por_columna()   a whole column at once, for writers that emit every row
//   valor(r, c)                       one cell as a truth value
//   caracter(r, c)                    one cell as a character: the header letter on row 0,
//                                     otherwise 'V'/'F' or '1'/'0'
//   celda(r, c)                       the same as a text; a reference to a constant, so nothing
//                                     is allocated per cell
// A row or column outside the table reads as empty ("", '\0', false, nullptr), never as a fault;
// in particular columns columnas() to 54 are the empty cells of a report row.
//
// Writing 65,536 rows without a call per cell: take p = bits(c) for every column once, then for
// row r test (p[(r - 1) >> 6] >> ((r - 1) & 63)) & 1 and append caracter_de(that bit).
#include <cstdint>
#include <string>
#include <vector>

class sentencia;

class tabla_de_verdad {
public:
    int filas() const { return filas_; }       // rows below the header; 0 when there is no table
    int columnas() const { return columnas_; } // used cells of each row
    bool vacia() const { return columnas_ == 0; }
    int palabras_por_columna() const { return palabras_; }
    bool ceros_y_unos() const { return ceros_y_unos_; }

    // The packed values of column c, or nullptr when c is not a column.
    const std::uint64_t* bits(int columna) const {
        if (columna < 0 || columna >= columnas_)
            return nullptr;
        return bits_.data() + static_cast<std::size_t>(columna) * palabras_;
    }

    // The value of row fila (1-based) in column c; false outside the table.
    bool valor(int fila, int columna) const {
        if (fila < 1 || fila > filas_ || columna < 0 || columna >= columnas_)
            return false;
        const unsigned i = static_cast<unsigned>(fila - 1);
        return (bits(columna)[i >> 6] >> (i & 63)) & 1u;
    }

    char caracter_de(bool v) const { return ceros_y_unos_ ? (v ? '1' : '0') : (v ? 'V' : 'F'); }
    const std::string& texto_de(bool v) const;

    const std::string& cabecera(int columna) const; // "" outside the table
    // '\0' outside the table.
    char caracter(int fila, int columna) const {
        if (columna < 0 || columna >= columnas_ || fila < 0 || fila > filas_)
            return '\0';
        if (fila == 0) {
            const std::string& c = cabeceras_[static_cast<std::size_t>(columna)];
            return c.empty() ? '\0' : c[0];
        }
        return caracter_de(valor(fila, columna));
    }
    const std::string& celda(int fila, int columna) const; // "" outside the table

private:
    friend class sentencia;

    void vaciar();
    // Sizes the table for 2^num_variables rows and the given header; every word is left for the
    // caller to write.
    void preparar(int num_variables, std::vector<std::string> cabeceras);
    std::uint64_t* columna_escritura(int columna) {
        return bits_.data() + static_cast<std::size_t>(columna) * palabras_;
    }
    // Mask of the rows that exist in the last word of a column.
    std::uint64_t mascara_final() const;

    int filas_ = 0;
    int columnas_ = 0;
    int palabras_ = 0;
    bool ceros_y_unos_ = false;
    std::vector<std::string> cabeceras_;
    std::vector<std::uint64_t> bits_;
};
