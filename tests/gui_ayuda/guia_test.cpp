// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "Ayuda": the syntax guide, checked against the analyser it describes, and its examples
// going into the sentence field.
#include <fstream>

#include <gtest/gtest.h>
#include <wx/html/htmlwin.h>

#include "engine/deduccion/reglas_deduccion.h"
#include "tests/support/prueba_principal.h"
#include "tests/support/ventanas.h"
#include "ui/ayuda/contenido_guia.h"

namespace {

// A student's usual symbols: several characters long, some holding characters the analyser
// uses itself, and characters HTML must escape.
const simbolos_usuario simbolos = {"&", "!&", "|", "!|", "^", "->", "<->", "~"};

std::string con(const std::string& a, int ranura, const std::string& b) {
    return a + simbolos[static_cast<std::size_t>(ranura)] + b;
}

// The row of the operators' table that names `nombre`.
std::string fila_de(const std::string& pagina, const std::string& nombre) {
    const std::size_t inicio = pagina.find("<tr><td>" + nombre + "</td>");
    if (inicio == std::string::npos)
        return "";
    return pagina.substr(inicio, pagina.find("</tr>", inicio) - inicio);
}

} // namespace

TEST(guia, el_orden_de_union_que_explica_es_el_del_analizador) {
    const auto& orden = guia::orden_de_union;
    for (std::size_t i = 0; i < orden.size(); ++i)
        for (std::size_t j = i + 1; j < orden.size(); ++j) {
            const int fuerte = orden[i], debil = orden[j];
            SCOPED_TRACE(simbolos[fuerte] + " before " + simbolos[debil]);
            EXPECT_EQ(guia::agrupacion(con(con("a", debil, "b"), fuerte, "c"), simbolos),
                      con("a", debil, "(" + con("b", fuerte, "c") + ")"));
            EXPECT_EQ(guia::agrupacion(con(con("a", fuerte, "b"), debil, "c"), simbolos),
                      con("(" + con("a", fuerte, "b") + ")", debil, "c"));
        }
    const struct {
        std::string sentencia, lectura;
    } casos[] = {
        // Equal operators chain from the left.
        {"a->b->c->d", "((a->b)->c)->d"},
        {"a<->b<->c", "(a<->b)<->c"},
        {"a&b&c", "(a&b)&c"},
        // The negator takes the letter or the parenthesis after it, before any operator.
        {"~a&b", "(~a)&b"},
        {"~(a&b)", "~(a&b)"},
        {"~~a|b", "(~(~a))|b"},
        {"a|~b&c", "a|((~b)&c)"},
        // Parentheses come first; parentheses around one letter are dropped.
        {"(a|b)&c", "(a|b)&c"},
        {"((a))", "a"},
        // Refused sentences have no reading.
        {"a&", ""},
        {"a$b", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sentencia);
        EXPECT_EQ(guia::agrupacion(c.sentencia, simbolos), c.lectura);
    }
}

TEST(guia, la_pagina_usa_los_simbolos_del_estudiante_y_los_valores_del_analizador) {
    const guia::contenido g = guia::guia_de_sintaxis(simbolos);
    // Each operator's row: its symbol, when it is true in words, and the analyser's values,
    // which must say the same.
    const struct {
        const char* nombre;
        const char* simbolo; // as HTML writes it
        const char* cuando;
        const char* valores; // a, b = VV VF FV FF (a = V F for the negator)
    } operadores[] = {
        {"Conjuncion", "&amp;", "a y b son verdaderas", "V F F F"},
        {"Conjuncion Negativa", "!&amp;", "a y b son las dos falsas", "F F F V"},
        {"Disjuncion", "|", "a, b o las dos son verdaderas", "V V V F"},
        {"Disjuncion Negativa", "!|", "a y b no son las dos verdaderas", "F V V V"},
        {"Disjuncion Exclusiva", "^", "solo una de a y b es verdadera", "F V V F"},
        {"Implicacion", "-&gt;", "a es falsa o b es verdadera", "V F V V"},
        {"Bicondicional", "&lt;-&gt;", "a y b tienen el mismo valor", "V F F V"},
        {"Negacion", "~", "a es falsa", "F V"},
    };
    for (const auto& o : operadores) {
        SCOPED_TRACE(o.nombre);
        const std::string fila = fila_de(g.pagina, o.nombre);
        for (const std::string& parte :
             {std::string("<tt>") + o.simbolo + "</tt>", std::string("<td>") + o.cuando,
              std::string("<tt>") + o.valores + "</tt>"})
            EXPECT_NE(fila.find(parte), std::string::npos) << parte << " in " << fila;
    }
    EXPECT_EQ(g.pagina.find("<->"), std::string::npos) << "a symbol left unescaped";
    EXPECT_NE(g.pagina.find("Como mucho 16 variables"), std::string::npos);
    EXPECT_NE(g.pagina.find("Como mucho 26 operaciones"), std::string::npos);
    // The arguments window's example, written with the student's conditional.
    const std::size_t razonamientos = g.pagina.find("<h4>Razonamientos</h4>");
    ASSERT_NE(razonamientos, std::string::npos);
    EXPECT_NE(g.pagina.find("<tt>p-&gt;q</tt>", razonamientos), std::string::npos);

    // Every example is a correct sentence in these symbols, linked from the page, and reads as
    // the page says: its grouping, or its verdict.
    ASSERT_GE(g.ejemplos.size(), 10u);
    for (std::size_t k = 0; k < g.ejemplos.size(); ++k) {
        const guia::ejemplo& e = g.ejemplos[k];
        SCOPED_TRACE(e.sentencia);
        EXPECT_NE(g.pagina.find("href=\"ejemplo:" + std::to_string(k) + "\""), std::string::npos);
        const resultado_analisis r = analizar_texto(e.sentencia, simbolos, false);
        ASSERT_EQ(r.final, desenlace::analizada);
        EXPECT_TRUE(e.lectura == guia::agrupacion(e.sentencia, simbolos) ||
                    e.lectura == r.registro.clasificar())
            << e.lectura;
    }
}

// The deduction rules, each with its abbreviation and its small proof in the student's symbols.
TEST(guia, cada_regla_de_deduccion_con_su_ejemplo) {
    const guia::contenido g = guia::guia_de_sintaxis(simbolos);
    ASSERT_NE(g.pagina.find("<h4>Deduccion natural</h4>"), std::string::npos);
    for (int k = 0; k < num_reglas_deduccion; ++k) {
        const auto r = static_cast<regla_deduccion>(k);
        SCOPED_TRACE(nombre_de(r));
        const std::string fila = fila_de(g.pagina, nombre_de(r));
        EXPECT_NE(fila.find(std::string("<tt>") + abreviatura_de(r)), std::string::npos) << fila;
        EXPECT_NE(fila.find("<pre>"), std::string::npos) << fila;
    }
    const std::string mp = fila_de(g.pagina, "Modus ponens");
    EXPECT_NE(mp.find("<tt>MP o EO</tt>"), std::string::npos) << mp;
    EXPECT_NE(mp.find("p-&gt;q"), std::string::npos) << "the student's conditional: " << mp;
    EXPECT_NE(mp.find("MP 1, 2"), std::string::npos) << mp;
    EXPECT_NE(fila_de(g.pagina, "Supuesto").find("| p"), std::string::npos) << "a scope bar";
}

class menu_ayuda : public ventana_principal {};

TEST_F(menu_ayuda, la_guia_carga_sus_ejemplos_en_la_sentencia) {
    elegir_menu(ventana, ventana->item_guia_sintaxis);
    ventana_guia* g = ventana->guia.get();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->IsShown());
    EXPECT_EQ(g->GetParent(), ventana);
    EXPECT_TRUE(g->vista_guia->ToText().Contains("Guia de sintaxis"));
    elegir_menu(ventana, ventana->item_guia_sintaxis);
    EXPECT_EQ(ventana->guia.get(), g) << "one guide at a time";

    for (std::size_t k = 0; k < g->contenido.ejemplos.size(); ++k) {
        const guia::ejemplo& e = g->contenido.ejemplos[k];
        SCOPED_TRACE(e.sentencia);
        ventana->campo_sentencia->ChangeValue("anterior");
        wxHtmlLinkEvent clic(g->vista_guia->GetId(),
                             wxHtmlLinkInfo("ejemplo:" + std::to_string(k)));
        clic.SetEventObject(g->vista_guia);
        g->vista_guia->ProcessWindowEvent(clic);
        EXPECT_EQ(ventana->campo_sentencia->GetValue(), e.sentencia);
        EXPECT_TRUE(tiene_el_foco(ventana->campo_sentencia));
        EXPECT_EQ(ventana->campo_sentencia->GetInsertionPoint(),
                  ventana->campo_sentencia->GetLastPosition());
        pulsar(ventana->boton_hacer);
        EXPECT_EQ(ventana->barra_estado->GetStatusText(), "listo!");
    }

    // New symbols show in the open guide.
    std::ofstream("simbologia") << "&\n#\n|\n?\n@\n=>\n%\n~\n0\n";
    dialogo_en_vivo<eventos_selector> en_vivo([](eventos_selector* d) { d->Close(); });
    elegir_menu(ventana, ventana->item_modificar_simbologia);
    EXPECT_TRUE(g->vista_guia->ToText().Contains("a=>b"));

    pulsar(g->boton_cerrar);
    dejar_correr_eventos();
    EXPECT_EQ(ventana->guia.get(), nullptr);
}

// Each operator's row says what to type for it in the student's symbols: with the textbook's,
// the keyboard's sequences; with symbols typed as they are, the symbols themselves.
TEST(guia, dice_que_se_teclea_para_cada_operador) {
    const struct {
        const simbolos_usuario& simbolos;
        const char* nombre;
        const char* teclas;
    } casos[] = {
        {simbolos_de_libro(), "Implicacion", "<td><tt>-&gt;</tt></td></tr>"},
        {simbolos_de_libro(), "Bicondicional", "<td><tt>=</tt> o <tt>&lt;-&gt;</tt></td></tr>"},
        {simbolos, "Conjuncion Negativa", "<td><tt>!&amp;</tt></td></tr>"},
        {simbolos_del_programa(), "Conjuncion", "<td><tt>&amp;</tt> o <tt>.</tt></td></tr>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string fila =
            fila_de(guia::guia_de_sintaxis(c.simbolos).pagina, c.nombre) + "</tr>";
        EXPECT_NE(fila.find(c.teclas), std::string::npos) << fila;
    }
}
