// SPDX-License-Identifier: GPL-3.0-or-later
// The truth table: built column by column, 64 rows per machine word.
#include "engine/logica/alfabeto.h"
#include "engine/logica/evaluacion_directa.h"
#include "engine/logica/lectura_formula.h"
#include "engine/logica/operadores.h"
#include "engine/logica/sentencia.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

constexpr int max_variables = 16;

long long milisegundos_de_reloj() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The class of a column of the table's layout over `filas` rows (bits past them are ignored).
const char* clase_de_columna(const std::uint64_t* col, int filas) {
    const bool v = col[0] & 1u;
    const std::uint64_t lleno = v ? ~std::uint64_t{0} : 0;
    for (int w = 0, desde = 0; desde < filas; ++w, desde += 64) {
        const int en_palabra = filas - desde;
        const std::uint64_t validos =
            en_palabra >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << en_palabra) - 1;
        if ((col[w] ^ lleno) & validos)
            return "contingencia";
    }
    return v ? "tautologia" : "contradiccion";
}

} // namespace

bool sentencia::analizar(bool ceros_y_unos) {
    const long long inicio = milisegundos_de_reloj();
    invalidar();
    irreducible = false;
    quitar();
    recoger_variables();
    if (num_variables > max_variables)
        return false;
    negaciones();
    descomponer_texto();
    // Once the letters run out the rest of the sentence is never reduced, so the table cannot
    // say what it is. The sentence is read and evaluated whole instead: for its class, and to
    // know that the rest is a sentence at all (its parentheses may close before they open).
    std::optional<std::vector<std::uint64_t>> entera;
    if (desbordada && !irreducible) {
        entera = evaluar_interna(
            pasos[0], std::vector<char>(variables.begin(), variables.begin() + num_variables));
        irreducible = !entera.has_value();
    }
    if (irreducible) {
        // What was reduced is not the sentence: leave nothing that could be shown as its table.
        tabla.vaciar();
        clase_entera_.clear();
        num_columnas = num_combinaciones = 0;
        analizada = false;
        return false;
    }
    construir_tabla();
    evaluar();
    clase_entera_ = entera ? clase_de_columna(entera->data(), tabla.filas()) : "";
    analizada = true;
    if (ceros_y_unos)
        usar_ceros_y_unos();
    tiempo_de_calculo = static_cast<int>(milisegundos_de_reloj() - inicio);
    return true;
}

bool sentencia::comprobar_descomposicion(std::vector<std::string>& errores) {
    invalidar();
    irreducible = false;
    quitar();
    negaciones();
    descomponer_texto();
    // Past the 26th letter the rest of the sentence was not decomposed: read it whole.
    if (desbordada && !irreducible)
        irreducible = !formula_de_interna(pasos[0]).has_value();
    if (!irreducible)
        return true;
    errores.emplace_back(mensaje_irreducible);
    return false;
}

void sentencia::construir_tabla() {
    const int nv = std::clamp(num_variables, 0, static_cast<int>(variables.size()));
    const int ns = std::clamp(num_subexpresiones, 0, capacidad_subexpresiones);
    std::vector<std::string> cabeceras;
    cabeceras.reserve(static_cast<std::size_t>(nv + ns));
    for (int c = 0; c < nv; ++c)
        cabeceras.emplace_back(1, variables[static_cast<std::size_t>(c)]);
    for (int k = 0; k < ns; ++k)
        cabeceras.push_back(subexpresiones[static_cast<std::size_t>(k)].letra);
    tabla.preparar(nv, std::move(cabeceras));
    num_combinaciones = tabla.filas();
    num_columnas = tabla.columnas();

    const int palabras = tabla.palabras_por_columna();
    const std::uint64_t mascara = tabla.mascara_final();
    for (int c = 0; c < nv; ++c) {
        std::uint64_t* col = tabla.columna_escritura(c);
        const int s = nv - 1 - c; // the bit of (row - 1) that this variable follows
        for (int w = 0; w < palabras; ++w)
            col[w] = palabra_de_variable(s, static_cast<std::uint64_t>(w));
        col[palabras - 1] &= mascara;
    }
}

void sentencia::evaluar() {
    const int nv = tabla.columnas() - std::clamp(num_subexpresiones, 0, capacidad_subexpresiones);
    const int palabras = tabla.palabras_por_columna();
    const std::uint64_t mascara = tabla.mascara_final();

    // Operands are looked up by their header letter among the columns already filled; a
    // checked sentence never names any other. An operand that is not there reads as false.
    std::array<int, 256> columna_de;
    columna_de.fill(-1);
    auto registrar = [&](int c) {
        const std::string& h = tabla.cabecera(c);
        if (!h.empty() && columna_de[static_cast<unsigned char>(h[0])] < 0)
            columna_de[static_cast<unsigned char>(h[0])] = c;
    };
    const std::vector<std::uint64_t> ceros(static_cast<std::size_t>(palabras), 0);
    auto operando = [&](char x) -> const std::uint64_t* {
        const int c = columna_de[static_cast<unsigned char>(x)];
        return c < 0 ? ceros.data() : tabla.bits(c);
    };

    for (int c = 0; c < nv; ++c)
        registrar(c);
    for (int c = nv; c < tabla.columnas(); ++c) {
        const std::string& e = subexpresiones[static_cast<std::size_t>(c - nv)].expresion;
        std::uint64_t* col = tabla.columna_escritura(c);
        std::fill(col, col + palabras, 0);
        if (e.size() == 2) {
            const std::uint64_t* x = operando(e[1]);
            for (int w = 0; w < palabras; ++w)
                col[w] = operador_fijo<conectiva::negacion>::aplicar(x[w]);
        } else if (e.size() == 3 || e.size() == 5) {
            // The operator is the first binary character of the stretch in binding order.
            std::size_t i = std::string::npos;
            int k = 0;
            for (; k < alfabeto::num_binarios; ++k)
                if ((i = e.find(alfabeto::internos[k])) != std::string::npos)
                    break;
            if (i != std::string::npos && i > 0 && i + 1 < e.size()) {
                const std::uint64_t* l = operando(e[i - 1]);
                const std::uint64_t* r = operando(e[i + 1]);
                segun_conectiva(static_cast<conectiva>(k), [&](auto op) {
                    for (int w = 0; w < palabras; ++w)
                        col[w] = op.aplicar(l[w], r[w]);
                });
            }
        }
        col[palabras - 1] &= mascara;
        registrar(c);
    }
}

void sentencia::usar_ceros_y_unos() {
    tabla.ceros_y_unos_ = true;
}

std::string sentencia::clasificar() const {
    if (tabla_parcial())
        return clase_entera_;
    const int c = tabla.columnas() - 1;
    if (c < 0 || tabla.filas() == 0)
        return "contingencia";
    return clase_de_columna(tabla.bits(c), tabla.filas());
}

cuenta_operadores sentencia::contar_operadores() const {
    cuenta_operadores cuenta;
    for (char c : forma_interna) {
        if (alfabeto::es_binario(c))
            ++cuenta.operadores_binarios;
        else if (c == alfabeto::negador)
            ++cuenta.operadores_unarios;
    }
    cuenta.variables_logicas = num_variables;
    return cuenta;
}
