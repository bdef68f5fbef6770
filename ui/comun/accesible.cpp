// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/accesible.h"

#ifdef __WXGTK__
#include "ui/comun/accesible_gtk.h"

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

// The text a view given one reads, kept on its own accessible object.
constexpr const char* clave_texto = "veritabula-texto";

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

// Where the reading point stands, in characters: a view that moves a selection over its lines
// puts it at the start of the selected one.
constexpr const char* clave_punto = "veritabula-punto";

gint punto_de_insercion(AtkText* objeto) {
    return GPOINTER_TO_INT(g_object_get_data(G_OBJECT(objeto), clave_punto));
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

GType tipo_con_texto(GType base) {
    return subtipo_accesible(base, "VeritabulaVistaConTexto", nullptr, ATK_TYPE_TEXT,
                             iniciar_texto);
}

} // namespace

void dar_texto(wxWindow* vista, const wxString& texto) {
    AtkObject* objeto = objeto_propio(vista, tipo_con_texto, ATK_ROLE_TEXT);
    if (objeto == nullptr || !ATK_IS_TEXT(objeto))
        return;
    const gint antes = atk_text_get_character_count(ATK_TEXT(objeto));
    g_object_set_data_full(G_OBJECT(objeto), clave_texto, g_strdup(texto.utf8_str()), g_free);
    g_object_set_data(G_OBJECT(objeto), clave_punto, GINT_TO_POINTER(0));
    // A screen reader reading the view hears the new text, not the old one it remembers.
    g_signal_emit_by_name(objeto, "text-changed::delete", 0, antes);
    g_signal_emit_by_name(objeto, "text-changed::insert", 0,
                          atk_text_get_character_count(ATK_TEXT(objeto)));
}

void nombrar(wxWindow* control, const wxString& nombre) {
    if (AtkObject* objeto = objeto_accesible(control))
        atk_object_set_name(objeto, nombre.utf8_str());
    // A combo box with a field takes the keys in the field, but a screen reader meets the box
    // first: both carry the name.
    GtkWidget* caja = control == nullptr ? nullptr : control->GetHandle();
    if (caja != nullptr && GTK_IS_COMBO_BOX(caja) && caja != control->GetConnectWidget())
        atk_object_set_name(gtk_widget_get_accessible(caja), nombre.utf8_str());
}

void leer_linea(wxWindow* vista, int linea) {
    AtkObject* objeto = objeto_propio_si_hay(vista);
    if (objeto == nullptr || !ATK_IS_TEXT(objeto) || linea < 0)
        return;
    const char* t = texto_de(ATK_TEXT(objeto));
    gint punto = 0;
    for (const char* p = t; *p != '\0' && linea > 0; p = g_utf8_next_char(p), ++punto)
        if (*p == '\n')
            --linea;
    if (linea > 0)
        return; // no such line
    g_object_set_data(G_OBJECT(objeto), clave_punto, GINT_TO_POINTER(punto));
    g_signal_emit_by_name(objeto, "text-caret-moved", punto);
}

void describir(wxWindow* control, const wxString& descripcion) {
    if (AtkObject* objeto = objeto_accesible(control))
        atk_object_set_description(objeto, descripcion.utf8_str());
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

void describir(wxWindow*, const wxString&) {}

void leer_linea(wxWindow*, int) {}

void etiquetar(wxWindow*, wxStaticText*, const wxString&) {}

void dar_texto(wxWindow*, const wxString&) {}

#endif

void etiquetar(wxWindow* control, wxStaticText* etiqueta) {
    etiquetar(control, etiqueta, etiqueta->GetLabelText().Strip(wxString::both));
}

void repintar_con_el_foco(wxWindow* vista) {
    for (const auto& t : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS})
        vista->Bind(t, [vista](wxFocusEvent& ev) {
            vista->Refresh();
            ev.Skip();
        });
}
