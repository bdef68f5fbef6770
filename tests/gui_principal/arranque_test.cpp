// SPDX-License-Identifier: GPL-3.0-or-later
#include <wx/html/htmlwin.h>

#include "tests/support/prueba_principal.h"
#include "ui/comun/texto_gui.h"

// Compares the main window, as the fixture builds it, with the exact texts, counts and states a
// user meets before doing anything. The tests read the controls directly and change nothing, so
// each one depends only on the fixture. Menus are walked by position, which makes their order part
// of what is checked. The last test needs no window, as it calls a plain text function.
TEST_F(ventana_principal, muestra_su_estado_inicial) {
    EXPECT_TRUE(ventana->IsShown());
    EXPECT_EQ(ventana->GetTitle(), "VeritabulA");
    EXPECT_EQ(ventana->barra_estado->GetStatusText(0), "VeritabulA 1.5");
    EXPECT_EQ(ventana->barra_estado->GetName(), "status_line");

    EXPECT_EQ(ventana->selector_letras->GetCount(), 26u);
    EXPECT_EQ(ventana->selector_letras->GetSelection(), 0);
    EXPECT_EQ(ventana->selector_letras->GetString(0), "a");
    EXPECT_EQ(ventana->selector_letras->GetString(25), "z");

    EXPECT_FALSE(ventana->lista_importadas->IsEnabled());
    EXPECT_EQ(ventana->lista_importadas->GetCount(), 0u);
    EXPECT_FALSE(ventana->item_cerrar_binario->IsEnabled());
    EXPECT_TRUE(ventana->campo_sentencia->IsEmpty());
    // Without this style a text control sends no event for the Enter key.
    EXPECT_TRUE(ventana->campo_sentencia->HasFlag(wxTE_PROCESS_ENTER));

    EXPECT_TRUE(ventana->sentencias_importadas.empty());
    EXPECT_FALSE(ventana->sentencia_actual.analizada);
    EXPECT_TRUE(ventana->GetIcon().IsOk());
}

TEST_F(ventana_principal, tiene_los_botones_y_menus_con_sus_textos) {
    EXPECT_EQ(ventana->boton_abre->GetLabel(), "(");
    EXPECT_EQ(ventana->boton_cierra->GetLabel(), ")");
    // GetLabelText drops the mnemonic marks but keeps blanks, so the spaces around the word are
    // part of the expected label.
    EXPECT_EQ(ventana->boton_hacer->GetLabelText(), " Hacer ");
    EXPECT_EQ(ventana->boton_borrar->GetLabelText(), " Borrar ");
    // wxBU_EXACTFIT lets a button shrink to its label instead of taking the platform's usual
    // minimum width.
    for (wxButton* b :
         {ventana->boton_abre, ventana->boton_cierra, ventana->boton_hacer, ventana->boton_borrar,
          ventana->boton_negacion, ventana->boton_conjuncion, ventana->boton_bicondicional})
        EXPECT_TRUE(b->HasFlag(wxBU_EXACTFIT)) << b->GetLabel();

    wxMenuBar* barra = ventana->GetMenuBar();
    // The counts are asserted before indexing, since a missing menu or item would otherwise be
    // used through an invalid position.
    ASSERT_EQ(barra->GetMenuCount(), 3u);
    EXPECT_EQ(barra->GetMenuLabelText(0), "Archivo");
    EXPECT_EQ(barra->GetMenuLabelText(1), "Herramientas");
    EXPECT_EQ(barra->GetMenuLabelText(2), "Ayuda");

    const wxMenuItemList& archivo = barra->GetMenu(0)->GetMenuItems();
    // A separator is an item too, so adding one changes this count and moves the positions after
    // it.
    ASSERT_EQ(archivo.size(), 4u);
    EXPECT_EQ(archivo[0]->GetItemLabelText(), "Exportar");
    // GetSubMenu gives null for a plain item, so this has to hold before the next line.
    ASSERT_TRUE(archivo[0]->IsSubMenu());
    const wxMenuItemList& exportar = archivo[0]->GetSubMenu()->GetMenuItems();
    ASSERT_EQ(exportar.size(), 3u);
    EXPECT_EQ(exportar[0]->GetItemLabelText(), "HTML(web)");
    EXPECT_EQ(exportar[1]->GetItemLabelText(), "Binario");
    EXPECT_EQ(exportar[2]->GetItemLabelText(), "csv (excel)");
    EXPECT_EQ(archivo[1]->GetItemLabelText(), "Importar binario");
    EXPECT_EQ(archivo[2]->GetItemLabelText(), "cerrar binario");
    EXPECT_EQ(archivo[3]->GetItemLabelText(), "Salir");

    const wxMenuItemList& herramientas = barra->GetMenu(1)->GetMenuItems();
    ASSERT_EQ(herramientas.size(), 8u);
    EXPECT_EQ(herramientas[0]->GetItemLabelText(), "Probar equivalentes");
    EXPECT_EQ(herramientas[1]->GetItemLabelText(), "Probar negacion");
    EXPECT_EQ(herramientas[2]->GetItemLabelText(), "Formas normales");
    EXPECT_EQ(herramientas[3]->GetItemLabelText(), "Razonamientos");
    EXPECT_EQ(herramientas[4]->GetItemLabelText(), "Arbol semantico");
    EXPECT_EQ(herramientas[5]->GetItemLabelText(), "Deduccion natural");
    EXPECT_EQ(herramientas[6]->GetItemLabelText(), "Comprobar Sintaxis");
    EXPECT_EQ(herramientas[7]->GetItemLabelText(), "Modificar simbologia");

    const wxMenuItemList& ayuda = barra->GetMenu(2)->GetMenuItems();
    ASSERT_EQ(ayuda.size(), 2u);
    EXPECT_EQ(ayuda[0]->GetItemLabelText(), "Guia de sintaxis");
    EXPECT_EQ(ayuda[1]->GetItemLabelText(), "Acerca de VeritabulA");
}

TEST_F(ventana_principal, la_pagina_inicial_es_el_logo_en_asteriscos) {
    // ToText gives the text of the page without its tags, so these checks do not depend on the
    // markup.
    const wxString texto = ventana->vista_html->ToText();
    EXPECT_TRUE(texto.Contains("VeritabulA 1.5"));
    EXPECT_TRUE(texto.Contains("10052014"));
    // One unbroken run of 160 asterisks is needed; shorter runs that add up to 160 do not match.
    EXPECT_TRUE(texto.Contains(wxString('*', 160)));
    EXPECT_EQ(ventana->vista_html->GetOpenedPageTitle(), "");
}

TEST_F(ventana_principal, cargar_titulos_da_51_textos_entre_tabuladores) {
    ASSERT_EQ(ventana->lista_titulos.size(), 51u);
    for (const wxString& t : ventana->lista_titulos) {
        EXPECT_TRUE(t.StartsWith("\t")) << t;
        EXPECT_TRUE(t.EndsWith("\t")) << t;
        // The two tabs take two characters, so at least two more must lie between them: "\ta\t"
        // has length 3 and fails.
        EXPECT_GT(t.length(), 3u) << t;
    }
}

TEST(quitar_blancos, quita_solo_los_espacios) {
    EXPECT_EQ(quitar_blancos(" a | b "), "a|b");
    // Tabs are kept, so the text comes back unchanged, while a text of spaces alone ends up empty.
    EXPECT_EQ(quitar_blancos("a\t|\tb"), "a\t|\tb");
    EXPECT_EQ(quitar_blancos("   "), "");
}
