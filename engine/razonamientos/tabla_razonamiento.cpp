// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/razonamientos/tabla_razonamiento.h"

#include <algorithm>
#include <set>

#include "engine/logica/escritura_formula.h"
#include "engine/logica/operadores.h"

namespace {

// Builds the joint truth table of an argument as packed 64-bit words, one bit per row, and reads a
// verdict from it. calcular_tabla drives the work through constructor_tabla_razonamiento, which
// writes straight into the result's table: sizes first, then the variable columns, then each
// sentence, and last the deciding rows. The order matters, because sub-expressions copy the
// variable columns by index and decidir looks up the sentence columns recorded earlier.
// veredicto_por_tabla only reads a finished table, and the last two functions convert between row
// numbers and sets of true variables.
bool cancelada(const opciones_tabla& o) {
    return o.cancelar && o.cancelar->load(std::memory_order_relaxed);
}

// Mask of the bits in use in a column's last word: 8 rows give 0xFF. When the rows fill whole
// words the remainder is 0 and the shift formula would give an empty mask, so that case returns
// all ones.
std::uint64_t mascara_final(int filas) {
    const int resto = filas % 64;
    return resto == 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << resto) - 1;
}

int contar_bits(std::uint64_t w) {
    int n = 0;
    // Each turn clears the lowest set bit, so the loop runs once per set bit and not at all for
    // zero.
    for (; w; w &= w - 1)
        ++n;
    return n;
}

// Needs a nonzero word, since the loop ends only on finding a set bit; decidir calls it only while
// bits remain.
int primer_bit(std::uint64_t w) {
    int n = 0;
    while (!(w & 1u)) {
        w >>= 1;
        ++n;
    }
    return n;
}

// "3 de las 8 filas", "1 de las 2 filas": how many rows of how many.
std::string de_las_filas(std::uint64_t cuantas, int filas) {
    return std::to_string(cuantas) + " de las " + std::to_string(filas) + " filas";
}

// "2, 5, 7", with at most `cuantas` rows named and the rest counted.
std::string lista_de_filas(const std::vector<int>& filas, std::size_t cuantas = 20) {
    std::string r;
    for (std::size_t i = 0; i < filas.size() && i < cuantas; ++i) {
        if (i > 0)
            r += ", ";
        r += std::to_string(filas[i]);
    }
    // With 25 rows and the default limit, 20 are named and the text ends in "... (y 5 mas)".
    if (filas.size() > cuantas)
        r += "... (y " + std::to_string(filas.size() - cuantas) + " mas)";
    return r;
}

} // namespace

// Fills a table through its private members; the one place that builds tables.
struct constructor_tabla_razonamiento {
    tabla_razonamiento& t;

    void preparar(const revision_razonamiento& revision, const opciones_tabla& o) {
        t.variables_ = revision.variables();
        t.sentencias_ = revision.sentencias;
        t.con_conclusion_ = revision.tiene_conclusion();
        t.ceros_y_unos_ = o.ceros_y_unos;
        // Relies on variables_ being assigned above and on calcular_tabla having already rejected
        // more than max_variables_tabla variables, which keeps the shift small.
        t.filas_ = 1 << t.num_variables();
        t.palabras_ = static_cast<int>(palabras_para_filas(t.num_variables()));
    }

    std::size_t palabras() const { return static_cast<std::size_t>(t.palabras_); }

    // Header and words are appended together, because tabla_razonamiento::bits finds column c at
    // offset c * palabras_. The source must not point into t.bits_, whose insertion may
    // reallocate; callers pass buffers of their own.
    void anadir(columna_razonamiento c, const std::uint64_t* bits) {
        t.columnas_.push_back(std::move(c));
        t.bits_.insert(t.bits_.end(), bits, bits + palabras());
    }

    void variables() {
        const int n = t.num_variables();
        std::vector<std::uint64_t> bits(palabras());
        for (int c = 0; c < n; ++c) {
            // The index is reversed so that the first variable changes slowest: with three
            // variables, the first is true in rows 1 to 4 and false in rows 5 to 8, while the last
            // alternates on every row.
            for (std::size_t w = 0; w < bits.size(); ++w)
                bits[w] = palabra_de_variable(n - 1 - c, w);
            // Below six variables the table has fewer than 64 rows, so the single word has bits
            // beyond the last row that must be zero.
            if (n < 6)
                bits[0] &= mascara_final(t.filas_);
            columna_razonamiento col;
            col.variable = t.variables_[static_cast<std::size_t>(c)];
            col.cabecera = std::string(1, col.variable);
            anadir(std::move(col), bits.data());
        }
    }

    // The columns of every operation inside sentence k but the whole sentence, in one pass over
    // its nodes; each distinct sub-expression once, in the order its node closes.
    void subexpresiones(int k, const simbolos_usuario& simbolos) {
        const formula& f = t.sentencias_[static_cast<std::size_t>(k)].arbol;
        const std::vector<nodo_formula>& nodos = f.nodos();
        std::vector<std::vector<std::uint64_t>> columna(nodos.size());
        std::set<std::string> vistas;
        // Stops before the last node, the root, because sentencia adds the whole sentence's
        // column. A sentence that is a lone variable therefore adds nothing here.
        for (std::size_t i = 0; i + 1 < nodos.size(); ++i) {
            const nodo_formula& n = nodos[i];
            std::vector<std::uint64_t>& d = columna[i];
            if (n.variable != 0) {
                const auto p = std::find(t.variables_.begin(), t.variables_.end(), n.variable);
                // This pointer into t.bits_ holds only until the next anadir, which may move the
                // storage, so the words are copied at once. The index works because variable
                // columns come first, in the order of variables_.
                const std::uint64_t* v = t.bits(static_cast<int>(p - t.variables_.begin()));
                d.assign(v, v + palabras());
                continue;
            }
            d.resize(palabras());
            // In postfix order the operand of a negation is the node just before it.
            if (n.operador == conectiva::negacion) {
                const std::vector<std::uint64_t>& o = columna[i - 1];
                for (std::size_t w = 0; w < d.size(); ++w)
                    d[w] = ~o[w];
            } else {
                // The right operand's root sits just before the operator, and skipping its whole
                // subtree lands on the left operand's root. In -(p.(q>r)) the nodes are p q r > .
                // -; for the "." at index 4, the right root is 3 with size 3, so the left root is
                // 0.
                const std::size_t derecha = i - 1;
                const std::vector<std::uint64_t>& r = columna[derecha];
                const std::vector<std::uint64_t>& l = columna[derecha - nodos[derecha].tamano];
                // The connective is resolved once, outside the loop, and each turn then combines
                // 64 rows.
                segun_conectiva(n.operador, [&](auto op) {
                    for (std::size_t w = 0; w < d.size(); ++w)
                        d[w] = op.aplicar(l[w], r[w]);
                });
            }
            // Negation and some connectives turn the unused high bits on; clearing them keeps the
            // rule that bits past the last row are zero.
            d.back() &= mascara_final(t.filas_);
            // A subtree is contiguous in postfix, ending at its root, so these nodes form a
            // complete formula by themselves.
            const std::size_t desde = i + 1 - n.tamano;
            std::vector<nodo_formula> parte(nodos.begin() + static_cast<std::ptrdiff_t>(desde),
                                            nodos.begin() + static_cast<std::ptrdiff_t>(i + 1));
            const formula sub = *formula::de_nodos(std::move(parte));
            // A repeated sub-expression is not shown again, but its values stay in columna[i]
            // because the enclosing operation still reads them. The set lives for one call, so the
            // same expression can appear under two different sentences.
            if (!vistas.insert(escribir_interna(sub)).second)
                continue;
            columna_razonamiento col;
            col.clase = clase_columna::subexpresion;
            col.sentencia = k;
            col.cabecera = escribir_formula(sub, simbolos);
            anadir(std::move(col), d.data());
        }
    }

    // The sentence's own column, from the formula tree.
    void sentencia(int k) {
        const sentencia_razonamiento& s = t.sentencias_[static_cast<std::size_t>(k)];
        // Computed from the tree rather than from the sub-expression columns, so it works the same
        // when those are left out.
        const std::vector<std::uint64_t> bits = *s.arbol.columna(t.variables_);
        columna_razonamiento col;
        col.clase = clase_columna::sentencia;
        col.sentencia = k;
        col.cabecera = s.texto;
        // Taken before anadir, when the current column count is exactly the index the new column
        // will get.
        t.columna_de_sentencia_.push_back(t.columnas());
        anadir(std::move(col), bits.data());
    }

    void decidir() {
        const std::size_t n = palabras();
        // Starts from every row and removes those where a premise fails, so with no premises all
        // rows remain.
        std::vector<std::uint64_t> todas(n, ~std::uint64_t{0});
        todas.back() &= mascara_final(t.filas_);
        // The flag counts as 1, leaving out the conclusion, which is the last sentence.
        const int num_premisas = static_cast<int>(t.sentencias_.size()) - t.con_conclusion_;
        for (int k = 0; k < num_premisas; ++k) {
            const std::uint64_t* p = t.bits(t.columna_de_sentencia(k));
            for (std::size_t w = 0; w < n; ++w)
                todas[w] &= p[w];
        }
        t.con_premisas_verdaderas_ = 0;
        for (std::uint64_t w : todas)
            t.con_premisas_verdaderas_ += static_cast<std::uint64_t>(contar_bits(w));
        t.decisivas_ = todas;
        if (t.con_conclusion_) {
            const std::uint64_t* c =
                t.bits(t.columna_de_sentencia(static_cast<int>(t.sentencias_.size()) - 1));
            // The complement sets bits past the last row, but the AND drops them because
            // decisivas_ starts as the masked copy of todas.
            for (std::size_t w = 0; w < n; ++w)
                t.decisivas_[w] &= ~c[w];
        }
        t.que_deciden_.clear();
        // Words and bits are visited from low to high, which leaves the list ascending, as the
        // binary search in siguiente_que_decide needs. Bit 3 of word 1 becomes row 64 + 3 + 1 =
        // 68.
        for (std::size_t w = 0; w < n; ++w)
            for (std::uint64_t b = t.decisivas_[w]; b; b &= b - 1)
                t.que_deciden_.push_back(static_cast<int>(w * 64) + primer_bit(b) + 1);
    }
};

const columna_razonamiento& tabla_razonamiento::columna(int c) const {
    return columnas_[static_cast<std::size_t>(c)];
}

int tabla_razonamiento::columna_de_sentencia(int k) const {
    if (k < 0 || k >= static_cast<int>(columna_de_sentencia_.size()))
        return -1;
    return columna_de_sentencia_[static_cast<std::size_t>(k)];
}

const std::string& tabla_razonamiento::cabecera(int c) const {
    // Static so that the reference returned for a column outside the table stays valid after the
    // call.
    static const std::string nada;
    if (c < 0 || c >= columnas())
        return nada;
    return columnas_[static_cast<std::size_t>(c)].cabecera;
}

std::string tabla_razonamiento::titulo_de_columna(int c) const {
    if (c < 0 || c >= columnas())
        return "";
    const columna_razonamiento& col = columnas_[static_cast<std::size_t>(c)];
    if (col.clase != clase_columna::sentencia)
        return col.cabecera;
    return sentencias_[static_cast<std::size_t>(col.sentencia)].nombre() + ": " + col.cabecera;
}

int tabla_razonamiento::siguiente_que_decide(int fila) const {
    if (que_deciden_.empty())
        return 0;
    // The search is strictly greater, so passing the current deciding row moves on: with rows 2, 5
    // and 7, 5 leads to 7 and 7 goes round to 2.
    const auto p = std::upper_bound(que_deciden_.begin(), que_deciden_.end(), fila);
    return p == que_deciden_.end() ? que_deciden_.front() : *p;
}

const char* tabla_razonamiento::nombre_de_lo_que_decide() const {
    return con_conclusion_ ? "Contraejemplo" : "Modelo";
}

resultado_tabla calcular_tabla(const revision_razonamiento& revision,
                               const simbolos_usuario& simbolos, const opciones_tabla& o) {
    resultado_tabla r;
    const std::vector<char> variables = revision.variables();
    auto sin_decidir = [&](estado_tabla estado, std::string motivo) {
        r.estado = estado;
        // Discards whatever was built, so an undecided result never carries a partial table.
        r.tabla = tabla_razonamiento();
        r.veredicto.clase = clase_veredicto::sin_decidir;
        r.veredicto.metodo = metodo_veredicto::tabla_de_verdad;
        r.veredicto.lineas = {"La tabla de verdad no ha decidido", std::move(motivo),
                              texto_por_tabla};
        return r;
    };
    // Checked before anything is sized, since rows double with each variable.
    if (static_cast<int>(variables.size()) > max_variables_tabla)
        return sin_decidir(estado_tabla::demasiadas_variables,
                           "El razonamiento tiene " + std::to_string(variables.size()) +
                               " variables distintas y la tabla de verdad admite " +
                               std::to_string(max_variables_tabla));
    const std::string cancelado = "Se cancelo antes de terminar la tabla";

    constructor_tabla_razonamiento c{r.tabla};
    c.preparar(revision, o);
    c.variables();
    bool con_subexpresiones = o.subexpresiones;
    if (con_subexpresiones) {
        std::size_t operaciones = 0;
        for (const sentencia_razonamiento& s : revision.sentencias)
            operaciones += s.arbol.operaciones();
        // The limit applies to the total over all sentences, and exactly the limit is still shown.
        // Going past it only drops the extra columns and sets aviso; the verdict is still
        // computed.
        if (operaciones > max_subexpresiones_tabla) {
            con_subexpresiones = false;
            r.aviso = "Las sentencias tienen " + std::to_string(operaciones) +
                      " operaciones y la tabla muestra las subexpresiones hasta " +
                      std::to_string(max_subexpresiones_tabla) +
                      ": se muestran solo las variables y las sentencias";
        }
    }
    for (int k = 0; k < static_cast<int>(revision.sentencias.size()); ++k) {
        // Cancellation is read between sentences, so one already started is completed first.
        if (cancelada(o))
            return sin_decidir(estado_tabla::cancelada, cancelado);
        if (con_subexpresiones)
            c.subexpresiones(k, simbolos);
        c.sentencia(k);
    }
    if (cancelada(o))
        return sin_decidir(estado_tabla::cancelada, cancelado);
    c.decidir();
    r.estado = estado_tabla::hecha;
    r.veredicto = veredicto_por_tabla(r.tabla);
    return r;
}

veredicto_razonamiento veredicto_por_tabla(const tabla_razonamiento& t) {
    veredicto_razonamiento v;
    v.metodo = metodo_veredicto::tabla_de_verdad;
    // The class keeps its default, sin_decidir.
    if (t.vacia()) {
        v.lineas = {"La tabla de verdad no ha decidido", texto_por_tabla};
        return v;
    }
    v.filas_que_deciden = t.filas_que_deciden().size();
    const std::string metodo =
        std::string(texto_por_tabla) + " (" + std::to_string(t.filas()) + " filas)";
    const bool premisas_juntas = t.filas_con_premisas_verdaderas() > 0;
    const std::string ninguna_con_premisas =
        "Ninguna de las " + std::to_string(t.filas()) + " filas hace verdaderas todas las premisas";
    // The deciding rows, after what they are: "Modelos (...): 2 de las 4 filas: 1, 3".
    auto las_que_deciden = [&](const char* que_son) {
        return que_son + de_las_filas(v.filas_que_deciden, t.filas()) + ": " +
               lista_de_filas(t.filas_que_deciden());
    };
    if (t.con_conclusion()) {
        // Must come before the test for zero deciding rows: premises that are never true together
        // also leave no counterexample, and would otherwise be reported as plainly valid.
        if (!premisas_juntas) {
            v.clase = clase_veredicto::premisas_inconsistentes;
            v.lineas = {texto_valido, texto_premisas_inconsistentes, ninguna_con_premisas, metodo};
        } else if (v.filas_que_deciden == 0) {
            v.clase = clase_veredicto::valido;
            v.lineas = {texto_valido,
                        "Ninguna de las " + std::to_string(t.filas()) +
                            " filas es un contraejemplo (premisas verdaderas y conclusion falsa)",
                        metodo};
        } else {
            v.clase = clase_veredicto::no_valido;
            v.lineas = {
                texto_no_valido,
                las_que_deciden("Contraejemplos (premisas verdaderas y conclusion falsa): "),
                metodo};
        }
    } else if (premisas_juntas) {
        // Without a conclusion the deciding rows are exactly those with every premise true, so the
        // list is never empty here.
        v.clase = clase_veredicto::consistente;
        v.lineas = {texto_consistentes,
                    las_que_deciden("Modelos (todas las premisas verdaderas): "), metodo};
    } else {
        v.clase = clase_veredicto::inconsistente;
        v.lineas = {texto_inconsistentes, ninguna_con_premisas, metodo};
    }
    return v;
}

int fila_de_asignacion(const std::vector<char>& variables, std::uint32_t verdaderas) {
    const int n = static_cast<int>(variables.size());
    if (n > max_variables_tabla)
        return 0;
    // Row 1 has every variable true, and each false one adds its weight. Over p, q, r with only q
    // false, the row is 1 + 2 = 3.
    int fila = 1;
    for (int c = 0; c < n; ++c)
        if (!((verdaderas >> (variables[static_cast<std::size_t>(c)] - 'a')) & 1u))
            fila += 1 << (n - 1 - c);
    return fila;
}

// The inverse of fila_de_asignacion: a zero bit in fila - 1 means true. Row 3 over p, q, r gives
// binary 010, so p and r are set. Expects fila from 1 to 2^n and does not check it.
std::uint32_t asignacion_de_fila(const std::vector<char>& variables, int fila) {
    const int n = static_cast<int>(variables.size());
    std::uint32_t r = 0;
    for (int c = 0; c < n; ++c)
        if ((((fila - 1) >> (n - 1 - c)) & 1) == 0)
            r |= std::uint32_t{1} << (variables[static_cast<std::size_t>(c)] - 'a');
    return r;
}
