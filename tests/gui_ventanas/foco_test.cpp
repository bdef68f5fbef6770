// SPDX-License-Identifier: GPL-3.0-or-later
// Where the typing goes: the sentence field has the keyboard focus after start-up and after
// every button that writes into it, with the caret right after what was written, so that the
// next key and Enter act on the sentence.
#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/prueba_comparacion.h"
#include "tests/support/prueba_principal.h"
#include "tests/support/ventanas.h"

namespace {

// The field's caret, and whether some text is selected (a key would replace it).
struct cursor {
    long punto;
    bool con_seleccion;
    bool operator==(const cursor& o) const {
        return punto == o.punto && con_seleccion == o.con_seleccion;
    }
};
std::ostream& operator<<(std::ostream& os, const cursor& c) {
    return os << c.punto << (c.con_seleccion ? " with a selection" : "");
}
cursor cursor_de(wxTextCtrl* campo) {
    long desde = 0, hasta = 0;
    campo->GetSelection(&desde, &hasta);
    return {campo->GetInsertionPoint(), desde != hasta};
}

} // namespace

class foco : public ventana_principal {
protected:
    void SetUp() override {
        ventana_principal::SetUp();
        esperar_a_la_vista(ventana);
    }
    wxTextCtrl* campo() const { return ventana->campo_sentencia; }
    // The field holding `texto`, the caret at `punto`, the focus on `otro` as after a click.
    void preparar(const wxString& texto, long punto, wxWindow* otro) {
        campo()->ChangeValue(texto);
        campo()->SetInsertionPoint(punto);
        otro->SetFocus();
        dejar_correr_eventos();
        ASSERT_FALSE(tiene_el_foco(campo()));
    }
};

TEST_F(foco, al_arrancar_el_foco_esta_en_la_sentencia) {
    EXPECT_TRUE(tiene_el_foco(campo()));
}

TEST_F(foco, cada_boton_devuelve_el_foco_con_el_cursor_tras_lo_insertado) {
    const struct {
        wxButton* eventos::*boton;
        const char* resultado;
    } casos[] = {
        {&eventos::boton_abre, "a(b"},
        {&eventos::boton_cierra, "a)b"},
        {&eventos::boton_negacion, "a-b"},
        {&eventos::boton_conjuncion, "a.b"},
        {&eventos::boton_conjuncion_negativa, "a#b"},
        {&eventos::boton_disjuncion, "a|b"},
        {&eventos::boton_disjuncion_negativa, "a?b"},
        {&eventos::boton_disjuncion_exclusiva, "a@b"},
        {&eventos::boton_implicacion, "a>b"},
        {&eventos::boton_bicondicional, "a%b"},
        {&eventos::boton_letra, "aab"},
    };
    for (const auto& c : casos) {
        wxButton* boton = ventana->*c.boton;
        SCOPED_TRACE(boton->GetLabel().utf8_string());
        preparar("ab", 1, boton);
        pulsar(boton);
        EXPECT_EQ(campo()->GetValue(), c.resultado);
        EXPECT_TRUE(tiene_el_foco(campo()));
        EXPECT_EQ(cursor_de(campo()), (cursor{2, false}));
    }
}

TEST_F(foco, la_letra_elegida_se_inserta_tantas_veces_como_se_pida) {
    EXPECT_EQ(ventana->boton_letra->GetLabel(), "Letra (a)");
    preparar("", 0, ventana->boton_letra);
    pulsar(ventana->boton_letra); // "a" is shown from the start
    elegir(ventana->selector_letras, 2);
    EXPECT_EQ(ventana->boton_letra->GetLabel(), "Letra (c)");
    EXPECT_TRUE(tiene_el_foco(campo()));
    pulsar(ventana->boton_letra); // the same letter again
    EXPECT_EQ(campo()->GetValue(), "acc");
    EXPECT_EQ(cursor_de(campo()), (cursor{3, false}));
    EXPECT_EQ(ventana->selector_letras->GetSelection(), 2) << "the choice keeps its letter";
}

TEST_F(foco, borrar_y_una_sentencia_importada_devuelven_el_foco) {
    preparar("a.b", 3, ventana->boton_borrar);
    pulsar(ventana->boton_borrar);
    EXPECT_TRUE(tiene_el_foco(campo()));

    std::ofstream("tres.vpl", std::ios::binary) << "{a.b}{c|d}{e>f}";
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_importar_binario),
                  esperar_archivo(carpeta.archivo("tres.vpl")));
    ASSERT_TRUE(ventana->lista_importadas->IsEnabled());
    ventana->lista_importadas->SetFocus();
    elegir(ventana->lista_importadas, 1);
    EXPECT_EQ(campo()->GetValue(), "c|d");
    EXPECT_TRUE(tiene_el_foco(campo()));
    EXPECT_EQ(cursor_de(campo()), (cursor{3, false}));
}

TEST_F(foco, hacer_quita_los_blancos_y_deja_el_cursor_junto_al_mismo_caracter) {
    const struct {
        const char* tecleado;
        long punto;
        long despues;
    } casos[] = {
        {" a | b ", 7, 3}, // at the end: stays at the end
        {" a | b ", 4, 2}, // after the "|": still after it
        {" a | b ", 0, 0},
        {"a|b", 1, 1}, // nothing to remove: the caret does not move either
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        preparar(c.tecleado, c.punto, ventana->boton_hacer);
        pulsar(ventana->boton_hacer);
        EXPECT_EQ(campo()->GetValue(), "a|b");
        EXPECT_EQ(campo()->GetInsertionPoint(), c.despues);
    }
}

template <class D> using enter_en_comparacion = comparacion<D>;
TYPED_TEST_SUITE(enter_en_comparacion, gemelos, nombre_gemelo);

TYPED_TEST(enter_en_comparacion, enter_en_cualquiera_de_los_campos_hace_la_prueba) {
    TypeParam* d = this->dialogo;
    for (wxTextCtrl* campo : {d->campo_sentencia1, d->campo_sentencia2}) {
        EXPECT_TRUE(campo->HasFlag(wxTE_PROCESS_ENTER));
        d->area_resultado->Clear();
        d->campo_sentencia1->ChangeValue("a -> b");
        d->campo_sentencia2->ChangeValue("a");
        d->campo_sentencia1->SetInsertionPointEnd();
        pulsar_enter(campo);
        EXPECT_EQ(this->lineas(),
                  std::vector<std::string>{"Utilice las mismas variables en ambas proposiciones"});
        EXPECT_EQ(d->campo_sentencia1->GetValue(), "a->b");
        EXPECT_EQ(d->campo_sentencia1->GetInsertionPoint(), 4) << "the caret stays at the end";
    }
}
