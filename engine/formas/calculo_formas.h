// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the normal forms window shows of a truth function, without the window: the four forms,
// each written in the student's symbols and checked by analysing its text, and the words that go
// with them. It runs on the window's worker thread, so none of it touches the toolkit.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/formas/comprobacion_formas.h"
#include "engine/formas/escritura_formas.h"
#include "engine/formas/formas_normales.h"
#include "engine/formas/limite_busqueda.h"

// The four forms, in the order the window shows and computes them.
enum class cual_forma {
    canonica_disyuntiva,
    canonica_conjuntiva,
    minima_disyuntiva,
    minima_conjuntiva
};
constexpr int num_formas = 4;

struct forma_calculada {
    cual_forma cual = cual_forma::canonica_disyuntiva;
    forma_normal forma;
    forma_escrita escrita;
    // The written text analysed as the main window would, and compared with the function, once
    // comprobada. Only a written form (escrita.estado == escrita) is checked; a form that does not
    // check is a fault of the program, never something to show.
    bool comprobada = false;
    comprobacion_forma comprobacion;
    std::string texto_mostrado; // texto_para_mostrar, made on the worker thread
};

// One form of f, written with `simbolos`, not yet checked; `opciones` bounds the minimal ones.
forma_calculada calcular_forma(cual_forma cual, const funcion_booleana& f,
                               const simbolos_usuario& simbolos,
                               const opciones_minimizacion& opciones);
// Checks a form of f by analysing its text (up to a second for a canonical form of 16
// variables).
void comprobar(forma_calculada& c, const funcion_booleana& f, const simbolos_usuario& simbolos);

// What the worker and the window share. The window raises the flags; the worker writes the
// progress figures, which the window reads on its own thread to show them.
struct trabajo_formas {
    std::atomic<bool> cancelar{false};     // stop the minimisation, keep the best form so far
    std::atomic<bool> abandonar{false};    // the window is going: compute nothing more
    std::atomic<int> forma_en_curso{-1};   // a cual_forma, or -1
    std::atomic<bool> comprobando{false};  // checking forma_en_curso rather than computing it
    std::atomic<bool> en_cobertura{false}; // the search is past the prime implicants
    std::atomic<std::uint64_t> implicantes{0}, nodos{0};
    // How far the search for prime implicants is: progreso_minimizacion's figures.
    std::atomic<std::uint64_t> combinaciones_vistas{0}, combinaciones{0};
    std::atomic<int> terminos{-1}, literales{-1}; // of the best form so far, -1 while none
};

// What the work is doing, in the student's words, for the window's progress line: "Calculando la
// forma normal conjuntiva canonica...", "buscando la forma minima: 1200 de 4096
// combinaciones...", "Comprobando la forma ... con el analizador...", "Cancelando...". Empty
// when no form is under way.
std::string linea_de_progreso(const trabajo_formas& trabajo);

// Computes the four forms in order and hands each to `entregar` as soon as it is written; then
// checks them in the same order and hands each over again, comprobada. So every form shows
// before the slower checks, which for long forms take longer than computing them. Runs on the
// calling thread, and stops early, handing nothing more, once trabajo.abandonar is raised. Each
// form comes with its texto_mostrado, cut at max_caracteres_mostrados.
void calcular_formas(const funcion_booleana& f, const simbolos_usuario& simbolos,
                     std::chrono::milliseconds presupuesto, std::size_t max_caracteres_mostrados,
                     trabajo_formas& trabajo,
                     const std::function<void(std::shared_ptr<forma_calculada>)>& entregar);

// "Forma normal disyuntiva canonica", ...
std::string nombre_de_forma(cual_forma cual);
// The heading of a computed form: its name, its size and, for a minimal form, whether it was
// proven minimal: "Forma normal disyuntiva minima: 2 terminos, 3 literales (minima)".
std::string titulo_de_forma(const forma_calculada& c);
// "minima", or "no necesariamente minima: <why>"; empty for a canonical form.
std::string marca_de_minima(const forma_normal& forma);
// How the form was checked: "Comprobada con el analizador...", or by direct evaluation when the
// form is too long to analyse in the main window; "Comprobando..." until it is. Empty when there
// is nothing to check.
std::string linea_de_comprobacion(const forma_calculada& c);

// The form as the window's text field shows it: one term or clause per line when it does not fit
// on a short line, and when it is longer than max_caracteres, its first whole lines followed by
// "... (N terminos)". In place of a form that does not exist, why; with symbols the form cannot
// be written in, that. Engine text (Latin-1 bytes).
std::string texto_para_mostrar(const forma_calculada& c, const simbolos_usuario& simbolos,
                               std::size_t max_caracteres);

// Each term or clause of the form written alone, as it stands in the whole text (clauses of a
// conjunctive form with their parentheses), and the operator that joins them. Empty when the
// form is not written.
struct partes_de_forma {
    std::vector<std::string> partes;
    std::string union_;
};
partes_de_forma partir_forma(const forma_calculada& c, const simbolos_usuario& simbolos);

// "1 termino", "3 terminos", "2 clausulas": what a form's pieces are called.
std::string contar_terminos(const forma_normal& forma);
