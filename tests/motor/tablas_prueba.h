// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tables of the tests' own making, for the table copies and the table view: a small one written
// out by hand, and any other table with marks put on it.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/informes/modelo_tabla.h"

// One text per row, one 'V' or 'F' per column; a rule before each column of `reglas`.
class tabla_escrita : public modelo_tabla {
public:
    tabla_escrita(std::vector<std::string> cabeceras, std::vector<std::string> filas,
                  tipo_marca marcas = tipo_marca::ninguna, std::vector<int> marcadas = {},
                  std::vector<int> reglas = {})
        : cabeceras_(std::move(cabeceras)), filas_(std::move(filas)), marcas_(marcas),
          marcadas_(std::move(marcadas)), reglas_(std::move(reglas)) {}

    int filas() const override { return static_cast<int>(filas_.size()); }
    int columnas() const override { return static_cast<int>(cabeceras_.size()); }
    const std::string& cabecera(int c) const override {
        return cabeceras_[static_cast<std::size_t>(c)];
    }
    bool valor(int f, int c) const override {
        return filas_[static_cast<std::size_t>(f - 1)][static_cast<std::size_t>(c)] == 'V';
    }
    char caracter_de(bool v) const override { return v ? 'V' : 'F'; }
    bool regla_antes(int c) const override { return contiene(reglas_, c); }
    tipo_marca marcas() const override { return marcas_; }
    bool marcada(int f) const override { return contiene(marcadas_, f); }

private:
    static bool contiene(const std::vector<int>& v, int x) {
        for (int y : v)
            if (y == x)
                return true;
        return false;
    }

    std::vector<std::string> cabeceras_, filas_;
    tipo_marca marcas_;
    std::vector<int> marcadas_, reglas_;
};

// The table of `base` with the rows that `marcar` picks marked. With `sin_bits` it hides the
// packed columns, so that copies read it cell by cell.
class tabla_marcada : public modelo_tabla {
public:
    tabla_marcada(std::shared_ptr<const modelo_tabla> base, tipo_marca marcas,
                  const std::function<bool(int)>& marcar, bool sin_bits = false)
        : base_(std::move(base)), marcas_(marcas), sin_bits_(sin_bits),
          marcadas_(static_cast<std::size_t>(base_->filas()) + 1) {
        for (int f = 1; f <= base_->filas(); ++f)
            marcadas_[static_cast<std::size_t>(f)] = marcar(f);
    }

    int filas() const override { return base_->filas(); }
    int columnas() const override { return base_->columnas(); }
    const std::string& cabecera(int c) const override { return base_->cabecera(c); }
    bool valor(int f, int c) const override { return base_->valor(f, c); }
    char caracter_de(bool v) const override { return base_->caracter_de(v); }
    const std::uint64_t* bits(int c) const override { return sin_bits_ ? nullptr : base_->bits(c); }
    bool sombreada(int c) const override { return base_->sombreada(c); }
    bool regla_antes(int c) const override { return base_->regla_antes(c); }
    tipo_marca marcas() const override { return marcas_; }
    bool marcada(int f) const override {
        return f >= 1 && f <= filas() && marcadas_[static_cast<std::size_t>(f)];
    }

private:
    std::shared_ptr<const modelo_tabla> base_;
    tipo_marca marcas_;
    bool sin_bits_;
    std::vector<bool> marcadas_;
};
