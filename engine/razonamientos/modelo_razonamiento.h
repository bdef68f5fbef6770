// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The joint table of an argument as the shared table view draws and copies it
// (engine/informes/modelo_tabla.h): its columns with their headers in the user's symbols, its
// values, and its deciding rows as marks, counterexamples with a conclusion and models without.
// A rule stands after the variables, as in the main window's table. A sentence's column is headed
// with its name as the exports head it ("Premisa 2: q"): a premise and the conclusion may be the
// same text, or the same as a variable.
#include <memory>
#include <string>
#include <vector>

#include "engine/informes/modelo_tabla.h"
#include "engine/razonamientos/tabla_razonamiento.h"

class modelo_razonamiento : public modelo_tabla {
public:
    explicit modelo_razonamiento(std::shared_ptr<const tabla_razonamiento> tabla);

    int filas() const override { return tabla_->filas(); }
    int columnas() const override { return tabla_->columnas(); }
    const std::string& cabecera(int columna) const override;
    bool valor(int fila, int columna) const override { return tabla_->valor(fila, columna); }
    char caracter_de(bool v) const override { return tabla_->caracter_de(v); }
    const std::uint64_t* bits(int columna) const override { return tabla_->bits(columna); }
    bool regla_antes(int columna) const override;
    tipo_marca marcas() const override;
    bool marcada(int fila) const override { return tabla_->decide(fila); }

    const tabla_razonamiento& tabla() const { return *tabla_; }

private:
    std::shared_ptr<const tabla_razonamiento> tabla_;
    std::vector<std::string> cabeceras_;
};
