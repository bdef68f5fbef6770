// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces the report and the window share, and the table copied as text for other programs:
// tab-separated, HTML and LaTeX, for rectangles of it and for the whole of it; and any other
// table, with its marked rows.
#include "engine/informes/contenido_informe.h"
#include "engine/informes/copia_tabla.h"
#include "engine/logica/resultado_analisis.h"
#include "tests/motor/simbolos_prueba.h"
#include "tests/motor/tablas_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Analyses a text with the given symbols and hands back its record for the tests to copy. The
// outcome is checked with EXPECT, not ASSERT, which cannot be used in a function that returns a
// value; a text that is refused is therefore reported by its own words, and the test still goes on
// with whatever record came out.
sentencia analizada(const std::string& texto, const simbolos_usuario& simbolos,
                    bool ceros_y_unos = false) {
    resultado_analisis r = analizar_texto(texto, simbolos, ceros_y_unos);
    EXPECT_EQ(r.final, desenlace::analizada) << texto;
    // The move has to be spelled out: returning a member of a local object copies it otherwise,
    // and here that could mean copying a table of 65,536 rows.
    return std::move(r.registro);
}

// Position 0 is the conjunction and position 7 the negation, so "~(a&b)" is read as the negation
// of a group and gives two sub-expressions.
const simbolos_usuario y_tilde = simbolos_con({{0, "&"}, {7, "~"}});

// A rectangle of a table and the three copies of it.
struct copia_esperada {
    const char* nombre;
    // First row, last row, first column, last column, both ends included. Row 0 is the header and
    // data rows start at 1, while columns start at 0: {2, 3, 1, 2} is the second and third data
    // rows, with the second and third columns.
    rango_tabla rango;
    const char* tsv;
    const char* html;
    const char* latex;
};

// A template, so that the same three checks serve an analysed sentence and a table written by
// hand. The EXPECTs let one failing format be reported along with the others, and the trace says
// which rectangle it was.
template <class T> void comprobar_copias(const T& tabla, const std::vector<copia_esperada>& casos) {
    for (const copia_esperada& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(tabla_como_tsv(tabla, c.rango), c.tsv);
        EXPECT_EQ(tabla_como_html(tabla, c.rango), c.html);
        EXPECT_EQ(tabla_como_latex(tabla, c.rango), c.latex);
    }
}

// Splits a text at each separator. An empty piece at the start or in the middle is kept, but a
// separator at the very end adds none: "x\ny\n" gives two pieces, so a copy gives exactly one
// piece per line.
std::vector<std::string> partir(const std::string& texto, char separador) {
    std::vector<std::string> partes;
    std::string parte;
    std::istringstream entrada(texto);
    while (std::getline(entrada, parte, separador))
        partes.push_back(parte);
    return partes;
}

} // namespace

TEST(contenido_informe, lineas_cabeceras_y_forma) {
    sentencia s = analizada("~(a&b)", y_tilde, true);
    // The time is fixed by hand because it is part of the text compared below, and a measured one
    // would change from run to run.
    s.tiempo_de_calculo = 7;
    const std::vector<linea_informe> lineas = lineas_de_informe(s);
    std::string texto;
    for (const linea_informe& l : lineas)
        texto += l.etiqueta + l.valor + "\n";
    // Label and value are joined with nothing between them, so the spaces that line up the values
    // belong to the labels and are checked too.
    EXPECT_EQ(texto, "Sentencia logica:            ~(a&b)\n"
                     "La proposicion logica es una contingencia\n"
                     "Operadores binarios:         1\n"
                     "Operadores unarios:          1\n"
                     "variables logicas:           2\n"
                     "Cantidad de combinaciones:   4\n"
                     "Tiempo de calculo:           7 milisegundos\n");
    EXPECT_EQ(lineas_de_informe(s, rotulos_informe::exportacion)[2].etiqueta,
              "Cantidad de operadores binarios: ");
    // The headers are the sub-expressions written out in full with the student's symbols, not the
    // letters A and B that stand for them during the decomposition.
    EXPECT_EQ(cabeceras_de_informe(s), (std::vector<std::string>{"a", "b", "(a&b)", "~(a&b)"}));
    // Two variables and two sub-expressions make the four columns; the four rows are the 2^2
    // combinations, without the header.
    EXPECT_EQ(columnas_de_informe(s), 4);
    EXPECT_EQ(filas_de_informe(s), 4);

    // The window shows every row; only the file stops at 8000.
    const sentencia grande = analizada("a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p", simbolos_internos());
    EXPECT_EQ(filas_de_informe(grande), 65536);
    // Sixteen variables and the fifteen conjunctions that join them.
    EXPECT_EQ(columnas_de_informe(grande), 31);
}

TEST(copia_tabla, rectangulos_en_los_tres_formatos) {
    // a, b, A = (a&b), B = ~A; values as ones and zeros.
    const sentencia s = analizada("~(a&b)", y_tilde, true);
    // A rectangle that goes past the table is cut to it: {3, 99, -2, 0} leaves rows 3 and 4 of the
    // first column. One wholly outside, or with its ends reversed, gives an empty text in all
    // three formats. In LaTeX the bar between variables and sub-expressions appears only if the
    // rectangle has columns on both sides of it, and \hline only if it takes in the header.
    comprobar_copias(
        s,
        {
            {"la tabla entera", tabla_entera(s),
             "a\tb\t(a&b)\t~(a&b)\n1\t1\t1\t0\n1\t0\t0\t1\n0\t1\t0\t1\n0\t0\t0\t1\n",
             "<table border=\"1\">\n"
             "<tr><th>a</th><th>b</th><th>(a&amp;b)</th><th>~(a&amp;b)</th></tr>\n"
             "<tr><td>1</td><td>1</td><td>1</td><td>0</td></tr>\n"
             "<tr><td>1</td><td>0</td><td>0</td><td>1</td></tr>\n"
             "<tr><td>0</td><td>1</td><td>0</td><td>1</td></tr>\n"
             "<tr><td>0</td><td>0</td><td>0</td><td>1</td></tr>\n"
             "</table>\n",
             "\\begin{tabular}{cc|cc}\n"
             "\\texttt{a} & \\texttt{b} & \\texttt{(a\\&b)} & \\texttt{\\textasciitilde{}(a\\&b)} "
             "\\\\\n\\hline\n"
             "1 & 1 & 1 & 0 \\\\\n1 & 0 & 0 & 1 \\\\\n0 & 1 & 0 & 1 \\\\\n0 & 0 & 0 & 1 \\\\\n"
             "\\end{tabular}\n"},
            {"celdas sin la cabecera",
             {2, 3, 1, 2},
             "0\t0\n1\t0\n",
             "<table border=\"1\">\n<tr><td>0</td><td>0</td></tr>\n<tr><td>1</td><td>0</td></tr>\n"
             "</table>\n",
             "\\begin{tabular}{c|c}\n0 & 0 \\\\\n1 & 0 \\\\\n\\end{tabular}\n"},
            {"la cabecera sola",
             {0, 0, 3, 3},
             "~(a&b)\n",
             "<table border=\"1\">\n<tr><th>~(a&amp;b)</th></tr>\n</table>\n",
             "\\begin{tabular}{c}\n\\texttt{\\textasciitilde{}(a\\&b)} \\\\\n\\hline\n"
             "\\end{tabular}\n"},
            {"recortado a la tabla",
             {3, 99, -2, 0},
             "0\n0\n",
             "<table border=\"1\">\n<tr><td>0</td></tr>\n<tr><td>0</td></tr>\n</table>\n",
             "\\begin{tabular}{c}\n0 \\\\\n0 \\\\\n\\end{tabular}\n"},
            {"fuera de la tabla", {5, 9, 0, 3}, "", "", ""},
            {"al reves", {3, 2, 0, 3}, "", "", ""},
        });
}

// Symbols come from a hand-editable file and may hold anything but letters and parentheses.
TEST(copia_tabla, escapa_las_cabeceras) {
    const sentencia s = analizada(
        "a\\{#$%&_}^`b|c<\"d", simbolos_con({{0, "\\{#$%&_}^`"}, {2, "|"}, {6, "<\""}, {7, "~"}}));
    const std::vector<std::string> cabeceras = cabeceras_de_informe(s);
    ASSERT_EQ(cabeceras.back(), "a\\{#$%&_}^`b|c<\"d");
    const rango_tabla ultima = {0, 0, columnas_de_informe(s) - 1, columnas_de_informe(s) - 1};
    // The empty braces end each command's name. Without them the grave accent followed by the
    // variable b would be read as one unknown command, \textasciigraveb.
    EXPECT_EQ(tabla_como_latex(s, ultima),
              "\\begin{tabular}{c}\n\\texttt{a\\textbackslash{}\\{\\#\\$\\%\\&\\_\\}"
              "\\textasciicircum{}\\textasciigrave{}b|c<\"d} \\\\\n\\hline\n\\end{tabular}\n");
    EXPECT_EQ(tabla_como_html(s, ultima),
              "<table border=\"1\">\n<tr><th>a\\{#$%&amp;_}^`b|c&lt;&quot;d</th></tr>\n"
              "</table>\n");

    // A tab in a symbol would split the cell in a spreadsheet.
    const sentencia con_tab = analizada("a\t\tb", simbolos_con({{0, "\t\t"}}));
    // Each tab becomes one space, so the two of the symbol leave two spaces in the cell.
    EXPECT_EQ(tabla_como_tsv(con_tab, {0, 0, 2, 2}), "a  b\n");
}

// Every row of a 65,536-row table, cell by cell against the record.
TEST(copia_tabla, la_tabla_entera_de_16_variables) {
    const sentencia s = analizada("-(a.b)|c.d>e%f@g#h?i.j.k.l.m.n.o.p", simbolos_internos());
    ASSERT_EQ(filas_de_informe(s), 65536);
    const int columnas = columnas_de_informe(s);
    const std::string tsv = tabla_como_tsv(s, tabla_entera(s));
    // Offset of the first data row, just past the header's line break; from here on it marks where
    // the next row must begin.
    std::size_t inicio = tsv.find('\n') + 1;
    EXPECT_EQ(partir(tsv.substr(0, inicio - 1), '\t'), cabeceras_de_informe(s));
    for (int f = 1; f <= 65536; ++f) {
        std::string esperada;
        for (int c = 0; c < columnas; ++c)
            esperada += s.tabla.celda(f, c) + (c + 1 < columnas ? "\t" : "\n");
        // Each row is compared in place, without splitting the text. The offset moves only after a
        // match, so it cannot run past the end, and the first wrong row ends the test instead of
        // spoiling all those after it.
        if (tsv.compare(inicio, esperada.size(), esperada) != 0)
            FAIL() << "row " << f << ": " << tsv.substr(inicio, esperada.size());
        inicio += esperada.size();
    }
    // Nothing may follow the last row.
    EXPECT_EQ(inicio, tsv.size());

    // Both columns are sub-expressions and the header is left out, so the LaTeX expected below has
    // neither a bar nor \hline.
    const rango_tabla final = {65535, 65536, columnas - 2, columnas - 1};
    const auto valor = [&](int f, int c) { return s.tabla.celda(f, c); };
    EXPECT_EQ(tabla_como_latex(s, final),
              "\\begin{tabular}{cc}\n" + valor(65535, columnas - 2) + " & " +
                  valor(65535, columnas - 1) + " \\\\\n" + valor(65536, columnas - 2) + " & " +
                  valor(65536, columnas - 1) + " \\\\\n\\end{tabular}\n");
    const std::string html = tabla_como_html(s, tabla_entera(s));
    // 65,536 rows, the header, and the opening and closing lines of the table.
    EXPECT_EQ(std::count(html.begin(), html.end(), '\n'), 65539);
}

// p, q and p>q with the row that refutes "p, therefore q" marked: the mark is a column of its
// own, first whatever columns are copied, and the rows left out by solo_marcadas are left out.
TEST(copia_tabla, las_marcas_van_en_una_columna_propia) {
    // Marked rows count from 1, as in the rectangles: 2 and 4 are "VFF" and "FFV".
    const tabla_escrita t({"p", "q", "p>q"}, {"VVV", "VFF", "FVV", "FFV"},
                          tipo_marca::contraejemplo, {2, 4}, {2});
    rango_tabla solo_marcadas = tabla_entera(t);
    solo_marcadas.solo_marcadas = true;
    // The rectangle counts only the table's own columns, so {2, 2, 2, 2} is the column q and still
    // gets its mark in front. An unmarked row keeps an empty first cell, or its values would shift
    // one column left. When the filter leaves no rows, HTML and LaTeX still write their opening
    // and closing lines, unlike a rectangle outside the table.
    comprobar_copias(
        t,
        {
            {"la tabla entera", tabla_entera(t),
             "contraejemplo\tp\tq\tp>q\n\tV\tV\tV\nsi\tV\tF\tF\n\tF\tV\tV\nsi\tF\tF\tV\n",
             "<table border=\"1\">\n"
             "<tr><th>contraejemplo</th><th>p</th><th>q</th><th>p&gt;q</th></tr>\n"
             "<tr><td></td><td>V</td><td>V</td><td>V</td></tr>\n"
             "<tr><td>si</td><td>V</td><td>F</td><td>F</td></tr>\n"
             "<tr><td></td><td>F</td><td>V</td><td>V</td></tr>\n"
             "<tr><td>si</td><td>F</td><td>F</td><td>V</td></tr>\n"
             "</table>\n",
             "\\begin{tabular}{c|cc|c}\n"
             "\\texttt{contraejemplo} & \\texttt{p} & \\texttt{q} & \\texttt{p>q} \\\\\n\\hline\n"
             " & V & V & V \\\\\nsi & V & F & F \\\\\n & F & V & V \\\\\nsi & F & F & V \\\\\n"
             "\\end{tabular}\n"},
            {"solo las marcadas", solo_marcadas,
             "contraejemplo\tp\tq\tp>q\nsi\tV\tF\tF\nsi\tF\tF\tV\n",
             "<table border=\"1\">\n"
             "<tr><th>contraejemplo</th><th>p</th><th>q</th><th>p&gt;q</th></tr>\n"
             "<tr><td>si</td><td>V</td><td>F</td><td>F</td></tr>\n"
             "<tr><td>si</td><td>F</td><td>F</td><td>V</td></tr>\n"
             "</table>\n",
             "\\begin{tabular}{c|cc|c}\n"
             "\\texttt{contraejemplo} & \\texttt{p} & \\texttt{q} & \\texttt{p>q} \\\\\n\\hline\n"
             "si & V & F & F \\\\\nsi & F & F & V \\\\\n\\end{tabular}\n"},
            {"una celda de una fila marcada",
             {2, 2, 2, 2},
             "si\tF\n",
             "<table border=\"1\">\n<tr><td>si</td><td>F</td></tr>\n</table>\n",
             "\\begin{tabular}{c|c}\nsi & F \\\\\n\\end{tabular}\n"},
            {"sin filas marcadas en el rango",
             {3, 3, 0, 2, true},
             "",
             "<table border=\"1\">\n</table>\n",
             "\\begin{tabular}{c|cc|c}\n\\end{tabular}\n"},
        });

    // The kind of mark gives the added column its header; the cell of a marked row says "si" here
    // too.
    const tabla_escrita modelos({"p"}, {"V", "F"}, tipo_marca::modelo, {1});
    EXPECT_EQ(tabla_como_tsv(modelos, tabla_entera(modelos)), "modelo\tp\nsi\tV\n\tF\n");
}

// The packed columns and the cells one by one give the same copies, and a marked copy of 65,536
// rows holds each marked row as the unmarked copy has it, after its mark.
TEST(copia_tabla, una_tabla_cualquiera_de_16_variables) {
    const sentencia s = analizada("-(a.b)|c.d>e%f@g#h?i.j.k.l.m.n.o.p", simbolos_internos());
    const std::shared_ptr<const modelo_tabla> base = copia_de_tabla(s);
    const int ultima = base->columnas() - 1;
    // Picks the rows where the whole sentence, in the last column, is false; rows count from 1.
    const auto falsa = [&](int f) { return !base->valor(f, ultima); };
    // With the kind ninguna no column is added, even though a condition is given, so this table
    // must copy exactly like the plain one.
    const tabla_marcada celda_a_celda(base, tipo_marca::ninguna, falsa, true);
    const tabla_marcada marcada(base, tipo_marca::contraejemplo, falsa);

    const std::string tsv = tabla_como_tsv(s, tabla_entera(s));
    EXPECT_EQ(tabla_como_tsv(*base, tabla_entera(*base)), tsv);
    EXPECT_EQ(tabla_como_tsv(celda_a_celda, tabla_entera(celda_a_celda)), tsv);
    // Columns 3 to 20 take in the last variables, up to column 15, and the first sub-expressions,
    // so the bar between them is compared as well.
    EXPECT_EQ(tabla_como_latex(celda_a_celda, {9, 300, 3, 20}),
              tabla_como_latex(s, {9, 300, 3, 20}));

    rango_tabla solo = tabla_entera(marcada);
    solo.solo_marcadas = true;
    const std::vector<std::string> todas = partir(tsv, '\n');
    const std::vector<std::string> marcadas = partir(tabla_como_tsv(marcada, solo), '\n');
    // A line ends with the value of the last column, so those ending in F are the rows to be
    // marked; the 1 is the header. This is an ASSERT because the loop below indexes the marked
    // lines without checking their number.
    ASSERT_EQ(marcadas.size(), 1u + static_cast<std::size_t>(std::count_if(
                                        todas.begin() + 1, todas.end(),
                                        [&](const std::string& l) { return l.back() == 'F'; })));
    EXPECT_GT(marcadas.size(), 1000u);
    EXPECT_EQ(marcadas[0], "contraejemplo\t" + todas[0]);
    // Next marked line to compare, past the header. It advances only on rows where the condition
    // holds, since && skips the increment on the others; ending at the size shows that no marked
    // line was left over.
    std::size_t i = 1;
    for (int f = 1; f <= 65536; ++f)
        if (falsa(f) && marcadas[i++] != "si\t" + todas[static_cast<std::size_t>(f)])
            FAIL() << "row " << f;
    EXPECT_EQ(i, marcadas.size());
}
