// SPDX-License-Identifier: GPL-3.0-or-later
// The table view over a table with marked rows, in a window of its own: the sign and the tint
// drawn, the unmarked rows hidden with the others keeping their numbers, the jumps from one
// marked row to the next, and the marks in what is copied.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include "engine/logica/resultado_analisis.h"
#include "tests/gui_tabla/utiles_tabla.h"
#include "tests/motor/simbolos_prueba.h"
#include "tests/motor/tablas_prueba.h"
#include "tests/support/gui.h"
#include "tests/support/ventana_principal.h"
#include "tests/support/ventanas.h"
#include "ui/comun/texto_gui.h"

namespace {

std::shared_ptr<const modelo_tabla> tabla_de(const std::string& texto) {
    const resultado_analisis r = analizar_texto(texto, simbolos_internos(), false);
    EXPECT_EQ(r.final, desenlace::analizada) << texto;
    return copia_de_tabla(r.registro);
}

// The rows where the sentence, the last column, is false: the counterexamples of an argument
// whose premises imply its conclusion in that sentence.
std::shared_ptr<const tabla_marcada> falsas_de(const std::string& texto) {
    const std::shared_ptr<const modelo_tabla> base = tabla_de(texto);
    const int ultima = base->columnas() - 1;
    return std::make_shared<const tabla_marcada>(base, tipo_marca::contraejemplo,
                                                 [&](int f) { return !base->valor(f, ultima); });
}

std::vector<int> marcadas_de(const modelo_tabla& m) {
    std::vector<int> filas;
    for (int f = 1; f <= m.filas(); ++f)
        if (m.marcada(f))
            filas.push_back(f);
    return filas;
}

// WCAG's contrast of a colour against black.
double contraste_con_negro(const wxColour& c) {
    auto lineal = [](unsigned char v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    const double luz =
        0.2126 * lineal(c.Red()) + 0.7152 * lineal(c.Green()) + 0.0722 * lineal(c.Blue());
    return (luz + 0.05) / 0.05;
}

// Pixels of the strip of a row drawn darker than its grey numbers: the sign of a marked row, or
// the number of a selected one.
int oscuros_en_la_franja(const wxImage& imagen, vista_tabla* t, int fila) {
    const wxRect celda = t->rectangulo(fila, 0);
    int oscuros = 0;
    for (int y = celda.y; y < celda.GetBottom(); ++y)
        for (int x = 0; x < t->ancho_numeros() - 1; ++x)
            oscuros +=
                std::max({imagen.GetRed(x, y), imagen.GetGreen(x, y), imagen.GetBlue(x, y)}) < 0x50;
    return oscuros;
}

// The strip of a row as drawn, its sign and its number.
wxImage franja(const wxImage& imagen, vista_tabla* t, int fila) {
    const wxRect celda = t->rectangulo(fila, 0);
    return imagen.GetSubImage(wxRect(0, celda.y, t->ancho_numeros() - 1, celda.height));
}

bool iguales(const wxImage& a, const wxImage& b) {
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

} // namespace

class vista_marcada : public ::testing::Test {
protected:
    void SetUp() override {
        marco = new wxFrame(nullptr, wxID_ANY, "tabla", wxDefaultPosition, wxSize(600, 400));
        tabla = new vista_tabla(marco);
        marco->Show();
        esperar_a_la_vista(marco);
    }
    void TearDown() override {
        marco->Destroy();
        dejar_correr_eventos();
    }

    wxFrame* marco = nullptr;
    vista_tabla* tabla = nullptr;
};

// a|b>c is false in rows 2, 4 and 6: those carry the sign and the tint, the others look as the
// report's table does.
TEST_F(vista_marcada, las_filas_marcadas_llevan_signo_y_tinte) {
    vista_tabla* t = tabla;
    t->mostrar(tabla_de("a|b>c"));
    const int sin_marcas = t->ancho_numeros();
    const auto modelo = falsas_de("a|b>c");
    t->mostrar(modelo);
    ASSERT_EQ(marcadas_de(*modelo), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(t->marcas(), tipo_marca::contraejemplo);
    EXPECT_EQ(t->filas_marcadas(), 3);
    EXPECT_GT(t->ancho_numeros(), sin_marcas) << "room for the sign";

    // Told apart from the plain and shaded cells, from the selection, and from each other; and
    // black values stay easy to read on them.
    const wxColour resalte = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour claro = t->tinte(false), oscuro = t->tinte(true);
    for (const wxColour& otro :
         {*wxWHITE, wxColour(0xBD, 0xBD, 0xBD), resalte, wxColour(0x6E, 0x6E, 0x6E)}) {
        EXPECT_NE(claro, otro);
        EXPECT_NE(oscuro, otro);
    }
    EXPECT_NE(claro, oscuro);
    EXPECT_GE(contraste_con_negro(claro), 7.0);
    EXPECT_GE(contraste_con_negro(oscuro), 4.5);

    contador_pintadas pintadas(t);
    ASSERT_TRUE(pintadas.pintar());
    pulsar_tecla(t, WXK_RIGHT); // the cursor, and the selection, on row 1 column 1
    const wxImage imagen = captura(t);
    for (int f = 1; f <= 8; ++f) {
        SCOPED_TRACE(testing::Message() << "row " << f);
        const bool marcada = f == 2 || f == 4 || f == 6;
        EXPECT_EQ(t->marcada(f), marcada);
        for (int c = 0; c < t->columnas(); ++c) {
            if (f == 1 && c == 1)
                continue;
            const bool sombreada = c % 2 == 1;
            const wxColour fondo = marcada     ? t->tinte(sombreada)
                                   : sombreada ? wxColour(0xBD, 0xBD, 0xBD)
                                               : *wxWHITE;
            EXPECT_EQ(color_en(imagen, t->rectangulo(f, c).GetTopLeft() + wxPoint(2, 2)), fondo)
                << "column " << c;
        }
        // The sign is black; an unselected row's number is grey.
        if (f > 1) {
            EXPECT_EQ(oscuros_en_la_franja(imagen, t, f) > 0, marcada);
        }
    }
    // The gap between two columns of a marked row is tinted too: one band across the table.
    const wxRect c0 = t->rectangulo(2, 0), c1 = t->rectangulo(2, 1);
    EXPECT_EQ(color_en(imagen, wxPoint((c0.GetRight() + c1.x) / 2, c0.y + 2)), claro);

    // A selected marked row shows the selection, and keeps its sign.
    clic(t, wxPoint(2, centro(t->rectangulo(4, 0)).y));
    ASSERT_EQ(t->seleccion(), (rango_tabla{4, 4, 0, t->columnas() - 1}));
    const wxImage seleccion = captura(t);
    EXPECT_EQ(color_en(seleccion, t->rectangulo(4, 1).GetTopLeft() + wxPoint(2, 2)), resalte);
    EXPECT_TRUE(iguales(franja(seleccion, t, 6), franja(imagen, t, 6)));
    EXPECT_GT(oscuros_en_la_franja(seleccion, t, 4), oscuros_en_la_franja(imagen, t, 6))
        << "the sign and the number in black";
    EXPECT_TRUE(pintadas.pintar());
}

// Sixteen variables; the rows where the sentence is false, hidden and shown again. Keys, mouse,
// selection and copies go over the rows shown, each under its own number.
TEST_F(vista_marcada, solo_las_filas_marcadas_con_sus_numeros) {
    vista_tabla* t = tabla;
    const auto modelo = falsas_de("-(a.b)|c.d>e%f@g#h?i.j.k.l.m.n.o.p");
    const std::vector<int> m = marcadas_de(*modelo);
    ASSERT_GT(m.size(), 1000u);
    t->mostrar(modelo);
    contador_pintadas pintadas(t);
    ASSERT_TRUE(pintadas.pintar());
    const int ultima_columna = t->columnas() - 1;

    // The first gap: g marked, the rows after it not, h the next marked one. h's number and
    // sign as the whole table draws them, with the cursor on g.
    const auto hueco =
        std::adjacent_find(m.begin(), m.end(), [](int a, int b) { return b > a + 1; });
    ASSERT_NE(hueco, m.end());
    const int g = *hueco, h = *(hueco + 1);
    pulsar_tecla(t, WXK_UP);
    for (auto i = m.begin(); i <= hueco; ++i)
        EXPECT_EQ(t->ir_a_la_siguiente_marcada(), *i);
    ASSERT_EQ(t->cursor().fila, g);
    wxScrollWinEvent barra(wxEVT_SCROLLWIN_THUMBTRACK, g - 1, wxVERTICAL); // g on top
    barra.SetEventObject(t);
    t->ProcessWindowEvent(barra);
    ASSERT_EQ(t->primera_fila_visible(), g);
    ASSERT_TRUE(wxRect(t->GetClientSize()).Contains(t->rectangulo(h, 0)));
    const wxImage numero_entero = franja(captura(t), t, h);

    t->mostrar_solo_marcadas(true);
    ASSERT_TRUE(pintadas.pintar());
    EXPECT_TRUE(t->solo_marcadas());
    EXPECT_EQ(t->filas_mostradas(), static_cast<int>(m.size()));
    EXPECT_EQ(t->filas(), 65536);
    EXPECT_EQ(t->cursor().fila, g) << "a marked row stays under the cursor";
    EXPECT_EQ(t->rectangulo(h, 0).y, t->rectangulo(g, 0).GetBottom() + 3)
        << "the next marked row right below";
    for (int f = g + 1; f < h; ++f)
        EXPECT_TRUE(t->rectangulo(f, 0).IsEmpty()) << "hidden row " << f;
    EXPECT_TRUE(iguales(franja(captura(t), t, h), numero_entero)) << "its own number and sign";

    pulsar_tecla(t, WXK_HOME);
    EXPECT_EQ(t->primera_fila_visible(), m[0]);
    const int pagina =
        static_cast<int>(std::find(m.begin(), m.end(), t->ultima_fila_visible()) - m.begin() + 1);
    ASSERT_GT(pagina, 3);

    const struct {
        int tecla;
        int modificadores;
        int fila;
    } pasos[] = {
        {WXK_DOWN, wxMOD_NONE, m[1]},
        {WXK_END, wxMOD_NONE, m.back()},
        {WXK_UP, wxMOD_NONE, m[m.size() - 2]},
        {WXK_HOME, wxMOD_NONE, m[0]},
        {WXK_PAGEDOWN, wxMOD_NONE, m[static_cast<std::size_t>(pagina)]},
        {WXK_HOME, wxMOD_NONE, m[0]},
    };
    for (const auto& paso : pasos) {
        SCOPED_TRACE(testing::Message() << "key " << paso.tecla << " to row " << paso.fila);
        pulsar_tecla(t, paso.tecla, paso.modificadores);
        EXPECT_EQ(t->cursor().fila, paso.fila);
        const wxRect cursor = t->rectangulo(paso.fila, 0);
        ASSERT_FALSE(cursor.IsEmpty());
        EXPECT_TRUE(wxRect(t->GetClientSize()).Contains(cursor));
    }

    // Three rows shown, copied as they are shown: the hidden ones between them left out.
    pulsar_tecla(t, WXK_DOWN, wxMOD_SHIFT);
    pulsar_tecla(t, WXK_DOWN, wxMOD_SHIFT);
    const rango_tabla tres = {m[0], m[2], 0, 0, true};
    ASSERT_EQ(t->seleccion(), tres);
    vaciar_portapapeles();
    pulsar_tecla(t, 'C', wxMOD_CONTROL);
    portapapeles p = leer_portapapeles();
    EXPECT_EQ(p.texto, "si\tV\nsi\tV\nsi\tV\n");
    EXPECT_EQ(p.texto, desde_texto_motor(tabla_como_tsv(*modelo, tres)));
    EXPECT_TRUE(p.html.Contains("<tr><td>si</td><td>V</td></tr>"));

    vaciar_portapapeles();
    wxCommandEvent toda(wxEVT_MENU, vista_tabla::id_copiar_toda_la_tabla);
    t->ProcessWindowEvent(toda);
    p = leer_portapapeles();
    const wxArrayString lineas = wxSplit(p.texto, '\n');
    ASSERT_EQ(lineas.size(), m.size() + 2) << "header, the marked rows, and the last line end";
    EXPECT_TRUE(lineas[0].StartsWith("contraejemplo\ta\tb\t"));
    const rango_tabla marcadas_enteras = {0, 65536, 0, ultima_columna, true};
    EXPECT_EQ(p.texto, desde_texto_motor(tabla_como_tsv(*modelo, marcadas_enteras)));

    // A click on a number selects that row; whole columns run down every row shown.
    clic(t, wxPoint(2, centro(t->rectangulo(m[2], 0)).y));
    EXPECT_EQ(t->seleccion(), (rango_tabla{m[2], m[2], 0, ultima_columna, true}));
    clic(t, centro(t->rectangulo(0, 1)));
    EXPECT_EQ(t->seleccion(), (rango_tabla{0, m.back(), 1, 1, true}));

    // Shown again: the cursor keeps its row, the hidden ones come back in their places.
    pulsar_tecla(t, WXK_HOME);
    pulsar_tecla(t, WXK_DOWN);
    t->mostrar_solo_marcadas(false);
    ASSERT_TRUE(pintadas.pintar());
    EXPECT_EQ(t->filas_mostradas(), 65536);
    EXPECT_EQ(t->cursor().fila, m[1]);
    EXPECT_EQ(t->seleccion(), (rango_tabla{m[1], m[1], 1, 1}));
    EXPECT_FALSE(t->rectangulo(m[1] - 1, 1).IsEmpty());
    pulsar_tecla(t, WXK_DOWN);
    EXPECT_EQ(t->cursor().fila, m[1] + 1);

    // Hidden from an unmarked row, the cursor goes to the next marked one.
    t->mostrar_solo_marcadas(true);
    pulsar_tecla(t, WXK_HOME);
    for (auto i = m.begin(); i != hueco; ++i)
        pulsar_tecla(t, WXK_DOWN);
    ASSERT_EQ(t->cursor().fila, g);
    t->mostrar_solo_marcadas(false);
    pulsar_tecla(t, WXK_DOWN);
    ASSERT_FALSE(t->marcada(t->cursor().fila));
    t->mostrar_solo_marcadas(true);
    EXPECT_EQ(t->cursor().fila, h);
    EXPECT_TRUE(pintadas.pintar());
}

// The next and the previous marked row, round from the last to the first, with the rows hidden
// or not; the cursor keeps its column and comes into sight.
TEST_F(vista_marcada, de_una_fila_marcada_a_otra) {
    vista_tabla* t = tabla;
    const std::shared_ptr<const modelo_tabla> base = tabla_de("-(a.b)|c.d>e%f@g#h?i.j.k.l.m.n.o.p");
    t->mostrar(base);
    EXPECT_EQ(t->ir_a_la_siguiente_marcada(), 0) << "no marks";
    EXPECT_EQ(t->cursor().fila, 1);
    t->mostrar_solo_marcadas(true);
    EXPECT_EQ(t->filas_mostradas(), 0);
    EXPECT_EQ(t->primera_fila_visible(), 0);
    t->mostrar_solo_marcadas(false);

    t->mostrar(std::make_shared<const tabla_marcada>(
        base, tipo_marca::modelo, [](int f) { return f == 3 || f == 7 || f == 65000; }));
    contador_pintadas pintadas(t);
    for (bool solo : {false, true}) {
        SCOPED_TRACE(solo ? "marked rows only" : "every row");
        t->mostrar_solo_marcadas(solo);
        pulsar_tecla(t, WXK_HOME);
        pulsar_tecla(t, WXK_RIGHT);
        pulsar_tecla(t, WXK_RIGHT);
        const int columna = t->cursor().columna;
        struct salto {
            bool siguiente;
            int fila;
        };
        // From row 1, or from row 3, the first one shown.
        const std::vector<salto> todas = {{true, 3},      {true, 7},  {true, 65000}, {true, 3},
                                          {false, 65000}, {false, 7}, {false, 3}};
        const std::vector<salto> marcadas = {{true, 7},  {true, 65000},  {true, 3}, {true, 7},
                                             {false, 3}, {false, 65000}, {false, 7}};
        EXPECT_EQ(t->cursor().fila, solo ? 3 : 1);
        for (const salto& salto : solo ? marcadas : todas) {
            SCOPED_TRACE(testing::Message() << "to row " << salto.fila);
            EXPECT_EQ(salto.siguiente ? t->ir_a_la_siguiente_marcada()
                                      : t->ir_a_la_anterior_marcada(),
                      salto.fila);
            EXPECT_EQ(t->cursor().fila, salto.fila);
            EXPECT_EQ(t->cursor().columna, columna);
            EXPECT_EQ(t->seleccion(),
                      (rango_tabla{salto.fila, salto.fila, columna, columna, solo}));
            const wxRect cursor = t->rectangulo(salto.fila, columna);
            ASSERT_FALSE(cursor.IsEmpty());
            EXPECT_TRUE(wxRect(t->GetClientSize()).Contains(cursor));
            ASSERT_TRUE(pintadas.pintar());
        }
    }
}

// A whole small table, with its marks, in the three formats: the main window's copies with a
// column more.
TEST_F(vista_marcada, las_copias_llevan_las_marcas) {
    vista_tabla* t = tabla;
    const auto modelo = std::make_shared<const tabla_escrita>(
        std::vector<std::string>{"p", "q", "p>q"},
        std::vector<std::string>{"VVV", "VFF", "FVV", "FFV"}, tipo_marca::contraejemplo,
        std::vector<int>{2}, std::vector<int>{2});
    t->mostrar(modelo);
    pulsar_tecla(t, 'A', wxMOD_CONTROL);
    vaciar_portapapeles();
    pulsar_tecla(t, 'C', wxMOD_CONTROL);
    portapapeles p = leer_portapapeles();
    EXPECT_EQ(p.texto, "contraejemplo\tp\tq\tp>q\n\tV\tV\tV\nsi\tV\tF\tF\n\tF\tV\tV\n\tF\tF\tV\n");
    EXPECT_TRUE(p.con_html);
    EXPECT_TRUE(
        p.html.EndsWith(desde_texto_motor(tabla_como_html(*modelo, tabla_entera(*modelo)))));

    t->mostrar_solo_marcadas(true);
    EXPECT_EQ(t->cursor().fila, 2);
    pulsar_tecla(t, WXK_UP, wxMOD_SHIFT);
    vaciar_portapapeles();
    wxCommandEvent latex(wxEVT_MENU, vista_tabla::id_copiar_como_latex);
    t->ProcessWindowEvent(latex);
    EXPECT_EQ(leer_portapapeles().texto,
              "\\begin{tabular}{c|c}\n\\texttt{contraejemplo} & "
              "\\texttt{p} \\\\\n\\hline\nsi & V \\\\\n\\end{tabular}\n");
}
