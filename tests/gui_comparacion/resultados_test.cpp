// SPDX-License-Identifier: GPL-3.0-or-later
// What "Hacer" writes into the result area, outcome by outcome, in both dialogs: the reports of
// wrong sentences, different variables, sentences with no table, the two verdicts (on sentences
// of any length), and the hidden pair of the equivalence dialog.
#include <string>

#include "tests/support/prueba_comparacion.h"
#include "ui/comun/resultado_anterior.h"
#include "ui/comun/texto_gui.h"

namespace {

const std::string informe = "Informe de errores";
const std::string informe_sintaxis = "Informe de errores de sintaxis";
const std::string mismas_variables = "Utilice las mismas variables en ambas proposiciones";
const std::string faltan_variables = "Error de sintaxis, pueden faltar variables";
const std::string demasiadas_variables = "ANALISIS NO COMPLETADO, DEMASIADAS VARIABLES DISTINTAS!!";

// The operands joined by the user's conjunction.
std::string conjuncion(const std::string& operandos) {
    std::string t;
    for (char v : operandos)
        t += (t.empty() ? "" : "&") + std::string(1, v);
    return t;
}

// Past 26 operations a table holds only the first 26 sub-expressions; the verdicts are still
// the whole sentences'.
const std::string veintiocho_a = conjuncion(std::string(28, 'a')); // 27 operators, means "a"
// Each within 26 operations, their biconditional (13 + 13 + 1 operators) is not.
const std::string catorce = conjuncion("abcdefghijklmn");
const std::string catorce_al_reves = conjuncion("nmlkjihgfedcba");
// "(p&q|~r)" ten times joined by implications: 29 binary operators, always true.
std::string tautologia_larga() {
    std::string t = "(p&q|~r)";
    for (int k = 1; k < 10; ++k)
        t += "->(p&q|~r)";
    return t;
}

} // namespace

template <class D> using resultados = comparacion<D>;
TYPED_TEST_SUITE(resultados, gemelos, nombre_gemelo);

TYPED_TEST(resultados, los_errores_de_simbolos_informan_solo_de_la_primera_que_falla) {
    this->comprobar({
        {"", "", {informe, faltan_variables}},
        {"a&b", "(a", {informe, "Falta cerrar un parentesis"}},
        {"a)", "(a", {informe, "Falta abrir un parentesis"}},
        {"a&B", "a&b", {informe, faltan_variables}},
        // The characters quoted are the ones typed, even those the engine uses internally for
        // another operator ("#", "%", ".").
        {"a&b", "a#b", {informe, "Operador desconocido o incompleto", "Simbolo no valido{ # }"}},
        {"c%d", "a$b", {informe, "Operador desconocido o incompleto", "Simbolo no valido{ % }"}},
        {"a..b", "a", {informe, "Simbolo no valido{ . }", "Simbolo no valido{ . }"}},
        {"a\u2227b", "a", {informe, "Simbolo no valido{ \u2227 }"}},
    });
}

TYPED_TEST(resultados, los_errores_de_sintaxis_informan_solo_de_la_primera_que_falla) {
    this->comprobar({
        // The engine reports the pair in internal characters; the user sees the negator "~".
        {"a~b", "a&b", {informe_sintaxis, "operador unario fuera de rangoo { 'a~' }"}},
        {"a~b", "b~a", {informe_sintaxis, "operador unario fuera de rangoo { 'a~' }"}},
        {"a&b", "b~a", {informe_sintaxis, "operador unario fuera de rangoo { 'b~' }"}},
        {"a&b", "a&&b", {informe_sintaxis, "variables seguidass { '&b' }"}},
    });
}

TYPED_TEST(resultados, las_variables_deben_ser_las_mismas_en_ambas) {
    this->comprobar({
        {"a|~a", "b|~b", {mismas_variables}},
        {"a&b", "a", {mismas_variables}},
        {"a&b", "a&b&c", {mismas_variables}},
    });
    for (const caso& c : std::vector<caso>{{"a&b&a", "b|a", {}}, {"c->(b&a)", "a|b|c|a", {}}}) {
        SCOPED_TRACE(c.t1);
        const auto vistas = this->probar(c.t1, c.t2);
        ASSERT_FALSE(vistas.empty());
        EXPECT_NE(vistas[0], mismas_variables);
    }
}

TYPED_TEST(resultados, sin_tabla_no_hay_veredicto) {
    const std::string diecisiete = conjuncion("abcdefghijklmnopq");
    this->comprobar({
        {diecisiete, diecisiete, {demasiadas_variables}},
        // Parentheses balanced in number but not in order pass both checks and cannot be
        // decomposed: a syntax error.
        {"b)->(a", "a->b", {informe_sintaxis, mensaje_irreducible}},
        {"a->b", "b)->(a", {informe_sintaxis, mensaje_irreducible}},
        // Each within the limit and together above it: the variables are what is wrong.
        {conjuncion("abcdefghijklmnop"), conjuncion("bcdefghijklmnopq"), {mismas_variables}},
    });
}

TYPED_TEST(resultados, hacer_quita_los_blancos_de_los_campos_sea_cual_sea_el_resultado) {
    TypeParam* d = this->dialogo;
    for (const caso& c : std::vector<caso>{{" a & b ", "b  &a", {"a&b", "b&a"}},
                                           {"a $ b", " ( a", {"a$b", "(a"}},
                                           {"a\t& b", "x", {"a\t&b", "x"}},
                                           // a character 8-bit text cannot hold stays as typed
                                           {"a \u2227 b", "b", {"a\u2227b", "b"}}}) {
        SCOPED_TRACE(c.t1);
        this->probar(wxString::FromUTF8(c.t1), wxString::FromUTF8(c.t2));
        EXPECT_EQ(d->campo_sentencia1->GetValue().utf8_string(), c.lineas[0]);
        EXPECT_EQ(d->campo_sentencia2->GetValue().utf8_string(), c.lineas[1]);
    }
    EXPECT_EQ(quitar_blancos(" a \t b\n "), "a\tb\n");
}

TYPED_TEST(resultados, cada_hacer_reescribe_el_area) {
    EXPECT_EQ(this->probar("a", "").size(), 2u);
    EXPECT_EQ(this->probar("a", "b"), std::vector<std::string>({mismas_variables}));
}

TYPED_TEST(resultados, el_par_oculto_invertido_se_procesa_como_cualquier_otro) {
    this->comprobar({{"thenumberofthebeast", "666", {informe, faltan_variables}}});
}

// The equivalence verdict.

using equivalencia = comparacion<eventos_equiva>;

TEST_F(equivalencia, veredictos) {
    const std::string trece = conjuncion("abcdefghijklm");
    const std::string trece_al_reves = conjuncion("mlkjihgfedcba");
    comprobar({
        {"a->b", "a->b", {"Son logicamente Equivalentes", "ambos son contingencia"}},
        {"a&b", "b&a", {"Son logicamente Equivalentes", "ambos son contingencia"}},
        {"~(a&b)", "~a|~b", {"Son logicamente Equivalentes", "ambos son contingencia"}},
        {"a->b", "~b->~a", {"Son logicamente Equivalentes", "ambos son contingencia"}},
        {"a|~a", "~a|a", {"Son logicamente Equivalentes", "ambos son tautologia"}},
        {"a&~a", "~(a|~a)", {"Son logicamente Equivalentes", "ambos son contradiccion"}},
        {trece, trece_al_reves, {"Son logicamente Equivalentes", "ambos son contingencia"}},
        {"a->b",
         "~(a->b)",
         {"Distinto valor logico", "a->b -->> contingencia", "~(a->b) -->> contingencia"}},
        {"a|~a",
         "a&~a",
         {"Distinto valor logico", "a|~a -->> tautologia", "a&~a -->> contradiccion"}},
        // Parentheses around one character do not show; all others do.
        {"(a)&((b))",
         "(a|b)",
         {"Distinto valor logico", "a&b -->> contingencia", "(a|b) -->> contingencia"}},
        {"(a)->~(b)",
         "a<->(b)",
         {"Distinto valor logico", "a->~b -->> contingencia", "a<->b -->> contingencia"}},
        {"a!&b",
         "a!|b",
         {"Distinto valor logico", "a!&b -->> contingencia", "a!|b -->> contingencia"}},
        // More than 26 operations in a sentence or in their biconditional.
        {"a", veintiocho_a, {"Son logicamente Equivalentes", "ambos son contingencia"}},
        {catorce, catorce_al_reves, {"Son logicamente Equivalentes", "ambos son contingencia"}},
        {tautologia_larga(),
         "(p|~p)&(q->q)&(r->r)",
         {"Son logicamente Equivalentes", "ambos son tautologia"}},
        {tautologia_larga(),
         "~(" + tautologia_larga() + ")",
         {"Distinto valor logico", tautologia_larga() + " -->> tautologia",
          "~(" + tautologia_larga() + ") -->> contradiccion"}},
    });
}

TEST_F(equivalencia, el_par_oculto_escribe_el_verso_y_muestra_su_mensaje) {
    for (const caso& c : std::vector<caso>{{"666", "thenumberofthebeast", {}},
                                           {" 6 6 6", "the number of the beast ", {}}}) {
        SCOPED_TRACE(c.t2);
        mensaje_visto visto;
        mando_comparacion{dialogo}.escribir(c.t1, c.t2);
        wxTEST_DIALOG(pulsar(dialogo->boton_hacer), esperar_mensaje(&visto));
        EXPECT_EQ(lineas(), std::vector<std::string>(eventos_equiva::verso_oculto.begin(),
                                                     eventos_equiva::verso_oculto.end()));
        EXPECT_EQ(visto.mensaje, eventos_equiva::mensaje_oculto);
        EXPECT_EQ(visto.titulo, eventos_equiva::titulo_oculto);
        EXPECT_TRUE(visto.estilo & wxICON_INFORMATION);
        EXPECT_EQ(dialogo->campo_sentencia1->GetValue(), "666");
    }
    for (const char* texto : eventos_equiva::verso_oculto)
        EXPECT_GT(std::string(texto).size(), 10u);
    EXPECT_STRNE(eventos_equiva::mensaje_oculto, "");
    EXPECT_STRNE(eventos_equiva::titulo_oculto, "");
}

// The negation verdict.

using negacion = comparacion<eventos_negacion>;

TEST_F(negacion, veredictos) {
    comprobar({
        {"a->b",
         "~(a->b)",
         {"Valor logico inverso", "la primera es contingencia y la segunda contingencia"}},
        {"a^b",
         "a<->b",
         {"Valor logico inverso", "la primera es contingencia y la segunda contingencia"}},
        {"(a)&(b)",
         "~a|~(b)",
         {"Valor logico inverso", "la primera es contingencia y la segunda contingencia"}},
        {"a|~a",
         "a&~a",
         {"Valor logico inverso", "la primera es tautologia y la segunda contradiccion"}},
        {"a&~a",
         "a|~a",
         {"Valor logico inverso", "la primera es contradiccion y la segunda tautologia"}},
        {"a->b",
         "a->b",
         {"Distinto valor logico", "a->b -->> contingencia", "a->b -->> contingencia"}},
        {"a|~a", "~a|a", {"Distinto valor logico", "a|~a -->> tautologia", "~a|a -->> tautologia"}},
        {"a&~a",
         "~a&a",
         {"Distinto valor logico", "a&~a -->> contradiccion", "~a&a -->> contradiccion"}},
        {"(a)&((b))",
         "(a|b)",
         {"Distinto valor logico", "a&b -->> contingencia", "(a|b) -->> contingencia"}},
        // More than 26 operations in a sentence or in their biconditional.
        {veintiocho_a,
         "~a",
         {"Valor logico inverso", "la primera es contingencia y la segunda contingencia"}},
        {"a",
         veintiocho_a,
         {"Distinto valor logico", "a -->> contingencia", veintiocho_a + " -->> contingencia"}},
        {"~(" + tautologia_larga() + ")",
         "(p|~p)&(q->q)&(r->r)",
         {"Valor logico inverso", "la primera es contradiccion y la segunda tautologia"}},
        {catorce,
         catorce_al_reves,
         {"Distinto valor logico", catorce + " -->> contingencia",
          catorce_al_reves + " -->> contingencia"}},
    });
}

TEST_F(negacion, no_tiene_par_oculto) {
    // An unexpected message box would fail the test through the run's dialog guard.
    comprobar({{"666", "thenumberofthebeast", {informe, faltan_variables}}});
}

// Once "Hacer" has answered, the area answers for what the fields hold: an edit that leaves two
// sentences the test decides on shows what "Hacer" would then write; a sentence half written
// leaves the last answer under a line that says it is of the earlier sentences.
TYPED_TEST(resultados, el_resultado_sigue_a_lo_que_se_escribe) {
    using D = TypeParam;
    const auto hacer_daria = [this](const char* t1, const char* t2) {
        D* otro = new D(&this->simbolos, nullptr);
        const std::vector<std::string> lineas = mando_comparacion{otro}.probar(t1, t2);
        otro->Destroy();
        return lineas;
    };
    const std::vector<std::string> primera = this->probar("a->b", "~a|b");
    this->dialogo->campo_sentencia1->SetValue("b->a");
    EXPECT_EQ(this->lineas(), hacer_daria("b->a", "~a|b"));
    EXPECT_NE(this->lineas(), primera);

    const std::vector<std::string> decidida = this->lineas();
    this->dialogo->campo_sentencia1->SetValue("b->");
    std::vector<std::string> marcada = {aviso_resultado_anterior::texto_sentencias};
    marcada.insert(marcada.end(), decidida.begin(), decidida.end());
    EXPECT_EQ(this->lineas(), marcada);
    this->dialogo->campo_sentencia2->SetValue("a|~b");
    EXPECT_EQ(this->lineas(), marcada) << "the first sentence still does not read";

    this->dialogo->campo_sentencia1->SetValue("b -> a");
    EXPECT_EQ(this->lineas(), hacer_daria("b->a", "a|~b"));
    pulsar(this->dialogo->boton_borrar);
    this->dialogo->campo_sentencia1->SetValue("a");
    EXPECT_TRUE(this->lineas().empty()) << "after \"Borrar\" there is no answer to follow";
}
