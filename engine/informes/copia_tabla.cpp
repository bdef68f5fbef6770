// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/informes/copia_tabla.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/informes/contenido_informe.h"
#include "engine/logica/escapado.h"

namespace {

// Copies a rectangle of a truth table as tab-separated text, HTML or LaTeX. Row 0 is the header,
// rows from 1 up are values, and both ends of a range are included. Each format first clips the
// rectangle to the table and returns empty text if nothing is left; it then adds the header if row
// 0 is inside, and the value rows. The formats share the two row builders and differ in the
// forma_fila they pass, in how header texts are escaped and in what surrounds the rows. The
// overloads for a sentence wrap it in a model first.
rango_tabla dentro_de_la_tabla(const modelo_tabla& m, rango_tabla r) {
    r.fila_desde = std::max(r.fila_desde, 0);
    r.fila_hasta = std::min(r.fila_hasta, m.filas());
    r.columna_desde = std::max(r.columna_desde, 0);
    r.columna_hasta = std::min(r.columna_hasta, m.columnas() - 1);
    return r;
}

// Clipping a rectangle that lies outside leaves its ends crossed: rows 20 to 30 of an 8-row table
// become 20 to 8. Equal ends are still one row or column.
bool vacio(const rango_tabla& r) {
    return r.fila_hasta < r.fila_desde || r.columna_hasta < r.columna_desde;
}

// Decides whether a leading column of marks exists. The header, the rows and the LaTeX column list
// must all follow it, or their cell counts would differ.
bool con_marcas(const modelo_tabla& m) {
    return m.marcas() != tipo_marca::ninguna;
}

// The header row of the rectangle's columns, each text passed through `escribir`.
template <class F>
void anadir_cabecera(std::string& b, const modelo_tabla& m, const rango_tabla& r,
                     const forma_fila& f, F&& escribir) {
    b += f.antes;
    // The mark column is followed by a separator at once, which relies on at least one table
    // column coming after it; the callers have already turned away empty rectangles.
    if (con_marcas(m)) {
        b += f.antes_celda;
        escribir(b, std::string(nombre_de_marca(m.marcas())));
        b += f.despues_celda;
        b += f.entre;
    }
    for (int c = r.columna_desde; c <= r.columna_hasta; ++c) {
        if (c > r.columna_desde)
            b += f.entre;
        b += f.antes_celda;
        escribir(b, m.cabecera(c));
        b += f.despues_celda;
    }
    b += f.despues;
}

// The rectangle's rows below the header, with room left for `resto` more bytes. Each row is a
// copy of one laid-out row with its value characters put in, straight from the packed columns
// where the model has them: nothing is allocated or formatted per cell, which matters at 65,536
// rows of 42 columns. A marked row is laid out once more, with its mark.
void anadir_valores(std::string& b, const modelo_tabla& m, const rango_tabla& r,
                    const forma_fila& f, std::size_t resto) {
    // The header was written apart, so values start at row 1 even if the rectangle starts at 0. A
    // rectangle of the header alone ends here.
    const int primera = std::max(r.fila_desde, 1);
    if (r.fila_hasta < primera)
        return;
    const int columnas = r.columna_hasta - r.columna_desde + 1;
    const bool marcas = con_marcas(m);
    // Both layouts are made even for a table without marks, in which case they are equal.
    std::string plantilla[2]; // without the mark and with it
    std::vector<std::size_t> hueco;
    for (int marcada = 0; marcada < 2; ++marcada) {
        std::string& t = plantilla[marcada];
        t = f.antes;
        if (marcas) {
            t += f.antes_celda;
            if (marcada)
                t += texto_fila_marcada;
            t += f.despues_celda;
            t += f.entre;
        }
        for (int i = 0; i < columnas; ++i) {
            if (i > 0)
                t += f.entre;
            t += f.antes_celda;
            // Positions are recorded for the unmarked layout only. The mark comes before all the
            // value cells, so in the other layout they all move by the same distance, the length
            // of the mark's text.
            if (!marcada)
                hueco.push_back(t.size());
            t += ' ';
            t += f.despues_celda;
        }
        t += f.despues;
    }
    const std::size_t corrimiento = plantilla[1].size() - plantilla[0].size();

    std::size_t cuantas = static_cast<std::size_t>(r.fila_hasta - primera + 1);
    // Counting the marked rows first keeps the reservation close to what is needed. In a table
    // without marks none qualifies and the count stays 0.
    if (r.solo_marcadas) {
        cuantas = 0;
        for (int fila = primera; marcas && fila <= r.fila_hasta; ++fila)
            cuantas += m.marcada(fila);
    }
    // Sized with the longer layout, so unmarked rows make this an upper bound and the appends
    // below need not move the buffer.
    b.reserve(b.size() + cuantas * plantilla[marcas ? 1 : 0].size() + resto);

    std::vector<const std::uint64_t*> bits(static_cast<std::size_t>(columnas));
    bool empaquetadas = true;
    for (int i = 0; i < columnas; ++i) {
        bits[static_cast<std::size_t>(i)] = m.bits(r.columna_desde + i);
        // One column without packed bits is enough to send every row through the slower loop.
        empaquetadas = empaquetadas && bits[static_cast<std::size_t>(i)];
    }
    const char caracter[2] = {m.caracter_de(false), m.caracter_de(true)};
    for (int fila = primera; fila <= r.fila_hasta; ++fila) {
        const bool marcada = marcas && m.marcada(fila);
        // This skip must agree with the count above, which decides how much room was reserved.
        if (r.solo_marcadas && !marcada)
            continue;
        const std::size_t inicio = b.size();
        b += plantilla[marcada];
        // Taken after the append, which may move the buffer. Adding the shift here lets the
        // recorded positions serve both layouts.
        char* texto = &b[inicio + (marcada ? corrimiento : 0)];
        // Row 1 is bit 0 of the first word. Row 70 gives 69, which is word 1, bit 5.
        const unsigned palabra = static_cast<unsigned>(fila - 1) >> 6;
        const unsigned desplazamiento = static_cast<unsigned>(fila - 1) & 63u;
        if (empaquetadas) {
            // Through local pointers: a store through char* may alias a vector's own fields,
            // which the compiler would then read again for every cell.
            const std::uint64_t* const* columna = bits.data();
            const std::size_t* lugar = hueco.data();
            const std::size_t n = bits.size();
            const char falso = caracter[0], verdadero = caracter[1];
            for (std::size_t c = 0; c < n; ++c)
                texto[lugar[c]] = (columna[c][palabra] >> desplazamiento) & 1u ? verdadero : falso;
            continue;
        }
        // Packed columns still read their bit here, and only the others ask the model for each
        // value.
        for (std::size_t c = 0; c < bits.size(); ++c) {
            const bool v = bits[c] ? (bits[c][palabra] >> desplazamiento) & 1u
                                   : m.valor(fila, r.columna_desde + static_cast<int>(c));
            texto[hueco[c]] = caracter[v];
        }
    }
}

// How one kind of copy is made: what opens it, laid out for the rectangle (nothing when there
// is no such function); its header row and how a header text is written in it; its value rows;
// and what closes it.
struct forma_copia {
    std::string (*apertura)(const modelo_tabla& m, const rango_tabla& r);
    forma_fila cabecera;
    void (*escribir)(std::string& destino, const std::string& texto);
    forma_fila valores;
    const char* cierre;
};

// The rectangle, within the table, as one kind of copy; "" when it misses the table.
std::string copiar(const modelo_tabla& m, const rango_tabla& rango, const forma_copia& f) {
    const rango_tabla r = dentro_de_la_tabla(m, rango);
    if (vacio(r))
        return "";
    std::string b = f.apertura ? f.apertura(m, r) : std::string();
    if (r.fila_desde == 0)
        anadir_cabecera(b, m, r, f.cabecera, f.escribir);
    anadir_valores(b, m, r, f.valores, std::strlen(f.cierre));
    b += f.cierre;
    return b;
}

std::string apertura_html(const modelo_tabla&, const rango_tabla&) {
    return "<table border=\"1\">\n";
}

// One centred column each, a rule after the marks and wherever the model puts one.
std::string apertura_latex(const modelo_tabla& m, const rango_tabla& r) {
    std::string b = "\\begin{tabular}{";
    if (con_marcas(m))
        b += "c|";
    for (int c = r.columna_desde; c <= r.columna_hasta; ++c) {
        if (c > r.columna_desde && m.regla_antes(c))
            b += '|';
        b += 'c';
    }
    b += "}\n";
    return b;
}

} // namespace

rango_tabla tabla_entera(const modelo_tabla& m) {
    return {0, m.filas(), 0, m.columnas() - 1};
}

rango_tabla tabla_entera(const sentencia& s) {
    // Reaches the same kind of range from the report's counts, without building a model.
    return {0, filas_de_informe(s), 0, columnas_de_informe(s) - 1};
}

std::string tabla_como_tsv(const modelo_tabla& m, const rango_tabla& rango) {
    const forma_fila fila = {"", "", "", "\t", "\n"};
    return copiar(m, rango, {nullptr, fila, anadir_celda_tsv, fila, ""});
}

std::string tabla_como_html(const modelo_tabla& m, const rango_tabla& rango) {
    return copiar(m, rango,
                  {apertura_html,
                   {"<tr>", "<th>", "</th>", "", "</tr>\n"},
                   anadir_escapado_html,
                   {"<tr>", "<td>", "</td>", "", "</tr>\n"},
                   "</table>\n"});
}

std::string tabla_como_latex(const modelo_tabla& m, const rango_tabla& rango) {
    return copiar(m, rango,
                  {apertura_latex,
                   {"", "\\texttt{", "}", " & ", " \\\\\n\\hline\n"},
                   anadir_escapado_latex,
                   {"", "", "", " & ", " \\\\\n"},
                   "\\end{tabular}\n"});
}

// In this and the next two, the model is needed only during the call, since the result is a string
// of its own.
std::string tabla_como_tsv(const sentencia& s, const rango_tabla& rango) {
    return tabla_como_tsv(tabla_de_sentencia(s), rango);
}

std::string tabla_como_html(const sentencia& s, const rango_tabla& rango) {
    return tabla_como_html(tabla_de_sentencia(s), rango);
}

std::string tabla_como_latex(const sentencia& s, const rango_tabla& rango) {
    return tabla_como_latex(tabla_de_sentencia(s), rango);
}
