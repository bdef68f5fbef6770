// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/razonamientos/exportacion_razonamiento.h"

#include <algorithm>

#include "engine/archivos/codificacion_archivo.h"
#include "engine/informes/copia_tabla.h"
#include "engine/logica/escapado.h"
#include "engine/logica/letra_de_sentencias.h"

// Turns a finished joint table into TSV, HTML, LaTeX and CSV text. A selection is first resolved
// into a list of pieces (piezas_de) and a list of row numbers, and both go to escribir, which lays
// out every format's value rows with the separators of a forma_texto. LaTeX writes its own header
// and takes only the body from escribir. The two exporters build the whole text in memory, encode
// it, and hand the bytes to escribir_entero. The table is only read, and no state is kept between
// calls.
const char* const tinte_que_decide = "#F9D9A0";
const char* const texto_de_marca = "si";

namespace {

// A column of a copy: the row number, a column of the table, or the mark.
struct pieza {
    enum { fila, columna, marca } clase;
    // The table's column, from 0. It stays -1 for the row number and the mark, so clase must be
    // tested before c is used as an index.
    int c = -1;
};

// The order is a rule that escribir relies on: the row number can only be the first piece and the
// mark only the last.
std::vector<pieza> piezas_de(const tabla_razonamiento& t, const seleccion_razonamiento& s) {
    std::vector<pieza> r;
    if (s.numero_de_fila)
        r.push_back({pieza::fila});
    // Clipping to the table: with 5 columns, a selection of 3 to 9 gives columns 3 and 4. The
    // default columna_hasta of -1 gives no column at all.
    for (int c = std::max(0, s.columna_desde); c <= std::min(s.columna_hasta, t.columnas() - 1);
         ++c)
        r.push_back({pieza::columna, c});
    if (s.marca)
        r.push_back({pieza::marca});
    return r;
}

// Keeps the caller's order and any repeated row. The range check matters because escribir turns
// each number into a bit position without checking it again.
std::vector<int> filas_de(const tabla_razonamiento& t, const seleccion_razonamiento& s) {
    std::vector<int> r;
    r.reserve(s.filas.size());
    for (int f : s.filas)
        if (f >= 1 && f <= t.filas())
            r.push_back(f);
    return r;
}

std::string cabecera_de(const tabla_razonamiento& t, const pieza& p) {
    switch (p.clase) {
    case pieza::fila:
        return "Fila";
    case pieza::marca:
        return t.nombre_de_lo_que_decide();
    case pieza::columna:
        break;
    }
    return t.titulo_de_columna(p.c);
}

// How one kind of text lays out the rows, as the main window's copies do: the header row, with
// each header text passed through `escribir_cabecera`, and the value rows, a deciding row
// starting with `antes_fila_marcada` instead.
struct forma_texto {
    forma_fila cabecera;
    forma_fila fila;
    const char* antes_fila_marcada;
    // Appends a header to the buffer, escaped for the format. Body cells skip it: they hold
    // digits, one value character or texto_de_marca.
    void (*escribir_cabecera)(std::string&, const std::string&);
};

// A CSV field: quoted, with its quotes doubled, when it holds what would split it.
void campo_csv(std::string& b, const std::string& texto) {
    // For example, p,"q" is written as "p,""q""", while p>q goes out unquoted.
    if (texto.find_first_of(",\"\r\n") == std::string::npos) {
        b += texto;
        return;
    }
    b += '"';
    for (char ch : texto) {
        if (ch == '"')
            b += '"';
        b += ch;
    }
    b += '"';
}

// The rows are laid out once: the table's columns, which are all one character wide, become a
// template whose holes are filled straight from the packed columns, so 65,536 rows cost no call
// per cell. Only the row number and the mark, first and last, differ in width.
std::string escribir(const tabla_razonamiento& t, const std::vector<pieza>& piezas,
                     const std::vector<int>& filas, bool con_cabecera, const forma_texto& f) {
    std::string b;
    // This also protects front() and back() below, which need at least one piece.
    if (piezas.empty())
        return b;
    if (con_cabecera) {
        b += f.cabecera.antes;
        for (std::size_t i = 0; i < piezas.size(); ++i) {
            if (i > 0)
                b += f.cabecera.entre;
            b += f.cabecera.antes_celda;
            f.escribir_cabecera(b, cabecera_de(t, piezas[i]));
            b += f.cabecera.despues_celda;
        }
        b += f.cabecera.despues;
    }
    const forma_fila& renglon = f.fila;
    const bool con_numero = piezas.front().clase == pieza::fila;
    const bool con_marca = piezas.back().clase == pieza::marca;
    std::string plantilla;
    // Offsets in the template where a value goes. In TSV, a row number and two columns give a
    // template of tab, blank, tab, blank, with holes at 1 and 3.
    std::vector<std::size_t> huecos;
    std::vector<const std::uint64_t*> bits;
    for (std::size_t i = 0; i < piezas.size(); ++i) {
        if (piezas[i].clase != pieza::columna)
            continue;
        // The index counts every piece, so the separator after the row number belongs to the
        // template, and a table column that comes first gets none.
        if (i > 0)
            plantilla += renglon.entre;
        plantilla += renglon.antes_celda;
        huecos.push_back(plantilla.size());
        bits.push_back(t.bits(piezas[i].c));
        plantilla += ' ';
        plantilla += renglon.despues_celda;
    }
    // The mark needs a separator only when another piece precedes it. Built once here, as it is
    // the same for every row.
    const std::string antes_de_marca =
        std::string(piezas.size() > 1 ? renglon.entre : "") + renglon.antes_celda;
    // Only an estimate to spare reallocations: a longer row just makes the string grow.
    b.reserve(b.size() + filas.size() * (plantilla.size() + 32));
    const char verdadero = t.caracter_de(true);
    const char falso = t.caracter_de(false);
    for (int fila : filas) {
        const bool decide = t.decide(fila);
        b += decide ? f.antes_fila_marcada : renglon.antes;
        if (con_numero) {
            b += renglon.antes_celda;
            b += std::to_string(fila);
            b += renglon.despues_celda;
        }
        // The holes are counted from the start of the template, which shifts with the width of the
        // row number, so its position is taken anew for each row.
        const std::size_t inicio = b.size();
        b += plantilla;
        // Rows count from 1 and bits from 0, with 64 rows to a word: row 70 becomes 69, which is
        // bit 5 of word 1. A row of 0 would wrap around to a huge index.
        const unsigned i = static_cast<unsigned>(fila - 1);
        for (std::size_t k = 0; k < huecos.size(); ++k)
            b[inicio + huecos[k]] = ((bits[k][i >> 6] >> (i & 63)) & 1u) ? verdadero : falso;
        if (con_marca) {
            // The cell is written on the other rows too, only empty, so that every row has the
            // same number of cells.
            b += antes_de_marca;
            if (decide)
                b += texto_de_marca;
            b += renglon.despues_celda;
        }
        b += renglon.despues;
    }
    return b;
}

std::string fila_marcada_html() {
    return std::string("<tr bgcolor=\"") + tinte_que_decide + "\">";
}

std::string tabla_html(const tabla_razonamiento& t, const std::vector<pieza>& piezas,
                       const std::vector<int>& filas, bool con_cabecera) {
    if (piezas.empty())
        return "";
    // Kept in a named string because f holds only a pointer to its characters, which must stay
    // valid while escribir runs.
    const std::string marcada = fila_marcada_html();
    const forma_texto f = {{"<tr>", "<th>", "</th>", "", "</tr>\n"},
                           {"<tr>", "<td>", "</td>", "", "</tr>\n"},
                           marcada.c_str(),
                           anadir_escapado_html};
    return "<table border=\"1\">\n" + escribir(t, piezas, filas, con_cabecera, f) + "</table>\n";
}

std::vector<int> todas_las_filas(const tabla_razonamiento& t) {
    std::vector<int> r(static_cast<std::size_t>(t.filas()));
    for (int f = 1; f <= t.filas(); ++f)
        r[static_cast<std::size_t>(f - 1)] = f;
    return r;
}

} // namespace

seleccion_razonamiento seleccion_entera(const tabla_razonamiento& t) {
    seleccion_razonamiento s;
    s.filas = todas_las_filas(t);
    // Must be set: the default of -1 would select no table column.
    s.columna_hasta = t.columnas() - 1;
    return s;
}

seleccion_razonamiento seleccion_que_decide(const tabla_razonamiento& t) {
    seleccion_razonamiento s = seleccion_entera(t);
    // Only the rows change. When none decides, a copy still has its header, with no rows under it.
    s.filas = t.filas_que_deciden();
    return s;
}

std::string razonamiento_como_tsv(const tabla_razonamiento& t, const seleccion_razonamiento& s) {
    const forma_fila fila = {"", "", "", "\t", "\n"};
    const forma_texto f = {fila, fila, "", anadir_celda_tsv};
    return escribir(t, piezas_de(t, s), filas_de(t, s), s.cabecera, f);
}

std::string razonamiento_como_html(const tabla_razonamiento& t, const seleccion_razonamiento& s) {
    return tabla_html(t, piezas_de(t, s), filas_de(t, s), s.cabecera);
}

std::string razonamiento_como_latex(const tabla_razonamiento& t, const seleccion_razonamiento& s) {
    const std::vector<pieza> piezas = piezas_de(t, s);
    if (piezas.empty())
        return "";
    // The column specification. A row number, two variables, one sentence and the mark give
    // r|cc|c|c.
    std::string b = "\\begin{tabular}{";
    for (std::size_t i = 0; i < piezas.size(); ++i) {
        const pieza& p = piezas[i];
        if (i > 0) {
            const pieza& antes = piezas[i - 1];
            // The two class tests come first so that t.columna is asked only about real table
            // columns, never about -1.
            const bool tras_variables = antes.clase == pieza::columna &&
                                        p.clase == pieza::columna &&
                                        t.columna(antes.c).clase == clase_columna::variable &&
                                        t.columna(p.c).clase != clase_columna::variable;
            // One test for all three cases, so a boundary that meets two of them still gets a
            // single rule.
            if (antes.clase == pieza::fila || p.clase == pieza::marca || tras_variables)
                b += '|';
        }
        b += p.clase == pieza::fila ? 'r' : 'c';
    }
    b += "}\n";
    // Only the table's own headers are set as typed text; "Fila" and the mark are words.
    if (s.cabecera) {
        for (std::size_t i = 0; i < piezas.size(); ++i) {
            if (i > 0)
                b += " & ";
            if (piezas[i].clase == pieza::columna) {
                b += "\\texttt{";
                anadir_escapado_latex(b, cabecera_de(t, piezas[i]));
                b += "}";
            } else {
                b += cabecera_de(t, piezas[i]);
            }
        }
        b += " \\\\\n\\hline\n";
    }
    const forma_fila fila = {"", "", "", " & ", " \\\\\n"};
    const forma_texto f = {fila, fila, "", anadir_escapado_latex};
    // The header is already written above, so escribir is told to leave it out.
    b += escribir(t, piezas, filas_de(t, s), false, f);
    b += "\\end{tabular}\n";
    return b;
}

std::string texto_html_razonamiento(const tabla_razonamiento& t, const veredicto_razonamiento& v) {
    // The sentences and the table in the face the windows show them in.
    std::string b = std::string("<html><head><title>Razonamiento</title><style>pre, table { "
                                "font-family: ") +
                    familia_css_de_sentencias + "; }</style></head><body><pre>";
    for (const sentencia_razonamiento& s : t.sentencias()) {
        // Escaped because a sentence such as p>q holds characters that HTML reads as markup.
        anadir_escapado_html(b, s.nombre() + ": " + s.texto);
        b += '\n';
    }
    b += '\n';
    for (const std::string& linea : v.lineas) {
        anadir_escapado_html(b, linea);
        b += '\n';
    }
    b += "</pre>\n";
    const seleccion_razonamiento s = seleccion_entera(t);
    // s.filas goes in without filas_de, since seleccion_entera lists only rows that exist.
    b += tabla_html(t, piezas_de(t, s), s.filas, true);
    b += "</body></html>\n";
    return b;
}

std::string texto_csv_razonamiento(const tabla_razonamiento& t) {
    const forma_fila fila = {"", "", "", ",", "\n"};
    const forma_texto f = {fila, fila, "", campo_csv};
    const seleccion_razonamiento s = seleccion_entera(t);
    return escribir(t, piezas_de(t, s), s.filas, true, f);
}

resultado_escritura exportar_html_razonamiento(const std::string& ruta, const tabla_razonamiento& t,
                                               const veredicto_razonamiento& v) {
    return escribir_entero(ruta, bytes_para_html(texto_html_razonamiento(t, v)));
}

resultado_escritura exportar_csv_razonamiento(const std::string& ruta,
                                              const tabla_razonamiento& t) {
    return escribir_entero(ruta, bytes_para_archivo(texto_csv_razonamiento(t)));
}
