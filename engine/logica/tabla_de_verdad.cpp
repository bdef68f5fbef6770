// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/logica/tabla_de_verdad.h"

#include <utility>

namespace {
// Sizes the packed truth table and serves its headers and cells as text. Cell values come from the
// constants below, so handing out references allocates nothing. Headers live in cabeceras_, so a
// reference to one must not be kept across preparar or vaciar.
const std::string vacio;
const std::string texto_v = "V";
const std::string texto_f = "F";
const std::string texto_1 = "1";
const std::string texto_0 = "0";
} // namespace

const std::string& tabla_de_verdad::texto_de(bool v) const {
    if (ceros_y_unos_)
        return v ? texto_1 : texto_0;
    return v ? texto_v : texto_f;
}

const std::string& tabla_de_verdad::cabecera(int columna) const {
    if (columna < 0 || columna >= columnas_)
        return vacio;
    return cabeceras_[static_cast<std::size_t>(columna)];
}

const std::string& tabla_de_verdad::celda(int fila, int columna) const {
    if (fila == 0)
        return cabecera(columna);
    if (fila < 0 || fila > filas_ || columna < 0 || columna >= columnas_)
        return vacio;
    return texto_de(valor(fila, columna));
}

void tabla_de_verdad::vaciar() {
    filas_ = columnas_ = palabras_ = 0;
    ceros_y_unos_ = false;
    cabeceras_.clear();
    bits_.clear();
}

void tabla_de_verdad::preparar(int num_variables, std::vector<std::string> cabeceras) {
    filas_ = 1 << num_variables;
    // Rounds up to whole words: 3 variables give 8 rows and (8 + 63) / 64 = 1 word.
    palabras_ = (filas_ + 63) / 64;
    columnas_ = static_cast<int>(cabeceras.size());
    ceros_y_unos_ = false;
    cabeceras_ = std::move(cabeceras);
    // Every word is overwritten by the evaluation, so the old contents may stay.
    bits_.resize(static_cast<std::size_t>(columnas_) * palabras_);
}

std::uint64_t tabla_de_verdad::mascara_final() const {
    const int resto = filas_ % 64;
    // With 8 rows the mask is 0xFF. A full last word needs its own case, since shifting by 0 would
    // give an empty mask.
    return resto == 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << resto) - 1;
}
