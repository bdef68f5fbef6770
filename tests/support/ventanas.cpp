// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ventanas.h"

#include <cstdint>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <gdk/gdkx.h>

namespace {

// In wxGTK the native handle of a top-level window is its GtkWindow, handed out as a plain
// GtkWidget, so only a cast is needed.
GtkWindow* ventana_gtk(wxTopLevelWindow* ventana) {
    return GTK_WINDOW(ventana->GetHandle());
}

} // namespace

// The deadline is checked after each turn, so even 0 milliseconds gives one full turn. The 5 ms
// sleep keeps the wait from spinning, so a wait of 10 takes about two turns.
void dejar_correr(int milisegundos) {
    const wxLongLong fin = wxGetLocalTimeMillis() + milisegundos;
    do {
        // Delivers what was queued with CallAfter or QueueEvent, before wxYield dispatches what
        // GTK has waiting.
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(5);
    } while (wxGetLocalTimeMillis() < fin);
}

void pegar(wxTextCtrl* campo, const wxString& texto) {
    // A failed ASSERT returns from this function only: the calling test goes on unless it checks
    // for the failure.
    ASSERT_TRUE(wxTheClipboard->Open());
    // The clipboard takes ownership of the data object, so it is not deleted here.
    wxTheClipboard->SetData(new wxTextDataObject(texto));
    wxTheClipboard->Close();
    campo->Paste();
    dejar_correr(100);
}

wxString texto_del_portapapeles() {
    wxClipboardLocker abierto;
    if (!abierto) {
        // ASSERT macros need a function that returns void; here the failure is recorded and the
        // caller gets an empty string.
        ADD_FAILURE() << "the clipboard does not open";
        return {};
    }
    wxTextDataObject datos;
    EXPECT_TRUE(wxTheClipboard->GetData(datos)) << "no text on the clipboard";
    return datos.GetText();
}

// Counts turns in a row with the window mapped and its size unchanged. A window mapped at 800x600
// from the first turn scores 0 there, since there is no earlier size to match, then 1 to 8, and
// the wait ends after nine turns, about 90 ms. A resize on the way starts the count again.
void esperar_a_la_vista(wxTopLevelWindow* ventana) {
    GtkWidget* widget = GTK_WIDGET(ventana->GetHandle());
    wxSize anterior;
    int quietas = 0;
    for (int vuelta = 0; vuelta < 300 && quietas < 8; ++vuelta) {
        dejar_correr(10);
        const bool mapeada = gtk_widget_get_mapped(widget);
        const wxSize ahora = ventana->GetClientSize();
        quietas = mapeada && ahora == anterior ? quietas + 1 : 0;
        anterior = ahora;
    }
    EXPECT_GE(quietas, 8) << "the window never settled on screen";
}

// The screen type is tested first because the hint query is valid only for an X11 screen. The hint
// asked about is the one encima_de depends on for its window stack.
bool hay_gestor_de_ventanas() {
    GdkScreen* pantalla = gdk_screen_get_default();
    return GDK_IS_X11_SCREEN(pantalla) &&
           gdk_x11_screen_supports_net_wm_hint(
               pantalla, gdk_atom_intern_static_string("_NET_CLIENT_LIST_STACKING"));
}

bool tiene_el_foco(wxWindow* control) {
    wxWindow* tlw = wxGetTopLevelParent(control);
    if (!tlw)
        return false;
    GtkWidget* foco = gtk_window_get_focus(GTK_WINDOW(tlw->GetHandle()));
    GtkWidget* propio = GTK_WIDGET(control->GetHandle());
    // A control's handle may be an outer container, such as a scrolled window, while GTK gives the
    // focus to a widget inside it.
    return foco && (foco == propio || gtk_widget_is_ancestor(foco, propio));
}

wxWindow* delante_de(wxTopLevelWindow* ventana) {
    GtkWindow* padre = gtk_window_get_transient_for(ventana_gtk(ventana));
    if (!padre)
        return nullptr;
    // GTK knows only its own widgets, so the wx window is found by comparing handles. A parent
    // that wx did not create gives nullptr.
    for (wxWindow* w : wxTopLevelWindows)
        if (w->GetHandle() == GTK_WIDGET(padre))
            return w;
    return nullptr;
}

// Compares positions in the stack: with `abajo` at 0 and `arriba` at 2 the result is true. A
// window not found keeps -1 and fails its expectation.
bool encima_de(wxTopLevelWindow* arriba, wxTopLevelWindow* abajo) {
    GdkWindow* de_arriba = gtk_widget_get_window(GTK_WIDGET(arriba->GetHandle()));
    GdkWindow* de_abajo = gtk_widget_get_window(GTK_WIDGET(abajo->GetHandle()));
    // Bottom to top, the frames the window manager put around them included.
    GList* pila = gdk_screen_get_window_stack(gdk_screen_get_default());
    int pos_arriba = -1, pos_abajo = -1, k = 0;
    for (GList* l = pila; l; l = l->next, ++k) {
        auto* w = static_cast<GdkWindow*>(l->data);
        if (w == de_arriba)
            pos_arriba = k;
        if (w == de_abajo)
            pos_abajo = k;
        // The caller owns a reference to each window in the list as well as the list itself, so
        // both are released.
        g_object_unref(w);
    }
    g_list_free(pila);
    EXPECT_GE(pos_arriba, 0);
    EXPECT_GE(pos_abajo, 0);
    return pos_arriba > pos_abajo;
}

void comprobar_entera(wxTopLevelWindow* ventana) {
    SCOPED_TRACE(ventana->GetTitle().utf8_string());
    wxSizer* sizer = ventana->GetSizer();
    ASSERT_NE(sizer, nullptr);
    const wxSize cliente = ventana->GetClientSize();
    const wxSize minimo = sizer->GetMinSize();
    EXPECT_GE(cliente.x, minimo.x) << "client " << cliente.x << "x" << cliente.y << ", content "
                                   << minimo.x << "x" << minimo.y;
    EXPECT_GE(cliente.y, minimo.y) << "client " << cliente.x << "x" << cliente.y << ", content "
                                   << minimo.x << "x" << minimo.y;
    const wxRect interior(wxPoint(0, 0), cliente);
    // A frame's menu bar and status bar lie outside its client area.
    auto* marco = dynamic_cast<wxFrame*>(ventana);
    for (wxWindow* hija : ventana->GetChildren()) {
        // Hidden children take no room, and a child dialog is placed on the screen, not inside
        // this client area.
        if (!hija->IsShown() || hija->IsTopLevel() ||
            (marco && (hija == marco->GetStatusBar() ||
                       hija == static_cast<wxWindow*>(marco->GetMenuBar()))))
            continue;
        SCOPED_TRACE(hija->GetClassInfo()->GetClassName());
        SCOPED_TRACE(hija->GetLabel().utf8_string());
        EXPECT_TRUE(interior.Contains(hija->GetRect())) << "cut off at the window's edge";
        // A squashed child still lies inside the area, so its height is checked apart: 5 pixels
        // fail, 6 pass.
        EXPECT_GT(hija->GetSize().y, 5);
    }
}

void comprobar_en_1024_por_600(wxTopLevelWindow* ventana) {
    ventana->SetSize(1024, 600);
    // The new size is a request that takes effect through the event loop, so it is read back only
    // once settled.
    esperar_a_la_vista(ventana);
    EXPECT_LE(ventana->GetSize().x, 1024);
    EXPECT_LE(ventana->GetSize().y, 600);
    comprobar_entera(ventana);
}

// Follows the order of the child list and looks at direct children only, not at controls nested
// inside a panel.
std::vector<wxWindow*> orden_de_tabulacion(wxWindow* ventana) {
    std::vector<wxWindow*> orden;
    for (wxWindow* hija : ventana->GetChildren())
        if (!hija->IsTopLevel() && hija->IsShown() && hija->IsEnabled() &&
            hija->AcceptsFocusFromKeyboard())
            orden.push_back(hija);
    return orden;
}

// The dialog is not a wxWindow, so GTK's own list of top-level windows is searched, anew on each
// of up to 100 turns of 20 ms.
GtkWidget* esperar_acerca_de() {
    GtkWidget* acerca = nullptr;
    for (int vuelta = 0; vuelta < 100 && !(acerca && gtk_widget_get_mapped(acerca)); ++vuelta) {
        dejar_correr(20);
        GList* ventanas = gtk_window_list_toplevels();
        for (GList* l = ventanas; l; l = l->next)
            if (GTK_IS_ABOUT_DIALOG(l->data))
                acerca = GTK_WIDGET(l->data);
        // Only the list is freed: unlike the window stack in encima_de, it holds no references to
        // its widgets.
        g_list_free(ventanas);
    }
    return acerca;
}

std::vector<wxColour> colores_dibujados(wxWindow* control) {
    // Laid out as the window would be on screen: a label that has just changed has no size yet.
    esperar_a_la_vista(static_cast<wxTopLevelWindow*>(wxGetTopLevelParent(control)));
    dejar_correr(50);
    GtkWidget* widget = control->GetHandle();
    const int ancho = gtk_widget_get_allocated_width(widget);
    const int alto = gtk_widget_get_allocated_height(widget);
    cairo_surface_t* superficie = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ancho, alto);
    cairo_t* cr = cairo_create(superficie);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(superficie);
    std::vector<wxColour> colores;
    const unsigned char* datos = cairo_image_surface_get_data(superficie);
    // Rows may be padded, so the row step comes from Cairo and not from the width.
    const int paso = cairo_image_surface_get_stride(superficie);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            // Native-endian ARGB, each colour premultiplied by its alpha.
            const auto pixel = *reinterpret_cast<const std::uint32_t*>(datos + y * paso + x * 4);
            const unsigned alfa = pixel >> 24;
            // Leaves out pixels less than about half opaque, such as faint antialiased edges, and
            // keeps the division below away from zero.
            if (alfa < 128)
                continue;
            const auto canal = [&](int desplazamiento) {
                // Undoes the premultiplication: a stored 100 at alpha 200 becomes 100 * 255 / 200
                // = 127.
                return static_cast<unsigned char>(((pixel >> desplazamiento) & 0xFF) * 255 / alfa);
            };
            colores.emplace_back(canal(16), canal(8), canal(0));
        }
    // `datos` points into the surface, so it is destroyed only after the last pixel is read.
    cairo_surface_destroy(superficie);
    return colores;
}

wxString descripcion_accesible(wxWindow* control) {
    GtkWidget* widget = control->GetConnectWidget();
    if (widget == nullptr)
        widget = control->GetHandle();
    const char* d = atk_object_get_description(gtk_widget_get_accessible(widget));
    return d == nullptr ? wxString() : wxString::FromUTF8(d);
}

wxString titulo_del_selector(wxFilePickerCtrl* selector) {
    GtkWidget* boton = GTK_WIDGET(selector->GetPickerCtrl()->GetHandle());
    // The text returned makes a test's comparison fail with a readable reason, and the cast below
    // is never tried on another widget.
    if (!GTK_IS_FILE_CHOOSER_BUTTON(boton))
        return "(not GTK's file chooser button)";
    return wxString::FromUTF8(gtk_file_chooser_button_get_title(GTK_FILE_CHOOSER_BUTTON(boton)));
}

void comprobar_orden_de_tabulacion(wxWindow* ventana) {
    const wxWindow* anterior = nullptr;
    for (wxWindow* hija : orden_de_tabulacion(ventana)) {
        if (anterior) {
            const wxRect a = anterior->GetRect(), b = hija->GetRect();
            // Two controls share a row when their vertical spans overlap, so different heights do
            // not matter. With `a` spanning 10 to 39, `b` at 14 to 35 is on its row and must start
            // further right; `b` at 45 is below and passes; `b` at 0 to 7 is above and fails.
            const bool misma_fila = b.GetTop() < a.GetBottom() && a.GetTop() < b.GetBottom();
            const bool sigue = misma_fila ? b.GetLeft() > a.GetLeft() : b.GetTop() >= a.GetBottom();
            EXPECT_TRUE(sigue) << "Tab goes from \"" << anterior->GetLabel().utf8_string() << "\" ("
                               << anterior->GetClassInfo()->GetClassName() << ") to \""
                               << hija->GetLabel().utf8_string() << "\" ("
                               << hija->GetClassInfo()->GetClassName() << ")";
        }
        anterior = hija;
    }
}
