// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/razonamientos/modelo_razonamiento.h"

modelo_razonamiento::modelo_razonamiento(std::shared_ptr<const tabla_razonamiento> tabla)
    : tabla_(std::move(tabla)) {
    for (int c = 0; c < tabla_->columnas(); ++c)
        cabeceras_.push_back(tabla_->titulo_de_columna(c));
}

const std::string& modelo_razonamiento::cabecera(int columna) const {
    static const std::string nada;
    if (columna < 0 || columna >= columnas())
        return nada;
    return cabeceras_[static_cast<std::size_t>(columna)];
}

bool modelo_razonamiento::regla_antes(int columna) const {
    return columna > 0 && columna == tabla_->num_variables() && columna < columnas();
}

// A table with no row at all (not built) marks nothing; otherwise every table has a kind of
// deciding row, even when no row decides, so that the view's filter shows an empty table.
tipo_marca modelo_razonamiento::marcas() const {
    if (tabla_->vacia())
        return tipo_marca::ninguna;
    return tabla_->con_conclusion() ? tipo_marca::contraejemplo : tipo_marca::modelo;
}
