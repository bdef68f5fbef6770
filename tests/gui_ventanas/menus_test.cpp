// SPDX-License-Identifier: GPL-3.0-or-later
// Every menu reached from the keyboard: in each window's menu bar, every menu and item has one
// underlined letter (Alt+letter opens a menu, the letter then picks an item), no two in the same
// menu share it, and the marker leaves the texts as they read.
#include <cctype>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include "tests/support/mando_arboles.h"
#include "tests/support/mando_deduccion.h"
#include "tests/support/mando_razonamientos.h"
#include "tests/support/prueba_principal.h"

namespace {

// The letter a label underlines (lower case), or 0 when it has none or more than one.
char mnemonico(const wxString& etiqueta) {
    const wxString sin_tecla = etiqueta.BeforeFirst('\t');
    char letra = 0;
    int cuantas = 0;
    for (size_t k = 0; k + 1 < sin_tecla.length(); ++k)
        if (sin_tecla[k] == '&' && sin_tecla[k + 1] != '&') {
            letra = static_cast<char>(std::tolower(static_cast<int>(sin_tecla[k + 1])));
            ++cuantas;
        }
    return cuantas == 1 ? letra : 0;
}

void comprobar_menu(wxMenu* menu, const wxString& donde) {
    std::set<char> usadas;
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSeparator())
            continue;
        const char letra = mnemonico(item->GetItemLabel());
        EXPECT_NE(letra, 0) << donde << " > " << item->GetItemLabel();
        EXPECT_TRUE(usadas.insert(letra).second)
            << donde << " > " << item->GetItemLabel() << ": letter used twice";
        if (item->IsSubMenu())
            comprobar_menu(item->GetSubMenu(), donde + " > " + item->GetItemLabelText());
    }
}

void comprobar_barra(wxFrame* ventana) {
    wxMenuBar* barra = ventana->GetMenuBar();
    ASSERT_NE(barra, nullptr) << ventana->GetTitle();
    std::set<char> usadas;
    for (size_t k = 0; k < barra->GetMenuCount(); ++k) {
        const char letra = mnemonico(barra->GetMenuLabel(k));
        EXPECT_NE(letra, 0) << ventana->GetTitle() << " > " << barra->GetMenuLabel(k);
        EXPECT_TRUE(usadas.insert(letra).second) << barra->GetMenuLabel(k);
        comprobar_menu(barra->GetMenu(k), ventana->GetTitle() + " > " + barra->GetMenuLabelText(k));
    }
}

} // namespace

TEST_F(ventana_principal, cada_menu_y_opcion_tiene_su_letra) {
    comprobar_barra(ventana);
    // The keys listed beside their items.
    wxMenuItem* salir = ventana->GetMenuBar()->GetMenu(0)->GetMenuItems().back();
    ASSERT_NE(salir->GetAccel(), nullptr);
    EXPECT_EQ(salir->GetAccel()->ToString(), "Ctrl+Q");

    for (wxFrame* hija : {static_cast<wxFrame*>(mando_razonamientos::abrir(ventana)),
                          static_cast<wxFrame*>(mando_arboles::abrir(ventana, "p>q"))}) {
        ASSERT_NE(hija, nullptr);
        comprobar_barra(hija);
        hija->Destroy();
    }
}

// The tool windows' "Archivo" menus item by item, separators as "", each label with its letter
// and its keys; the first, "Nuevo", empties it, and the last, "Cerrar", closes it.
TEST_F(ventana_principal, el_menu_archivo_de_cada_herramienta) {
    struct caso {
        wxFrame* ventana;
        std::vector<wxString> items;
    };
    const caso casos[] = {
        {mando_razonamientos::abrir(ventana),
         {"&Nuevo\tCtrl+N", "&Abrir...\tCtrl+O", "&Guardar...\tCtrl+S", "&Premisas de un .vpl...",
          "", "Exportar &HTML...", "Exportar &CSV...", "", "Ce&rrar\tCtrl+W"}},
        {mando_arboles::abrir(ventana, "p>q"),
         {"&Nuevo\tCtrl+N", "&Exportar...\tCtrl+E", "&Copiar como imagen", "", "Ce&rrar\tCtrl+W"}},
        {mando_deduccion::abrir(ventana),
         {"&Nuevo\tCtrl+N", "&Abrir...\tCtrl+O", "&Guardar...\tCtrl+S", "", "&Exportar LaTeX...",
          "&Copiar como texto", "", "Ce&rrar\tCtrl+W"}},
    };
    for (const caso& c : casos) {
        ASSERT_NE(c.ventana, nullptr);
        SCOPED_TRACE(c.ventana->GetTitle().utf8_string());
        wxMenuBar* barra = c.ventana->GetMenuBar();
        ASSERT_NE(barra, nullptr);
        EXPECT_EQ(barra->GetMenuLabel(0), "&Archivo");
        std::vector<wxString> items;
        for (wxMenuItem* item : barra->GetMenu(0)->GetMenuItems())
            items.push_back(item->IsSeparator() ? wxString() : item->GetItemLabel());
        EXPECT_EQ(items, c.items);
        wxWeakRef<wxFrame> abierta = c.ventana;
        elegir_menu(c.ventana, barra->GetMenu(0)->GetMenuItems().back());
        dejar_correr_eventos();
        EXPECT_FALSE(abierta) << "\"Cerrar\" closes the window";
    }
}
