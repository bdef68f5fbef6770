// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/formas/calculo_formas.h"

namespace {

bool es_minima(cual_forma cual) {
    return cual == cual_forma::minima_disyuntiva || cual == cual_forma::minima_conjuntiva;
}

// Shorter than this, a form stays on one line that the field wraps; longer, each term gets a line
// of its own, which the student can follow, and which GTK's text view lays out far faster than
// one long line.
constexpr std::size_t largo_de_una_linea = 80;

} // namespace

// Only the two minimal forms receive `opciones`, so the time budget, the cancellation and the
// progress reports reach those searches and not the canonical forms. The result comes back written
// but not yet checked; comprobar does that apart.
forma_calculada calcular_forma(cual_forma cual, const funcion_booleana& f,
                               const simbolos_usuario& simbolos,
                               const opciones_minimizacion& opciones) {
    forma_calculada c;
    c.cual = cual;
    switch (cual) {
    case cual_forma::canonica_disyuntiva:
        c.forma = forma_canonica_disyuntiva(f);
        break;
    case cual_forma::canonica_conjuntiva:
        c.forma = forma_canonica_conjuntiva(f);
        break;
    case cual_forma::minima_disyuntiva:
        c.forma = forma_minima_disyuntiva(f, opciones);
        break;
    case cual_forma::minima_conjuntiva:
        c.forma = forma_minima_conjuntiva(f, opciones);
        break;
    }
    c.escrita = escribir_forma(c.forma, simbolos);
    return c;
}

// Marked as checked even when there was no text to check, so the flag means that this step is
// over, not that the form passed; the outcome is in `comprobacion`.
void comprobar(forma_calculada& c, const funcion_booleana& f, const simbolos_usuario& simbolos) {
    if (c.escrita.estado == estado_escritura::escrita)
        c.comprobacion = comprobar_forma(c.escrita.texto, simbolos, f);
    c.comprobada = true;
}

// Works in two rounds: first each form is calculated and handed over, then each is checked and
// handed over again, so that the forms can be seen without waiting for the checks. `entregar`
// therefore gets two objects for one form and must tell the form by its `cual`. `trabajo` carries
// the state both ways: the flags `abandonar` and `cancelar` are read here, and the counters are
// written for linea_de_progreso.
void calcular_formas(const funcion_booleana& f, const simbolos_usuario& simbolos,
                     std::chrono::milliseconds presupuesto, std::size_t max_caracteres_mostrados,
                     trabajo_formas& trabajo,
                     const std::function<void(std::shared_ptr<forma_calculada>)>& entregar) {
    opciones_minimizacion opciones;
    opciones.presupuesto = presupuesto;
    // The search gets the address of the flag, not its value, so a cancellation that arrives
    // during the search can still be seen.
    opciones.cancelar = &trabajo.cancelar;
    opciones.progreso = [&trabajo](const progreso_minimizacion& p) {
        trabajo.en_cobertura = p.fase == progreso_minimizacion::etapa::cobertura;
        trabajo.implicantes = p.implicantes_primos;
        trabajo.nodos = p.nodos;
        trabajo.combinaciones_vistas = p.combinaciones_vistas;
        trabajo.combinaciones = p.combinaciones;
        trabajo.terminos = p.terminos;
        trabajo.literales = p.literales;
    };
    std::array<std::shared_ptr<const forma_calculada>, num_formas> escritas;
    for (int k = 0; k < num_formas; ++k) {
        if (trabajo.abandonar)
            return;
        const auto cual = static_cast<cual_forma>(k);
        // The counters go back to their start for each form, or the progress line would show those
        // of the form before. For `terminos` and `literales` the start is -1, which means that no
        // solution has been found yet.
        trabajo.forma_en_curso = k;
        trabajo.en_cobertura = false;
        trabajo.implicantes = 0;
        trabajo.nodos = 0;
        trabajo.combinaciones_vistas = trabajo.combinaciones = 0;
        trabajo.terminos = trabajo.literales = -1;
        auto c = std::make_shared<forma_calculada>(calcular_forma(cual, f, simbolos, opciones));
        // Prepared with the form, so the copy made in the second round already carries it.
        c->texto_mostrado = texto_para_mostrar(*c, simbolos, max_caracteres_mostrados);
        // Asked again because the calculation may have taken long, and a form nobody waits for
        // should not be handed over.
        if (trabajo.abandonar)
            return;
        // Kept before the move below, which leaves `c` empty; the second round starts from these.
        escritas[static_cast<std::size_t>(k)] = c;
        entregar(std::move(c));
    }
    trabajo.comprobando = true;
    for (int k = 0; k < num_formas; ++k) {
        if (trabajo.abandonar)
            return;
        trabajo.forma_en_curso = k;
        // A copy, since the window may be reading the one already handed over.
        auto c = std::make_shared<forma_calculada>(*escritas[static_cast<std::size_t>(k)]);
        comprobar(*c, f, simbolos);
        if (trabajo.abandonar)
            return;
        entregar(std::move(c));
    }
    // No form in progress: linea_de_progreso then gives an empty line, unless the work was
    // cancelled.
    trabajo.forma_en_curso = -1;
}

std::string nombre_de_forma(cual_forma cual) {
    switch (cual) {
    case cual_forma::canonica_disyuntiva:
        return "Forma normal disyuntiva canonica";
    case cual_forma::canonica_conjuntiva:
        return "Forma normal conjuntiva canonica";
    case cual_forma::minima_disyuntiva:
        return "Forma normal disyuntiva minima";
    case cual_forma::minima_conjuntiva:
        return "Forma normal conjuntiva minima";
    }
    return "";
}

namespace {

// "forma normal disyuntiva minima", to go inside a sentence.
std::string en_minusculas(std::string nombre) {
    // Works only for a first letter between 'A' and 'Z', as the names from nombre_de_forma have:
    // 'F' becomes 'f'.
    if (!nombre.empty())
        nombre[0] = static_cast<char>(nombre[0] - 'A' + 'a');
    return nombre;
}

} // namespace

// The order of the questions decides what is shown. Checking comes before cancelling, since
// `cancelar` stops only the search for the minimal forms and the checks go on after it. The case
// of no form comes before anything that depends on which form it is.
std::string linea_de_progreso(const trabajo_formas& t) {
    const int k = t.forma_en_curso;
    const auto cual = static_cast<cual_forma>(k);
    if (k >= 0 && t.comprobando)
        return "Comprobando la " + en_minusculas(nombre_de_forma(cual)) + " con el analizador...";
    if (t.cancelar)
        return "Cancelando...";
    if (k < 0)
        return "";
    if (!es_minima(cual))
        return "Calculando la " + en_minusculas(nombre_de_forma(cual)) + "...";
    std::string r = "buscando la forma minima";
    // Before the covering stage it tells how many combinations have been seen, once a total is
    // known. In that stage it tells the best solution so far, once there is one. Until then the
    // sentence has no figures.
    if (!t.en_cobertura) {
        if (t.combinaciones > 0)
            r += ": " + std::to_string(t.combinaciones_vistas.load()) + " de " +
                 std::to_string(t.combinaciones.load()) + " combinaciones";
    } else if (t.terminos >= 0) {
        // Copied once, so that the number and its singular or plural agree even if the calculation
        // stores a new value in between.
        const int n = t.terminos, l = t.literales;
        const char* pieza = cual == cual_forma::minima_disyuntiva ? " termino" : " clausula";
        r += ": la mejor hasta ahora tiene " + std::to_string(n) + pieza + (n == 1 ? "" : "s") +
             " y " + std::to_string(l) + (l == 1 ? " literal" : " literales");
    }
    return r + "...";
}

// The pieces of a disjunctive form are called terms and those of a conjunctive one clauses: "1
// termino", "3 clausulas".
std::string contar_terminos(const forma_normal& forma) {
    const int n = forma.num_terminos();
    const bool disyuntiva = forma.tipo == tipo_forma::disyuntiva;
    return std::to_string(n) + (disyuntiva ? " termino" : " clausula") + (n == 1 ? "" : "s");
}

std::string marca_de_minima(const forma_normal& forma) {
    if (!forma.minima)
        return "";
    // The plain word is kept for a form proved minimal; any other gets the cautious wording, with
    // the reason when one is recorded. If several reasons hold, the cancellation is named before
    // the time and the time before the size.
    if (forma.minima_demostrada)
        return "minima";
    std::string r = "no necesariamente minima";
    if (forma.cancelada)
        r += ": busqueda cancelada";
    else if (forma.tiempo_agotado)
        r += ": se agoto el tiempo de busqueda";
    else if (forma.demasiado_grande)
        r += ": demasiado grande para buscar la minima";
    return r;
}

std::string titulo_de_forma(const forma_calculada& c) {
    std::string r = nombre_de_forma(c.cual) + ": ";
    // A form that does not exist has nothing to count, so the title ends here. Otherwise a minimal
    // one reads like "Forma normal disyuntiva minima: 2 terminos, 4 literales (minima)".
    if (!c.forma.existe())
        return r + "no existe";
    r += contar_terminos(c.forma);
    if (es_minima(c.cual)) {
        const int l = c.forma.num_literales();
        r += ", " + std::to_string(l) + (l == 1 ? " literal" : " literales");
        r += " (" + marca_de_minima(c.forma) + ")";
    }
    return r;
}

std::string linea_de_comprobacion(const forma_calculada& c) {
    // A form without a written text has nothing to check. `comprobada` is asked next because the
    // fields of `comprobacion` mean nothing until comprobar has run.
    if (c.escrita.estado != estado_escritura::escrita)
        return "";
    if (!c.comprobada)
        return "Comprobando...";
    if (!c.comprobacion.equivalente)
        return "";
    switch (c.comprobacion.via) {
    case via_comprobacion::analizador:
        return "Comprobada con el analizador: su tabla de verdad es la de la sentencia.";
    case via_comprobacion::evaluacion_directa:
        return "Comprobada por evaluacion directa: demasiado larga para analizarla en la ventana "
               "principal (" +
               std::to_string(c.comprobacion.operaciones) + " operaciones, mas de " +
               std::to_string(forma_escrita::max_operaciones_analizables) + ").";
    case via_comprobacion::ninguna:
        break;
    }
    return "";
}

// Each part is written by escribir_forma from a form with that single term, so its text follows
// the same rules as the whole. The parts come without the symbol that joins them, which goes apart
// in `union_`. A form that could not be written gives no parts.
partes_de_forma partir_forma(const forma_calculada& c, const simbolos_usuario& simbolos) {
    partes_de_forma r;
    if (c.escrita.estado != estado_escritura::escrita)
        return r;
    const bool disyuntiva = c.forma.tipo == tipo_forma::disyuntiva;
    // The terms of a disjunctive form are joined by the disjunction, in slot 2 of the symbols, and
    // the clauses of a conjunctive one by the conjunction, in slot 0.
    r.union_ = disyuntiva ? simbolos[2] : simbolos[0];
    // A term written alone is written as in the whole form; only a clause of a conjunctive form
    // of several clauses gets the parentheses that the whole form gives it.
    const bool encerrar = !disyuntiva && c.forma.terminos.size() > 1;
    // The copy keeps the type of the form and serves for each term in turn, its only place being
    // overwritten in the loop.
    forma_normal una = c.forma;
    una.terminos.resize(1);
    r.partes.reserve(c.forma.terminos.size());
    for (const termino& t : c.forma.terminos) {
        una.terminos[0] = t;
        std::string texto = escribir_forma(una, simbolos).texto;
        // A clause of one literal needs no parentheses: the clauses of "(p|q).r" come out as
        // "(p|q)" and "r".
        if (encerrar && t.literales() > 1)
            texto = "(" + texto + ")";
        r.partes.push_back(std::move(texto));
    }
    return r;
}

// For a form without text it gives the explanation to show in its place. A short form is shown as
// written; a longer one is rebuilt from partir_forma, one term to a line.
std::string texto_para_mostrar(const forma_calculada& c, const simbolos_usuario& simbolos,
                               std::size_t max_caracteres) {
    switch (c.escrita.estado) {
    case estado_escritura::sin_forma:
        return explicacion_de_estado(c.forma);
    case estado_escritura::simbolos_incompletos:
        return "No se puede escribir con los simbolos elegidos: hacen falta un simbolo de "
               "conjuncion, uno de disjuncion y un negador de un caracter.";
    case estado_escritura::escrita:
        break;
    }
    if (c.escrita.texto.size() <= largo_de_una_linea)
        return c.escrita.texto;
    const partes_de_forma p = partir_forma(c, simbolos);
    std::string r;
    for (std::size_t k = 0; k < p.partes.size(); ++k) {
        std::string linea = p.partes[k];
        // The joining symbol ends each line but the last, so the lines read on as one formula.
        if (k + 1 < p.partes.size())
            linea += p.union_;
        // The 1 is for the line break. With a limit of 100 and lines of 40, two lines take 81; a
        // third would make 122, so the text stops there and gives the total number of terms. The
        // first term is shown even when it alone passes the limit, and the closing note is not
        // counted in it.
        if (k > 0 && r.size() + linea.size() + 1 > max_caracteres) {
            r += "\n... (" + contar_terminos(c.forma) + ")";
            break;
        }
        if (k > 0)
            r += '\n';
        r += linea;
    }
    return r;
}
