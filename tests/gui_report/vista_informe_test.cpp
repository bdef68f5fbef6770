// SPDX-License-Identifier: GPL-3.0-or-later
// The report in an HTML view readied for it, against the stock view of the same file.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/scrolwin.h>

#include "tests/gui_report/generador_informe.h"
#include "tests/gui_report/vista_prueba.h"
#include "tests/support/gui.h"

namespace {

forma_informe forma(int variables, std::vector<std::string> subexpresiones, long filas = -1,
                    bool ceros_y_unos = false) {
    forma_informe f;
    f.variables = variables;
    f.subexpresiones = std::move(subexpresiones);
    f.filas = filas;
    f.ceros_y_unos = ceros_y_unos;
    return f;
}

forma_informe informe_grande() {
    return forma(16, subexpresiones_de_prueba(26, 16));
}

// Keeps a picture for a person to look at, when VERITABULA_CAPTURAS names a folder.
void guardar_captura(const wxImage& imagen, const std::string& nombre) {
    const char* carpeta = std::getenv("VERITABULA_CAPTURAS");
    if (!carpeta)
        return;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    imagen.SaveFile(wxString(carpeta) + "/" + nombre + ".png", wxBITMAP_TYPE_PNG);
}

bool es_color(const wxImage& imagen, int x, int y, unsigned char gris) {
    return imagen.GetRed(x, y) == gris && imagen.GetGreen(x, y) == gris &&
           imagen.GetBlue(x, y) == gris;
}

// The runs [from, to) of the grey `gris` along line `y`: the cells that wear it. Runs of a
// few pixels are the edges of letters, not cells.
std::vector<std::pair<int, int>> tramos(const wxImage& imagen, int y, unsigned char gris) {
    std::vector<std::pair<int, int>> resultado;
    for (int x = 0; x < imagen.GetWidth(); ++x) {
        if (!es_color(imagen, x, y, gris))
            continue;
        const int desde = x;
        while (x < imagen.GetWidth() && es_color(imagen, x, y, gris))
            ++x;
        if (x - desde >= 5)
            resultado.emplace_back(desde, x);
    }
    return resultado;
}

// The first line of the picture crossing a cell of the grey `gris`, or -1.
int primera_linea_con(const wxImage& imagen, unsigned char gris) {
    for (int y = 0; y < imagen.GetHeight(); ++y)
        if (!tramos(imagen, y, gris).empty())
            return y;
    return -1;
}

constexpr unsigned char gris_cabecera = 0x6E;
constexpr unsigned char gris_sombra = 0xBD;

} // namespace

class vista_informe : public ::testing::Test {
protected:
    carpeta_temporal carpeta;
};

TEST_F(vista_informe, carga_el_informe_cortado_en_una_sola_celda) {
    const forma_informe f = informe_grande();
    ASSERT_TRUE(escribir_archivo("anafile.html", generar_informe(f)));
    ventana_vista ventana(true);
    ASSERT_TRUE(ventana.vista()->LoadPage("anafile.html"));

    celda_tabla_informe* celda = ventana.celda();
    ASSERT_NE(celda, nullptr);
    EXPECT_EQ(celda->tabla().filas(), 8000u);
    ASSERT_EQ(celda->tabla().columnas(), 42u);
    for (int c = 0; c < 42; ++c)
        EXPECT_EQ(celda->tabla().cabeceras[c], cabecera_de(f, c));
    EXPECT_EQ(celda->tabla().valor(7999, 41), valor_de(f, 7999, 41));
    // the seven label lines stay ordinary HTML text
    EXPECT_GE(ventana.palabras(), 7);
    EXPECT_LT(ventana.palabras(), 100);
    // the page scrolls over the whole table
    const wxRect abajo = celda->rectangulo(8000, 41);
    const wxPoint origen = celda->GetAbsPos();
    EXPECT_GE(ventana.vista()->GetVirtualSize().y, origen.y + abajo.GetBottom());
    EXPECT_GE(ventana.vista()->GetVirtualSize().x, origen.x + abajo.GetRight());
}

TEST_F(vista_informe, deja_las_demas_paginas_al_camino_comun) {
    const std::string informe = generar_informe(forma(2, {"(a&b)"}));
    const std::size_t tabla = informe.find("<table");
    std::string con_borde = informe;
    con_borde.replace(con_borde.find("border=\"0\""), 10, "border=\"1\"");
    const struct {
        const char* nombre;
        std::string html;
    } casos[] = {
        {"informe de errores",
         "<html><head><title></title></head><body><pre>Ocurrieron los siguientes errores al "
         "analizar:\nfalta un operador\n</pre></table></body></html>\n"},
        {"otra tabla", con_borde},
        {"la tabla en otra pagina", "<html><body>" + informe.substr(tabla)},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ASSERT_TRUE(escribir_archivo("pagina.html", caso.html));
        ventana_vista preparada(true), comun(false);
        ASSERT_TRUE(preparada.vista()->LoadPage("pagina.html"));
        ASSERT_TRUE(comun.vista()->LoadPage("pagina.html"));
        EXPECT_EQ(preparada.celda(), nullptr);
        EXPECT_EQ(preparada.palabras(), comun.palabras());
        EXPECT_EQ(*preparada.vista()->GetParser()->GetSource(), wxString(caso.html));
    }
}

TEST_F(vista_informe, se_ve_como_la_tabla_comun) {
    const struct {
        const char* nombre;
        forma_informe forma;
        wxSize ventana;
    } casos[] = {
        {"informe_pequeno", forma(3, {"(a&b)", "~(a&b)", "((a&b)<->c)", "\"q\">b"}),
         wxSize(900, 600)},
        {"mas_ancho_que_la_ventana", forma(5, subexpresiones_de_prueba(9, 5), 40),
         wxSize(500, 400)},
        {"unos_y_ceros", forma(4, subexpresiones_de_prueba(3, 4), -1, true), wxSize(700, 500)},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const std::string html = generar_informe(caso.forma);
        ASSERT_TRUE(escribir_archivo("anafile.html", html));
        ventana_vista preparada(true, caso.ventana), comun(false, caso.ventana);
        ASSERT_TRUE(preparada.vista()->LoadPage("anafile.html"));
        // the stock view is handed the text itself, past any file handler
        ASSERT_TRUE(comun.vista()->SetPage(wxString::From8BitData(html.data(), html.size())));
        ASSERT_NE(preparada.celda(), nullptr);
        ASSERT_EQ(comun.celda(), nullptr);

        const wxImage nuestra = dibujar_pagina(preparada.vista()).ConvertToImage();
        const wxImage suya = dibujar_pagina(comun.vista()).ConvertToImage();
        guardar_captura(nuestra, std::string(caso.nombre) + "_preparada");
        guardar_captura(suya, std::string(caso.nombre) + "_comun");
        ASSERT_EQ(nuestra.GetSize(), suya.GetSize());

        // the header row: one grey cell per column, at the same places
        const int cabecera = primera_linea_con(suya, gris_cabecera);
        ASSERT_GE(cabecera, 0);
        EXPECT_EQ(primera_linea_con(nuestra, gris_cabecera), cabecera);
        const auto columnas = tramos(suya, cabecera + 1, gris_cabecera);
        EXPECT_EQ(columnas.size(), static_cast<std::size_t>(columnas_de(caso.forma)));
        EXPECT_EQ(tramos(nuestra, cabecera + 1, gris_cabecera), columnas);

        // the first data row: every other column shaded, at the same places
        const int fila = primera_linea_con(suya, gris_sombra);
        ASSERT_GT(fila, cabecera);
        EXPECT_EQ(primera_linea_con(nuestra, gris_sombra), fila);
        const auto sombreadas = tramos(suya, fila + 1, gris_sombra);
        EXPECT_EQ(sombreadas.size(), static_cast<std::size_t>(columnas_de(caso.forma) / 2));
        EXPECT_EQ(tramos(nuestra, fila + 1, gris_sombra), sombreadas);

        // the texts: hardly a pixel of the whole page may differ
        long distintos = 0;
        const long total = static_cast<long>(suya.GetWidth()) * suya.GetHeight();
        for (long i = 0; i < total * 3; ++i)
            distintos += nuestra.GetData()[i] != suya.GetData()[i];
        EXPECT_LE(distintos, total * 3 / 200) << distintos << " of " << total * 3;

        // a view scrolled into the table paints only what it shows, and paints it the same
        for (int x = 0; x + 150 <= nuestra.GetWidth(); x += 61) {
            const wxRect zona(x, fila + 10, 150, 60);
            const wxImage parte = dibujar_zona(preparada.vista(), zona).ConvertToImage();
            ASSERT_EQ(std::memcmp(parte.GetData(), nuestra.GetSubImage(zona).GetData(),
                                  static_cast<std::size_t>(zona.width) * zona.height * 3),
                      0)
                << "scrolled to x=" << x;
        }
    }
}

TEST_F(vista_informe, un_informe_grande_responde_al_teclado_y_a_la_barra) {
    ASSERT_TRUE(escribir_archivo("anafile.html", generar_informe(informe_grande())));
    ventana_vista ventana(true);
    wxHtmlWindow* vista = ventana.vista();
    ASSERT_TRUE(vista->LoadPage("anafile.html"));
    celda_tabla_informe* celda = ventana.celda();
    ASSERT_NE(celda, nullptr);
    ventana.pintar();
    EXPECT_EQ(celda->primera_fila_dibujada(), 0u);

    auto tecla = [&](int codigo) {
        wxKeyEvent ev(wxEVT_CHAR);
        ev.m_keyCode = codigo;
        ev.SetEventObject(vista);
        vista->ProcessWindowEvent(ev);
        ventana.pintar();
    };
    auto arriba_visible = [&] { return vista->GetViewStart().y; };

    tecla(WXK_END);
    EXPECT_GT(arriba_visible(), 0);
    EXPECT_EQ(celda->fin_filas_dibujadas(), 8000u);
    EXPECT_GT(celda->primera_fila_dibujada(), 7950u);

    tecla(WXK_HOME);
    EXPECT_EQ(arriba_visible(), 0);
    EXPECT_EQ(celda->primera_fila_dibujada(), 0u);

    // the scroll bar dragged to the middle; on GTK the mouse wheel moves the scroll bar too
    const int mitad = vista->GetScrollRange(wxVERTICAL) / 2;
    wxScrollWinEvent barra(wxEVT_SCROLLWIN_THUMBTRACK, mitad, wxVERTICAL);
    barra.SetEventObject(vista);
    vista->ProcessWindowEvent(barra);
    ventana.pintar();
    EXPECT_EQ(arriba_visible(), mitad);
    EXPECT_GT(celda->primera_fila_dibujada(), 3900u);
    EXPECT_LT(celda->fin_filas_dibujadas(), 4100u);
}
