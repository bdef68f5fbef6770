// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/filas_visibles.h"

#include <algorithm>

#include <wx/sizer.h>

namespace {

// The keyboard's resting place while the field it was in shows nothing: it takes the focus when
// told to, but Tab passes it by.
class espera_del_teclado : public wxWindow {
public:
    // wxWANTS_CHARS lets keys that would otherwise move between controls, such as the arrows,
    // arrive here as characters for al_teclear_esperando.
    explicit espera_del_teclado(wxWindow* padre)
        : wxWindow(padre, wxID_ANY, wxPoint(0, 0), wxSize(1, 1), wxWANTS_CHARS) {}
    bool AcceptsFocusFromKeyboard() const override { return false; }
};

// The controls of a row that take the keyboard, in the order Tab goes through them.
void reunir_enfocables(wxWindow* w, std::vector<wxWindow*>& r) {
    // Goes depth first. A window with children is not listed itself, its leaves are; a hidden one
    // is left out with all it holds.
    for (wxWindow* h : w->GetChildren()) {
        if (!h->IsShown())
            continue;
        if (h->GetChildren().empty()) {
            if (h->AcceptsFocus())
                r.push_back(h);
        } else {
            reunir_enfocables(h, r);
        }
    }
}

// Null for a number out of range, including the -1 that numero_de_enfocable gives for a window
// that is not in the list.
wxWindow* enfocable(wxWindow* fila, int hijo) {
    std::vector<wxWindow*> r;
    reunir_enfocables(fila, r);
    return hijo >= 0 && static_cast<std::size_t>(hijo) < r.size() ? r[hijo] : nullptr;
}

int numero_de_enfocable(wxWindow* fila, const wxWindow* w) {
    std::vector<wxWindow*> r;
    reunir_enfocables(fila, r);
    const auto p = std::find(r.begin(), r.end(), w);
    return p == r.end() ? -1 : static_cast<int>(p - r.begin());
}

constexpr int filas_por_vuelta_de_rueda = 3;

} // namespace

// Makes no row: rows come from nueva_fila as colocar needs them, once there are items and area_
// has a height to fill.
filas_visibles::filas_visibles(wxWindow* padre, crear_fila crear, llenar_fila llenar)
    : wxPanel(padre, wxID_ANY), crear_(std::move(crear)), llenar_(std::move(llenar)) {
    espera_ = new espera_del_teclado(this);
    area_ = new wxPanel(this, wxID_ANY);
    barra_ = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
    barra_->DisableFocusFromKeyboard();
    auto* caja = new wxBoxSizer(wxHORIZONTAL);
    caja->Add(area_, 1, wxEXPAND);
    caja->Add(barra_, 0, wxEXPAND);
    SetSizer(caja);

    area_->Bind(wxEVT_SIZE, &filas_visibles::al_cambiar_tamano, this);
    for (const auto& tipo :
         {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
          wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
          wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
        barra_->Bind(tipo, &filas_visibles::al_mover_barra, this);
    for (wxWindow* w : {static_cast<wxWindow*>(this), static_cast<wxWindow*>(area_), espera_})
        w->Bind(wxEVT_MOUSEWHEEL, &filas_visibles::al_girar_rueda, this);
    espera_->Bind(wxEVT_CHAR, &filas_visibles::al_teclear_esperando, this);
    Bind(wxEVT_CHILD_FOCUS, &filas_visibles::al_enfocar_hija, this);
}

void filas_visibles::poner_si_cambia(wxTextCtrl* campo, const wxString& texto) {
    if (campo->GetValue() != texto)
        campo->ChangeValue(texto);
}

wxWindow* filas_visibles::nueva_fila() {
    // The row must be a direct child of area_: item_de climbs the parents until it finds one.
    wxWindow* fila = crear_(area_);
    // A wheel turned over a field scrolls the list, as over any list of rows.
    std::vector<wxWindow*> pendientes{fila};
    // Visits the windows the row has at this moment, so a control added to it later gets neither
    // handler. Key presses do not travel up to the parent, hence the binding on the leaves
    // themselves.
    while (!pendientes.empty()) {
        wxWindow* w = pendientes.back();
        pendientes.pop_back();
        w->Bind(wxEVT_MOUSEWHEEL, &filas_visibles::al_girar_rueda, this);
        if (w->GetChildren().empty())
            w->Bind(wxEVT_KEY_DOWN, &filas_visibles::al_pulsar_tecla, this);
        for (wxWindow* h : w->GetChildren())
            pendientes.push_back(h);
    }
    filas_.push_back(fila);
    return fila;
}

// Keeps the last items in view when the list shrinks. With 4 rows whole in sight and primero_ at
// 8, a new count of 10 moves primero_ to 6; a count of 3 moves it to 0.
void filas_visibles::poner_cuantos(std::size_t n) {
    cuantos_ = n;
    if (primero_ + completas_ > n)
        primero_ = n > completas_ ? n - completas_ : 0;
    colocar();
}

// Placing the rows fills each of them again, so this needs no work of its own.
void filas_visibles::rellenar() {
    colocar();
}

void filas_visibles::rellenar(std::size_t item) {
    wxWindow* f = fila(item);
    if (!f)
        return;
    // The height before filling decides what follows: if the row now wants another one, the rows
    // below must move and all are placed again; if not, laying out this row is enough.
    const int alto = f->GetSize().y;
    llenar_(f, item);
    f->InvalidateBestSize();
    if (f->GetBestSize().y != alto)
        colocar();
    else
        f->Layout();
}

void filas_visibles::mostrar(std::size_t item) {
    if (item >= cuantos_)
        return;
    if (item < primero_) {
        primero_ = item;
        colocar();
        return;
    }
    if (item < primero_ + completas_)
        return;
    // Rows of one height put the item last in sight at once; taller rows need a step or two.
    const std::size_t caben = std::max<std::size_t>(completas_, 1);
    // With 5 rows whole in sight from item 3, asking for item 12 gives max(3, 12 + 1 - 5) = 8, so
    // 8 to 12 show. The subtraction cannot go below zero, as the item lies past the rows in sight.
    primero_ = std::max(primero_, item + 1 - caben);
    colocar();
    // Stops at the item itself, since one taller than the area never counts as whole.
    while (primero_ < item && item >= primero_ + completas_) {
        ++primero_;
        colocar();
    }
}

wxWindow* filas_visibles::fila(std::size_t item) const {
    for (std::size_t k = 0; k < en_uso_; ++k)
        if (items_[k] == item)
            return filas_[k];
    return nullptr;
}

// A window outside the list climbs to null and gives nothing, as does a null `w` or a pooled row
// not in use.
std::optional<std::size_t> filas_visibles::item_de(const wxWindow* w) const {
    while (w && w->GetParent() != area_)
        w = w->GetParent();
    for (std::size_t k = 0; w && k < en_uso_; ++k)
        if (filas_[k] == w)
            return items_[k];
    return std::nullopt;
}

// Scrolls first, because an item out of sight has no row to look in. If the row has no such
// control, the keyboard stays where it is.
void filas_visibles::enfocar(std::size_t item, int hijo) {
    mostrar(item);
    if (wxWindow* f = fila(item))
        if (wxWindow* control = enfocable(f, hijo)) {
            foco_.reset();
            control->SetFocus();
        }
}

// `indice` is at most the size of the pool, as the caller counts up from 0, so a new row lands
// exactly at that place in filas_.
int filas_visibles::poner_fila(std::size_t indice, std::size_t item, int y, int ancho) {
    wxWindow* f = indice < filas_.size() ? filas_[indice] : nueva_fila();
    items_.resize(indice + 1);
    items_[indice] = item;
    llenar_(f, item);
    // The best size is cached: without this the row would be measured by the item it showed
    // before.
    f->InvalidateBestSize();
    const int alto = f->GetBestSize().y;
    f->SetSize(0, y, ancho, alto);
    f->Layout();
    if (!f->IsShown())
        f->Show();
    return alto;
}

// Returns where the last row ends, which is short of the area's height only when the items ran
// out. In a height of 100 with rows of 30, four rows are placed, completas_ is 3 and the result is
// 120.
int filas_visibles::colocar_desde_el_primero(const wxSize& espacio) {
    en_uso_ = 0;
    items_.clear();
    completas_ = 0;
    int y = 0;
    for (std::size_t item = primero_; item < cuantos_ && y < espacio.y; ++item) {
        const int alto = poner_fila(en_uso_++, item, y, espacio.x);
        if (y + alto <= espacio.y)
            ++completas_;
        y += alto;
    }
    return y;
}

void filas_visibles::colocar_filas() {
    const wxSize espacio = area_->GetClientSize();
    if (primero_ >= cuantos_)
        primero_ = cuantos_ ? cuantos_ - 1 : 0;
    int fin = colocar_desde_el_primero(espacio);
    // Room left under the last item: the list shows the items above it instead, as many as fit.
    while (primero_ > 0 && fin < espacio.y) {
        --primero_;
        fin = colocar_desde_el_primero(espacio);
        // One step too many would cut the last item, so it is undone. With 10 items of height 30
        // in 100, starting at 8, the end goes from 60 to 90 at 7 and to 120 at 6; the list settles
        // at 7.
        if (fin > espacio.y) {
            ++primero_;
            fin = colocar_desde_el_primero(espacio);
            break;
        }
    }
    // Spare rows are hidden, not destroyed, ready for when more fit again.
    for (std::size_t k = en_uso_; k < filas_.size(); ++k)
        if (filas_[k]->IsShown())
            filas_[k]->Hide();
}

// With 20 items and 5 whole in sight the thumb is 5 of 20, so the furthest position is 15. The
// minimum of 1 gives an empty list a full thumb instead of a zero range.
void filas_visibles::poner_barra() {
    const int vista = static_cast<int>(std::max<std::size_t>(completas_, 1));
    const int total = static_cast<int>(std::max(cuantos_, std::max<std::size_t>(completas_, 1)));
    barra_->SetScrollbar(static_cast<int>(primero_), vista, total, vista);
}

std::optional<filas_visibles::foco_guardado> filas_visibles::foco_en_la_lista() const {
    wxWindow* w = wxWindow::FindFocus();
    // Already waiting: the field saved earlier is still the one to return to, however many times
    // the list scrolls meanwhile.
    if (w == espera_)
        return foco_;
    const std::optional<std::size_t> item = item_de(w);
    if (!item)
        return std::nullopt;
    foco_guardado f;
    f.item = *item;
    f.hijo = numero_de_enfocable(fila(*item), w);
    if (auto* campo = dynamic_cast<wxTextCtrl*>(w))
        campo->GetSelection(&f.desde, &f.hasta);
    return f;
}

void filas_visibles::devolver_foco(const foco_guardado& f) {
    wxWindow* control = nullptr;
    // A row cut by the lower edge counts as out of sight here, though it exists.
    if (f.item >= primero_ && f.item < primero_ + completas_)
        if (wxWindow* r = fila(f.item))
            control = enfocable(r, f.hijo);
    if (!control) {
        foco_ = f;
        // Left in its old field, the keyboard would type into whatever item that pooled row shows
        // now.
        if (wxWindow::FindFocus() != espera_)
            espera_->SetFocus();
        return;
    }
    foco_.reset();
    // After scrolling, the same item may be shown by another pooled row, so its control can be a
    // different window from the one that had the keyboard.
    if (wxWindow::FindFocus() != control)
        control->SetFocus();
    if (auto* campo = dynamic_cast<wxTextCtrl*>(control)) {
        long desde = 0, hasta = 0;
        campo->GetSelection(&desde, &hasta);
        if (desde != f.desde || hasta != f.hasta)
            campo->SetSelection(f.desde, f.hasta);
    }
}

// The flag turns away calls that come back here while rows are being placed, and tells
// al_enfocar_hija to ignore focus moved by devolver_foco. The focus is read before the rows
// change, since item_de depends on what they show now.
void filas_visibles::colocar() {
    if (colocando_)
        return;
    colocando_ = true;
    const std::optional<foco_guardado> f = foco_en_la_lista();
    colocar_filas();
    poner_barra();
    if (f)
        devolver_foco(*f);
    colocando_ = false;
}

void filas_visibles::desplazar(long cuantas) {
    // Signed, so that scrolling above the top gives a negative number to clamp and not a huge one.
    // With 20 items and 5 in sight, 12 + 6 is held at 15.
    const long nuevo = static_cast<long>(primero_) + cuantas;
    const long ultimo = static_cast<long>(cuantos_ > completas_ ? cuantos_ - completas_ : 0);
    primero_ = static_cast<std::size_t>(std::clamp(nuevo, 0L, ultimo));
    colocar();
}

void filas_visibles::al_cambiar_tamano(wxSizeEvent& ev) {
    colocar();
    ev.Skip();
}

void filas_visibles::al_mover_barra(wxScrollEvent& ev) {
    primero_ = static_cast<std::size_t>(std::max(ev.GetPosition(), 0));
    colocar();
}

void filas_visibles::al_girar_rueda(wxMouseEvent& ev) {
    if (ev.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || ev.GetWheelDelta() == 0) {
        ev.Skip();
        return;
    }
    // The division comes first: a rotation of 240 with a delta of 120 gives -2, and so six items
    // up.
    desplazar(-static_cast<long>(ev.GetWheelRotation()) / ev.GetWheelDelta() *
              filas_por_vuelta_de_rueda);
}

void filas_visibles::al_pulsar_tecla(wxKeyEvent& ev) {
    // The key takes its normal course unless one of the two cases below claims it with
    // Skip(false).
    ev.Skip();
    if (ev.GetKeyCode() != WXK_TAB || (ev.HasAnyModifiers() && ev.GetModifiers() != wxMOD_SHIFT))
        return;
    auto* control = dynamic_cast<wxWindow*>(ev.GetEventObject());
    const std::optional<std::size_t> item = item_de(control);
    if (!item)
        return;
    std::vector<wxWindow*> enfocables;
    reunir_enfocables(fila(*item), enfocables);
    if (enfocables.empty())
        return;
    // Tab out of the last item in sight, or Shift+Tab out of the first, goes on to the item
    // beyond, which has no row until the list scrolls to it.
    if (!ev.ShiftDown() && control == enfocables.back() && *item + 1 < cuantos_ &&
        !fila(*item + 1)) {
        ev.Skip(false);
        enfocar(*item + 1, 0);
    } else if (ev.ShiftDown() && control == enfocables.front() && *item == primero_ &&
               primero_ > 0) {
        ev.Skip(false);
        // Shown before its controls are counted, because the count needs its row. With three
        // controls the keyboard goes to number 2, the last.
        mostrar(*item - 1);
        std::vector<wxWindow*> anteriores;
        if (wxWindow* f = fila(*item - 1))
            reunir_enfocables(f, anteriores);
        enfocar(*item - 1, static_cast<int>(anteriores.size()) - 1);
    }
}

// A key pressed while the keyboard waits for its field out of sight: the list goes back to the
// field and the key does there what it would have done, so that nothing typed is lost.
void filas_visibles::al_teclear_esperando(wxKeyEvent& ev) {
    if (!foco_ || (ev.HasAnyModifiers() && ev.GetModifiers() != wxMOD_SHIFT)) {
        ev.Skip();
        return;
    }
    // Placing the rows also gives the keyboard back, through devolver_foco, so the focused window
    // read next is the field with its caret restored.
    mostrar(foco_->item);
    auto* campo = dynamic_cast<wxTextEntry*>(wxWindow::FindFocus());
    if (!campo || !item_de(wxWindow::FindFocus()))
        return;
    long desde = 0, hasta = 0;
    campo->GetSelection(&desde, &hasta);
    const wxChar letra = ev.GetUnicodeKey();
    switch (ev.GetKeyCode()) {
    case WXK_BACK:
        // A selection goes whole; otherwise the character before the caret does, so a caret at 4
        // removes 3 to 4 and one at 0 removes nothing.
        if (desde != hasta)
            campo->Remove(desde, hasta);
        else if (desde > 0)
            campo->Remove(desde - 1, desde);
        return;
    case WXK_DELETE:
        if (desde != hasta)
            campo->Remove(desde, hasta);
        else if (desde < campo->GetLastPosition())
            campo->Remove(desde, desde + 1);
        return;
    case WXK_LEFT:
        campo->SetInsertionPoint(std::max(0L, desde - 1));
        return;
    case WXK_RIGHT:
        campo->SetInsertionPoint(std::min(campo->GetLastPosition(), hasta + 1));
        return;
    case WXK_HOME:
        campo->SetInsertionPoint(0);
        return;
    case WXK_END:
        campo->SetInsertionPointEnd();
        return;
    default:
        // Control characters write nothing; the list has still come back to the field.
        if (letra != WXK_NONE && letra >= ' ' && letra != 127)
            campo->WriteText(wxString(letra));
    }
}

void filas_visibles::al_enfocar_hija(wxChildFocusEvent& ev) {
    ev.Skip();
    if (colocando_)
        return;
    // The keyboard went into the last row, only partly in sight: the list comes to it.
    if (const std::optional<std::size_t> item = item_de(wxWindow::FindFocus())) {
        // The keyboard is in a row, so there is no field left to return to. When it goes to
        // espera_ instead, item_de finds no item and foco_ is kept.
        foco_.reset();
        mostrar(*item);
    }
}
