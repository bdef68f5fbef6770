// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis in the real main window: the lines and the table drawn from the record, every
// row of it, the header row in sight, selection by mouse and keyboard, and the copies.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/settings.h>

#include "engine/informes/contenido_informe.h"
#include "engine/informes/copia_tabla.h"
#include "tests/gui_tabla/utiles_tabla.h"
#include "tests/motor/utiles_prueba.h"
#include "tests/support/dialogos.h"
#include "tests/support/gui.h"
#include "tests/support/ventana_principal.h"
#include "ui/comun/texto_gui.h"
#include "ui/principal/eventos.h"

namespace {

// Sixteen variables, a to p, joined by sixteen operators that use each of the eight internal
// symbols: 2^16 = 65536 rows and 16 + 16 = 32 columns, more than the window shows at once.
const char* const dieciseis_variables = "-(a.b)|c.d>e%f@g#h?i.j.k.l.m.n.o.p";

// Every cell the table shows whole, checked in its drawing against the record: the report's
// colours (header "#6E6E6E", every other column "#BDBDBD", the selection in the system's
// colour), the grey strip of row numbers, and in each column one picture per value, a different
// one for each value.
void comprobar_dibujo(vista_tabla* t, const sentencia& s) {
    const wxImage imagen = captura(t);
    // The picture without the strip of row numbers. A cell partly under the strip or past an edge
    // is not contained in it, and is skipped below.
    const wxRect util(t->ancho_numeros(), 0, imagen.GetWidth() - t->ancho_numeros(),
                      imagen.GetHeight());
    const rango_tabla sel = t->seleccion();
    const wxColour resalte = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    auto seleccionada = [&](int f, int c) {
        return f >= sel.fila_desde && f <= sel.fila_hasta && c >= sel.columna_desde &&
               c <= sel.columna_hasta;
    };
    int celdas = 0;
    for (int c = 0; c < t->columnas(); ++c) {
        std::vector<std::pair<bool, wxImage>> vistas; // value and picture of each cell seen
        // Row 0, the header, comes first, then a jump to the first visible row: with 500 on top
        // the rows are 0, 500, 501 and so on. The table must have a visible row, since a first
        // visible row of 0 would keep f at 0.
        for (int f = 0; f <= t->filas(); f = f == 0 ? t->primera_fila_visible() : f + 1) {
            const wxRect r = t->rectangulo(f, c);
            // One row past the last visible one is still tried; the check that follows drops it if
            // the window cuts it.
            if (f > t->ultima_fila_visible() + 1)
                break;
            if (r.IsEmpty() || !util.Contains(r))
                continue;
            SCOPED_TRACE(testing::Message() << "row " << f << " column " << c);
            // The order decides: the selection covers the header's colour, and the header covers
            // the shading. Columns count from 0, so the shaded ones are 1, 3, 5 and so on.
            const wxColour fondo = seleccionada(f, c) ? resalte
                                   : f == 0           ? wxColour(0x6E, 0x6E, 0x6E)
                                   : c % 2 == 1       ? wxColour(0xBD, 0xBD, 0xBD)
                                                      : *wxWHITE;
            EXPECT_EQ(color_en(imagen, r.GetTopLeft() + wxPoint(2, 2)), fondo);
            ++celdas;
            // Header cells hold different texts, and the selection and the cursor change how a
            // cell looks, so none of these can stand for a value's picture.
            if (f == 0 || seleccionada(f, c) || (t->cursor().fila == f && t->cursor().columna == c))
                continue;
            const bool valor = s.tabla.valor(f, c);
            const wxImage dibujo = imagen.GetSubImage(r);
            // Equal values must give equal pixels, and different values different ones. Three
            // bytes a pixel are compared, as many as this cell has, which relies on the cells of a
            // column sharing one size.
            for (const auto& [otro_valor, otro_dibujo] : vistas)
                EXPECT_EQ(valor == otro_valor,
                          std::equal(dibujo.GetData(),
                                     dibujo.GetData() + dibujo.GetWidth() * dibujo.GetHeight() * 3,
                                     otro_dibujo.GetData()));
            // Four pictures a column are enough to compare with, and keep the work small; a value
            // that first turns up later is still compared with them.
            if (vistas.size() < 4)
                vistas.emplace_back(valor, dibujo);
        }
    }
    // Without a minimum of cells, a view that showed almost nothing would pass.
    EXPECT_GT(celdas, 20);
    // A column scrolled out of sight has an empty rectangle, so the cursor's column is used to
    // find the height of the row. Its strip is then read one pixel in from the left edge.
    const wxRect fila = t->rectangulo(t->primera_fila_visible(), t->cursor().columna);
    EXPECT_EQ(color_en(imagen, wxPoint(1, fila.y + 1)), wxColour(0xEE, 0xEE, 0xEE));
}

// What the report file shows as text: entities decoded.
std::string sin_entidades(std::string t) {
    // "&amp;" goes last, so that "&amp;lt;" ends as "&lt;" and not as "<".
    const std::pair<const char*, const char*> entidades[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
    // The search starts again from the beginning after each replacement, and ends because each one
    // shortens the text by at least three characters.
    for (const auto& [entidad, caracter] : entidades)
        for (std::size_t i; (i = t.find(entidad)) != std::string::npos;)
            t.replace(i, std::char_traits<char>::length(entidad), caracter);
    return t;
}

} // namespace

// Each test gets a main window of its own. The folder is a member, so it exists before SetUp opens
// the window and outlasts the window's destruction in TearDown. The symbols and the report are
// reached by relative paths.
class vista_analisis : public ::testing::Test {
protected:
    void SetUp() override { ventana = abrir_ventana_principal(); }
    void TearDown() override {
        // Destroy only schedules a top-level window for deletion; running the events lets the
        // deletion happen before the next test.
        ventana->Destroy();
        dejar_correr_eventos();
    }

    void hacer(const wxString& sentencia) { hacer_en_principal(ventana, sentencia); }
    // "&", "->" and "~" for the conjunction, the implication and the negator, and the table
    // in ones and zeros; or back to the internal symbols and "V"/"F".
    void usar_y_tilde_con_unos() { std::ofstream("simbologia") << "&\n#\n|\n?\n@\n->\n%\n~\n1\n"; }
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the next sentence is analysed.
    void usar_simbolos_internos() { std::ofstream("simbologia") << ".\n#\n|\n?\n@\n>\n%\n-\n0\n"; }
    vista_tabla* tabla() const { return ventana->vista_analisis->tabla; }
    // A reference to the window's own record, not a copy: another analysis changes what it shows,
    // and it must not outlive the window.
    const sentencia& registro() const { return ventana->sentencia_actual; }

    carpeta_temporal carpeta;
    eventos* ventana = nullptr;
};

// Rows, cells and headers against the record; the lines and the headers against the file.
TEST_F(vista_analisis, muestra_la_tabla_y_las_lineas_del_registro) {
    // Rows are 2 to the number of variables, and columns are variables plus operators: "~(a&b)->c"
    // has three of each, hence 8 rows and 6 columns.
    const struct {
        const char* sentencia;
        bool y_tilde_con_unos;
        int filas;
        int columnas;
    } casos[] = {
        {"a", false, 2, 1},
        {"~(a&b)->c", true, 8, 6},
        {dieciseis_variables, false, 65536, 32},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.sentencia);
        // Both branches write the file, since the case before leaves its own symbols there. It has
        // to be written before the sentence is analysed.
        if (caso.y_tilde_con_unos)
            usar_y_tilde_con_unos();
        else
            usar_simbolos_internos();
        hacer(caso.sentencia);
        ASSERT_EQ(ventana->barra_estado->GetStatusText(), "listo!");
        EXPECT_TRUE(ventana->vista_analisis->IsShown());
        EXPECT_FALSE(ventana->vista_html->IsShown());
        const sentencia& s = registro();
        ASSERT_EQ(tabla()->filas(), caso.filas);
        ASSERT_EQ(tabla()->columnas(), caso.columnas);
        // The largest case has 65536 x 32 = 2097152 cells, so a plain comparison stops at the
        // first wrong one instead of reporting every cell.
        for (int f = 1; f <= caso.filas; ++f)
            for (int c = 0; c < caso.columnas; ++c)
                if (tabla()->texto(f, c) != wxString(s.tabla.celda(f, c)))
                    FAIL() << "row " << f << " column " << c;

        // What the window says is what the file says, up to the file's last row.
        const std::string archivo = leer_archivo("anafile.html");
        const std::size_t fin_pre = archivo.find("</pre>");
        ASSERT_NE(fin_pre, std::string::npos);
        const std::string apertura = "<html><head><title></title></head><body><pre>";
        // Only the length of the opening tags is used, to skip them, so a change in the report's
        // opening shifts this comparison. The file ends its last line with a line break that the
        // text control does not hold.
        EXPECT_EQ(a_texto_motor(ventana->vista_analisis->lineas->GetValue()) + "\n",
                  sin_entidades(archivo.substr(apertura.size(), fin_pre - apertura.size())));
        // The header row runs from its colour to the first "</tr>". If the colour is not found,
        // substr throws and the test fails here.
        std::string cabecera_archivo = archivo.substr(archivo.find("BGCOLOR=\"#6E6E6E\">"));
        cabecera_archivo = cabecera_archivo.substr(0, cabecera_archivo.find("</tr>"));
        std::vector<std::string> cabeceras;
        // Each pass finds a "<td>", steps over its four characters and takes the text up to
        // "</td>". In "<td>a</td><td>b</td>" the tags are found at 0 and 10, and the texts start
        // at 4 and 14.
        for (std::size_t i = 0; (i = cabecera_archivo.find("<td>", i)) != std::string::npos;) {
            i += 4;
            cabeceras.push_back(
                sin_entidades(cabecera_archivo.substr(i, cabecera_archivo.find("</td>", i) - i)));
        }
        ASSERT_EQ(cabeceras.size(), static_cast<std::size_t>(caso.columnas));
        for (int c = 0; c < caso.columnas; ++c)
            EXPECT_EQ(a_texto_motor(tabla()->texto(0, c)), cabeceras[c]) << "column " << c;
        // The file stops at 8000 rows while the view shows them all: 65536 rows give 8000 here, 8
        // rows give 8. The header row is not in the count.
        EXPECT_EQ(contar(archivo, "<tr align=\"center\" >"),
                  static_cast<std::size_t>(std::min(caso.filas, 8000)));
    }

    usar_y_tilde_con_unos();
    hacer("~(a&b)->c");
    const wxArrayString lineas = wxSplit(ventana->vista_analisis->lineas->GetValue(), '\n');
    ASSERT_EQ(lineas.size(), 7u);
    EXPECT_EQ(lineas[0], "Sentencia logica:            ~(a&b)->c");
    EXPECT_EQ(lineas[1], "La proposicion logica es una contingencia");
    EXPECT_EQ(lineas[5], "Cantidad de combinaciones:   8");
    EXPECT_EQ(tabla()->texto(0, 5), "~(a&b)->c");
    // Row 1 has every variable true, so ~(a&b) is 0 and the implication holds; row 8 has them all
    // false, so 1->0 gives 0.
    EXPECT_EQ(tabla()->texto(1, 5), "1");
    EXPECT_EQ(tabla()->texto(8, 5), "0");
}

TEST_F(vista_analisis, se_muestra_sin_el_archivo_del_informe) {
    // A directory with the report's name makes opening the file for writing fail.
    ASSERT_TRUE(wxMkdir("anafile.html")); // the report cannot be written there
    // The hook answers the message box the failure brings up, which would otherwise wait for a
    // user, and fails the test if none appears.
    wxTEST_DIALOG(hacer("a>b"), esperar_mensaje());
    EXPECT_TRUE(ventana->vista_analisis->IsShown());
    ASSERT_EQ(tabla()->filas(), 4);
    // Rows go from all true to all false, so row 2 is a true and b false, where a>b is false.
    EXPECT_EQ(tabla()->texto(2, 2), "F");
}

TEST_F(vista_analisis, los_errores_y_la_pagina_inicial_siguen_en_la_vista_html) {
    // A valid sentence comes before each of the three cases, so that the analysis is in sight and
    // the change to the HTML view can be seen.
    hacer("a.b");
    ASSERT_TRUE(ventana->vista_analisis->IsShown());
    hacer("ab");
    EXPECT_TRUE(ventana->vista_html->IsShown());
    EXPECT_FALSE(ventana->vista_analisis->IsShown());
    EXPECT_TRUE(ventana->vista_html->ToText().Contains("variables seguidass { 'ab' }"));
    EXPECT_EQ(tabla()->filas(), 0) << "the record was let go";

    hacer("a.b");
    pulsar(ventana->boton_borrar);
    EXPECT_TRUE(ventana->vista_html->IsShown());
    EXPECT_FALSE(ventana->vista_analisis->IsShown());
    EXPECT_TRUE(ventana->vista_html->ToText().Contains("10052014"));

    hacer("a.b");
    // "a|" lacks its second operand. ChangeValue sets the text without sending a text event.
    ventana->campo_sentencia->ChangeValue("a|");
    elegir_menu(ventana, ventana->item_comprobar_sintaxis);
    EXPECT_TRUE(ventana->vista_html->IsShown());
    EXPECT_FALSE(ventana->vista_analisis->IsShown());
}

TEST_F(vista_analisis, el_teclado_recorre_la_tabla_hasta_la_ultima_fila) {
    hacer(dieciseis_variables);
    vista_tabla* t = tabla();
    contador_pintadas pintadas(t);
    ASSERT_TRUE(pintadas.pintar());
    // Both ends count, hence the + 1. It is measured after the first paint and used for every
    // expected position below.
    const int pagina = t->ultima_fila_visible() - t->primera_fila_visible() + 1;
    ASSERT_GT(pagina, 3);
    const int ultima_columna = t->columnas() - 1;

    // One continuous walk, each step starting where the last one ended. With a page of 20 rows,
    // End puts row 65517 on top and Up moves only the cursor; Page Down goes from row 1 to 21,
    // Down to 22 without scrolling, and Page Up back to 2.
    const struct {
        int tecla;
        int modificadores;
        int fila;
        int columna;
        int primera_visible; // 0: any that shows the cursor
    } pasos[] = {
        {WXK_END, wxMOD_NONE, 65536, 0, 65536 - pagina + 1},
        {WXK_UP, wxMOD_NONE, 65535, 0, 65536 - pagina + 1},
        {WXK_HOME, wxMOD_NONE, 1, 0, 1},
        {WXK_PAGEDOWN, wxMOD_NONE, 1 + pagina, 0, 1 + pagina},
        {WXK_DOWN, wxMOD_NONE, 2 + pagina, 0, 1 + pagina},
        {WXK_RIGHT, wxMOD_NONE, 2 + pagina, 1, 1 + pagina},
        {WXK_PAGEUP, wxMOD_NONE, 2, 1, 1},
        {WXK_LEFT, wxMOD_NONE, 2, 0, 1},
        {WXK_UP, wxMOD_NONE, 1, 0, 1},
        {WXK_UP, wxMOD_NONE, 0, 0, 1}, // the header row
        {WXK_UP, wxMOD_NONE, 0, 0, 1},
        {WXK_END, wxMOD_CONTROL, 65536, ultima_columna, 65536 - pagina + 1},
        {WXK_HOME, wxMOD_CONTROL, 1, 0, 1},
    };
    for (const auto& paso : pasos) {
        SCOPED_TRACE(testing::Message() << "key " << paso.tecla << " to row " << paso.fila);
        pulsar_tecla(t, paso.tecla, paso.modificadores);
        EXPECT_EQ(t->cursor().fila, paso.fila);
        EXPECT_EQ(t->cursor().columna, paso.columna);
        EXPECT_EQ(t->primera_fila_visible(), paso.primera_visible);
        EXPECT_EQ(t->seleccion(), (rango_tabla{paso.fila, paso.fila, paso.columna, paso.columna}));
        const wxRect cursor = t->rectangulo(paso.fila, paso.columna);
        // A cell out of sight has an empty rectangle, so this is checked before asking whether the
        // window contains it.
        ASSERT_FALSE(cursor.IsEmpty()) << "the cursor is in sight";
        EXPECT_TRUE(wxRect(t->GetClientSize()).Contains(cursor));
        ASSERT_TRUE(pintadas.pintar());
    }

    // The last row, painted, holds the record's last row.
    pulsar_tecla(t, WXK_END);
    ASSERT_TRUE(pintadas.pintar());
    EXPECT_EQ(t->ultima_fila_visible(), 65536);
    for (int c = 0; c <= ultima_columna; ++c)
        EXPECT_EQ(t->texto(65536, c), wxString(registro().tabla.celda(65536, c))) << c;
    EXPECT_TRUE(t->rectangulo(65537, 0).IsEmpty());
    comprobar_dibujo(t, registro());
}

TEST_F(vista_analisis, la_cabecera_queda_a_la_vista_y_sigue_a_las_columnas) {
    hacer(dieciseis_variables);
    vista_tabla* t = tabla();
    contador_pintadas pintadas(t);
    ASSERT_TRUE(pintadas.pintar());
    // Kept from before any scrolling, as the places the header and the top row must still have
    // afterwards.
    const wxRect cabecera = t->rectangulo(0, 1);
    const wxRect primera_fila = t->rectangulo(1, 1);
    ASSERT_FALSE(cabecera.IsEmpty());
    EXPECT_LT(cabecera.GetBottom(), primera_fila.y);

    // The scroll bar dragged to the middle; on GTK the mouse wheel moves the scroll bar too.
    const int mitad = t->GetScrollRange(wxVERTICAL) / 2;
    // Scroll positions count from 0 and rows from 1, so position 100 puts row 101 on top.
    wxScrollWinEvent barra(wxEVT_SCROLLWIN_THUMBTRACK, mitad, wxVERTICAL);
    barra.SetEventObject(t);
    t->ProcessWindowEvent(barra);
    ASSERT_TRUE(pintadas.pintar());
    EXPECT_EQ(t->primera_fila_visible(), mitad + 1);
    EXPECT_EQ(t->rectangulo(0, 1), cabecera);
    EXPECT_TRUE(t->rectangulo(1, 1).IsEmpty());
    EXPECT_EQ(t->rectangulo(mitad + 1, 1), primera_fila) << "right under the header";
    comprobar_dibujo(t, registro());

    // Sideways the header cells move with their columns, the row numbers stay.
    pulsar_tecla(t, WXK_END, wxMOD_CONTROL);
    ASSERT_TRUE(pintadas.pintar());
    const int ultima = t->columnas() - 1;
    const wxRect arriba = t->rectangulo(0, ultima), abajo = t->rectangulo(65536, ultima);
    ASSERT_FALSE(arriba.IsEmpty());
    EXPECT_EQ(arriba.x, abajo.x);
    EXPECT_EQ(arriba.width, abajo.width);
    EXPECT_EQ(arriba.y, cabecera.y);
    EXPECT_TRUE(t->rectangulo(0, 0).IsEmpty()) << "the first column scrolled out";
    EXPECT_GT(t->rectangulo(65536, ultima).x, 0);
    comprobar_dibujo(t, registro());
}

TEST_F(vista_analisis, el_raton_selecciona_celdas_filas_y_columnas) {
    hacer("(a>b).c");
    vista_tabla* t = tabla();
    contador_pintadas pintadas(t);
    ASSERT_TRUE(pintadas.pintar());
    ASSERT_EQ(t->columnas(), 5);
    auto en = [&](int fila, int columna) { return centro(t->rectangulo(fila, columna)); };
    // Two pixels from the left edge is inside the strip of row numbers: at the header's height
    // that is the corner, at row 3's height its number.
    const wxPoint esquina(2, en(0, 0).y);
    const wxPoint numero_fila_3(2, en(3, 0).y);

    clic(t, en(2, 1));
    EXPECT_EQ(t->seleccion(), (rango_tabla{2, 2, 1, 1}));
    // Shift keeps the cell clicked before as the fixed end, here row 2 column 1. The header clicks
    // below extend whole columns the same way, from 2 to 4.
    clic(t, en(4, 3), true);
    EXPECT_EQ(t->seleccion(), (rango_tabla{2, 4, 1, 3}));
    clic(t, en(0, 2));
    EXPECT_EQ(t->seleccion(), (rango_tabla{0, 8, 2, 2}));
    clic(t, en(0, 4), true);
    EXPECT_EQ(t->seleccion(), (rango_tabla{0, 8, 2, 4}));
    clic(t, numero_fila_3);
    EXPECT_EQ(t->seleccion(), (rango_tabla{3, 3, 0, 4}));
    clic(t, esquina);
    EXPECT_EQ(t->seleccion(), (rango_tabla{0, 8, 0, 4}));

    raton(t, wxEVT_LEFT_DOWN, en(1, 0));
    // raton reports the left button as held during a motion, which makes this a drag.
    raton(t, wxEVT_MOTION, en(3, 2));
    raton(t, wxEVT_LEFT_UP, en(3, 2));
    EXPECT_EQ(t->seleccion(), (rango_tabla{1, 3, 0, 2}));

    // Shift and the arrows extend it; the header row is reached from row 1.
    pulsar_tecla(t, WXK_UP, wxMOD_SHIFT);
    pulsar_tecla(t, WXK_UP, wxMOD_SHIFT);
    pulsar_tecla(t, WXK_UP, wxMOD_SHIFT);
    pulsar_tecla(t, WXK_RIGHT, wxMOD_SHIFT);
    EXPECT_EQ(t->seleccion(), (rango_tabla{0, 1, 0, 3}));
    pulsar_tecla(t, 'A', wxMOD_CONTROL);
    EXPECT_EQ(t->seleccion(), (rango_tabla{0, 8, 0, 4}));
    EXPECT_TRUE(pintadas.pintar());
}

TEST_F(vista_analisis, copia_la_seleccion_y_la_tabla_entera) {
    usar_y_tilde_con_unos();
    hacer("~(a&b)->c");
    vista_tabla* t = tabla();
    const sentencia& s = registro();
    // The HTML read back starts with this tag, so it goes before every expected table.
    const wxString meta = "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">";

    // Rows 2 and 3 of the last two columns, ~(a&b) and ~(a&b)->c, with Ctrl+C.
    pulsar_tecla(t, WXK_DOWN);
    pulsar_tecla(t, WXK_END, wxMOD_CONTROL);
    // Home alone changes the row and keeps the column, so the cursor goes from row 8 to row 1
    // still in the last column.
    pulsar_tecla(t, WXK_HOME);
    pulsar_tecla(t, WXK_DOWN);
    pulsar_tecla(t, WXK_DOWN, wxMOD_SHIFT);
    pulsar_tecla(t, WXK_LEFT, wxMOD_SHIFT);
    ASSERT_EQ(t->seleccion(), (rango_tabla{2, 3, 4, 5}));
    // Emptied before each copy, so that what is read back can only come from that copy.
    vaciar_portapapeles();
    pulsar_tecla(t, 'C', wxMOD_CONTROL);
    portapapeles p = leer_portapapeles();
    // Row 2 has a and b true and c false: 0, and 0->0 is 1. Row 3 has b false: 1, and 1->1 is 1.
    // Row 0 is outside the range, so no headers are copied.
    EXPECT_EQ(p.texto, "0\t1\n1\t1\n");
    EXPECT_TRUE(p.con_html);
    EXPECT_EQ(p.html, meta + "<table border=\"1\">\n<tr><td>0</td><td>1</td></tr>\n"
                             "<tr><td>1</td><td>1</td></tr>\n</table>\n");

    // The whole columns with their headers, from the menu.
    clic(t, centro(t->rectangulo(0, 4)));
    vaciar_portapapeles();
    // The command goes straight to the view, as choosing it in the menu would send it, without
    // opening a menu that waits for a choice.
    wxCommandEvent copiar(wxEVT_MENU, vista_tabla::id_copiar);
    t->ProcessWindowEvent(copiar);
    p = leer_portapapeles();
    EXPECT_EQ(p.texto, "~(a&b)\n0\n0\n1\n1\n1\n1\n1\n1\n");
    EXPECT_EQ(p.html, meta + desde_texto_motor(tabla_como_html(s, {0, 8, 4, 4})));

    vaciar_portapapeles();
    wxCommandEvent latex(wxEVT_MENU, vista_tabla::id_copiar_como_latex);
    t->ProcessWindowEvent(latex);
    p = leer_portapapeles();
    EXPECT_EQ(p.texto, desde_texto_motor(tabla_como_latex(s, {0, 8, 4, 4})));
    // "~" and "&" have a meaning of their own in LaTeX, so the header carries them escaped.
    EXPECT_TRUE(p.texto.StartsWith("\\begin{tabular}{c}\n\\texttt{\\textasciitilde{}(a\\&b)}"));
    EXPECT_FALSE(p.con_html);

    vaciar_portapapeles();
    wxCommandEvent toda(wxEVT_MENU, vista_tabla::id_copiar_toda_la_tabla);
    t->ProcessWindowEvent(toda);
    p = leer_portapapeles();
    EXPECT_EQ(p.texto, desde_texto_motor(tabla_como_tsv(s, tabla_entera(s))));
    EXPECT_EQ(wxSplit(p.texto, '\n').size(), 10u) << "header, 8 rows, and the last line end";
    EXPECT_EQ(p.html, meta + desde_texto_motor(tabla_como_html(s, tabla_entera(s))));
    EXPECT_EQ(t->seleccion(), (rango_tabla{0, 8, 4, 4})) << "the selection stays";

    wxCommandEvent todo(wxEVT_MENU, vista_tabla::id_seleccionar_todo);
    t->ProcessWindowEvent(todo);
    EXPECT_EQ(t->seleccion(), tabla_entera(s));

    // The caller owns the menu, which is deleted at the end of the test. GetLabelText gives the
    // labels without mnemonics or shortcuts.
    const std::unique_ptr<wxMenu> menu = t->crear_menu();
    EXPECT_EQ(menu->GetLabelText(vista_tabla::id_copiar), "Copiar");
    EXPECT_EQ(menu->GetLabelText(vista_tabla::id_copiar_toda_la_tabla), "Copiar toda la tabla");
    EXPECT_EQ(menu->GetLabelText(vista_tabla::id_copiar_como_latex), "Copiar como LaTeX");
    EXPECT_EQ(menu->GetLabelText(vista_tabla::id_seleccionar_todo), "Seleccionar todo");

    // The lines above the table are text to select and copy.
    wxTextCtrl* lineas = ventana->vista_analisis->lineas;
    // The first line starts at position 0, so its length is also where it ends; the line break
    // stays out of the selection.
    lineas->SetSelection(0, lineas->GetLineLength(0));
    vaciar_portapapeles();
    lineas->Copy();
    EXPECT_EQ(leer_portapapeles().texto, "Sentencia logica:            ~(a&b)->c");
}
