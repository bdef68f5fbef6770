// SPDX-License-Identifier: GPL-3.0-or-later
// The report's table read from its markup, and its compact form, without drawing anything.
#include <gtest/gtest.h>

#include "tests/gui_report/generador_informe.h"
#include "ui/report/tabla_informe.h"
#include "ui/report/tabla_informe_compacta.h"

namespace {

// Checks the reader of the report's table and its compact form against reports made by the
// generator. The usual path is forma, generar_informe, leer and then comparar, which recomputes
// the expected cells with the generator's own functions instead of storing them. Other tests
// damage a good report, or pass handwritten text, to pin down what must be refused. The compact
// form is tested as a round trip, as handwritten input and as a replacement inside a whole page.
forma_informe forma(int variables, std::vector<std::string> subexpresiones,
                    bool ceros_y_unos = false) {
    forma_informe f;
    f.variables = variables;
    f.subexpresiones = std::move(subexpresiones);
    f.ceros_y_unos = ceros_y_unos;
    return f;
}

// Every row, column, text and shade of `tabla` against what the generator wrote.
void comparar(const tabla_informe& tabla, const forma_informe& f) {
    const int columnas = columnas_de(f);
    // The sizes are asserted first because the loops below index by the generator's counts; a
    // failed ASSERT returns from this function only, not from the calling test.
    ASSERT_EQ(tabla.columnas(), static_cast<std::size_t>(columnas));
    ASSERT_EQ(tabla.filas(), static_cast<std::size_t>(filas_de(f)));
    for (int c = 0; c < columnas; ++c) {
        EXPECT_EQ(tabla.cabeceras[c], cabecera_de(f, c)) << "column " << c;
        // The generator marks shade on data cells alone, so a table without rows has no shade to
        // compare.
        if (filas_de(f) > 0) {
            EXPECT_EQ(tabla.sombreadas[c], c % 2 == 1) << "column " << c;
        }
    }
    // FAIL leaves at the first wrong cell. The largest table here has 8000 x 42 = 336000 cells,
    // and one shifted column would otherwise bury the log in messages.
    for (long r = 0; r < filas_de(f); ++r)
        for (int c = 0; c < columnas; ++c)
            if (tabla.valor(r, c) != valor_de(f, r, c))
                FAIL() << "row " << r << " column " << c << ": " << tabla.valor(r, c);
}

tabla_informe leer(const std::string& html, bool* leida = nullptr) {
    tabla_informe tabla;
    std::size_t fin = 0;
    const std::size_t inicio = buscar_tabla_informe(html);
    // The position is tested before it is used, so a page without a table counts as not read.
    // Callers who expect a refusal pass `leida`, as the returned table alone doesn't tell them.
    const bool ok = inicio != std::string::npos && leer_tabla_informe(html, inicio, tabla, fin);
    if (leida)
        *leida = ok;
    return tabla;
}

} // namespace

TEST(tabla_informe, lee_filas_columnas_y_textos_del_informe) {
    const struct {
        const char* nombre;
        forma_informe forma;
    } casos[] = {
        {"una variable", forma(1, {})},
        {"cabeceras escapadas", forma(2, {"(a&b)", "~(a&b)", "(a<->b)", "\"x\">a"})},
        {"unos y ceros", forma(3, subexpresiones_de_prueba(4, 3), true)},
        {"corte en 8000 filas con 42 columnas", forma(16, subexpresiones_de_prueba(26, 16))},
        {"trece variables", forma(13, subexpresiones_de_prueba(3, 13))},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const std::string html = generar_informe(caso.forma);
        tabla_informe tabla;
        const std::size_t inicio = buscar_tabla_informe(html);
        std::size_t fin = 0;
        ASSERT_NE(inicio, std::string::npos);
        ASSERT_TRUE(leer_tabla_informe(html, inicio, tabla, fin));
        // `fin` must land just behind "</table>", so that the caller can carry on with the rest of
        // the page from there.
        EXPECT_EQ(html.substr(fin), "</body></html>\n");
        comparar(tabla, caso.forma);
    }
}

TEST(tabla_informe, el_corte_deja_8000_filas_de_las_de_16_variables) {
    forma_informe f = forma(16, subexpresiones_de_prueba(26, 16));
    ASSERT_EQ(filas_de(f), 8000);
    const tabla_informe tabla = leer(generar_informe(f));
    EXPECT_EQ(tabla.filas(), 8000u);
    EXPECT_EQ(tabla.columnas(), 42u);
    // Cell texts are kept once each and the cells refer to them by index, so 336000 cells need
    // only "V" and "F".
    EXPECT_EQ(tabla.valores.size(), 2u);
    // row 8000 of 65536: the first variable is still true, the last one alternates
    EXPECT_EQ(tabla.valor(7999, 0), "V");
    EXPECT_EQ(tabla.valor(7999, 15), "F");
}

TEST(tabla_informe, acepta_mayusculas_y_saltos_de_linea_de_otra_plataforma) {
    std::string html = generar_informe(forma(2, {"(a&b)"}));
    std::string crlf;
    for (char c : html)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string mayusculas = html;
    // Only some tags are put in capitals: header cells still open with "<td>" but now close with
    // "</TD>", so the reader has to accept both cases mixed in one cell.
    for (std::string_view de : {"<td >", "</td>", "<tr align=\"center\" >", "</tr>"}) {
        std::string a(de);
        for (char& c : a)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The capitals are as long as the text they replace, so the step by a.size() lands right
        // behind the replaced tag.
        for (std::size_t p = 0; (p = mayusculas.find(de, p)) != std::string::npos; p += a.size())
            mayusculas.replace(p, de.size(), a);
    }
    for (const std::string& variante : {crlf, mayusculas}) {
        bool leida = false;
        const tabla_informe tabla = leer(variante, &leida);
        ASSERT_TRUE(leida);
        comparar(tabla, forma(2, {"(a&b)"}));
    }
}

TEST(tabla_informe, deja_al_codigo_comun_lo_que_no_es_la_tabla_del_informe) {
    const std::string bueno = generar_informe(forma(2, {"(a.b)"}));
    const std::string fila = "<tr align=\"center\" >";
    // The header row has BGCOLOR before its closing bracket, so this search skips it and finds the
    // first data row.
    const std::size_t primera_fila = bueno.find(fila);
    const std::size_t segunda_fila = bueno.find(fila, primera_fila + 1);
    // Damages a fresh copy of the good report at the first match from `desde` on, so that each
    // case differs from it in one place. If the pattern is missing, the message names it before
    // replace throws.
    auto cambiar = [&](std::string_view de, std::string_view a, std::size_t desde = 0) {
        std::string html = bueno;
        const std::size_t p = html.find(de, desde);
        EXPECT_NE(p, std::string::npos) << de;
        html.replace(p, de.size(), a);
        return html;
    };
    std::string sin_ultima_celda = bueno;
    const std::size_t fin_fila = bueno.find("</tr>", primera_fila);
    // Searching backwards from the row's end finds its last cell; erasing up to "</tr>" leaves two
    // cells under three headers.
    const std::size_t ultima_celda = bueno.rfind("<td", fin_fila);
    sin_ultima_celda.erase(ultima_celda, fin_fila - ultima_celda);
    std::string muchos_valores = "<table border=\"0\" ><tr align=\"center\" BGCOLOR=\"#6E6E6E\">"
                                 "<td>a</td></tr>\n";
    // Counts 0 to 52 inclusive, which makes 53 different texts, one over the limit.
    for (int i = 0; i <= 52; ++i)
        muchos_valores += fila + "<td >\n" + std::to_string(i) + "</td></tr>";
    muchos_valores += "</table>";

    // Shade belongs to a whole column: the case "sombra en otra columna" shades column 0 in the
    // second row after the first row left it plain.
    const struct {
        const char* nombre;
        std::string html;
    } casos[] = {
        {"tabla con borde", cambiar("border=\"0\"", "border=\"1\"")},
        {"cabecera de otro color", cambiar("#6E6E6E", "#FF0000")},
        {"celda de otro color", cambiar("#BDBDBD", "#FF0000")},
        {"celda de mas", cambiar("</tr>", "<td >\nV</td></tr>", segunda_fila)},
        {"celda de menos", sin_ultima_celda},
        {"etiqueta dentro de una celda", cambiar("\nF</td>", "\n<b>F</b></td>")},
        {"sombra en otra columna", cambiar("<td >", "<td BGCOLOR=\"#BDBDBD\">", segunda_fila)},
        {"fila sin cerrar", cambiar("</tr></table>", "</table>")},
        {"tabla sin cerrar", cambiar("</table>", "")},
        {"cabecera vacia", "<table border=\"0\" ><tr align=\"center\" BGCOLOR=\"#6E6E6E\"></tr>"
                           "\n</table>"},
        {"mas de 52 textos distintos", muchos_valores},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        bool leida = true;
        leer(caso.html, &leida);
        EXPECT_FALSE(leida);
        // A refusal must leave the output string alone, so it starts with a text that would show
        // any change.
        std::string pagina = "sin tocar";
        EXPECT_FALSE(compactar_informe(caso.html, pagina));
        EXPECT_EQ(pagina, "sin tocar");
    }
}

TEST(tabla_informe, muestra_los_textos_como_los_muestra_html) {
    // References are decoded once, so "&amp;lt;" gives "&lt;" and not "<"; "&amp" without its
    // semicolon stays as written. Runs of white space shrink to one space and vanish at the ends.
    const struct {
        const char* crudo;
        const char* visto;
    } casos[] = {
        {"\nV", "V"},
        {"(a&amp;b)", "(a&b)"},
        {"&lt;-&gt; &quot;x&quot;", "<-> \"x\""},
        {"  a \n\t b  ", "a b"},
        {"a&b &amp", "a&b &amp"},
        {"&amp;lt;", "&lt;"},
        {"", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(texto_de_celda(caso.crudo), caso.visto) << caso.crudo;
}

TEST(tabla_informe_compacta, guarda_y_recupera_la_misma_tabla) {
    tabla_informe original = leer(generar_informe(forma(3, {"(a&b)", "~(a&b)", "(a<b)"})));
    // Tab and newline separate fields and lines in the compact form, so a header holding them has
    // to be escaped. The literal "&#9;" must come back as those four characters, not as a tab.
    original.cabeceras.push_back("tab\there\nand&#9;<x>");
    original.sombreadas.push_back(true);
    std::vector<unsigned char> celdas;
    for (std::size_t r = 0; r < original.filas(); ++r) {
        // Cells lie row after row in one flat vector, so a seventh column means rebuilding it: the
        // six old indices, then the new one.
        for (std::size_t c = 0; c < 6; ++c)
            celdas.push_back(original.celdas[r * 6 + c]);
        celdas.push_back(2);
    }
    original.celdas = celdas;
    original.valores.push_back(""); // index 2: an empty cell

    const std::string elemento = compactar_tabla(original);
    const std::string abre = "<veritabula_tabla>", cierra = "</veritabula_tabla>";
    ASSERT_EQ(elemento.rfind(abre, 0), 0u);
    ASSERT_EQ(elemento.substr(elemento.size() - cierra.size()), cierra);
    // The next "<" after the opening one must be that of the closing tag; the "<" in "(a<b)" and
    // "<x>" may not appear raw inside.
    EXPECT_EQ(elemento.find('<', 1), elemento.size() - cierra.size());

    tabla_informe leida;
    ASSERT_TRUE(descompactar_tabla(
        elemento.substr(abre.size(), elemento.size() - abre.size() - cierra.size()), leida));
    EXPECT_EQ(leida.cabeceras, original.cabeceras);
    EXPECT_EQ(leida.sombreadas, original.sombreadas);
    EXPECT_EQ(leida.valores, original.valores);
    EXPECT_EQ(leida.celdas, original.celdas);
}

TEST(tabla_informe_compacta, rechaza_un_elemento_mal_formado) {
    // Each interior breaks one rule: "fila corta" has one letter for two columns, and "valor
    // inexistente" uses B, index 1, where only value 0 is listed. Unlike in cell text, a bare "&"
    // is refused here.
    const struct {
        const char* nombre;
        const char* interior;
    } casos[] = {
        {"vacio", ""},
        {"sin columnas", "\nC\nS\nV\tV\n"},
        {"sombras de menos", "\nC\ta\tb\nS0\nV\tV\nAA\n"},
        {"fila corta", "\nC\ta\tb\nS01\nV\tV\nA\n"},
        {"valor inexistente", "\nC\ta\nS0\nV\tV\nB\n"},
        {"letra extrana", "\nC\ta\nS0\nV\tV\n?\n"},
        {"referencia desconocida", "\nC\ta&b\nS0\nV\tV\nA\n"},
        {"sin salto final", "\nC\ta\nS0\nV\tV\nA"},
    };
    for (const auto& caso : casos) {
        tabla_informe tabla;
        EXPECT_FALSE(descompactar_tabla(caso.interior, tabla)) << caso.nombre;
    }
    tabla_informe tabla;
    // The well-formed counterpart: columns a and b with b shaded, values V as A and F as B, so the
    // rows read V F and F V.
    EXPECT_TRUE(descompactar_tabla("\nC\ta\tb\nS01\nV\tV\tF\nAB\nBA\n", tabla));
    EXPECT_EQ(tabla.filas(), 2u);
}

TEST(tabla_informe_compacta, cambia_solo_la_tabla_de_la_pagina) {
    const forma_informe f = forma(3, {"(a&b)"});
    const std::string html = generar_informe(f);
    std::string pagina;
    ASSERT_TRUE(compactar_informe(html, pagina));
    const std::size_t inicio = html.find("<table");
    EXPECT_EQ(pagina.substr(0, inicio), html.substr(0, inicio));
    // The closing tags and the newline are 15 characters, and they must follow the replaced table
    // unchanged.
    EXPECT_EQ(pagina.substr(pagina.size() - 15), "</body></html>\n");
    EXPECT_EQ(pagina.find("<table"), std::string::npos);
    EXPECT_LT(pagina.size(), html.size());

    // An error report has a closing "</table>" but no opening one, so there is nothing to compact.
    const std::string informe_errores =
        "<html><head><title></title></head><body><pre>Ocurrieron los siguientes errores al "
        "analizar:\nfalta un parentesis\n</pre></table></body></html>\n";
    EXPECT_FALSE(compactar_informe(informe_errores, pagina));
}
