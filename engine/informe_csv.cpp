// The truth table as comma-separated text: every row, each cell followed by a comma.
#include "engine/informe_apoyo.h"
#include "engine/sentencia.h"

#include <array>
#include <cstdint>

bool sentencia::escribir_csv(const std::string& nombre) const {
    const int columnas = informe::columnas(*this);
    std::string b;
    // The header keeps the letters of earlier sub-expressions: a spreadsheet shows it as a
    // chain of columns that refer to each other.
    for (int c = 0; c < columnas; ++c) {
        const int k = informe::subexpresion_de_columna(*this, c);
        if (k < 0)
            b += tabla.cabecera(c);
        else
            b += a_simbolos_usuario(subexpresiones[static_cast<std::size_t>(k)].expresion);
        b += ',';
    }
    b += '\n';

    // A row is "V,F,...,\n": laid out once, then copied with its value characters filled in.
    const std::string plantilla = [&] {
        std::string p;
        for (int c = 0; c < columnas; ++c)
            p += " ,";
        return p + '\n';
    }();
    std::array<const std::uint64_t*, capacidad_celdas> columna{};
    for (int c = 0; c < columnas; ++c)
        columna[static_cast<std::size_t>(c)] = tabla.bits(c);

    const int filas = informe::filas(*this);
    b.reserve(b.size() + static_cast<std::size_t>(filas) * plantilla.size());
    const char verdadero = tabla.caracter_de(true);
    const char falso = tabla.caracter_de(false);
    for (int i = 0; i < filas; ++i) {
        const std::size_t inicio = b.size();
        b += plantilla;
        char* fila = &b[inicio];
        const unsigned palabra = static_cast<unsigned>(i) >> 6;
        const unsigned desplazamiento = static_cast<unsigned>(i) & 63u;
        for (int c = 0; c < columnas; ++c) {
            const bool v = (columna[static_cast<std::size_t>(c)][palabra] >> desplazamiento) & 1u;
            fila[2 * static_cast<std::size_t>(c)] = v ? verdadero : falso;
        }
    }
    return informe::volcar(nombre, b, true);
}
