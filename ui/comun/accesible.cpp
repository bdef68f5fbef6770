// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/accesible.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>

namespace {

// The widget that takes the focus and the keys: a multi-line field's text view rather than the
// scrolled window around it. Its ATK object is what a screen reader meets.
AtkObject* objeto_accesible(wxWindow* ventana) {
    if (ventana == nullptr)
        return nullptr;
    GtkWidget* widget = ventana->GetConnectWidget();
    if (widget == nullptr)
        widget = ventana->GetHandle();
    return widget == nullptr ? nullptr : gtk_widget_get_accessible(widget);
}

// A drawn view's accessible object is GTK's own for wxWidgets' drawing widget, which offers no
// text. The views given a text get instead an object of a subtype of that same type that adds
// ATK's text interface, reading the text kept on the object. GTK asks the widget's class for the
// accessible object; that class answers with the subtype's object for those views only.

constexpr const char* clave_texto = "veritabula-texto";
constexpr const char* clave_objeto = "veritabula-objeto-con-texto";

const char* texto_de(AtkText* objeto) {
    const auto* t = static_cast<const char*>(g_object_get_data(G_OBJECT(objeto), clave_texto));
    return t == nullptr ? "" : t;
}

gint caracteres(const char* t) {
    return static_cast<gint>(g_utf8_strlen(t, -1));
}

// The characters from `desde` up to `hasta` (-1: the end), as a new string.
gchar* trozo(const char* t, gint desde, gint hasta) {
    const gint n = caracteres(t);
    if (hasta < 0 || hasta > n)
        hasta = n;
    if (desde < 0)
        desde = 0;
    if (desde > hasta)
        desde = hasta;
    const char* a = g_utf8_offset_to_pointer(t, desde);
    const char* b = g_utf8_offset_to_pointer(t, hasta);
    return g_strndup(a, static_cast<gsize>(b - a));
}

gchar* texto_entre(AtkText* objeto, gint desde, gint hasta) {
    return trozo(texto_de(objeto), desde, hasta);
}

gint cuantos_caracteres(AtkText* objeto) {
    return caracteres(texto_de(objeto));
}

gint punto_de_insercion(AtkText*) {
    return 0;
}

gunichar caracter_en(AtkText* objeto, gint posicion) {
    const char* t = texto_de(objeto);
    if (posicion < 0 || posicion >= caracteres(t))
        return 0;
    return g_utf8_get_char(g_utf8_offset_to_pointer(t, posicion));
}

// The line around `posicion`, or its one character; a line is what a screen reader reads of a
// report, so words and sentences are read as their line.
gchar* trozo_en(AtkText* objeto, gint posicion, AtkTextGranularity granularidad, gint* inicio,
                gint* fin) {
    const char* t = texto_de(objeto);
    const gint n = caracteres(t);
    if (posicion < 0 || posicion > n) {
        *inicio = *fin = -1;
        return nullptr;
    }
    if (granularidad == ATK_TEXT_GRANULARITY_CHAR) {
        *inicio = posicion;
        *fin = posicion < n ? posicion + 1 : n;
        return trozo(t, *inicio, *fin);
    }
    gint a = 0, k = 0;
    for (const char* p = t; *p != '\0' && k < posicion; p = g_utf8_next_char(p), ++k)
        if (*p == '\n')
            a = k + 1;
    gint b = a;
    const char* p = g_utf8_offset_to_pointer(t, a);
    while (*p != '\0' && *p != '\n') {
        p = g_utf8_next_char(p);
        ++b;
    }
    *inicio = a;
    *fin = *p == '\n' ? b + 1 : b;
    return trozo(t, *inicio, *fin);
}

gchar* texto_en(AtkText* objeto, gint posicion, AtkTextBoundary limite, gint* inicio, gint* fin) {
    return trozo_en(objeto, posicion,
                    limite == ATK_TEXT_BOUNDARY_CHAR ? ATK_TEXT_GRANULARITY_CHAR
                                                     : ATK_TEXT_GRANULARITY_LINE,
                    inicio, fin);
}

void iniciar_texto(gpointer datos, gpointer) {
    auto* interfaz = static_cast<AtkTextIface*>(datos);
    interfaz->get_text = texto_entre;
    interfaz->get_character_count = cuantos_caracteres;
    interfaz->get_caret_offset = punto_de_insercion;
    interfaz->get_character_at_offset = caracter_en;
    interfaz->get_string_at_offset = trozo_en;
    interfaz->get_text_at_offset = texto_en;
}

// The subtype of the drawing widget's own accessible type, made once.
GType tipo_con_texto(GType base) {
    static GType tipo = 0;
    if (tipo == 0) {
        GTypeQuery q;
        g_type_query(base, &q);
        tipo = g_type_register_static_simple(base, "VeritabulaVistaConTexto", q.class_size, nullptr,
                                             q.instance_size, nullptr, GTypeFlags(0));
        const GInterfaceInfo info = {iniciar_texto, nullptr, nullptr};
        g_type_add_interface_static(tipo, ATK_TYPE_TEXT, &info);
    }
    return tipo;
}

AtkObject* (*accesible_original)(GtkWidget*) = nullptr;

AtkObject* accesible_con_texto(GtkWidget* widget) {
    if (auto* o = static_cast<AtkObject*>(g_object_get_data(G_OBJECT(widget), clave_objeto)))
        return o;
    return accesible_original(widget);
}

} // namespace

void dar_texto(wxWindow* vista, const wxString& texto) {
    GtkWidget* widget = vista == nullptr ? nullptr : vista->GetConnectWidget();
    if (widget == nullptr)
        return;
    auto* objeto = static_cast<AtkObject*>(g_object_get_data(G_OBJECT(widget), clave_objeto));
    if (objeto == nullptr) {
        AtkObject* propio = gtk_widget_get_accessible(widget);
        GtkWidgetClass* clase = GTK_WIDGET_GET_CLASS(widget);
        if (accesible_original == nullptr) {
            accesible_original = clase->get_accessible;
            clase->get_accessible = accesible_con_texto;
        } else if (clase->get_accessible != accesible_con_texto) {
            return; // another kind of widget: it keeps what GTK gives it
        }
        objeto = ATK_OBJECT(
            g_object_new(tipo_con_texto(G_OBJECT_TYPE(propio)), "widget", widget, nullptr));
        atk_object_initialize(objeto, widget);
        atk_object_set_role(objeto, ATK_ROLE_TEXT);
        if (const char* nombre = atk_object_get_name(propio))
            atk_object_set_name(objeto, nombre);
        if (AtkObject* padre = atk_object_get_parent(propio))
            atk_object_set_parent(objeto, padre);
        g_object_set_data_full(G_OBJECT(widget), clave_objeto, objeto, g_object_unref);
    }
    const gint antes = atk_text_get_character_count(ATK_TEXT(objeto));
    g_object_set_data_full(G_OBJECT(objeto), clave_texto, g_strdup(texto.utf8_str()), g_free);
    // A screen reader reading the view hears the new text, not the old one it remembers.
    g_signal_emit_by_name(objeto, "text-changed::delete", 0, antes);
    g_signal_emit_by_name(objeto, "text-changed::insert", 0,
                          atk_text_get_character_count(ATK_TEXT(objeto)));
}

void nombrar(wxWindow* control, const wxString& nombre) {
    if (AtkObject* objeto = objeto_accesible(control))
        atk_object_set_name(objeto, nombre.utf8_str());
}

void etiquetar(wxWindow* control, wxStaticText* etiqueta, const wxString& nombre) {
    nombrar(control, nombre);
    AtkObject* objeto = objeto_accesible(control);
    AtkObject* rotulo = objeto_accesible(etiqueta);
    if (objeto == nullptr || rotulo == nullptr)
        return;
    // A label is linked once: adding the same link again is a no-op.
    atk_object_add_relationship(objeto, ATK_RELATION_LABELLED_BY, rotulo);
    atk_object_add_relationship(rotulo, ATK_RELATION_LABEL_FOR, objeto);
}

#else

void nombrar(wxWindow*, const wxString&) {}

void etiquetar(wxWindow*, wxStaticText*, const wxString&) {}

void dar_texto(wxWindow*, const wxString&) {}

#endif

void etiquetar(wxWindow* control, wxStaticText* etiqueta) {
    etiquetar(control, etiqueta, etiqueta->GetLabelText().Strip(wxString::both));
}
