// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/accesible_gtk.h"

namespace {

// Lets chosen widgets answer with an accessible object made here instead of GTK's. The object
// hangs on the widget under this key, and objeto_propio, besides making it, replaces the
// get_accessible entry of the widget's class; the replacement looks for the key and falls back on
// the saved entry. One saved entry serves the whole process, so just one widget class can be
// treated this way.
constexpr const char* clave_objeto = "veritabula-objeto-propio";

AtkObject* (*accesible_original)(GtkWidget*) = nullptr;

AtkObject* accesible_propio(GtkWidget* widget) {
    if (auto* o = static_cast<AtkObject*>(g_object_get_data(G_OBJECT(widget), clave_objeto)))
        return o;
    return accesible_original(widget);
}

GtkWidget* widget_de(wxWindow* vista) {
    return vista == nullptr ? nullptr : vista->GetConnectWidget();
}

} // namespace

AtkObject* objeto_propio_si_hay(wxWindow* vista) {
    GtkWidget* widget = widget_de(vista);
    return widget == nullptr
               ? nullptr
               : static_cast<AtkObject*>(g_object_get_data(G_OBJECT(widget), clave_objeto));
}

AtkObject* objeto_propio(wxWindow* vista, GType (*tipo)(GType base), AtkRole rol) {
    GtkWidget* widget = widget_de(vista);
    if (widget == nullptr)
        return nullptr;
    if (auto* hecho = static_cast<AtkObject*>(g_object_get_data(G_OBJECT(widget), clave_objeto)))
        return hecho;
    // Asked for before anything is attached, so this is GTK's own object, the source of the base
    // type, name and parent.
    AtkObject* propio = gtk_widget_get_accessible(widget);
    GtkWidgetClass* clase = GTK_WIDGET_GET_CLASS(widget);
    // The entry is swapped once for the class: saving it again would store accesible_propio as its
    // own fallback, which would then call itself without end.
    if (accesible_original == nullptr) {
        accesible_original = clase->get_accessible;
        clase->get_accessible = accesible_propio;
    } else if (clase->get_accessible != accesible_propio) {
        return nullptr; // another kind of widget: it keeps what GTK gives it
    }
    auto* objeto = ATK_OBJECT(g_object_new(tipo(G_OBJECT_TYPE(propio)), "widget", widget, nullptr));
    atk_object_initialize(objeto, widget);
    atk_object_set_role(objeto, rol);
    if (const char* nombre = atk_object_get_name(propio))
        atk_object_set_name(objeto, nombre);
    if (AtkObject* padre = atk_object_get_parent(propio))
        atk_object_set_parent(objeto, padre);
    // The widget takes over the reference from g_object_new and releases it when it goes.
    g_object_set_data_full(G_OBJECT(widget), clave_objeto, objeto, g_object_unref);
    return objeto;
}

GType subtipo_accesible(GType base, const char* nombre, GClassInitFunc iniciar_clase,
                        GType interfaz, GInterfaceInitFunc iniciar_interfaz) {
    // GObject type names are unique in the process, so a later call gets the registered type,
    // whatever `base` it passes.
    if (const GType hecho = g_type_from_name(nombre))
        return hecho;
    // The subtype adds no fields, so the base's own sizes, known only at run time, are reused.
    GTypeQuery q;
    g_type_query(base, &q);
    const GType tipo = g_type_register_static_simple(base, nombre, q.class_size, iniciar_clase,
                                                     q.instance_size, nullptr, GTypeFlags(0));
    const GInterfaceInfo info = {iniciar_interfaz, nullptr, nullptr};
    g_type_add_interface_static(tipo, interfaz, &info);
    return tipo;
}
