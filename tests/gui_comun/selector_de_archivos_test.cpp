// SPDX-License-Identifier: GPL-3.0-or-later
// The name a file is written under when the user types it in a save selector: the chosen type's
// extension added to a name without one of the selector's, and a name with one kept as typed.
// No window: the rule alone.
#include <gtest/gtest.h>

#include "ui/comun/selector_de_archivos.h"

TEST(nombre_para_guardar, la_extension_del_tipo_elegido_solo_si_falta) {
    const wxString html = "Paginas web (*.html)|*.html";
    const wxString vrz = "Razonamientos (*.vrz)|*.vrz|Todos los archivos (*)|*";
    const wxString arbol = "Imagen PNG (*.png)|*.png|Imagen SVG (*.svg)|*.svg|"
                           "Documento PDF (*.pdf)|*.pdf|LaTeX con forest (*.tex)|*.tex";
    const wxString vpl = "*.vpl";
    struct caso {
        const char* escrito;
        const wxString& tipos;
        int elegido;
        const char* final;
        const char* extension;
    };
    const caso casos[] = {
        {"/tmp/tabla", html, 0, "/tmp/tabla.html", ".html"},                     // no extension
        {"/tmp/tabla.html", html, 0, "/tmp/tabla.html", ".html"},                // the same one
        {"/tmp/tabla.txt", html, 0, "/tmp/tabla.txt.html", ".html"},             // another one
        {"/tmp/TABLA.HTML", html, 0, "/tmp/TABLA.HTML", ".html"},                // in upper case
        {"/tmp/mis.notas/tabla", html, 0, "/tmp/mis.notas/tabla.html", ".html"}, // dotted folder
        {"/tmp/mis.html/tabla", html, 0, "/tmp/mis.html/tabla.html", ".html"},
        {"/tmp/.vrz", vrz, 0, "/tmp/.vrz", ".vrz"},        // hidden, the extension
        {"/tmp/.vrz", html, 0, "/tmp/.vrz.html", ".html"}, // hidden, another one
        {"/tmp/.oculto", vrz, 0, "/tmp/.oculto.vrz", ".vrz"},
        {"/tmp/notas", vrz, 1, "/tmp/notas", ""}, // "Todos los archivos"
        {"/tmp/notas.vrz", vrz, 1, "/tmp/notas.vrz", ".vrz"},
        // Several types: the name's own extension says the type; without one, the chosen type.
        {"/tmp/arbol", arbol, 2, "/tmp/arbol.pdf", ".pdf"},
        {"/tmp/arbol.SVG", arbol, 0, "/tmp/arbol.SVG", ".svg"},
        {"/tmp/arbol.tex", arbol, 1, "/tmp/arbol.tex", ".tex"},
        {"/tmp/arbol.txt", arbol, 3, "/tmp/arbol.txt.tex", ".tex"},
        {"/tmp/arbol", arbol, -1, "/tmp/arbol.png", ".png"}, // no type reported: the first
        {"/tmp/arbol", arbol, 9, "/tmp/arbol.tex", ".tex"},
        {"Veritabula_", vpl, 0, "Veritabula_.vpl", ".vpl"}, // a bare pattern is one type
        {"Veritabula_.VPL", vpl, 0, "Veritabula_.VPL", ".vpl"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(std::string(c.escrito) + " as " + c.tipos.utf8_string());
        const archivo_elegido a = nombre_para_guardar(c.escrito, c.tipos, c.elegido);
        EXPECT_EQ(a.ruta, c.final);
        EXPECT_EQ(a.extension, c.extension);
        EXPECT_EQ(a.anadida, a.ruta != c.escrito);
    }
}

TEST(nombre_para_guardar, extensiones_de_los_tipos) {
    EXPECT_EQ(extensiones_de_tipos("Razonamientos (*.vrz)|*.vrz|Todos los archivos (*)|*"),
              (std::vector<wxString>{".vrz", ""}));
    EXPECT_EQ(extensiones_de_tipos("*.csv"), (std::vector<wxString>{".csv"}));
    // Patterns that are no single extension add none.
    EXPECT_EQ(extensiones_de_tipos("A (*.a;*.b)|*.a;*.b|B (x*)|x*|C (*.)|*.|D (*.t?t)|*.t?t"),
              (std::vector<wxString>{"", "", "", ""}));
}
