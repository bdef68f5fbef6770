// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table of truth values as the windows draw it and copy it, read-only: the analysis of one
// sentence, or a table some other tool builds (several sentences side by side).
//
// Rows are numbered as in the record: row 0 is the header row, rows 1 to filas() hold values.
// Each column has a header text in the user's symbols; each cell is a truth value, written with
// caracter_de ("V"/"F" or "1"/"0"). A column may be shaded (every other one in the report) and a
// rule may stand before it in a LaTeX copy (between the variables and what is built of them).
//
// Some rows may be marked: the ones that decide a question asked of the table, all of one kind
// (marcas()). A window shows them by a sign beside the row number and a tint, never by colour
// alone; the copies carry them as a column of their own, first, headed by the kind's name
// (nombre_de_marca) and holding texto_fila_marcada in each marked row, nothing in the others.
//
// Models are immutable once made: a window and the clipboard may share one for as long as they
// like, and nothing has to be read again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class sentencia;

enum class tipo_marca { ninguna, contraejemplo, modelo };

// "contraejemplo", "modelo"; "" for ninguna.
const char* nombre_de_marca(tipo_marca t);
extern const char* const texto_fila_marcada; // "si"

class modelo_tabla {
public:
    virtual ~modelo_tabla() = default;

    virtual int filas() const = 0; // below the header row
    virtual int columnas() const = 0;
    // The header text of a column, 8-bit, unescaped.
    virtual const std::string& cabecera(int columna) const = 0;
    // The value of row fila (1 to filas()) in a column.
    virtual bool valor(int fila, int columna) const = 0;
    virtual char caracter_de(bool v) const = 0;

    // A whole column packed as in tabla_de_verdad (row r is bit (r - 1) % 64 of word
    // (r - 1) / 64), for copies of every row; nullptr when the model keeps no such column, and
    // then valor is read cell by cell.
    virtual const std::uint64_t* bits(int /*columna*/) const { return nullptr; }

    virtual bool sombreada(int columna) const;
    // Whether a LaTeX copy puts a rule between columna - 1 and columna.
    virtual bool regla_antes(int /*columna*/) const { return false; }

    virtual tipo_marca marcas() const { return tipo_marca::ninguna; }
    virtual bool marcada(int /*fila*/) const { return false; }
};

// The analysed record's table as the report shows it (contenido_informe.h), without marks.
// It reads the record in place: `s` must outlive it.
class tabla_de_sentencia : public modelo_tabla {
public:
    explicit tabla_de_sentencia(const sentencia& s);

    int filas() const override { return filas_; }
    int columnas() const override { return static_cast<int>(cabeceras_.size()); }
    const std::string& cabecera(int columna) const override;
    bool valor(int fila, int columna) const override;
    char caracter_de(bool v) const override;
    const std::uint64_t* bits(int columna) const override;
    bool regla_antes(int columna) const override;

private:
    const sentencia& s_;
    int filas_;
    std::vector<std::string> cabeceras_;
};

// The same over a copy of the record that the model keeps, for a window that shows it after the
// record changed or went.
std::shared_ptr<const modelo_tabla> copia_de_tabla(const sentencia& s);
