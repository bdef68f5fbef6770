// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/tabla_accesible.h"

#ifdef __WXGTK__
#include <string>
#include <vector>

#include <wx/toplevel.h>

#include "ui/comun/accesible_gtk.h"

// The table's object is a subtype of the drawing widget's own accessible type, with ATK's table
// interface; its children are the header cells, then the cells row by row, as GTK numbers a
// tree view's. Cells are made when a reader asks for them and go when it lets them go (they are
// transient, as a reader expects of a table that manages its descendants): a table of 65,536
// rows never holds more than the few being read. The header cells and the keyboard's cell are
// kept while the table stays the same.

namespace {

// Answers a screen reader's questions about a drawn table through ATK callbacks. The callbacks
// reach the estado_tabla attached to the table's object, and through it the view and the
// tabla_accesible that supplies counts, texts, rectangles and selection; a cell stores its row and
// column and finds that state through its parent. dar_tabla has to come first; tabla_cambiada and
// celda_cambiada then pass on changes, and olvidar_tabla cuts the state off from view and table,
// after which the table reports no cells.
constexpr const char* clave_estado = "veritabula-tabla";

// Belongs to the table's accessible object and is deleted with it. A reader may hold that object
// longer than the view lives, which is why both pointers can become null.
struct estado_tabla {
    wxWindow* vista = nullptr; // nullptr once the view is going
    const tabla_accesible* tabla = nullptr;
    std::vector<AtkObject*> cabeceras; // made when first asked for
    std::vector<std::string> descripciones;
    std::string descripcion_de_fila; // the last asked for: ATK lends it to the caller
    AtkObject* actual = nullptr;     // the keyboard's cell, as last announced
    // -2 matches no cell: the header row is -1 and the body starts at 0.
    int fila_actual = -2;
    int columna_actual = -1;

    // Gives up the references held here. A cell that a reader still holds lives on, and is checked
    // against the table's size when its states are asked for.
    void soltar() {
        for (AtkObject* c : cabeceras)
            if (c != nullptr)
                g_object_unref(c);
        cabeceras.clear();
        descripciones.clear();
        if (actual != nullptr)
            g_object_unref(actual);
        actual = nullptr;
        fila_actual = -2;
        columna_actual = -1;
    }
    ~estado_tabla() { soltar(); }
};

// Accepts null, so a lookup that found no object can be passed straight in.
estado_tabla* estado_de(AtkObject* objeto) {
    return objeto == nullptr
               ? nullptr
               : static_cast<estado_tabla*>(g_object_get_data(G_OBJECT(objeto), clave_estado));
}

const tabla_accesible* tabla_de(AtkObject* objeto) {
    const estado_tabla* e = estado_de(objeto);
    return e == nullptr ? nullptr : e->tabla;
}

int columnas_de(AtkObject* objeto) {
    const tabla_accesible* t = tabla_de(objeto);
    return t == nullptr ? 0 : t->columnas_accesibles();
}

int filas_de(AtkObject* objeto) {
    const tabla_accesible* t = tabla_de(objeto);
    return t == nullptr ? 0 : t->filas_accesibles();
}

// Row -1 is the header row, so a table without body rows still has valid cells. Once the table is
// forgotten both counts are 0 and every position is outside.
bool dentro(AtkObject* tabla, int fila, int columna) {
    return columna >= 0 && columna < columnas_de(tabla) && fila >= -1 && fila < filas_de(tabla);
}

// ---- A cell ----

struct celda_atk {
    // GObject needs the parent structure first, so that a pointer to the cell is also one to its
    // AtkObject.
    AtkObject padre;
    // -1 in a header cell.
    int fila;
    int columna;
};

struct clase_celda_atk {
    AtkObjectClass padre;
};

GType tipo_celda();

celda_atk* como_celda(gpointer o) {
    return G_TYPE_CHECK_INSTANCE_CAST(o, tipo_celda(), celda_atk);
}

// The parent is lent: a caller that hands it on must add a reference.
AtkObject* tabla_de_celda(gpointer o) {
    return ATK_OBJECT(o)->accessible_parent;
}

// The header row takes the first indices. With 3 columns, header 1 has index (-1 + 1) * 3 + 1 = 1,
// and the cell at row 0, column 1 has (0 + 1) * 3 + 1 = 4.
gint indice_de_celda(AtkObject* o) {
    const celda_atk* c = como_celda(o);
    return (c->fila + 1) * columnas_de(tabla_de_celda(o)) + c->columna;
}

// Asks the table itself and not the kept cell, so the answer is right even before a move has been
// announced.
bool es_la_actual(AtkObject* tabla, const celda_atk* c) {
    const tabla_accesible* t = tabla_de(tabla);
    int fila = 0, columna = 0;
    return t != nullptr && t->celda_actual(fila, columna) && fila == c->fila &&
           columna == c->columna;
}

AtkStateSet* estados_de_celda(AtkObject* o) {
    AtkStateSet* estados = atk_state_set_new();
    const celda_atk* c = como_celda(o);
    AtkObject* tabla = tabla_de_celda(o);
    const tabla_accesible* t = tabla_de(tabla);
    // A reader can keep a cell after its row or the whole table has gone; such a cell reports that
    // it is defunct and nothing else.
    if (t == nullptr || !dentro(tabla, c->fila, c->columna)) {
        atk_state_set_add_state(estados, ATK_STATE_DEFUNCT);
        return estados;
    }
    for (AtkStateType s : {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE})
        atk_state_set_add_state(estados, s);
    // Header cells take neither focus nor selection. TRANSIENT warns the reader not to keep the
    // object, since the next request may make another.
    if (c->fila >= 0) {
        for (AtkStateType s : {ATK_STATE_TRANSIENT, ATK_STATE_FOCUSABLE, ATK_STATE_SELECTABLE})
            atk_state_set_add_state(estados, s);
        if (t->celda_seleccionada(c->fila, c->columna))
            atk_state_set_add_state(estados, ATK_STATE_SELECTED);
    }
    // An empty rectangle is taken as out of sight: the cell stays VISIBLE but lacks SHOWING.
    if (!t->rectangulo_accesible(c->fila, c->columna).IsEmpty())
        atk_state_set_add_state(estados, ATK_STATE_SHOWING);
    const estado_tabla* e = estado_de(tabla);
    // `e` needs no null check, because `t` came out of the same state.
    if (es_la_actual(tabla, c) && e->vista != nullptr && e->vista->HasFocus())
        atk_state_set_add_state(estados, ATK_STATE_FOCUSED);
    return estados;
}

// A cell with no rectangle, or whose view has gone, answers with four zeros.
void extension_de_celda(AtkComponent* componente, gint* x, gint* y, gint* ancho, gint* alto,
                        AtkCoordType coordenadas) {
    *x = *y = *ancho = *alto = 0;
    const celda_atk* c = como_celda(componente);
    AtkObject* tabla = tabla_de_celda(componente);
    const estado_tabla* e = estado_de(tabla);
    if (e == nullptr || e->tabla == nullptr || e->vista == nullptr)
        return;
    const wxRect r = e->tabla->rectangulo_accesible(c->fila, c->columna);
    if (r.IsEmpty())
        return;
    wxPoint p = r.GetTopLeft();
    // The rectangle is in the view's client coordinates, which serve as the parent's. Say a cell
    // is at (10, 20), the client area at (300, 200) on the screen and the top-level window at
    // (250, 100): the screen position is (310, 220) and the window one (60, 120).
    if (coordenadas != ATK_XY_PARENT) {
        p = e->vista->ClientToScreen(p);
        if (coordenadas == ATK_XY_WINDOW)
            if (const wxWindow* ventana = wxGetTopLevelParent(e->vista))
                p -= ventana->GetScreenPosition();
    }
    *x = p.x;
    *y = p.y;
    *ancho = r.width;
    *alto = r.height;
}

void iniciar_componente_de_celda(gpointer datos, gpointer) {
    static_cast<AtkComponentIface*>(datos)->get_extents = extension_de_celda;
}

AtkObject* cabecera_de(AtkObject* tabla, int columna);

GPtrArray* cabeceras_de_celda(AtkTableCell* celda) {
    GPtrArray* r = g_ptr_array_new_with_free_func(g_object_unref);
    // The array releases its entries when freed, so the header needs a reference of its own here;
    // otherwise the reader would release the one the table keeps.
    if (AtkObject* cabecera = cabecera_de(tabla_de_celda(celda), como_celda(celda)->columna))
        g_ptr_array_add(r, g_object_ref(cabecera));
    return r;
}

// An empty array, not null, for a table whose rows have no header cells.
GPtrArray* ninguna_cabecera(AtkTableCell*) {
    return g_ptr_array_new_with_free_func(g_object_unref);
}

gboolean posicion_de_celda(AtkTableCell* celda, gint* fila, gint* columna) {
    *fila = como_celda(celda)->fila;
    *columna = como_celda(celda)->columna;
    return TRUE;
}

// Serves both spans, since no cell is merged with another.
gint una(AtkTableCell*) {
    return 1;
}

AtkObject* tabla_de_la_celda(AtkTableCell* celda) {
    AtkObject* t = tabla_de_celda(celda);
    return t == nullptr ? nullptr : ATK_OBJECT(g_object_ref(t));
}

void iniciar_celda_de_tabla(gpointer datos, gpointer) {
    auto* i = static_cast<AtkTableCellIface*>(datos);
    i->get_column_span = una;
    i->get_row_span = una;
    i->get_column_header_cells = cabeceras_de_celda;
    i->get_row_header_cells = ninguna_cabecera;
    i->get_position = posicion_de_celda;
    i->get_table = tabla_de_la_celda;
}

// Index and states are worked out on each request, as they depend on the table's current size,
// selection and focus.
void iniciar_clase_celda(gpointer clase, gpointer) {
    auto* c = ATK_OBJECT_CLASS(clase);
    c->get_index_in_parent = indice_de_celda;
    c->ref_state_set = estados_de_celda;
}

// como_celda comes through here on each cast, so the type is registered on the first call and
// remembered. Both interfaces are added before an instance can exist.
GType tipo_celda() {
    static GType tipo = 0;
    if (tipo == 0) {
        tipo = g_type_register_static_simple(ATK_TYPE_OBJECT, "VeritabulaCelda",
                                             sizeof(clase_celda_atk), iniciar_clase_celda,
                                             sizeof(celda_atk), nullptr, GTypeFlags(0));
        const GInterfaceInfo componente = {iniciar_componente_de_celda, nullptr, nullptr};
        g_type_add_interface_static(tipo, ATK_TYPE_COMPONENT, &componente);
        const GInterfaceInfo celda = {iniciar_celda_de_tabla, nullptr, nullptr};
        g_type_add_interface_static(tipo, ATK_TYPE_TABLE_CELL, &celda);
    }
    return tipo;
}

// A new cell of `tabla`, with its text as name (its header's text for a header cell).
AtkObject* nueva_celda(AtkObject* tabla, int fila, int columna) {
    // Used without a check: callers have already passed the position through dentro, which fails
    // when there is no table.
    const tabla_accesible* t = tabla_de(tabla);
    auto* o = ATK_OBJECT(g_object_new(tipo_celda(), nullptr));
    auto* c = como_celda(o);
    c->fila = fila;
    c->columna = columna;
    atk_object_set_parent(o, tabla);
    atk_object_set_role(o, fila < 0 ? ATK_ROLE_COLUMN_HEADER : ATK_ROLE_TABLE_CELL);
    const wxString nombre =
        fila < 0 ? t->cabecera_accesible(columna) : t->celda_accesible(fila, columna);
    // The text is read once, so a kept cell goes on giving it until it is dropped and made again.
    atk_object_set_name(o, nombre.utf8_str());
    return o;
}

// ---- The table ----

AtkObject* cabecera_de(AtkObject* tabla, int columna) {
    estado_tabla* e = estado_de(tabla);
    if (e == nullptr || !dentro(tabla, -1, columna))
        return nullptr;
    // The list is empty at first and after soltar; each slot is then filled on first demand. The
    // header returned is lent, as the state keeps the reference.
    if (e->cabeceras.size() != static_cast<std::size_t>(columnas_de(tabla)))
        e->cabeceras.assign(static_cast<std::size_t>(columnas_de(tabla)), nullptr);
    AtkObject*& c = e->cabeceras[static_cast<std::size_t>(columna)];
    if (c == nullptr)
        c = nueva_celda(tabla, -1, columna);
    return c;
}

// A reference to the cell: the kept one for a header and for the keyboard's, a new one else.
AtkObject* celda_en(AtkObject* tabla, int fila, int columna) {
    estado_tabla* e = estado_de(tabla);
    if (e == nullptr || !dentro(tabla, fila, columna))
        return nullptr;
    // The kept header gets an extra reference, because the caller owns what this returns.
    if (fila < 0)
        return ATK_OBJECT(g_object_ref(cabecera_de(tabla, columna)));
    // Handing out the kept object lets the reader recognise the cell it was told about in
    // active-descendant-changed.
    if (e->actual != nullptr && e->fila_actual == fila && e->columna_actual == columna)
        return ATK_OBJECT(g_object_ref(e->actual));
    return nueva_celda(tabla, fila, columna);
}

AtkObject* celda_de_tabla(AtkTable* tabla, gint fila, gint columna) {
    return celda_en(ATK_OBJECT(tabla), fila, columna);
}

gint indice_en(AtkTable* tabla, gint fila, gint columna) {
    return dentro(ATK_OBJECT(tabla), fila, columna)
               ? (fila + 1) * columnas_de(ATK_OBJECT(tabla)) + columna
               : -1;
}

// Undoes indice_en: with 3 columns, index 4 gives 4 % 3 = 1.
gint columna_del_indice(AtkTable* tabla, gint indice) {
    const int n = columnas_de(ATK_OBJECT(tabla));
    return n == 0 || indice < 0 ? -1 : indice % n;
}

// The header row is taken off again: with 3 columns, index 4 gives 4 / 3 - 1 = 0. Index 2 gives
// -1, the header row, which is also the answer for a negative index or a table without columns.
gint fila_del_indice(AtkTable* tabla, gint indice) {
    const int n = columnas_de(ATK_OBJECT(tabla));
    return n == 0 || indice < 0 ? -1 : indice / n - 1;
}

gint cuantas_columnas(AtkTable* tabla) {
    return columnas_de(ATK_OBJECT(tabla));
}

gint cuantas_filas(AtkTable* tabla) {
    return filas_de(ATK_OBJECT(tabla));
}

AtkObject* cabecera_de_columna(AtkTable* tabla, gint columna) {
    return cabecera_de(ATK_OBJECT(tabla), columna);
}

const gchar* descripcion_de_columna(AtkTable* tabla, gint columna) {
    estado_tabla* e = estado_de(ATK_OBJECT(tabla));
    if (e == nullptr || !dentro(ATK_OBJECT(tabla), -1, columna))
        return nullptr;
    // All the texts are built before one is lent: growing the vector later could move the strings
    // and leave a pointer already given out dangling.
    if (e->descripciones.size() != static_cast<std::size_t>(e->tabla->columnas_accesibles())) {
        e->descripciones.clear();
        for (int c = 0; c < e->tabla->columnas_accesibles(); ++c)
            e->descripciones.emplace_back(e->tabla->cabecera_accesible(c).utf8_str());
    }
    return e->descripciones[static_cast<std::size_t>(columna)].c_str();
}

const gchar* descripcion_de_fila(AtkTable* tabla, gint fila) {
    estado_tabla* e = estado_de(ATK_OBJECT(tabla));
    // dentro lets the header row through, so negative rows are refused apart. Checking column 0
    // also refuses a table without columns.
    if (e == nullptr || fila < 0 || !dentro(ATK_OBJECT(tabla), fila, 0))
        return nullptr;
    // Replaces the text of the previous call, whose pointer must not be used after this.
    e->descripcion_de_fila = e->tabla->nombre_de_fila(fila).utf8_str();
    return e->descripcion_de_fila.c_str();
}

gboolean celda_seleccionada(AtkTable* tabla, gint fila, gint columna) {
    const tabla_accesible* t = tabla_de(ATK_OBJECT(tabla));
    // The table is asked only about positions it has, and never about the header row.
    return t != nullptr && dentro(ATK_OBJECT(tabla), fila, columna) && fila >= 0 &&
           t->celda_seleccionada(fila, columna);
}

// A row counts as selected when each of its cells is; a table without columns has no selected row.
gboolean fila_seleccionada(AtkTable* tabla, gint fila) {
    const int n = columnas_de(ATK_OBJECT(tabla));
    for (int c = 0; c < n; ++c)
        if (!celda_seleccionada(tabla, fila, c))
            return FALSE;
    return n > 0;
}

// Stops at the first unselected cell, so a long table is walked to its end only when the column is
// selected throughout.
gboolean columna_seleccionada(AtkTable* tabla, gint columna) {
    const int n = filas_de(ATK_OBJECT(tabla));
    for (int f = 0; f < n; ++f)
        if (!celda_seleccionada(tabla, f, columna))
            return FALSE;
    return n > 0;
}

// The caller frees the list with g_free. If rows 1 and 3 of 4 are selected, the list is {1, 3} and
// the result 2; with none selected, the list is null and the result 0.
gint elegidas(int n, gboolean (*elegida)(AtkTable*, gint), AtkTable* tabla, gint** lista) {
    std::vector<gint> r;
    for (int k = 0; k < n; ++k)
        if (elegida(tabla, k))
            r.push_back(k);
    *lista = r.empty() ? nullptr : g_new(gint, r.size());
    for (std::size_t k = 0; k < r.size(); ++k)
        (*lista)[k] = r[k];
    return static_cast<gint>(r.size());
}

gint filas_seleccionadas(AtkTable* tabla, gint** lista) {
    return elegidas(filas_de(ATK_OBJECT(tabla)), fila_seleccionada, tabla, lista);
}

gint columnas_seleccionadas(AtkTable* tabla, gint** lista) {
    return elegidas(columnas_de(ATK_OBJECT(tabla)), columna_seleccionada, tabla, lista);
}

void iniciar_tabla(gpointer datos, gpointer) {
    auto* i = static_cast<AtkTableIface*>(datos);
    i->ref_at = celda_de_tabla;
    i->get_index_at = indice_en;
    i->get_column_at_index = columna_del_indice;
    i->get_row_at_index = fila_del_indice;
    i->get_n_columns = cuantas_columnas;
    i->get_n_rows = cuantas_filas;
    i->get_column_header = cabecera_de_columna;
    i->get_column_description = descripcion_de_columna;
    i->get_row_description = descripcion_de_fila;
    i->is_selected = celda_seleccionada;
    i->is_row_selected = fila_seleccionada;
    i->is_column_selected = columna_seleccionada;
    i->get_selected_rows = filas_seleccionadas;
    i->get_selected_columns = columnas_seleccionadas;
}

// The parent class, saved when the subtype's class is set up, so that estados_de_tabla can add to
// its states instead of replacing them.
AtkObjectClass* clase_base = nullptr;

// 8 rows of 3 columns make (8 + 1) * 3 = 27 children, the first 3 being headers.
gint hijos_de_tabla(AtkObject* tabla) {
    return (filas_de(tabla) + 1) * columnas_de(tabla);
}

AtkObject* hijo_de_tabla(AtkObject* tabla, gint indice) {
    const int n = columnas_de(tabla);
    if (n == 0 || indice < 0)
        return nullptr;
    // An index past the end becomes a row past the end, for which celda_en returns null.
    return celda_en(tabla, indice / n - 1, indice % n);
}

AtkStateSet* estados_de_tabla(AtkObject* tabla) {
    AtkStateSet* estados = clase_base->ref_state_set(tabla);
    // Tells the reader to follow active-descendant-changed, as the keyboard focus stays on the
    // view while the current cell moves.
    atk_state_set_add_state(estados, ATK_STATE_MANAGES_DESCENDANTS);
    return estados;
}

void iniciar_clase_tabla(gpointer clase, gpointer) {
    clase_base = ATK_OBJECT_CLASS(g_type_class_peek_parent(clase));
    auto* c = ATK_OBJECT_CLASS(clase);
    c->get_n_children = hijos_de_tabla;
    c->ref_child = hijo_de_tabla;
    c->ref_state_set = estados_de_tabla;
}

GType tipo_tabla(GType base) {
    return subtipo_accesible(base, "VeritabulaVistaTabla", iniciar_clase_tabla, ATK_TYPE_TABLE,
                             iniciar_tabla);
}

estado_tabla* estado_de_vista(wxWindow* vista) {
    return estado_de(objeto_propio_si_hay(vista));
}

// Records the keyboard's cell and, if the view has the focus, announces it. Without
// `aunque_sea_la_misma`, a cell already recorded is passed over, so repeated calls do not make the
// reader repeat itself.
void anunciar(AtkObject* tabla, estado_tabla* e, bool aunque_sea_la_misma) {
    int fila = 0, columna = 0;
    if (e->tabla == nullptr || !e->tabla->celda_actual(fila, columna) ||
        !dentro(tabla, fila, columna))
        return;
    if (!aunque_sea_la_misma && e->actual != nullptr && fila == e->fila_actual &&
        columna == e->columna_actual)
        return;
    // Taken before the old reference is released: when the cell is the same, celda_en returns the
    // kept object, which releasing first could destroy.
    AtkObject* celda = celda_en(tabla, fila, columna);
    if (e->actual != nullptr)
        g_object_unref(e->actual);
    e->actual = celda; // the reference celda_en gave
    e->fila_actual = fila;
    e->columna_actual = columna;
    // The cell is recorded but not announced, so that a table in the background does not interrupt
    // the reader.
    if (e->vista == nullptr || !e->vista->HasFocus())
        return;
    // The table first names its active cell, then the cell itself reports the focus.
    g_signal_emit_by_name(tabla, "active-descendant-changed", celda);
    atk_object_notify_state_change(celda, ATK_STATE_FOCUSED, TRUE);
}

} // namespace

void dar_tabla(wxWindow* vista, const tabla_accesible* tabla) {
    AtkObject* objeto = objeto_propio(vista, tipo_tabla, ATK_ROLE_TABLE);
    // objeto_propio returns an object made earlier for the view, whatever its type, so it may lack
    // the table interface. Without a state attached, the other functions here do nothing.
    if (objeto == nullptr || !ATK_IS_TABLE(objeto))
        return;
    auto* e = new estado_tabla;
    e->vista = vista;
    e->tabla = tabla;
    g_object_set_data_full(G_OBJECT(objeto), clave_estado, e,
                           [](gpointer p) { delete static_cast<estado_tabla*>(p); });
    // When the view takes the keyboard, the reader hears the cell it lands on.
    vista->Bind(wxEVT_SET_FOCUS, [vista](wxFocusEvent& ev) {
        // Forced with true, because the cell may have been recorded while the view lacked the
        // focus, and so never announced.
        if (AtkObject* o = objeto_propio_si_hay(vista))
            if (estado_tabla* e = estado_de(o))
                anunciar(o, e, true);
        ev.Skip();
    });
}

void tabla_cambiada(wxWindow* vista) {
    AtkObject* objeto = objeto_propio_si_hay(vista);
    estado_tabla* e = estado_de(objeto);
    if (e == nullptr)
        return;
    // Cells go before the signal, so a reader that answers it at once gets new ones. This also
    // clears the recorded cell, so the call to anunciar below does not take it for a repeat.
    e->soltar();
    g_signal_emit_by_name(objeto, "model-changed");
    anunciar(objeto, e, false);
}

// To be called after the current cell may have moved; if it has not, nothing is announced.
void celda_cambiada(wxWindow* vista) {
    AtkObject* objeto = objeto_propio_si_hay(vista);
    if (estado_tabla* e = estado_de(objeto))
        anunciar(objeto, e, false);
}

// Must run while the view and its object still exist, and before the table is destroyed, since the
// state holds plain pointers to both.
void olvidar_tabla(wxWindow* vista) {
    if (estado_tabla* e = estado_de_vista(vista)) {
        // The kept cells hold the table's object as their parent while its state holds them;
        // releasing them breaks that ring, so the object can be freed.
        e->soltar();
        e->vista = nullptr;
        e->tabla = nullptr;
    }
}

#else

// Empty, so that callers need no platform test of their own.
void dar_tabla(wxWindow*, const tabla_accesible*) {}
void tabla_cambiada(wxWindow*) {}
void celda_cambiada(wxWindow*) {}
void olvidar_tabla(wxWindow*) {}

#endif
