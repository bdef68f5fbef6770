// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/informes/modelo_tabla.h"

#include "engine/informes/contenido_informe.h"
#include "engine/informes/informe_apoyo.h"
#include "engine/logica/sentencia.h"

const char* nombre_de_marca(tipo_marca t) {
    switch (t) {
    case tipo_marca::contraejemplo:
        return "contraejemplo";
    case tipo_marca::modelo:
        return "modelo";
    case tipo_marca::ninguna:
        break;
    }
    return "";
}

const char* const texto_fila_marcada = "si";

bool modelo_tabla::sombreada(int columna) const {
    return columna_sombreada(columna);
}

// The headers are written out once: expanding every sub-expression is the dearest part of a
// table of a few rows.
tabla_de_sentencia::tabla_de_sentencia(const sentencia& s)
    : s_(s), filas_(filas_de_informe(s)), cabeceras_(cabeceras_de_informe(s)) {}

const std::string& tabla_de_sentencia::cabecera(int columna) const {
    static const std::string ninguna;
    if (columna < 0 || columna >= columnas())
        return ninguna;
    return cabeceras_[static_cast<std::size_t>(columna)];
}

bool tabla_de_sentencia::valor(int fila, int columna) const {
    return fila <= filas_ && columna < columnas() && s_.tabla.valor(fila, columna);
}

char tabla_de_sentencia::caracter_de(bool v) const {
    return s_.tabla.caracter_de(v);
}

const std::uint64_t* tabla_de_sentencia::bits(int columna) const {
    return columna < columnas() ? s_.tabla.bits(columna) : nullptr;
}

bool tabla_de_sentencia::regla_antes(int columna) const {
    return columna > 0 && informe::subexpresion_de_columna(s_, columna - 1) < 0 &&
           informe::subexpresion_de_columna(s_, columna) >= 0;
}

namespace {

// The record and the model that reads it, made together so that the model's reference stays
// good for as long as anyone holds either.
struct tabla_con_registro {
    explicit tabla_con_registro(const sentencia& s) : registro(s), tabla(registro) {}
    tabla_con_registro(const tabla_con_registro&) = delete;
    tabla_con_registro& operator=(const tabla_con_registro&) = delete;

    const sentencia registro;
    const tabla_de_sentencia tabla;
};

} // namespace

std::shared_ptr<const modelo_tabla> copia_de_tabla(const sentencia& s) {
    auto ambos = std::make_shared<const tabla_con_registro>(s);
    return std::shared_ptr<const modelo_tabla>(ambos, &ambos->tabla);
}
