// SPDX-License-Identifier: GPL-3.0-or-later
// The joint table as text for other programs: every kind with its marks, selections of rows and
// columns, escaping of the user's symbols, and the export files in their encodings.
#include "engine/archivos/codificacion_archivo.h"
#include "engine/logica/simbolos_usuario.h"
#include "engine/razonamientos/exportacion_razonamiento.h"

#include <gtest/gtest.h>

#include "tests/carpeta_temporal.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Holds the text forms of small joint tables (TSV, HTML, LaTeX, CSV) against exact strings. An
// argument goes through the check and the calculation in tabla_de, which returns the table by
// value; a test then passes it to a converter with a selection of rows and columns, or whole to
// the CSV and page texts. Where files are written, their bytes are compared with those same texts
// after encoding. The expectation in tabla_de records a refused argument without stopping the
// test.
tabla_razonamiento tabla_de(const razonamiento& r, const simbolos_usuario& s,
                            bool subexpresiones = false, bool ceros_y_unos = false) {
    const revision_razonamiento rev = revisar_razonamiento(r, s);
    EXPECT_TRUE(rev.correcta());
    opciones_tabla o;
    o.subexpresiones = subexpresiones;
    o.ceros_y_unos = ceros_y_unos;
    return calcular_tabla(rev, s, o).tabla;
}

const simbolos_usuario flechas = {"&", "#", "|", "?", "@", "->", "%", "~"};

// Affirming the consequent: row 3 is the counterexample.
const razonamiento afirmar_consecuente = {{"p->q", "q"}, "p"};

} // namespace

TEST(exportacion_razonamiento, tsv_con_numero_de_fila_y_marca) {
    const tabla_razonamiento t = tabla_de(afirmar_consecuente, flechas);
    // The mark has a column of its own, so rows that are no counterexample still end in a tab.
    EXPECT_EQ(razonamiento_como_tsv(t, seleccion_entera(t)),
              "Fila\tp\tq\tPremisa 1: p->q\tPremisa 2: q\tConclusion: p\tContraejemplo\n"
              "1\tV\tV\tV\tV\tV\t\n"
              "2\tV\tF\tF\tF\tV\t\n"
              "3\tF\tV\tV\tV\tF\tsi\n"
              "4\tF\tF\tV\tF\tF\t\n");
    // A rectangle of a filtered view: rows as listed, some columns, no extras.
    seleccion_razonamiento s;
    // Rows 0 and 9 are outside the four rows and are dropped; 4 and 2 come out in the order given.
    // Columns count from 0 and both ends are included, so 1 to 2 is q and the first premise: F V
    // for row 4, F F for row 2.
    s.filas = {4, 0, 2, 9};
    s.cabecera = false;
    s.columna_desde = 1;
    s.columna_hasta = 2;
    s.numero_de_fila = false;
    s.marca = false;
    EXPECT_EQ(razonamiento_como_tsv(t, s), "F\tV\nF\tF\n");
    // The columns end at 4, so this range holds none; with no number or mark either, the text is
    // empty rather than a blank line per row.
    s.columna_desde = 5;
    s.columna_hasta = 9;
    EXPECT_EQ(razonamiento_como_tsv(t, s), "");
    s.marca = true;
    s.filas = {3};
    EXPECT_EQ(razonamiento_como_tsv(t, s), "si\n");
}

TEST(exportacion_razonamiento, html_solo_las_que_deciden) {
    const tabla_razonamiento t = tabla_de(afirmar_consecuente, flechas);
    // The row keeps its number in the whole table, 3, not its place in the selection.
    EXPECT_EQ(razonamiento_como_html(t, seleccion_que_decide(t)),
              "<table border=\"1\">\n"
              "<tr><th>Fila</th><th>p</th><th>q</th><th>Premisa 1: p-&gt;q</th><th>Premisa 2: "
              "q</th><th>Conclusion: p</th><th>Contraejemplo</th></tr>\n"
              "<tr bgcolor=\"#F9D9A0\"><td>3</td><td>F</td><td>V</td><td>V</td><td>V</td><td>F</"
              "td><td>si</td></tr>\n"
              "</table>\n");
}

TEST(exportacion_razonamiento, latex_con_subexpresiones_en_unos_y_ceros) {
    // Without a conclusion the deciding rows are the models.
    const simbolos_usuario raros = {"&", "#", "|", "?", "@", "->", "%", "~"};
    // The sub-expression ~q gets a column before its premise. Only row 2, with p=1 and q=0, makes
    // p&~q true, so it alone is marked as a model.
    const tabla_razonamiento t = tabla_de({{"p&~q"}, ""}, raros, true, true);
    EXPECT_EQ(razonamiento_como_latex(t, seleccion_entera(t)),
              "\\begin{tabular}{r|cc|cc|c}\n"
              "Fila & \\texttt{p} & \\texttt{q} & \\texttt{\\textasciitilde{}q} & "
              "\\texttt{Premisa 1: p\\&\\textasciitilde{}q} & Modelo \\\\\n"
              "\\hline\n"
              "1 & 1 & 1 & 0 & 0 &  \\\\\n"
              "2 & 1 & 0 & 1 & 1 & si \\\\\n"
              "3 & 0 & 1 & 0 & 0 &  \\\\\n"
              "4 & 0 & 0 & 1 & 0 &  \\\\\n"
              "\\end{tabular}\n");
}

TEST(exportacion_razonamiento, csv_entrecomilla_lo_que_lo_partiria) {
    // A comma as a symbol, and a quote in a sub-expression's place name: quoted, doubled.
    const simbolos_usuario con_coma = {",", "#", "|", "?", "@", ">", "%", "-"};
    // The argument is valid, so the last field is empty in the four rows, but its comma stays to
    // keep the columns aligned with the header.
    const tabla_razonamiento t = tabla_de({{"p,q"}, "p"}, con_coma);
    EXPECT_EQ(texto_csv_razonamiento(t), "Fila,p,q,\"Premisa 1: p,q\",Conclusion: p,Contraejemplo\n"
                                         "1,V,V,V,V,\n"
                                         "2,V,F,F,V,\n"
                                         "3,F,V,F,F,\n"
                                         "4,F,F,F,F,\n");
}

TEST(exportacion_razonamiento, la_pagina_escapa_lo_del_usuario) {
    // The three characters of this symbol are special in HTML. The ampersand must not be escaped
    // after the others, or &lt; would turn into &amp;lt;.
    const simbolos_usuario marcado = {"<&>", "#", "|", "?", "@", ">", "%", "-"};
    const tabla_razonamiento buena = tabla_de({{"p<&>q"}, "p"}, marcado);
    const veredicto_razonamiento v = veredicto_por_tabla(buena);
    const std::string pagina = texto_html_razonamiento(buena, v);
    EXPECT_NE(pagina.find("<pre>Premisa 1: p&lt;&amp;&gt;q\nConclusion: p\n\nEl razonamiento es "
                          "valido\n"),
              std::string::npos)
        << pagina;
    EXPECT_NE(pagina.find("<th>Premisa 1: p&lt;&amp;&gt;q</th>"), std::string::npos);
    // Shown in the face the windows show sentences in, where the reader has it.
    EXPECT_NE(pagina.find("<head><title>Razonamiento</title><style>pre, table { font-family: "
                          "'DejaVu Serif', serif; }</style></head>"),
              std::string::npos);
    // The raw sentence must be nowhere in the page, which also covers places the two searches
    // above do not look at.
    EXPECT_EQ(pagina.find("p<&>q"), std::string::npos);
}

TEST(exportacion_razonamiento, archivos_en_su_codificacion) {
    const std::filesystem::path carpeta = nueva_carpeta_temporal("veritabula_exportacion_");
    const simbolos_usuario& libro = simbolos_de_libro();
    // The escapes are the UTF-8 bytes of the arrow U+2192; the q after them is no hexadecimal
    // digit, so it ends the last escape.
    const tabla_razonamiento t = tabla_de({{"p\xE2\x86\x92q", "p"}, "q"}, libro);
    const veredicto_razonamiento v = veredicto_por_tabla(t);
    ASSERT_TRUE(exportar_html_razonamiento((carpeta / "a.html").string(), t, v).ok());
    ASSERT_TRUE(exportar_csv_razonamiento((carpeta / "a.csv").string(), t).ok());
    EXPECT_EQ(leer_bytes(carpeta / "a.html"), bytes_para_html(texto_html_razonamiento(t, v)));
    EXPECT_NE(leer_bytes(carpeta / "a.html").find("<head><meta charset=\"utf-8\">"),
              std::string::npos);
    // A table with book symbols is written with the UTF-8 mark in front, while the keyboard table
    // below has none.
    EXPECT_EQ(leer_bytes(carpeta / "a.csv"),
              marca_utf8 + con_fin_de_linea(texto_csv_razonamiento(t)));

    // Keyboard symbols stay Latin-1, byte for byte.
    const tabla_razonamiento k = tabla_de(afirmar_consecuente, flechas);
    ASSERT_TRUE(exportar_csv_razonamiento((carpeta / "k.csv").string(), k).ok());
    EXPECT_EQ(leer_bytes(carpeta / "k.csv"), con_fin_de_linea(texto_csv_razonamiento(k)));
    // The folder "no" was not created, so the export must report failure.
    EXPECT_FALSE(exportar_csv_razonamiento((carpeta / "no" / "k.csv").string(), k).ok());
    std::filesystem::remove_all(carpeta);
}

TEST(exportacion_razonamiento, tabla_de_16_variables_entera) {
    std::string s = "a";
    // The string comes first so that the letter is appended to it; a bare literal plus a char
    // would move a pointer.
    for (char v = 'b'; v <= 'p'; ++v)
        s += std::string("|") + v;
    const tabla_razonamiento t = tabla_de({{s}, "a"}, flechas);
    const std::string csv = texto_csv_razonamiento(t);
    // The header and 65,536 rows; the counterexamples are every row with a false but for the
    // last, where the premise is false too.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 65537);
    // The conclusion a is false in half of the 65,536 rows, 32,768, and one of those has the
    // premise false: 32,767. The header makes it 32,768 lines below.
    EXPECT_EQ(t.filas_que_deciden().size(), 32767u);
    const std::string solo = razonamiento_como_tsv(t, seleccion_que_decide(t));
    EXPECT_EQ(std::count(solo.begin(), solo.end(), '\n'), 32768);
}
