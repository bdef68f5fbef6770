// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/razonamientos/modelo_razonamiento.h"

modelo_razonamiento::modelo_razonamiento(std::shared_ptr<const tabla_razonamiento> tabla)
    : tabla_(std::move(tabla)) {}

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
