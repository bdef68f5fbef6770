// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// On GTK, what the accessible views share. A drawn view's accessible object is GTK's own for
// wxWidgets' drawing widget, which offers neither text nor cells. A view that has more to tell
// gets instead an object of a subtype of that same type, adding the ATK interfaces it needs:
// GTK asks the widget's class for the accessible object, and that class answers with the
// subtype's object for those views only.
#include <gtk/gtk.h>

#include <wx/window.h>

// The object a screen reader meets for `vista`: made on the first call, of the type
// `tipo(base)` where `base` is the type of the object GTK gave the view, with role `rol` and the
// name and parent GTK's object had. nullptr where the view has no widget yet, or one of another
// kind than the views given an object before.
AtkObject* objeto_propio(wxWindow* vista, GType (*tipo)(GType base), AtkRole rol);

// The same, only when it has been made.
AtkObject* objeto_propio_si_hay(wxWindow* vista);

// A subtype of the accessible type `base`, named `nombre`, made on the first call: its class set
// up by `iniciar_clase` (or left as the base's with nullptr) and adding the ATK interface
// `interfaz`, set up by `iniciar_interfaz`.
GType subtipo_accesible(GType base, const char* nombre, GClassInitFunc iniciar_clase,
                        GType interfaz, GInterfaceInitFunc iniciar_interfaz);
