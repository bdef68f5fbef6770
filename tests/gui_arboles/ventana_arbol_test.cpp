// SPDX-License-Identifier: GPL-3.0-or-later
// The truth tree window through the real main window: opened from "Herramientas" on the
// sentence of the field (both questions) and from the arguments window; stepping, zoom and
// fitting, the keys over the lines; the exports and the copy; the student's own tree, its
// refusals and its verdict; the worker for long sets; the window's size.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "tests/support/mando_arboles.h"
#include "tests/support/mando_razonamientos.h"
#include "tests/support/prueba_principal.h"
#include "tests/support/ventanas.h"
#include "ui/comun/texto_gui.h"

class arboles : public ventana_principal {
protected:
    mando_arboles abrir_con(const char* sentencia) {
        return mando_arboles::abrir(ventana, sentencia);
    }
    // The arguments window with this argument typed, and the tree its button opens.
    mando_arboles desde_razonamientos(const std::vector<const char*>& premisas,
                                      const char* conclusion) {
        razonamientos_ = mando_razonamientos::abrir(ventana);
        EXPECT_NE(razonamientos_.ventana, nullptr);
        if (!razonamientos_.ventana)
            return {};
        razonamiento r;
        for (const char* p : premisas)
            r.premisas.push_back(p);
        r.conclusion = conclusion;
        razonamientos_->poner_argumento(r);
        return {razonamientos_.abrir_arbol()};
    }
    mando_razonamientos razonamientos_;
};

TEST_F(arboles, desde_herramientas_una_tautologia_y_una_contingencia) {
    mando_arboles w = abrir_con("p | -p");
    ASSERT_NE(w.ventana, nullptr);
    EXPECT_EQ(w->GetTitle(), "VeritabulA::Arbol semantico");
    EXPECT_TRUE(w->IsShown());
    EXPECT_TRUE(w->HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(ventana->IsEnabled()); // not modal
    esperar_a_la_vista(w);
    EXPECT_TRUE(tiene_el_foco(w->lienzo)); // the keys walk the tree at once
    ASSERT_TRUE(w->arbol().has_value());
    EXPECT_TRUE(w->arbol()->cerrado());
    EXPECT_EQ(w->eleccion_pregunta->GetStringSelection(), wxString::FromUTF8("¿Es tautologia?"));
    EXPECT_EQ(w->texto_conclusion->GetValue(),
              "Todas las ramas se cierran: la sentencia es una tautologia.");
    // The denied sentence at the root, its lines drawn numbered with their justifications.
    const dibujo_arbol& d = w->lienzo->dibujo();
    ASSERT_EQ(d.elementos.size(), w->arbol()->nodos.size());
    EXPECT_EQ(d.elementos[0].texto, "1. -(p|-p)  (sentencia negada)");
    EXPECT_EQ(d.elementos[1].texto, "2. -p  (1, disjuncion negada)");
    EXPECT_EQ(w.marcas(), std::vector<std::string>{"X 2, 3"});
    w->Destroy();

    w = abrir_con("p>q");
    ASSERT_NE(w.ventana, nullptr);
    EXPECT_FALSE(w->arbol()->cerrado());
    EXPECT_EQ(w->texto_conclusion->GetValue(),
              "Hay una rama abierta: la sentencia no es una tautologia; la hace falsa: p=V, q=F.");
    EXPECT_EQ(w.marcas(), std::vector<std::string>{"O p=V, q=F"});
    // The other question: the sentence itself, as a set.
    elegir(w->eleccion_pregunta, 1);
    EXPECT_EQ(w->arbol()->clase, clase_arbol::conjunto);
    EXPECT_EQ(w->lienzo->dibujo().elementos[0].texto, "1. p>q  (sentencia 1)");
    EXPECT_EQ(w.marcas(),
              (std::vector<std::string>{"O p=F; q puede ser V o F", "O q=V; p puede ser V o F"}));
    EXPECT_EQ(w->texto_conclusion->GetValue().BeforeFirst(';'),
              "Hay una rama abierta: el conjunto es consistente");
}

// The lines and the valuations are written as the student writes: the symbols and the values
// "simbologia" holds when the window opens.
TEST_F(arboles, en_los_simbolos_del_alumno) {
    std::ofstream("simbologia") << "&\n#\n|\n?\n@\n->\n%\n~\n1\n";
    mando_arboles w = abrir_con("p -> q");
    ASSERT_NE(w.ventana, nullptr);
    EXPECT_EQ(w->lienzo->dibujo().elementos[0].texto, "1. ~(p->q)  (sentencia negada)");
    EXPECT_EQ(w.marcas(), std::vector<std::string>{"O p=1, q=0"});
    // The student types in them too.
    w->hacer_yo_el_arbol(true);
    w->campo_izquierda->ChangeValue("p, ~q");
    pulsar(w->boton_desarrollar);
    EXPECT_EQ(w->area_mensajes->GetValue(), "Linea 1: condicional negado");
}

TEST_F(arboles, una_sentencia_que_no_se_lee_da_los_mensajes_de_la_ventana_principal) {
    EXPECT_EQ(abrir_con("p>").ventana, nullptr);
    EXPECT_TRUE(ventana->barra_estado->GetStatusText().StartsWith("Errores"));
    EXPECT_TRUE(ventana->vista_html->IsShown());
    wxTEST_DIALOG(EXPECT_EQ(abrir_con("").ventana, nullptr), esperar_mensaje());
}

TEST_F(arboles, desde_razonamientos) {
    struct caso {
        std::vector<const char*> premisas;
        const char* conclusion;
        bool cerrado;
        const char* conclusion_arbol;
        std::vector<std::string> marcas;
    };
    const caso casos[] = {
        // Modus ponens.
        {{"p>q", "p"},
         "q",
         true,
         "Todas las ramas se cierran: el razonamiento es valido.",
         {"X 2, 4", "X 3, 5"}},
        // Affirming the consequent: p false, q true.
        {{"p>q", "q"},
         "p",
         false,
         "Hay una rama abierta: el razonamiento no es valido; contraejemplo: p=F, q=V.",
         {"O p=F, q=V", "O p=F, q=V"}},
        // No conclusion: the premises as a set.
        {{"p|q", "-p"}, "", false, nullptr, {"X 2, 3", "O p=F, q=V"}},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(std::string(c.premisas[0]) + " / " + c.conclusion);
        mando_arboles w = desde_razonamientos(c.premisas, c.conclusion);
        ASSERT_NE(w.ventana, nullptr);
        ASSERT_TRUE(w->arbol().has_value());
        EXPECT_FALSE(w->eleccion_pregunta->IsShown());
        EXPECT_EQ(w->arbol()->cerrado(), c.cerrado);
        if (c.conclusion_arbol) {
            EXPECT_EQ(w->texto_conclusion->GetValue(), c.conclusion_arbol);
        }
        EXPECT_EQ(w.marcas(), c.marcas);
        w->Destroy();
        razonamientos_->Destroy();
        dejar_correr_eventos();
    }
    // An argument that does not read gets its messages in the arguments window, no tree.
    mando_arboles w = desde_razonamientos({"p>", "q"}, "p");
    EXPECT_EQ(w.ventana, nullptr);
    EXPECT_TRUE(razonamientos_->area_resultado->GetValue().StartsWith("Premisa 1:"));
}

TEST_F(arboles, un_arbol_de_un_paso_lo_dice_en_singular) {
    mando_arboles w = desde_razonamientos({"p|q"}, "p");
    ASSERT_NE(w.ventana, nullptr);
    ASSERT_EQ(w->arbol()->pasos.size(), 1u);
    EXPECT_EQ(w->etiqueta_paso->GetLabel(), "1 paso");
}

TEST_F(arboles, paso_a_paso) {
    mando_arboles w = desde_razonamientos({"p|q", "q>r"}, "p");
    ASSERT_NE(w.ventana, nullptr);
    const int total = static_cast<int>(w->arbol()->pasos.size());
    ASSERT_EQ(total, 2);
    EXPECT_EQ(w->etiqueta_paso->GetLabel(), "2 pasos");
    EXPECT_FALSE(w->boton_siguiente->IsEnabled());
    const std::size_t todos = w->lienzo->dibujo().elementos.size();

    pulsar(w->boton_paso_a_paso);
    EXPECT_EQ(w->pasos_dados(), 0);
    EXPECT_EQ(w->etiqueta_paso->GetLabel(), "Paso 0 de 2");
    EXPECT_EQ(w->lienzo->dibujo().elementos.size(), 3u); // the roots
    EXPECT_TRUE(w->lienzo->dibujo().marcas.empty());
    EXPECT_FALSE(w->boton_anterior->IsEnabled());

    pulsar(w->boton_siguiente);
    EXPECT_EQ(w->etiqueta_paso->GetLabel(), "Paso 1 de 2");
    const dibujo_arbol& d = w->lienzo->dibujo();
    ASSERT_EQ(d.elementos.size(), 5u);
    EXPECT_EQ(d.elementos[0].resaltado, 1); // line 1 developed
    EXPECT_EQ(d.elementos[3].resaltado, 2); // and what it wrote
    EXPECT_EQ(d.elementos[4].resaltado, 2);
    EXPECT_EQ(w->texto_conclusion->GetValue(), "Paso 1: se desarrolla la linea 1 (disjuncion)");

    pulsar(w->boton_siguiente);
    EXPECT_EQ(w->etiqueta_paso->GetLabel(), "Paso 2 de 2");
    EXPECT_EQ(w->lienzo->dibujo().elementos.size(), todos);
    EXPECT_EQ(w->lienzo->dibujo().elementos[1].resaltado, 1);
    EXPECT_FALSE(w->boton_siguiente->IsEnabled());
    EXPECT_EQ(w->texto_conclusion->GetValue().BeforeFirst(':'), "Hay una rama abierta");

    pulsar(w->boton_anterior);
    EXPECT_EQ(w->lienzo->dibujo().elementos.size(), 5u);
    pulsar(w->boton_completo);
    EXPECT_EQ(w->pasos_dados(), -1);
    EXPECT_EQ(w->lienzo->dibujo().elementos.size(), todos);
    for (const elemento_dibujo& e : w->lienzo->dibujo().elementos)
        EXPECT_EQ(e.resaltado, 0);
    // "Anterior" from the whole tree: the last step but one.
    pulsar(w->boton_anterior);
    EXPECT_EQ(w->pasos_dados(), 1);
}

TEST_F(arboles, zoom_ajustar_y_teclado) {
    mando_arboles w = abrir_con("(p|q)>((r|s)>t)");
    ASSERT_NE(w.ventana, nullptr);
    w->SetSize(700, 500);
    esperar_a_la_vista(w);
    lienzo_arbol* l = w->lienzo;
    EXPECT_DOUBLE_EQ(l->escala(), 1.0);
    pulsar(w->boton_acercar);
    EXPECT_GT(l->escala(), 1.0);
    EXPECT_GT(l->GetVirtualSize().x, l->dibujo().ancho);
    pulsar_tecla_en_la_ventana(w.ventana, '0', wxMOD_CONTROL);
    EXPECT_DOUBLE_EQ(l->escala(), 1.0);
    pulsar_tecla_en_la_ventana(w.ventana, '-', wxMOD_CONTROL);
    EXPECT_LT(l->escala(), 1.0);
    pulsar_tecla_en_la_ventana(w.ventana, '+', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_DOUBLE_EQ(l->escala(), 1.0);
    pulsar(w->boton_alejar);
    EXPECT_LT(l->escala(), 1.0);
    // Fitted, the whole tree is in sight.
    pulsar(w->boton_ajustar);
    EXPECT_LT(l->escala(), 1.0);
    EXPECT_LE(l->dibujo().ancho * l->escala(), l->GetClientSize().x + 1);
    EXPECT_LE(l->dibujo().alto * l->escala(), l->GetClientSize().y + 1);

    // The keys move the selection, which the line under the canvas reads out.
    const arbol_semantico& a = *w->arbol();
    EXPECT_EQ(l->seleccionado(), 0);
    EXPECT_EQ(w->texto_linea->GetValue(), desde_texto_motor(a.texto_de_linea(0)));
    pulsar_tecla(l, WXK_DOWN);
    EXPECT_EQ(l->seleccionado(), 1);
    EXPECT_EQ(w->texto_linea->GetValue(), "2. p|q  (1, condicional negado)");
    // Down the roots and the first lines developed, to the first branch.
    for (int k = 0; k < 4; ++k)
        pulsar_tecla(l, WXK_DOWN);
    const int hijo = l->seleccionado();
    ASSERT_GT(hijo, 2);
    const int padre = a.nodos[static_cast<std::size_t>(hijo)].padre;
    pulsar_tecla(l, WXK_RIGHT);
    const int vecino = l->seleccionado();
    EXPECT_NE(vecino, hijo);
    EXPECT_EQ(l->dibujo().elementos[static_cast<std::size_t>(vecino)].caja.y,
              l->dibujo().elementos[static_cast<std::size_t>(hijo)].caja.y);
    pulsar_tecla(l, WXK_LEFT);
    EXPECT_EQ(l->seleccionado(), hijo);
    pulsar_tecla(l, WXK_UP);
    EXPECT_EQ(l->seleccionado(), padre);
    pulsar_tecla(l, WXK_HOME);
    EXPECT_EQ(l->seleccionado(), 0);
    EXPECT_EQ(w->texto_linea->GetValue(), desde_texto_motor(a.texto_de_linea(0)));

    // At a large scale the selected line is scrolled into sight.
    l->poner_escala(escala_maxima);
    dejar_correr(50);
    const int ultimo = static_cast<int>(l->dibujo().elementos.size()) - 1;
    l->seleccionar(ultimo);
    const wxRect r = l->rectangulo(ultimo);
    EXPECT_TRUE(wxRect(l->GetClientSize()).Contains(r) || r.width > l->GetClientSize().x)
        << r.x << "," << r.y << " " << r.width << "x" << r.height;
    // A click selects the line under it.
    l->poner_escala(1.0);
    const wxRect segunda = l->rectangulo(1);
    wxMouseEvent clic(wxEVT_LEFT_DOWN);
    clic.SetPosition(segunda.GetTopLeft() + wxPoint(2, 2));
    clic.SetEventObject(l);
    l->ProcessWindowEvent(clic);
    EXPECT_EQ(l->seleccionado(), 1);
}

// The view shows the root: the top of the drawing, its first line whole and, when the drawing is
// wider than the canvas, in the middle of it (to a step of the scroll bars).
void comprobar_la_raiz_a_la_vista(lienzo_arbol* l) {
    const wxSize cliente = l->GetClientSize();
    const wxRect raiz = l->rectangulo(0);
    EXPECT_TRUE(wxRect(cliente).Contains(raiz))
        << raiz.x << "," << raiz.y << " " << raiz.width << "x" << raiz.height << " in " << cliente.x
        << "x" << cliente.y;
    EXPECT_EQ(l->CalcUnscrolledPosition(wxPoint(0, 0)).y, 0);
    if (l->GetVirtualSize().x > cliente.x) {
        int paso = 1;
        l->GetScrollPixelsPerUnit(&paso, nullptr);
        EXPECT_NEAR(raiz.x + raiz.width / 2.0, cliente.x / 2.0, paso);
    }
}

// A tree much wider than its window, of a five-premise argument, of a long sentence or of as
// many lines as the window holds, opens at its root, and stays there while the window is
// resized; "Ajustar" keeps its letters readable and comes back to the root; the student's own
// scrolling is left alone.
TEST_F(arboles, los_arboles_grandes_abren_en_su_raiz) {
    struct caso {
        const char* que;
        std::function<mando_arboles()> abrir;
    };
    const caso casos[] = {
        {"five premises",
         [&] {
             return desde_razonamientos({"p|q", "r|s", "t|u", "v|w", "x|y"}, "z");
         }},
        {"a long sentence", [&] { return abrir_con("(p.q)|(r.s)|(t.u)|(v.w)|(x.y)"); }},
        {"as many lines as the window holds",
         [&] {
             return desde_razonamientos(
                 {"a|b|c", "d|e|f", "g|h|i", "j|k|l", "m|n", "o|p", "q|r", "s|t", "u|v"}, "");
         }},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.que);
        mando_arboles w = c.abrir();
        ASSERT_NE(w.ventana, nullptr);
        esperar_a([w] { return !w->calculando(); });
        esperar_a_la_vista(w);
        lienzo_arbol* l = w->lienzo;
        ASSERT_GT(l->GetVirtualSize().x, 3 * l->GetClientSize().x);
        comprobar_la_raiz_a_la_vista(l);
        w->SetSize(w->FromDIP(wxSize(700, 480)));
        esperar_a_la_vista(w);
        comprobar_la_raiz_a_la_vista(l);

        // Fitted, its letters are still readable; it does not fit, and is scrolled from the root.
        pulsar(w->boton_ajustar);
        dejar_correr(50);
        EXPECT_DOUBLE_EQ(l->escala(), l->escala_legible());
        EXPECT_GE(l->escala() * l->GetCharHeight(), l->FromDIP(lienzo_arbol::alto_legible) - 1e-9);
        EXPECT_LT(l->escala(), 1.0);
        EXPECT_GT(l->GetVirtualSize().x, l->GetClientSize().x);
        comprobar_la_raiz_a_la_vista(l);
        // "-" still looks further away.
        pulsar(w->boton_alejar);
        EXPECT_LT(l->escala(), l->escala_legible());
        comprobar_la_raiz_a_la_vista(l);

        // Scrolled by the student, the view stays where the student left it.
        const wxPoint en_la_raiz = l->CalcUnscrolledPosition(wxPoint(0, 0));
        wxScrollWinEvent paso(wxEVT_SCROLLWIN_PAGEDOWN, 0, wxHORIZONTAL);
        paso.SetEventObject(l);
        l->ProcessWindowEvent(paso);
        const wxPoint dejado = l->CalcUnscrolledPosition(wxPoint(0, 0));
        EXPECT_GT(dejado.x, en_la_raiz.x);
        w->SetSize(w->FromDIP(wxSize(760, 500)));
        esperar_a_la_vista(w);
        EXPECT_EQ(l->CalcUnscrolledPosition(wxPoint(0, 0)), dejado);
        // The keys still walk the lines from the root, read out under the canvas.
        pulsar_tecla(l, WXK_DOWN);
        EXPECT_EQ(l->seleccionado(), 1);
        EXPECT_EQ(w->texto_linea->GetValue(), desde_texto_motor(w->arbol()->texto_de_linea(1)));
        w->Destroy();
        if (razonamientos_.ventana)
            razonamientos_->Destroy();
        razonamientos_ = {};
        dejar_correr_eventos();
    }
    // The other question is another tree: it opens at its root too, its first line selected.
    mando_arboles w = abrir_con("(p.q)|(r.s)|(t.u)|(v.w)|(x.y)");
    ASSERT_NE(w.ventana, nullptr);
    esperar_a_la_vista(w);
    for (int k = 0; k < 8; ++k)
        pulsar_tecla(w->lienzo, WXK_DOWN);
    ASSERT_GT(w->lienzo->seleccionado(), 0);
    elegir(w->eleccion_pregunta, 1);
    dejar_correr(50);
    EXPECT_EQ(w->lienzo->seleccionado(), 0);
    EXPECT_EQ(w->texto_linea->GetValue(), desde_texto_motor(w->arbol()->texto_de_linea(0)));
    comprobar_la_raiz_a_la_vista(w->lienzo);
}

// Scaled down as far as "Ajustar" goes and further, every open branch's valuation, the widest
// texts of a tree, stays in its box: the gap between two side by side is left white.
TEST_F(arboles, reducido_cada_texto_queda_en_su_caja) {
    mando_arboles w = desde_razonamientos({"p|q", "r|s", "t|u", "v|w", "x|y"}, "z");
    ASSERT_NE(w.ventana, nullptr);
    const dibujo_arbol& d = w->lienzo->dibujo();
    for (const double escala : {w->lienzo->escala_legible(), 0.33}) {
        SCOPED_TRACE(escala);
        wxBitmap imagen(static_cast<int>(std::ceil(d.ancho * escala)),
                        static_cast<int>(std::ceil(d.alto * escala)), 24);
        {
            wxMemoryDC dc(imagen);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetUserScale(escala, escala);
            lienzo_arbol::pintar(dc, d, w->lienzo->GetFont(), -1, false);
        }
        const wxImage pixeles = imagen.ConvertToImage();
        int huecos = 0;
        for (std::size_t k = 1; k < d.marcas.size(); ++k) {
            const caja_arbol& a = d.marcas[k - 1].caja;
            const caja_arbol& b = d.marcas[k].caja;
            if (a.y != b.y || b.x - a.derecha() < 4)
                continue;
            ++huecos;
            int tinta = 0;
            for (int x = static_cast<int>(std::ceil(a.derecha() * escala)) + 1;
                 x < static_cast<int>(std::floor(b.x * escala)); ++x)
                for (int y = static_cast<int>(a.y * escala); y < a.abajo() * escala; ++y)
                    tinta += pixeles.GetRed(x, y) < 200;
            EXPECT_EQ(tinta, 0) << d.marcas[k - 1].texto << " | " << d.marcas[k].texto;
        }
        EXPECT_GT(huecos, 8);
    }
}

TEST_F(arboles, exportar_y_copiar_como_imagen) {
    mando_arboles w = desde_razonamientos({"p>q", "q"}, "p");
    ASSERT_NE(w.ventana, nullptr);
    struct caso {
        const char* archivo;
        std::string comienzo; // what the file starts with, or holds
        bool al_principio;
    };
    const caso casos[] = {
        {"arbol.png", "\x89PNG\r\n\x1a\n", true},
        {"arbol.svg", "<svg", false},
        {"arbol.pdf", "%PDF-", true},
        {"arbol.tex", "\\begin{forest}", false},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.archivo);
        const wxString ruta = carpeta.archivo(c.archivo);
        wxTEST_DIALOG(pulsar(w->boton_exportar), esperar_archivo(ruta));
        const std::string bytes = leer_archivo(ruta);
        if (c.al_principio)
            EXPECT_EQ(bytes.substr(0, c.comienzo.size()), c.comienzo);
        else
            EXPECT_NE(bytes.find(c.comienzo), std::string::npos);
        EXPECT_EQ(estado_de(w.ventana), "Arbol exportado: " + ruta);
    }
    EXPECT_NE(leer_archivo(carpeta.archivo("arbol.svg")).find("O p=F, q=V"), std::string::npos);
    // The PDF is one page whose texts are glyphs of an embedded font.
    const std::string pdf = leer_archivo(carpeta.archivo("arbol.pdf"));
    EXPECT_NE(pdf.find("/Type /Page"), std::string::npos);
    EXPECT_NE(pdf.find("/FontFile"), std::string::npos);
    // The pictures are drawn in the sentences' face, the SVG names it for its reader.
    EXPECT_NE(pdf.find("+DejaVuSerif"), std::string::npos) << "the embedded font";
    EXPECT_NE(
        leer_archivo(carpeta.archivo("arbol.svg")).find("font-family=\"'DejaVu Serif', serif\""),
        std::string::npos);
    // Without an extension the filter's format is taken, and its extension added.
    wxTEST_DIALOG(pulsar(w->boton_exportar), esperar_archivo(carpeta.archivo("sin_extension")));
    EXPECT_EQ(leer_archivo(carpeta.archivo("sin_extension.png")).substr(1, 3), "PNG");

    // A file that cannot be written: said in a box and in the status bar, nothing left behind.
    const wxString imposible = carpeta.archivo("una_carpeta.svg");
    wxMkdir(imposible);
    mensaje_visto visto;
    wxTEST_DIALOG(pulsar(w->boton_exportar), esperar_archivo(imposible), esperar_mensaje(&visto));
    EXPECT_TRUE(visto.mensaje.StartsWith("No se pudo escribir el archivo"));
    EXPECT_TRUE(estado_de(w.ventana).StartsWith("No se pudo escribir el archivo"));

    // The picture on the clipboard is the drawing at natural size.
    pulsar(w->boton_copiar);
    EXPECT_EQ(estado_de(w.ventana), "Arbol copiado como imagen");
    ASSERT_TRUE(wxTheClipboard->Open());
    EXPECT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
    wxBitmapDataObject imagen;
    EXPECT_TRUE(wxTheClipboard->GetData(imagen));
    wxTheClipboard->Close();
    ASSERT_TRUE(imagen.GetBitmap().IsOk());
    EXPECT_EQ(imagen.GetBitmap().GetWidth(),
              static_cast<int>(std::ceil(w->lienzo->dibujo().ancho)));
}

TEST_F(arboles, el_arbol_del_alumno) {
    mando_arboles w = desde_razonamientos({"p>q", "q>r"}, "p>r");
    ASSERT_NE(w.ventana, nullptr);
    marcar(w->casilla_alumno, true);
    ASSERT_NE(w->alumno(), nullptr);
    EXPECT_TRUE(w->panel_alumno->IsShown());
    EXPECT_FALSE(w->boton_siguiente->IsShown());
    EXPECT_FALSE(w->texto_conclusion->IsShown()); // the answer stays hidden
    EXPECT_EQ(w->lienzo->dibujo().elementos.size(), 3u);

    lienzo_arbol* l = w->lienzo;

    // Wrong moves: refused with their reasons, nothing written, the typing kept to mend.
    EXPECT_TRUE(w.desarrollar(1, "p", "").StartsWith("eso no es lo que da la regla de la linea 1"));
    EXPECT_EQ(w->campo_izquierda->GetValue(), "p");
    EXPECT_TRUE(w.desarrollar(3, "p, r>", "").StartsWith("\"r>\" no es una sentencia: "));
    EXPECT_TRUE(w.cerrar(3, 1, 2).StartsWith("p>q y q>r no son contradictorias"));
    l->seleccionar(2);
    pulsar(w->boton_rama_abierta);
    EXPECT_TRUE(w->area_mensajes->GetValue().StartsWith("en esa rama falta desarrollar la linea"));
    EXPECT_EQ(w->lienzo->dibujo().elementos.size(), 3u);
    pulsar(w->boton_siguiente_paso); // shown, not made
    EXPECT_EQ(w->area_mensajes->GetValue(), "Desarrollar la linea 3 (condicional negado): p, -r");
    EXPECT_EQ(w->lienzo->dibujo().elementos.size(), 3u);

    // The right moves: the rule is named once the move is accepted.
    EXPECT_EQ(w.desarrollar(3, "p, -r", ""), "Linea 3: condicional negado");
    EXPECT_EQ(w->campo_izquierda->GetValue(), "");
    EXPECT_EQ(w->texto_linea->GetValue(), "3. -(p>r)  (conclusion negada)");
    l->seleccionar(3);
    EXPECT_EQ(w->texto_linea->GetValue(), "4. p  (3, condicional negado)");
    EXPECT_EQ(w.desarrollar(1, "q", "-p"), "Linea 1: condicional"); // the sides in any order
    // Lines 6 (q) and 7 (-p) under 5, as the student wrote them.
    EXPECT_TRUE(w.cerrar(6, 4, 6).StartsWith("p y q no son contradictorias"));
    w.cerrar(7, 4, 7);
    pulsar(w->boton_terminar);
    EXPECT_EQ(w->area_mensajes->GetValue(),
              "El arbol no esta completo: la rama de la linea 6 no esta cerrada ni marcada "
              "abierta.");
    EXPECT_EQ(w.desarrollar(2, "-q", "r"), "Linea 2: condicional");
    w.cerrar(8, 6, 8);
    w.cerrar(9, 5, 9);
    EXPECT_EQ(w.marcas(), (std::vector<std::string>{"X 4, 7", "X 6, 8", "X 5, 9"}));
    pulsar(w->boton_terminar);
    EXPECT_EQ(w->area_mensajes->GetValue(),
              "El arbol esta completo. Todas las ramas se cierran: el razonamiento es valido.");
    pulsar(w->boton_siguiente_paso);
    EXPECT_EQ(w->area_mensajes->GetValue(), "No queda nada por hacer: pulse \"Terminar\"");

    // Back to the program's tree.
    w->hacer_yo_el_arbol(false);
    EXPECT_EQ(w->alumno(), nullptr);
    EXPECT_TRUE(w->texto_conclusion->IsShown());
    EXPECT_EQ(w->lienzo->dibujo().elementos.size(), w->arbol()->nodos.size());
}

// A refusal is of the line and the sides it was given: typing other sides, or choosing another
// line, marks it as of the earlier move, on screen and for a screen reader, until the next
// answer; the same line and sides again are what it answered.
TEST_F(arboles, un_rechazo_es_del_desarrollo_que_rechazo) {
    mando_arboles w = desde_razonamientos({"p>q", "q>r"}, "p>r");
    ASSERT_NE(w.ventana, nullptr);
    marcar(w->casilla_alumno, true);
    const wxString rechazo = w.desarrollar(3, "p", "");
    ASSERT_TRUE(rechazo.StartsWith("eso no es lo que da la regla de la linea 3")) << rechazo;
    const auto marcado = [&] {
        const bool visto = w->aviso_mensaje->IsShown();
        EXPECT_EQ(descripcion_accesible(w->area_mensajes),
                  visto ? wxString(aviso_resultado_anterior::texto_movimiento) : wxString());
        return visto;
    };
    EXPECT_FALSE(marcado());

    struct paso {
        const char* que;
        std::function<void()> hacer;
        bool anterior;
    };
    const paso pasos[] = {
        {"a side typed on", [&] { w->campo_izquierda->SetValue("p,"); }, true},
        {"typed back", [&] { w->campo_izquierda->SetValue("p"); }, false},
        {"the other side", [&] { w->campo_derecha->SetValue("r"); }, true},
        {"emptied again", [&] { w->campo_derecha->SetValue(""); }, false},
        {"another line", [&] { w->lienzo->seleccionar(0); }, true},
        {"the line again", [&] { w->lienzo->seleccionar(2); }, false},
    };
    for (const paso& p : pasos) {
        SCOPED_TRACE(p.que);
        p.hacer();
        EXPECT_EQ(marcado(), p.anterior);
        EXPECT_EQ(w->area_mensajes->GetValue(), rechazo) << "the refusal stays";
    }
    w->campo_izquierda->SetValue("p, -r");
    ASSERT_TRUE(marcado());
    comprobar_en_1024_por_600(w);
    EXPECT_GT(w->area_mensajes->GetSize().y, 20) << "the line takes no room from the message";
    pulsar(w->boton_desarrollar);
    EXPECT_EQ(w->area_mensajes->GetValue(), "Linea 3: condicional negado");
    EXPECT_FALSE(marcado());
    // An accepted move is not of the fields: typing the next one marks nothing.
    w->campo_izquierda->SetValue("q");
    EXPECT_FALSE(marcado());
    // Nor is any other answer.
    w.desarrollar(1, "p", "");
    pulsar(w->boton_siguiente_paso);
    w->campo_izquierda->SetValue("r");
    EXPECT_FALSE(marcado());
}

TEST_F(arboles, conjuntos_largos_en_otro_hilo_y_el_limite) {
    // Fourteen disjunctions: the branches double at each, past the budget.
    std::vector<const char*> disyunciones = {"a|b", "c|d", "e|f", "g|h", "i|j", "k|l", "m|n",
                                             "o|p", "q|r", "s|t", "u|v", "w|x", "y|z", "a|c"};
    mando_arboles w = desde_razonamientos(disyunciones, "");
    ASSERT_NE(w.ventana, nullptr);
    EXPECT_TRUE(w->calculando() || w->arbol().has_value());
    esperar_a([w] { return !w->calculando(); });
    EXPECT_FALSE(w->boton_cancelar->IsEnabled());
    ASSERT_TRUE(w->arbol().has_value());
    EXPECT_EQ(w->arbol()->estado, estado_arbol::sin_lineas);
    EXPECT_TRUE(w->texto_conclusion->GetValue().StartsWith("El arbol se detuvo sin terminar"));
    EXPECT_LE(w->arbol()->nodos.size(), ventana_arbol::max_lineas);
    EXPECT_EQ(estado_de(w.ventana), "Arbol sin terminar: no caben mas de 5000 lineas");
    // Its picture is wider than a bitmap can be: scaled down to fit.
    ASSERT_GT(w->lienzo->dibujo().ancho, lienzo_arbol::lado_maximo_imagen);
    const wxBitmap imagen = w->lienzo->imagen();
    ASSERT_TRUE(imagen.IsOk());
    EXPECT_NEAR(imagen.GetWidth(), lienzo_arbol::lado_maximo_imagen, 1);
    // "Cancelar" raises the engine's flag: the window ends up idle, stopped one way or the other.
    std::vector<formula> formulas;
    for (int k = 0; k < 14; ++k)
        formulas.push_back(w->arbol()->nodos[static_cast<std::size_t>(k)].sentencia);
    w->mostrar_raices(clase_arbol::conjunto, raices_de_conjunto(formulas));
    ASSERT_TRUE(w->calculando());
    EXPECT_EQ(w->texto_conclusion->GetValue(), "Calculando...");
    pulsar(w->boton_cancelar);
    EXPECT_FALSE(w->boton_cancelar->IsEnabled());
    esperar_a([w] { return !w->calculando(); });
    ASSERT_TRUE(w->arbol().has_value());
    EXPECT_NE(w->arbol()->estado, estado_arbol::completo);
    // Closing the window while it works stops the worker.
    w->mostrar_raices(clase_arbol::conjunto, raices_de_conjunto(formulas));
    w->Destroy();
    dejar_correr_eventos();
}

TEST_F(arboles, cabe_en_una_pantalla_de_1024_por_600) {
    mando_arboles w = desde_razonamientos({"p>q", "q|r", "-r"}, "p");
    ASSERT_NE(w.ventana, nullptr);
    for (bool alumno : {false, true}) {
        w->hacer_yo_el_arbol(alumno);
        comprobar_en_1024_por_600(w);
        EXPECT_GT(w->lienzo->GetClientSize().y, 100);
        comprobar_orden_de_tabulacion(w);
    }
}
