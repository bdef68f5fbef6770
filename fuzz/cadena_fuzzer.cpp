// SPDX-License-Identifier: GPL-3.0-or-later
// The whole chain a sentence goes through, on any bytes and any eight symbols.
//
// Input: when it holds at least eight line ends, its first eight lines are the symbols (slot
// order) and the rest is the sentence; otherwise the symbols are the internal characters and the
// whole input is the sentence. Besides crashes and sanitizer reports, the target stops on:
//  - a result that disagrees with the record (return values, flags, table shape);
//  - with the internal symbols, a well-formed sentence left irreducible, or a complete table
//    whose last column disagrees with a direct evaluation of the sentence;
//  - a formula tree read where the syntax check refuses the text or the other way round, other
//    messages than the check's, a tree whose column differs from the table's, or one that does
//    not read back from its own writing.
#include "engine/logica/escritura_formula.h"
#include "engine/logica/lectura_formula.h"
#include "engine/logica/resultado_analisis.h"
#include "engine/logica/simbolos_usuario.h"
#include "fuzz/apoyo_fuzzer.h"
#include "tests/motor/evaluador_directo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

const simbolos_usuario& internos = simbolos_del_programa();

void comprobar_tabla(const sentencia& s) {
    const tabla_de_verdad& t = s.tabla;
    exigir(s.analizada && !s.irreducible, "analizar true sin tabla");
    exigir(s.num_variables <= 16, "mas de 16 variables con tabla");
    exigir(s.num_columnas == s.num_variables + s.num_subexpresiones, "num_columnas");
    exigir(t.columnas() == s.num_columnas && t.filas() == s.num_combinaciones, "forma de la tabla");
    exigir(t.filas() == 1 << s.num_variables, "num_combinaciones");
    exigir(s.num_subexpresiones <= 26, "mas de 26 letras");
    if (!s.desbordada && s.num_subexpresiones > 0) {
        const std::string& final = s.pasos[static_cast<std::size_t>(s.num_subexpresiones)];
        exigir(final == s.subexpresiones[static_cast<std::size_t>(s.num_subexpresiones - 1)].letra,
               "la ultima letra no es la sentencia entera");
    }
    const std::string c = s.clasificar();
    exigir(c == "tautologia" || c == "contradiccion" || c == "contingencia", "clasificar");
}

// The last column against the grammar's evaluator, on every row when that is cheap and on 64
// rows spread over the table otherwise.
void comparar_con_evaluador(const sentencia& s) {
    evaluador_directo directo;
    if (s.forma_interna.size() > 4096 || !directo.preparar(s.forma_interna, 500))
        return;
    const int filas = s.tabla.filas();
    const int paso =
        static_cast<long long>(filas) * static_cast<long long>(s.forma_interna.size()) <= (1 << 20)
            ? 1
            : std::max(1, filas / 64);
    const int n = s.num_variables;
    for (int f = 1; f <= filas; f += paso) {
        std::array<bool, 26> v{};
        for (int c = 0; c < n; ++c)
            v[static_cast<std::size_t>(s.variables[static_cast<std::size_t>(c)] - 'a')] =
                (((f - 1) >> (n - 1 - c)) & 1) == 0;
        exigir(s.tabla.valor(f, s.num_columnas - 1) == directo.valor(v),
               "la ultima columna no coincide con el evaluador directo");
    }
}

// Past 26 operations the table stops short; the class must still be the whole sentence's.
void comparar_clase_con_evaluador(const sentencia& s) {
    evaluador_directo directo;
    const int filas = s.tabla.filas();
    if (static_cast<long long>(filas) * static_cast<long long>(s.forma_interna.size()) >
            (1 << 20) ||
        !directo.preparar(s.forma_interna, 500))
        return;
    bool alguna_v = false, alguna_f = false;
    const int n = s.num_variables;
    for (int f = 1; f <= filas; ++f) {
        std::array<bool, 26> v{};
        for (int c = 0; c < n; ++c)
            v[static_cast<std::size_t>(s.variables[static_cast<std::size_t>(c)] - 'a')] =
                (((f - 1) >> (n - 1 - c)) & 1) == 0;
        (directo.valor(v) ? alguna_v : alguna_f) = true;
    }
    const char* clase = alguna_v && alguna_f ? "contingencia"
                        : alguna_v           ? "tautologia"
                                             : "contradiccion";
    exigir(s.clasificar() == clase, "la clase no es la de la sentencia entera");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
    const std::string entrada(reinterpret_cast<const char*>(datos), tam);
    simbolos_usuario simbolos = internos;
    std::string frase = entrada;
    bool con_internos = true;
    std::size_t saltos = 0;
    for (char c : entrada)
        saltos += c == '\n';
    if (saltos >= 8) {
        std::size_t desde = 0;
        for (std::string& simbolo : simbolos) {
            const std::size_t hasta = entrada.find('\n', desde);
            simbolo = entrada.substr(desde, hasta - desde);
            desde = hasta + 1;
        }
        frase = entrada.substr(desde);
        con_internos = simbolos == internos;
    }

    // The road every caller takes, and the syntax check alone.
    const resultado_analisis r = analizar_texto(frase, simbolos, true);
    const sentencia& s = r.registro;
    exigir(r.con_errores() == !r.mensajes.empty(), "mensajes y desenlace");
    const resultado_analisis revision = revisar_texto(frase, simbolos);
    exigir(revision.final == desenlace::correcta || revision.con_errores(), "desenlace de revisar");
    switch (r.final) {
    case desenlace::errores_de_simbolos:
    case desenlace::errores_de_sintaxis:
        exigir(revision.final == r.final && revision.mensajes == r.mensajes,
               "revisar y analizar no coinciden en los errores");
        break;
    case desenlace::analizada:
    case desenlace::demasiadas_combinaciones:
        exigir(s.desbordada == (r.final == desenlace::demasiadas_combinaciones), "desbordada");
        comprobar_tabla(s);
        if (con_internos && !s.desbordada)
            comparar_con_evaluador(s);
        if (con_internos && s.desbordada)
            comparar_clase_con_evaluador(s);
        exigir(revision.final == desenlace::correcta, "revisar rechaza lo que se analiza");
        break;
    case desenlace::irreducible: {
        exigir(s.tabla.vacia() && !s.analizada, "irreducible con tabla");
        evaluador_directo bien_formada;
        exigir(!(con_internos && s.forma_interna.size() <= 4096 &&
                 bien_formada.preparar(s.forma_interna, 500)),
               "sentencia bien formada irreducible");
        exigir(revision.final == desenlace::irreducible, "revisar no ve lo irreducible");
        break;
    }
    case desenlace::demasiadas_variables:
        exigir(s.num_variables > 16 && !s.analizada, "demasiadas variables sin motivo");
        break;
    case desenlace::correcta:
        exigir(false, "analizar_texto no termina en correcta");
        break;
    }
    s.contar_operadores();

    // The formula tree reads exactly what the check passes, and means what the table says.
    const lectura_formula lectura = leer_formula(frase, simbolos);
    exigir(lectura.final == revision.final && lectura.mensajes == revision.mensajes,
           "el arbol y la revision no coinciden");
    if (lectura.arbol) {
        const formula& f = *lectura.arbol;
        if (r.final == desenlace::analizada) {
            const auto columna = f.columna(s.variables);
            exigir(columna && std::equal(columna->begin(), columna->end(),
                                         s.tabla.bits(s.num_columnas - 1)),
                   "la columna del arbol no es la de la tabla");
        }
        const std::optional<formula> releida = formula_de_interna(escribir_interna(f));
        exigir(releida && *releida == f, "el arbol escrito no se relee igual");
    }

    // The same steps with no check in between: nothing may fault on text the checks refuse.
    sentencia cruda(frase);
    cruda.traducir(simbolos);
    std::vector<std::string> mas;
    cruda.comprobar_sintaxis(mas);
    if (cruda.analizar(false))
        comprobar_tabla(cruda);
    cruda.clasificar();
    cruda.contar_operadores();
    return 0;
}
