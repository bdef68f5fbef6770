// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/vista_tabla.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "ui/comun/accesible.h"
#include "ui/comun/colores_tema.h"
#include "ui/comun/fuente_de_sentencias.h"
#include "ui/comun/teclas.h"
#include "ui/comun/texto_gui.h"
#include "ui/comun/tinta_cairo.h"

namespace {

// Fixed greys, because dibujar paints on white whatever the desktop's theme; the selection's two
// colours are asked of the system instead.
const wxColour gris_cabecera(0x6E, 0x6E, 0x6E);
const wxColour gris_sombra(0xBD, 0xBD, 0xBD);
const wxColour fondo_numeros(0xEE, 0xEE, 0xEE);
const wxColour borde_numeros(0xA0, 0xA0, 0xA0);
const wxColour texto_numeros(0x80, 0x80, 0x80);

bool tono_cercano(const wxColour& a, const wxColour& b) {
    const wxImage::HSVValue ha = wxImage::RGBtoHSV({a.Red(), a.Green(), a.Blue()});
    const wxImage::HSVValue hb = wxImage::RGBtoHSV({b.Red(), b.Green(), b.Blue()});
    if (ha.saturation < 0.25 || ha.value < 0.25) // a grey or nearly black selection
        return false;
    const double d = std::abs(ha.hue - hb.hue); // hue runs round from 0 to 1
    return std::min(d, 1 - d) < 0.1;
}

// Multiplies channel by channel, as ink over paper: white leaves the ink as it is, and a darker
// ground darkens it. A channel of 240 over the 189 of gris_sombra gives 240 * 189 / 255 = 177. The
// products are made as int, so they do not overflow a byte.
wxColour sobre(const wxColour& tinta, const wxColour& fondo) {
    return wxColour(static_cast<unsigned char>(tinta.Red() * fondo.Red() / 255),
                    static_cast<unsigned char>(tinta.Green() * fondo.Green() / 255),
                    static_cast<unsigned char>(tinta.Blue() * fondo.Blue() / 255));
}

enum class formato { tsv, html, latex };

// The clipboard's texts are made only when a program asks for them: the whole table of 16
// variables is tens of megabytes of text, and most copies are never pasted more than once.
// Until then the clipboard holds the model, which the view shares.
wxString texto_para(formato f, const modelo_tabla& s, const rango_tabla& r) {
    switch (f) {
    case formato::tsv:
        return desde_texto_motor(tabla_como_tsv(s, r));
    case formato::html:
        // Without it some programs take the bytes for another encoding.
        return "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">" +
               desde_texto_motor(tabla_como_html(s, r));
    case formato::latex:
        break;
    }
    return desde_texto_motor(tabla_como_latex(s, r));
}

// Plain text made on demand. It shares the model, so what was copied stays the same after the view
// shows another table or goes away. Nothing is kept between calls: the length and the text each
// write the range out again.
class texto_diferido : public wxTextDataObject {
public:
    texto_diferido(std::shared_ptr<const modelo_tabla> s, rango_tabla r, formato f)
        : modelo_(std::move(s)), rango_(r), formato_(f) {}
    // One more than the characters, for the closing NUL.
    size_t GetTextLength() const override { return GetText().length() + 1; }
    wxString GetText() const override { return texto_para(formato_, *modelo_, rango_); }

private:
    std::shared_ptr<const modelo_tabla> modelo_;
    rango_tabla rango_;
    formato formato_;
};

// The HTML as UTF-8 bytes of our own: wxHTMLDataObject copies its text with the closing NUL
// into the buffer wxGTK sizes without one, a byte past its end. The bytes are made once for the
// size and the copy that follows it, and let go after the copy.
class html_diferido : public wxDataObjectSimple {
public:
    html_diferido(std::shared_ptr<const modelo_tabla> s, rango_tabla r)
        : wxDataObjectSimple(wxDF_HTML), modelo_(std::move(s)), rango_(r) {}
    // The toolkit asks for the size, then gives GetDataHere a buffer of that size. Both must read
    // the same bytes, or the copy would not fit the buffer.
    size_t GetDataSize() const override { return bytes().size(); }
    bool GetDataHere(void* destino) const override {
        const std::string& b = bytes();
        std::memcpy(destino, b.data(), b.size());
        // A swap with an empty string gives the memory back, where clear() could keep it reserved.
        // A later request makes the bytes again.
        std::string().swap(bytes_);
        return true;
    }
    // This object only hands data out, so it refuses any offered to it.
    bool SetData(size_t, const void*) override { return false; }

private:
    const std::string& bytes() const {
        // Empty can stand for "not made yet", since the HTML begins with its meta line and so is
        // never empty once made.
        if (bytes_.empty())
            bytes_ = texto_para(formato::html, *modelo_, rango_).utf8_string();
        return bytes_;
    }

    std::shared_ptr<const modelo_tabla> modelo_;
    rango_tabla rango_;
    // Mutable because the toolkit asks for size and data through const methods, and the first of
    // them to run fills it.
    mutable std::string bytes_;
};

// Does nothing without a model or when the clipboard cannot be opened; the locker closes it again
// on every way out. The clipboard takes ownership of the object given to SetData, and the
// composite of those added to it, so nothing is deleted here.
void al_portapapeles(const std::shared_ptr<const modelo_tabla>& s, const rango_tabla& r,
                     bool latex) {
    if (!s)
        return;
    wxClipboardLocker abierto;
    if (!abierto)
        return;
    // LaTeX goes alone as plain text: with an HTML table beside it, a word processor could paste
    // the table and not its source.
    if (latex) {
        wxTheClipboard->SetData(new texto_diferido(s, r, formato::latex));
        return;
    }
    // Spreadsheets and word processors take the HTML table, plain editors the text.
    auto* ambos = new wxDataObjectComposite;
    // `true` makes the plain text the preferred format of the two.
    ambos->Add(new texto_diferido(s, r, formato::tsv), true);
    ambos->Add(new html_diferido(s, r));
    wxTheClipboard->SetData(ambos);
}

} // namespace

// The window draws itself and keeps its own scroll place (arriba_, x_), with the native bars only
// showing it. wxWANTS_CHARS brings it the arrows and Tab, which al_pulsar_tecla handles.
vista_tabla::vista_tabla(wxWindow* padre, wxWindowID id)
    : wxWindow(padre, id, wxDefaultPosition, wxDefaultSize,
               wxWANTS_CHARS | wxVSCROLL | wxHSCROLL | wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE) {
    // dibujar clears the ground itself; this style keeps the toolkit from erasing it first, which
    // would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Taken before poner_fuente_de_sentencias is called, so the strip of row numbers keeps the
    // font the window was created with, whatever that call sets for the cells.
    letra_franja_ = GetFont();
    GetTextExtent("0", &ancho_digito_, nullptr, nullptr, nullptr, &letra_franja_);
    GetTextExtent("fila", &ancho_fila_, nullptr, nullptr, nullptr, &letra_franja_);
    poner_fuente_de_sentencias(this);
    Bind(wxEVT_PAINT, &vista_tabla::al_pintar, this);
    Bind(wxEVT_SIZE, &vista_tabla::al_cambiar_tamano, this);
    for (const auto& t :
         {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
          wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
          wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(t, &vista_tabla::al_desplazar, this);
    Bind(wxEVT_KEY_DOWN, &vista_tabla::al_pulsar_tecla, this);
    Bind(wxEVT_LEFT_DOWN, &vista_tabla::al_bajar_boton, this);
    // The second press of a quick pair arrives as a double click and not as a button down; bound
    // to the same handler, it selects like any other press.
    Bind(wxEVT_LEFT_DCLICK, &vista_tabla::al_bajar_boton, this);
    Bind(wxEVT_MOTION, &vista_tabla::al_mover_raton, this);
    Bind(wxEVT_LEFT_UP, &vista_tabla::al_subir_boton, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &vista_tabla::al_perder_captura, this);
    Bind(wxEVT_RIGHT_DOWN, &vista_tabla::al_bajar_boton_derecho, this);
    Bind(wxEVT_MOUSEWHEEL, &vista_tabla::al_girar_rueda, this);
    Bind(wxEVT_CONTEXT_MENU, &vista_tabla::al_pedir_menu, this);
    repintar_con_el_foco(this);
    // The menu's commands reach the window that pops the menu up, so they are bound here by their
    // ids.
    const std::pair<int, void (vista_tabla::*)()> ordenes[] = {
        {id_copiar, &vista_tabla::copiar},
        {id_copiar_toda_la_tabla, &vista_tabla::copiar_toda_la_tabla},
        {id_copiar_como_latex, &vista_tabla::copiar_como_latex},
        {id_seleccionar_todo, &vista_tabla::seleccionar_todo},
    };
    for (const auto& [id, orden] : ordenes) {
        // The member pointer is copied into the lambda by an initialiser, since C++17 does not let
        // a structured binding be captured by its plain name.
        auto ejecutar = [this, orden = orden](wxCommandEvent&) { (this->*orden)(); };
        Bind(wxEVT_MENU, ejecutar, id);
    }
    dar_tabla(this, this);
}

vista_tabla::~vista_tabla() {
    // The counterpart of dar_tabla in the constructor, called while the members the view answers
    // from still exist.
    olvidar_tabla(this);
}

void vista_tabla::mostrar(const sentencia& s) {
    mostrar(copia_de_tabla(s));
}

// Takes a new table; a null one empties the view. The order matters: the texts, marks and row
// counts come first because medir works from them, and the bars come after medir because they need
// its widths and heights.
void vista_tabla::mostrar(std::shared_ptr<const modelo_tabla> modelo) {
    if (!modelo) {
        vaciar();
        return;
    }
    modelo_ = std::move(modelo);
    // A negative count from the model is taken as no rows.
    total_ = std::max(0, modelo_->filas());
    cabeceras_.clear();
    sombreadas_.clear();
    for (int c = 0; c < modelo_->columnas(); ++c) {
        cabeceras_.push_back(desde_texto_motor(modelo_->cabecera(c)));
        sombreadas_.push_back(modelo_->sombreada(c));
    }
    verdadero_ = wxString(modelo_->caracter_de(true));
    falso_ = wxString(modelo_->caracter_de(false));
    marcadas_.clear();
    signo_.clear();
    if (modelo_->marcas() != tipo_marca::ninguna) {
        // Gathered in rising order, which the binary searches in marcada, posicion_de and
        // ir_a_marcada depend on.
        for (int f = 1; f <= total_; ++f)
            if (modelo_->marcada(f))
                marcadas_.push_back(f);
        signo_ = modelo_->marcas() == tipo_marca::contraejemplo ? wxString(L"\u2717")
                                                                : wxString(L"\u2713");
    }
    // The filter outlives the table: a view set to marked rows shows the next table that way too.
    mostradas_ = solo_marcadas_ ? filas_marcadas() : total_;
    medir();
    arriba_ = 1;
    x_ = 0;
    rueda_ = 0;
    // The cursor starts in the first data row, or in the header row (0) when no row is shown.
    cursor_ = ancla_ = {mostradas_ > 0 ? 1 : 0, 0};
    modo_ = modo::celdas;
    ajustar_barras();
    Refresh();
    // Told last, when cursor, selection and measures already belong to the new table.
    tabla_cambiada(this);
}

// Lets the model go and drops what was made from it. The filter stays for the next table, and
// mostrar sets cursor and selection anew.
void vista_tabla::vaciar() {
    modelo_.reset();
    cabeceras_.clear();
    sombreadas_.clear();
    marcadas_.clear();
    signo_.clear();
    total_ = mostradas_ = 0;
    ancho_total_ = 0;
    arriba_ = 1;
    x_ = 0;
    // Hidden, it keeps its scroll bars for the next table: taking them away and back costs GTK
    // two layouts of the window.
    if (IsShownOnScreen())
        ajustar_barras();
    Refresh();
    tabla_cambiada(this);
}

// `fila` is the table's own row number, not a place on the screen: 0 is the header, 1 to total_
// the data. Anything outside gives an empty text.
wxString vista_tabla::texto(int fila, int columna) const {
    if (!modelo_ || columna < 0 || columna >= columnas() || fila < 0 || fila > total_)
        return wxString();
    if (fila == 0)
        return cabeceras_[static_cast<std::size_t>(columna)];
    return modelo_->valor(fila, columna) ? verdadero_ : falso_;
}

tipo_marca vista_tabla::marcas() const {
    return modelo_ ? modelo_->marcas() : tipo_marca::ninguna;
}

bool vista_tabla::marcada(int fila) const {
    return std::binary_search(marcadas_.begin(), marcadas_.end(), fila);
}

// Rows are counted in two ways: by their own number (1 to total_) and by position among those
// shown (1 to mostradas_), with 0 the header in both. cursor_, ancla_, scrolling and drawing work
// in positions; the model, texto and marcada in row numbers. With rows 2, 5 and 6 marked and the
// filter on, position 2 is row 5, and position 4 gives 0. Without the filter the two counts agree.
int vista_tabla::fila_de(int posicion) const {
    if (!solo_marcadas_ || posicion < 1)
        return posicion;
    return posicion <= mostradas_ ? marcadas_[static_cast<std::size_t>(posicion - 1)] : 0;
}

// The inverse of fila_de, with -1 for a row that does not exist or is hidden. With 2, 5 and 6
// marked and the filter on, row 5 gives 2; for row 4 the search stops at 5, which is another row,
// so it gives -1.
int vista_tabla::posicion_de(int fila) const {
    if (fila < 0 || fila > total_)
        return -1;
    if (!solo_marcadas_ || fila == 0)
        return fila;
    const auto i = std::lower_bound(marcadas_.begin(), marcadas_.end(), fila);
    return i != marcadas_.end() && *i == fila ? static_cast<int>(i - marcadas_.begin()) + 1 : -1;
}

// Switches the filter and keeps the cursor on its row where it can, at the same height in the
// window. It works without a model too: the choice is then kept for the next table.
void vista_tabla::mostrar_solo_marcadas(bool solo) {
    if (solo == solo_marcadas_)
        return;
    // Read before solo_marcadas_ changes, since fila_de translates by the filter in force.
    const int fila = fila_de(cursor_.fila);
    const int desde_arriba = cursor_.fila - fila_arriba(); // where the cursor stands in sight
    solo_marcadas_ = solo;
    mostradas_ = solo ? filas_marcadas() : total_;
    int p = posicion_de(fila);
    // A row that gets hidden hands the cursor to the next marked one, or to the last when none
    // follows. With 2, 5 and 6 marked, row 3 leads to position 2 (row 5) and row 8 to position 3
    // (row 6). With no marked rows it comes to 0, the header.
    if (p < 0) {
        const auto despues = std::upper_bound(marcadas_.begin(), marcadas_.end(), fila);
        p = static_cast<int>(despues - marcadas_.begin()) + (despues != marcadas_.end() ? 1 : 0);
    }
    // The selection keeps its columns, and its rows shrink to the cursor's.
    cursor_.fila = ancla_.fila = p;
    // In cell mode the anchor joins the cursor entirely and one cell stays selected; in column
    // mode the span of columns remains.
    if (modo_ == modo::celdas)
        ancla_.columna = cursor_.columna;
    if (!modelo_)
        return;
    // A cursor 4 rows below the top that lands on position 10 asks for top 6. The distance is
    // clamped because the cursor may have been scrolled out of sight, and a top below 1 is put
    // right by fila_arriba.
    arriba_ = p - std::clamp(desde_arriba, 0, filas_enteras() - 1);
    rueda_ = 0;
    ajustar_barras();
    hacer_visible(cursor_);
    Refresh();
    // The number of rows may have changed, so the whole table is announced and not just the cell.
    tabla_cambiada(this);
}

int vista_tabla::ir_a_la_siguiente_marcada() {
    return ir_a_marcada(true);
}

int vista_tabla::ir_a_la_anterior_marcada() {
    return ir_a_marcada(false);
}

// Moves to the nearest marked row strictly after or before the cursor, going round at the ends,
// and returns its row number, or 0 when there is none. With 2, 5 and 6 marked, next from 5 is 6
// and from 6 is 2; previous from 2 is 6.
int vista_tabla::ir_a_marcada(bool siguiente) {
    if (!modelo_ || marcadas_.empty())
        return 0;
    const int fila = fila_de(cursor_.fila);
    int destino;
    if (siguiente) {
        const auto i = std::upper_bound(marcadas_.begin(), marcadas_.end(), fila);
        destino = i != marcadas_.end() ? *i : marcadas_.front();
    } else {
        const auto i = std::lower_bound(marcadas_.begin(), marcadas_.end(), fila);
        destino = i != marcadas_.begin() ? *(i - 1) : marcadas_.back();
    }
    // Never -1: a marked row is shown with the filter on or off. When it is out of sight in a
    // window of 12 whole rows, position 50 puts the top at 50 - 12 / 3 = 46.
    const int p = posicion_de(destino);
    // Out of sight, the row comes a third of the way down, with the rows around it.
    if (p < fila_arriba() || p > fila_arriba() + filas_enteras() - 1)
        desplazar_a(p - filas_enteras() / 3, desplazamiento());
    mover_cursor({p, cursor_.columna}, false);
    return destino;
}

// The ground of a marked row, worked out at each painting so that it follows a change of the
// desktop's selection colour.
wxColour vista_tabla::tinte(bool sombreada) const {
    const wxColour resalte = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    // Marked rows in the Okabe-Ito yellow, a highlighter's colour, whose hue lies far from the
    // blues and oranges that desktops select with; in its sky blue where the selection is
    // yellowish. Over a shaded column the tint darkens as a highlighter's ink over grey would.
    const wxColour tinta =
        tono_cercano(resalte, okabe_ito::amarillo) ? okabe_ito::celeste : okabe_ito::amarillo;
    return sombreada ? sobre(tinta, gris_sombra) : tinta;
}

// Every width comes from a few measured texts: the header texts, the two values, the digits.
// Measuring lays a text out with Pango, so each text is measured once while the font stays:
// an analysis run again, or another one of the same variables, measures nothing new.
wxSize vista_tabla::medida(const wxString& texto) {
    // The font's description stands for the font: when it changes, every kept measure is wrong and
    // the whole store is dropped.
    const wxString letra = GetFont().GetNativeFontInfoDesc();
    // The bound keeps the store from growing without end over many different tables. Sizes are
    // returned by value, so emptying it harms no earlier result.
    if (letra != letra_medidas_ || medidas_.size() > 4096) {
        medidas_.clear();
        letra_medidas_ = letra;
    }
    const auto hallada = medidas_.find(texto);
    if (hallada != medidas_.end())
        return hallada->second;
    wxSize tamano;
    GetTextExtent(texto, &tamano.x, &tamano.y);
    medidas_.emplace(texto, tamano);
    return tamano;
}

// Works out the geometry in pixels. izquierda_ counts from the table's own left edge, without the
// strip or the scroll, and must rise from column to column for the search in que_hay_en. With gap
// 2, padding 3, a header 20 wide and values 8 wide, the first column starts at 2, is 26 wide, and
// the next starts at 30.
void vista_tabla::medir() {
    espacio_ = FromDIP(2);
    relleno_ = FromDIP(3);
    const wxSize verdadero = medida(verdadero_), falso = medida(falso_);
    ancho_verdadero_ = verdadero.x;
    ancho_falso_ = falso.x;
    const int ancho_valor = std::max(ancho_verdadero_, ancho_falso_);
    const int alto_texto = std::max(verdadero.y, falso.y);

    izquierda_.clear();
    ancho_.clear();
    x_cabecera_.clear();
    int x = espacio_;
    int alto_texto_cabecera = alto_texto;
    for (const wxString& cabecera : cabeceras_) {
        const wxSize texto = medida(cabecera);
        alto_texto_cabecera = std::max(alto_texto_cabecera, texto.y);
        const int interior = std::max(texto.x, ancho_valor);
        izquierda_.push_back(x);
        ancho_.push_back(interior + 2 * relleno_);
        // Centres the header text in its column; the offset is kept so that painting measures
        // nothing.
        x_cabecera_.push_back(relleno_ + (interior - texto.x) / 2);
        x += ancho_.back() + espacio_;
    }
    ancho_total_ = x;
    alto_cabecera_ = alto_texto_cabecera + 2 * relleno_;
    alto_fila_ = alto_texto + 2 * relleno_;

    // Digits are equally wide in the toolkit's fonts, so numbers align right without
    // measuring each (ancho_digito_).
    const int digitos = static_cast<int>(std::to_string(std::max(total_, 1)).size());
    ancho_signo_ = 0;
    if (!signo_.empty()) {
        // Measured in bold because dibujar draws it so, and not through medida, whose store holds
        // for the window's font only.
        int ancho = 0, alto = 0;
        const wxFont negrita = letra_franja_.Bold();
        GetTextExtent(signo_, &ancho, &alto, nullptr, nullptr, &negrita);
        ancho_signo_ = ancho + relleno_;
    }
    // The strip must also hold its heading "fila"; the last pixel is its border line.
    ancho_numeros_ =
        std::max(ancho_signo_ + digitos * ancho_digito_, ancho_fila_) + 2 * relleno_ + 1;
}

// Rows that fit entirely, never less than 1, so that the clamps and page steps built on it stay
// valid. The last row needs no gap below it, hence the added espacio_: with data starting at 24
// and steps of 22, a height of 242 gives (242 - 24 + 2) / 22 = 10.
int vista_tabla::filas_enteras() const {
    const int arriba_datos = espacio_ + alto_cabecera_ + espacio_;
    const int paso = alto_fila_ + espacio_;
    // Guards the division below.
    if (paso <= 0)
        return 1;
    return std::max(1, (GetClientSize().y - arriba_datos + espacio_) / paso);
}

// This and the next method answer in the table's own row numbers, 0 when no row is shown. A last
// row that is cut off does not count.
int vista_tabla::primera_fila_visible() const {
    return mostradas_ > 0 ? fila_de(fila_arriba()) : 0;
}

int vista_tabla::ultima_fila_visible() const {
    return fila_de(std::min(mostradas_, fila_arriba() + filas_enteras() - 1));
}

int vista_tabla::ancho_celdas() const {
    return std::max(0, GetClientSize().x - ancho_numeros_);
}

// The vertical bar counts rows from 0, so its position is fila_arriba() - 1; the horizontal one
// counts pixels. A range of 0 takes a bar away.
void vista_tabla::ajustar_barras() {
    if (!modelo_) {
        SetScrollbar(wxVERTICAL, 0, 0, 0);
        SetScrollbar(wxHORIZONTAL, 0, 0, 0);
        return;
    }
    // A page never larger than the whole: GTK takes the difference for a scroll past the end
    // and shades that edge.
    SetScrollbar(wxVERTICAL, fila_arriba() - 1, std::min(filas_enteras(), mostradas_), mostradas_);
    SetScrollbar(wxHORIZONTAL, desplazamiento(), std::min(ancho_celdas(), ancho_total_),
                 ancho_total_);
}

// The top position that can really be shown, worked out from arriba_ without changing it. Of 100
// rows with 30 in sight the top is at most 71, so a request for 90 shows 71; when the window
// shrinks to 10 rows, 90 is reached again.
int vista_tabla::fila_arriba() const {
    return std::clamp(arriba_, 1, std::max(1, mostradas_ - filas_enteras() + 1));
}

int vista_tabla::desplazamiento() const {
    return std::clamp(x_, 0, std::max(0, ancho_total_ - ancho_celdas()));
}

// A deliberate scroll writes the clamped place back, so that steps past an edge do not pile up and
// have to be undone. When nothing moves there is no repaint.
void vista_tabla::desplazar_a(int arriba, int x) {
    const int antes = fila_arriba(), x_antes = desplazamiento();
    arriba_ = arriba;
    x_ = x;
    arriba_ = fila_arriba();
    x_ = desplazamiento();
    if (arriba_ == antes && x_ == x_antes)
        return;
    SetScrollPos(wxVERTICAL, arriba_ - 1);
    SetScrollPos(wxHORIZONTAL, x_);
    Refresh();
}

// Scrolls as little as will show the cell. The header row does not scroll, so row 0 asks for no
// vertical move. With top 5 and 10 whole rows, position 20 brings the top to 20 - 10 + 1 = 11.
void vista_tabla::hacer_visible(celda c) {
    int arriba = fila_arriba();
    if (c.fila >= 1) {
        if (c.fila < arriba)
            arriba = c.fila;
        else if (c.fila > arriba + filas_enteras() - 1)
            arriba = c.fila - filas_enteras() + 1;
    }
    int x = desplazamiento();
    if (c.columna >= 0 && c.columna < columnas()) {
        const int izquierda = izquierda_[static_cast<std::size_t>(c.columna)] - espacio_;
        const int derecha = izquierda_[static_cast<std::size_t>(c.columna)] +
                            ancho_[static_cast<std::size_t>(c.columna)] + espacio_;
        // The right edge is tried first and the left one last, so a column wider than the window
        // shows its beginning.
        if (derecha > x + ancho_celdas())
            x = derecha - ancho_celdas();
        if (izquierda < x)
            x = izquierda;
    }
    desplazar_a(arriba, x);
}

// Takes a row number, where rectangulo_en takes a position; a row hidden by the filter gives an
// empty rectangle.
wxRect vista_tabla::rectangulo(int fila, int columna) const {
    const int posicion = posicion_de(fila);
    return posicion < 0 ? wxRect() : rectangulo_en(posicion, columna);
}

// The cell in window coordinates, or an empty rectangle when it does not exist or is out of sight.
wxRect vista_tabla::rectangulo_en(int fila, int columna) const {
    if (!modelo_ || columna < 0 || columna >= columnas() || fila < 0 || fila > mostradas_)
        return wxRect();
    const wxSize tamano = GetClientSize();
    wxRect r(ancho_numeros_ + izquierda_[static_cast<std::size_t>(columna)] - desplazamiento(),
             espacio_, ancho_[static_cast<std::size_t>(columna)], alto_cabecera_);
    if (fila > 0) {
        r.y =
            espacio_ + alto_cabecera_ + espacio_ + (fila - fila_arriba()) * (alto_fila_ + espacio_);
        r.height = alto_fila_;
    }
    // A cell partly in sight counts, and its rectangle is given whole, so it can reach under the
    // strip or past the window's edge.
    const bool a_la_vista = r.GetRight() >= ancho_numeros_ && r.x < tamano.x &&
                            (fila == 0 || (fila >= fila_arriba() && r.y < tamano.y));
    return a_la_vista ? r : wxRect();
}

vista_tabla::celda vista_tabla::cursor() const {
    return {fila_de(cursor_.fila), cursor_.columna};
}

// The selection as the copies need it, in row numbers. With 2, 5 and 6 marked and shown alone,
// positions 1 to 3 become rows 2 to 6, and solo_marcadas says that the unmarked rows between them
// do not belong.
rango_tabla vista_tabla::seleccion() const {
    rango_tabla r = seleccion_mostrada();
    r.fila_desde = fila_de(r.fila_desde);
    r.fila_hasta = fila_de(r.fila_hasta);
    r.solo_marcadas = solo_marcadas_;
    return r;
}

// The selection in positions, made from anchor and cursor in whichever order they lie. The mode
// says which of their coordinates count: whole rows ignore the columns, whole columns ignore the
// rows and take in the header (row 0). Without columns the last one is -1, an empty span that
// dibujar tests for.
rango_tabla vista_tabla::seleccion_mostrada() const {
    const int ultima_columna = columnas() - 1;
    const int f0 = std::min(ancla_.fila, cursor_.fila), f1 = std::max(ancla_.fila, cursor_.fila);
    const int c0 = std::min(ancla_.columna, cursor_.columna);
    const int c1 = std::max(ancla_.columna, cursor_.columna);
    switch (modo_) {
    case modo::celdas:
        return {f0, f1, c0, c1};
    case modo::filas:
        return {f0, f1, 0, ultima_columna};
    case modo::columnas:
        return {0, mostradas_, c0, c1};
    case modo::todo:
        break;
    }
    return {0, mostradas_, 0, ultima_columna};
}

// `fila` is a position, as in cursor_, and not a row number.
bool vista_tabla::seleccionada(int fila, int columna) const {
    const rango_tabla r = seleccion_mostrada();
    return fila >= r.fila_desde && fila <= r.fila_hasta && columna >= r.columna_desde &&
           columna <= r.columna_hasta;
}

void vista_tabla::seleccionar_todo() {
    if (!modelo_)
        return;
    // Only the mode changes: cursor and anchor stay, and the next move starts from where they
    // were.
    modo_ = modo::todo;
    Refresh();
}

void vista_tabla::copiar() {
    al_portapapeles(modelo_, seleccion(), false);
}

// Copies without touching the selection, but under the filter: with only marked rows shown, only
// those are copied.
void vista_tabla::copiar_toda_la_tabla() {
    if (!modelo_)
        return;
    rango_tabla entera = tabla_entera(*modelo_);
    entera.solo_marcadas = solo_marcadas_;
    al_portapapeles(modelo_, entera, false);
}

void vista_tabla::copiar_como_latex() {
    al_portapapeles(modelo_, seleccion(), true);
}

// The key names here are for the reader; al_pulsar_tecla does the work when the keys are pressed.
// The caller owns the menu.
std::unique_ptr<wxMenu> vista_tabla::crear_menu() const {
    auto menu = std::make_unique<wxMenu>();
    menu->Append(id_copiar, "Copiar\tCtrl+C");
    menu->Append(id_copiar_toda_la_tabla, "Copiar toda la tabla");
    menu->Append(id_copiar_como_latex, "Copiar como LaTeX");
    menu->AppendSeparator();
    menu->Append(id_seleccionar_todo, "Seleccionar todo\tCtrl+A");
    return menu;
}

// Tells what lies under a point and fills `c` with the position and column nearest to it; on
// zona::nada `c` is left as it was.
vista_tabla::zona vista_tabla::que_hay_en(wxPoint punto, celda& c) const {
    if (!modelo_ || columnas() == 0)
        return zona::nada;
    const bool en_numeros = punto.x < ancho_numeros_;
    if (punto.y < espacio_ + alto_cabecera_ + espacio_) {
        c.fila = 0;
    } else {
        const int arriba_datos = espacio_ + alto_cabecera_ + espacio_;
        // Below the last row the last one is taken. With no rows both limits are 0, so a point
        // under the header counts as the header.
        c.fila = std::clamp(fila_arriba() + (punto.y - arriba_datos) / (alto_fila_ + espacio_),
                            std::min(1, mostradas_), mostradas_);
    }
    const int x = punto.x - ancho_numeros_ + desplazamiento();
    // Finds the first column that starts beyond x and steps back one. With left edges 2, 30 and
    // 58, x = 31 finds the third and gives column 1. A gap belongs to the column on its left, and
    // a point past the last column to the last.
    const auto derecha = std::upper_bound(izquierda_.begin(), izquierda_.end(), x);
    c.columna = std::max(0, static_cast<int>(derecha - izquierda_.begin()) - 1);
    if (en_numeros)
        return c.fila == 0 ? zona::esquina : zona::numero;
    return c.fila == 0 ? zona::cabecera : zona::celda;
}

// Every key that moves the cursor ends here. Extending leaves the anchor, and whole rows or
// columns stay whole; from "all" it goes back to cells, spanning from the old anchor to the new
// place.
void vista_tabla::mover_cursor(celda destino, bool extender) {
    cursor_ = destino;
    if (!extender) {
        ancla_ = destino;
        modo_ = modo::celdas;
    } else if (modo_ == modo::todo) {
        modo_ = modo::celdas;
    }
    hacer_visible(cursor_);
    Refresh();
    celda_cambiada(this);
}

// Starts a selection from a button press. With Shift it extends from the anchor, provided the mode
// is the same; a Shift click of another kind starts anew.
void vista_tabla::empezar_seleccion(modo m, celda c, bool extender) {
    // A click on a row number keeps the cursor's column, so the table does not jump sideways to
    // the column que_hay_en worked out for it.
    if (m == modo::filas)
        c.columna = cursor_.columna;
    if (!extender || modo_ != m) {
        ancla_ = c;
        modo_ = m;
    }
    cursor_ = c;
    hacer_visible(cursor_);
    Refresh();
    celda_cambiada(this);
}

// The drag's next cell. What the drag does not choose stays fixed: the header row when dragging
// over headers, the cursor's column when dragging over numbers.
void vista_tabla::extender_hasta(celda c) {
    if (arrastre_ == zona::cabecera)
        c.fila = 0;
    else if (arrastre_ == zona::numero)
        c.columna = cursor_.columna;
    // The mouse sends many moves within one cell; those neither repaint nor announce anything.
    if (c.fila == cursor_.fila && c.columna == cursor_.columna)
        return;
    cursor_ = c;
    Refresh();
    celda_cambiada(this);
}

wxString vista_tabla::cabecera_accesible(int columna) const {
    return texto(0, columna);
}

// The accessible table counts the shown rows from 0 and leaves the header out, so its row 0 is
// position 1. The name carries the row's own number: with 2, 5 and 6 shown alone, index 1 is "fila
// 5".
wxString vista_tabla::nombre_de_fila(int fila) const {
    const int f = fila_de(fila + 1);
    wxString nombre = wxString::Format("fila %d", f);
    if (marcada(f))
        nombre += wxString(", ") + nombre_de_marca(marcas());
    return nombre;
}

wxString vista_tabla::celda_accesible(int fila, int columna) const {
    return texto(fila_de(fila + 1), columna);
}

bool vista_tabla::celda_seleccionada(int fila, int columna) const {
    return seleccionada(fila + 1, columna);
}

wxRect vista_tabla::rectangulo_accesible(int fila, int columna) const {
    return rectangulo_en(fila + 1, columna);
}

// A cursor on the header row gives `fila` = -1, since the header is not among the accessible rows.
// False, with both arguments untouched, when there is no cell to name.
bool vista_tabla::celda_actual(int& fila, int& columna) const {
    if (!modelo_ || columnas() == 0)
        return false;
    fila = cursor_.fila - 1;
    columna = cursor_.columna;
    return true;
}

void vista_tabla::al_pintar(wxPaintEvent&) {
    wxPaintDC dc(this);
    dibujar(dc, GetUpdateRegion().GetBox());
}

// Paints in layers, later ones covering earlier ones: the cells, the header, the cursor's frame,
// then the strip of numbers outside the clip. `fila` in its helpers is a position; fila_de turns
// it into a row number where the model is read or a number is written.
void vista_tabla::dibujar(wxDC& dc, const wxRect& area) const {
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (!modelo_)
        return;
    const wxSize tamano = GetClientSize();
    const int arriba = fila_arriba();
    const int x = desplazamiento();
    const std::size_t columnas = cabeceras_.size();
    const int arriba_datos = espacio_ + alto_cabecera_ + espacio_;
    const int paso = alto_fila_ + espacio_;
    // Only the rows and columns that meet the area to paint: GTK asks for less than the whole
    // window when the scroll bars fade in and out over it.
    const wxRect zona = area.Intersect(wxRect(tamano));
    // An area that begins above the data starts at the top row. With no rows, hasta_fila falls
    // below desde_fila and the loops over rows do nothing.
    const int desde_fila = arriba + std::max(0, zona.y - arriba_datos) / paso;
    const int hasta_fila =
        std::min(mostradas_, arriba + std::max(0, zona.GetBottom() - arriba_datos) /
                                          paso); // the last one partly seen
    // Taken once for the whole painting: seleccionada would work the range out again for every
    // cell.
    const rango_tabla sel = seleccion_mostrada();
    const wxColour resalte = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour texto_resalte = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    const wxColour negro = *wxBLACK;
    auto en_seleccion = [&](int fila, int columna) {
        return fila >= sel.fila_desde && fila <= sel.fila_hasta && columna >= sel.columna_desde &&
               columna <= sel.columna_hasta;
    };
    auto x_de = [&](std::size_t c) { return ancho_numeros_ + izquierda_[c] - x; };
    auto y_de = [&](int fila) { return arriba_datos + (fila - arriba) * paso; };

    // Drops the columns that end under the strip or left of the area, then those that begin right
    // of it.
    std::size_t c_desde = 0, c_hasta = columnas;
    while (c_desde < columnas &&
           x_de(c_desde) + ancho_[c_desde] <= std::max(ancho_numeros_, zona.x))
        ++c_desde;
    while (c_hasta > c_desde && x_de(c_hasta - 1) > zona.GetRight())
        --c_hasta;

    dc.SetFont(GetFont());
    dc.SetPen(*wxTRANSPARENT_PEN);
    {
        // Keeps columns scrolled to the left from painting over the strip. The clip ends with this
        // block, since the strip is drawn after it.
        wxDCClipper celdas(dc, wxRect(ancho_numeros_, 0, tamano.x - ancho_numeros_, tamano.y));

        // Whole columns first, down to the last row, then the marked rows across the table,
        // then the selection over them, then the gaps between the rows.
        const int alto_filas = std::max(0, y_de(hasta_fila + 1) - espacio_ - y_de(desde_fila));
        dc.SetBrush(wxBrush(gris_sombra));
        for (std::size_t c = c_desde; c < c_hasta; ++c)
            if (sombreadas_[c])
                dc.DrawRectangle(x_de(c), y_de(desde_fila), ancho_[c], alto_filas);
        if (!marcadas_.empty()) {
            const wxBrush claro(tinte(false)), oscuro(tinte(true));
            for (int f = desde_fila; f <= hasta_fila; ++f) {
                // With the filter on, every shown row is marked. Without it, position and row
                // number are the same, so `f` can be asked of marcada directly.
                if (!solo_marcadas_ && !marcada(f))
                    continue;
                dc.SetBrush(claro);
                // The light tint goes across the whole row, gaps between columns included; the
                // shaded columns are then painted again in the dark one.
                dc.DrawRectangle(ancho_numeros_, y_de(f), ancho_total_ - x, alto_fila_);
                dc.SetBrush(oscuro);
                for (std::size_t c = c_desde; c < c_hasta; ++c)
                    if (sombreadas_[c])
                        dc.DrawRectangle(x_de(c), y_de(f), ancho_[c], alto_fila_);
            }
        }
        const int sel_desde = std::max(sel.fila_desde, desde_fila);
        const int sel_hasta = std::min(sel.fila_hasta, hasta_fila);
        if (sel_desde <= sel_hasta && sel.columna_desde <= sel.columna_hasta) {
            const auto c0 = static_cast<std::size_t>(sel.columna_desde);
            const auto c1 = static_cast<std::size_t>(sel.columna_hasta);
            dc.SetBrush(wxBrush(resalte));
            // One rectangle for the whole selection; the white gaps painted next cut it, the
            // shading and the tint into rows.
            dc.DrawRectangle(x_de(c0), y_de(sel_desde), x_de(c1) + ancho_[c1] - x_de(c0),
                             y_de(sel_hasta) + alto_fila_ - y_de(sel_desde));
        }
        dc.SetBrush(*wxWHITE_BRUSH);
        for (int f = desde_fila; f <= hasta_fila; ++f)
            dc.DrawRectangle(ancho_numeros_, y_de(f) + alto_fila_, tamano.x, espacio_);

        // The values, from the packed columns where the model keeps them, those outside the
        // selection first.
        tinta_cairo valores(dc, GetFont(), falso_ + verdadero_);
        // One pass for each text colour: poner gathers the values of a pass, and dibujar paints
        // them together in a single colour.
        for (int pasada = 0; pasada < 2; ++pasada) {
            const bool seleccionadas = pasada == 1;
            dc.SetTextForeground(seleccionadas ? texto_resalte : negro);
            for (std::size_t c = c_desde; c < c_hasta; ++c) {
                const int columna = static_cast<int>(c);
                const std::uint64_t* bits = modelo_->bits(columna);
                // Indexed by the value, 0 false and 1 true, in the same order as the two
                // characters given to tinta_cairo.
                const int x_valor[2] = {x_de(c) + (ancho_[c] - ancho_falso_) / 2,
                                        x_de(c) + (ancho_[c] - ancho_verdadero_) / 2};
                for (int f = desde_fila; f <= hasta_fila; ++f) {
                    if (en_seleccion(f, columna) != seleccionadas)
                        continue;
                    const int fila = fila_de(f);
                    // Row 1 is bit 0 of the first word: row 70 gives i = 69, so word 1, bit 5.
                    // Without packed columns the model is asked cell by cell.
                    const unsigned i = static_cast<unsigned>(fila - 1);
                    const int v = bits ? static_cast<int>((bits[i >> 6] >> (i & 63)) & 1u)
                                       : modelo_->valor(fila, columna);
                    // Where tinta_cairo is not ready, each value is drawn through the toolkit at
                    // the same place.
                    if (valores.lista())
                        valores.poner(v, x_valor[v], y_de(f) + relleno_);
                    else
                        dc.DrawText(v ? verdadero_ : falso_, x_valor[v], y_de(f) + relleno_);
                }
            }
            valores.dibujar(seleccionadas ? texto_resalte : negro);
        }

        // The header row, over whatever scrolled under it.
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(ancho_numeros_, 0, tamano.x, arriba_datos);
        // An area wholly below the header skips its cells.
        for (std::size_t c = c_desde; c < c_hasta && zona.y < arriba_datos; ++c) {
            const bool marcada = en_seleccion(0, static_cast<int>(c));
            dc.SetBrush(wxBrush(marcada ? resalte : gris_cabecera));
            dc.DrawRectangle(x_de(c), espacio_, ancho_[c], alto_cabecera_);
            dc.SetTextForeground(marcada ? texto_resalte : negro);
            dc.DrawText(cabeceras_[c], x_de(c) + x_cabecera_[c], espacio_ + relleno_);
        }

        // The frame comes after cells and header, so that neither covers it; out of sight, the
        // rectangle is empty and nothing is drawn. Thin and grey, it still shows the place while
        // another window has the focus.
        const wxRect cursor = rectangulo_en(cursor_.fila, cursor_.columna);
        if (!cursor.IsEmpty()) {
            const bool con_foco = HasFocus();
            dc.SetPen(wxPen(con_foco ? *wxBLACK : texto_numeros, con_foco ? FromDIP(2) : 1));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(cursor);
            dc.SetPen(*wxTRANSPARENT_PEN);
        }
    }

    // The row numbers: grey on grey beside a border, so that they never pass for a column.
    // The strip ends with the table, as the report's page does below it.
    if (zona.x >= ancho_numeros_)
        return;
    // Reckoned from the whole window and not from the area to paint, so that a partial painting
    // ends the strip at the same height as a full one.
    const int ultima_a_la_vista =
        std::min(mostradas_, arriba + std::max(0, tamano.y - arriba_datos) / paso);
    const int fin = std::min(tamano.y, y_de(ultima_a_la_vista + 1));
    dc.SetBrush(wxBrush(fondo_numeros));
    dc.DrawRectangle(0, 0, ancho_numeros_ - 1, fin);
    dc.SetBrush(wxBrush(borde_numeros));
    dc.DrawRectangle(ancho_numeros_ - 1, 0, 1, fin);
    dc.SetFont(letra_franja_);
    dc.SetTextForeground(texto_numeros);
    dc.DrawText("fila", relleno_, espacio_ + relleno_);
    // Right-aligned, those of selected rows in black; each row's own number, whatever rows are
    // hidden.
    const int derecha = ancho_numeros_ - 1 - relleno_;
    tinta_cairo digitos(dc, letra_franja_, "0123456789");
    for (int pasada = 0; pasada < 2; ++pasada) {
        const bool seleccionadas = pasada == 1;
        dc.SetTextForeground(seleccionadas ? negro : texto_numeros);
        for (int f = desde_fila; f <= hasta_fila; ++f) {
            if ((f >= sel.fila_desde && f <= sel.fila_hasta) != seleccionadas)
                continue;
            const std::string numero = std::to_string(fila_de(f));
            if (!digitos.lista()) {
                // The fallback takes every digit to be ancho_digito_ wide, as medir did for the
                // strip's width.
                dc.DrawText(numero, derecha - static_cast<int>(numero.size()) * ancho_digito_,
                            y_de(f) + relleno_);
                continue;
            }
            // Walks left from the right edge by the width of all the digits, then places them from
            // left to right. The sum is a double, so fractions of a pixel are kept: three digits
            // of 7.5 start 22.5 before the edge.
            double x = derecha;
            for (char d : numero)
                x -= digitos.avance(d - '0');
            for (char d : numero) {
                digitos.poner(d - '0', x, y_de(f) + relleno_);
                x += digitos.avance(d - '0');
            }
        }
        digitos.dibujar(seleccionadas ? negro : texto_numeros);
    }

    // The sign of a marked row, in bold black at the strip's left: it tells the row apart where
    // the tint cannot (a screen in grey, a printout, an eye that does not see it).
    if (marcadas_.empty())
        return;
    // The same bold font that medir used to reserve ancho_signo_, so the sign does not run into
    // the numbers.
    dc.SetFont(letra_franja_.Bold());
    dc.SetTextForeground(negro);
    for (int f = desde_fila; f <= hasta_fila; ++f)
        if (solo_marcadas_ || marcada(f))
            dc.DrawText(signo_, relleno_, y_de(f) + relleno_);
}

// The place asked for stays as it was: GTK tries sizes with and without the scroll bars before
// it settles, and the table must come back to where it was when the size does.
void vista_tabla::al_cambiar_tamano(wxSizeEvent& ev) {
    if (modelo_)
        ajustar_barras();
    ev.Skip();
}

// Turns each kind of scroll into a new place in the bar's own units, rows from 0 or pixels. Places
// past either end are let through, since desplazar_a clamps them. Dragging the thumb gives its
// place directly.
void vista_tabla::al_desplazar(wxScrollWinEvent& ev) {
    const bool vertical = ev.GetOrientation() == wxVERTICAL;
    const int pagina = vertical ? filas_enteras() : ancho_celdas();
    const int linea = vertical ? 1 : 3 * ancho_digito_;
    int pos = vertical ? fila_arriba() - 1 : desplazamiento();
    const wxEventType tipo = ev.GetEventType();
    if (tipo == wxEVT_SCROLLWIN_TOP)
        pos = 0;
    else if (tipo == wxEVT_SCROLLWIN_BOTTOM)
        pos = vertical ? mostradas_ : ancho_total_;
    else if (tipo == wxEVT_SCROLLWIN_LINEUP)
        pos -= linea;
    else if (tipo == wxEVT_SCROLLWIN_LINEDOWN)
        pos += linea;
    else if (tipo == wxEVT_SCROLLWIN_PAGEUP)
        pos -= pagina;
    else if (tipo == wxEVT_SCROLLWIN_PAGEDOWN)
        pos += pagina;
    else
        pos = ev.GetPosition();
    // Back from the bar's count from 0 to positions from 1.
    if (vertical)
        desplazar_a(pos + 1, desplazamiento());
    else
        desplazar_a(fila_arriba(), pos);
}

// Works in positions. A key the view does not use is skipped, so that the windows above can still
// have it; a movement key leaves the switch and goes to mover_cursor.
void vista_tabla::al_pulsar_tecla(wxKeyEvent& ev) {
    if (!modelo_ || columnas() == 0) {
        ev.Skip();
        return;
    }
    const bool control = ev.ControlDown();
    const int pagina = filas_enteras();
    // The first data row, or the header when no row is shown.
    const int primera = std::min(1, mostradas_);
    celda destino = cursor_;
    switch (sin_teclado_numerico(ev.GetKeyCode())) {
    case WXK_UP:
        // Goes up to 0: the header row can be reached with the arrows.
        destino.fila = std::max(0, destino.fila - 1);
        break;
    case WXK_DOWN:
        destino.fila = std::min(mostradas_, destino.fila + 1);
        break;
    case WXK_LEFT:
        destino.columna = std::max(0, destino.columna - 1);
        break;
    case WXK_RIGHT:
        destino.columna = std::min(columnas() - 1, destino.columna + 1);
        break;
    case WXK_PAGEUP:
        // the page turns under the cursor, which keeps its place in the window
        desplazar_a(fila_arriba() - pagina, desplazamiento());
        // From a data row the cursor stops at the first one, and from the header it stays there:
        // with pages of 10, row 5 goes to 1 and row 0 to 0.
        destino.fila = std::max(std::min(primera, destino.fila), destino.fila - pagina);
        break;
    case WXK_PAGEDOWN:
        // Scrolled before the cursor moves; at the end of the table the page no longer turns and
        // the cursor alone goes on to the last row.
        desplazar_a(fila_arriba() + pagina, desplazamiento());
        destino.fila = std::min(mostradas_, destino.fila + pagina);
        break;
    case WXK_HOME:
        destino.fila = primera;
        if (control)
            destino.columna = 0;
        break;
    case WXK_END:
        destino.fila = mostradas_;
        if (control)
            destino.columna = columnas() - 1;
        break;
    case 'A':
        if (!control) {
            ev.Skip();
            return;
        }
        seleccionar_todo();
        return;
    case 'C':
    // Ctrl+Insert copies as Ctrl+C does; Insert without Ctrl is passed on.
    case WXK_INSERT:
        if (!control) {
            ev.Skip();
            return;
        }
        copiar();
        return;
    case WXK_TAB:
        // With wxWANTS_CHARS, Tab comes here and does not move the focus by itself; without this
        // call the keyboard could not leave the table that way.
        Navigate(ev.ShiftDown() ? wxNavigationKeyEvent::IsBackward
                                : wxNavigationKeyEvent::IsForward);
        return;
    default:
        ev.Skip();
        return;
    }
    mover_cursor(destino, ev.ShiftDown());
}

void vista_tabla::al_bajar_boton(wxMouseEvent& ev) {
    SetFocus();
    celda c;
    const zona z = que_hay_en(ev.GetPosition(), c);
    switch (z) {
    case zona::nada:
        return;
    case zona::esquina:
        // The corner selects everything and returns, so no drag begins from it.
        seleccionar_todo();
        return;
    case zona::cabecera:
        empezar_seleccion(modo::columnas, c, ev.ShiftDown());
        break;
    case zona::numero:
        empezar_seleccion(modo::filas, c, ev.ShiftDown());
        break;
    case zona::celda:
        empezar_seleccion(modo::celdas, c, ev.ShiftDown());
        break;
    }
    // Remembers where the drag began; the moves that follow extend that kind of selection until
    // the button is let go.
    arrastre_ = z;
    // With the mouse captured, moves and the release arrive even outside the window, which
    // scrolling past an edge needs. It is taken once, as al_subir_boton releases it once.
    if (!HasCapture())
        CaptureMouse();
}

void vista_tabla::al_mover_raton(wxMouseEvent& ev) {
    if (arrastre_ == zona::nada || !ev.LeftIsDown())
        return;
    // Past an edge the table scrolls one step for each move of the mouse.
    const wxPoint p = ev.GetPosition();
    const wxSize tamano = GetClientSize();
    // A drag over headers does not scroll the rows, nor one over row numbers the columns, as those
    // directions change nothing in the selection.
    if (arrastre_ != zona::cabecera) {
        if (p.y >= tamano.y)
            desplazar_a(fila_arriba() + 1, desplazamiento());
        else if (p.y < 0)
            desplazar_a(fila_arriba() - 1, desplazamiento());
    }
    if (arrastre_ != zona::numero) {
        if (p.x >= tamano.x)
            desplazar_a(fila_arriba(), desplazamiento() + 3 * ancho_digito_);
        else if (p.x < ancho_numeros_)
            desplazar_a(fila_arriba(), desplazamiento() - 3 * ancho_digito_);
    }
    // Above the window the rows scroll down under the header: the selection reaches the top
    // row in sight, the header row only where the pointer is on it.
    celda c;
    const int arriba_datos = espacio_ + alto_cabecera_ + espacio_;
    // The pointer is brought inside the cells' area, so que_hay_en answers with a header or a cell
    // and never with the strip. The inner std::max keeps the limits in order when the window is
    // narrower than the strip.
    const wxPoint dentro(std::clamp(p.x, ancho_numeros_, std::max(ancho_numeros_, tamano.x - 1)),
                         p.y < 0 ? arriba_datos : std::min(p.y, std::max(0, tamano.y - 1)));
    if (que_hay_en(dentro, c) != zona::nada)
        extender_hasta(c);
}

void vista_tabla::al_subir_boton(wxMouseEvent&) {
    arrastre_ = zona::nada;
    if (HasCapture())
        ReleaseMouse();
}

// The capture is already gone here, so it is not released; only the drag ends. wxWidgets requires
// a window that captures the mouse to handle this event.
void vista_tabla::al_perder_captura(wxMouseCaptureLostEvent&) {
    arrastre_ = zona::nada;
}

void vista_tabla::al_bajar_boton_derecho(wxMouseEvent& ev) {
    SetFocus();
    celda c;
    const zona z = que_hay_en(ev.GetPosition(), c);
    // A click outside the selection moves it there, as the left button would; inside it keeps
    // the selection for the menu.
    if (z == zona::celda && !seleccionada(c.fila, c.columna))
        empezar_seleccion(modo::celdas, c, false);
    else if (z == zona::cabecera && !seleccionada(0, c.columna))
        empezar_seleccion(modo::columnas, c, false);
    else if (z == zona::numero && !seleccionada(c.fila, cursor_.columna))
        empezar_seleccion(modo::filas, c, false);
    // Passed on so that the toolkit goes on to ask for the context menu, which al_pedir_menu
    // shows.
    ev.Skip();
}

void vista_tabla::al_girar_rueda(wxMouseEvent& ev) {
    if (!modelo_ || ev.GetWheelDelta() == 0) {
        ev.Skip();
        return;
    }
    if (ev.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL) {
        // A full notch moves three digits' width; a finer wheel or touchpad moves its share of
        // that.
        desplazar_a(fila_arriba(), desplazamiento() + ev.GetWheelRotation() * 3 * ancho_digito_ /
                                                          ev.GetWheelDelta());
        return;
    }
    // Fine wheels send parts of a notch, which add up here. With a notch of 120 and three turns of
    // 50, the sum reaches 150: one notch scrolls and 30 remain. Division rounds towards zero, so
    // it works alike in both directions.
    rueda_ += ev.GetWheelRotation();
    const int vueltas = rueda_ / ev.GetWheelDelta();
    rueda_ -= vueltas * ev.GetWheelDelta();
    // A positive rotation is away from the user, towards the top of the table, hence the minus.
    desplazar_a(fila_arriba() - vueltas * std::max(1, ev.GetLinesPerAction()), desplazamiento());
}

void vista_tabla::al_pedir_menu(wxContextMenuEvent& ev) {
    if (!modelo_)
        return;
    wxPoint donde = ev.GetPosition();
    if (donde == wxDefaultPosition) { // from the keyboard: at the cursor
        const wxRect cursor = rectangulo_en(cursor_.fila, cursor_.columna);
        // With the cursor out of sight, the menu opens at the top of the cells, beside the strip.
        donde = cursor.IsEmpty() ? wxPoint(ancho_numeros_, 0) : cursor.GetBottomLeft();
    } else {
        donde = ScreenToClient(donde);
    }
    const std::unique_ptr<wxMenu> menu = crear_menu();
    // PopupMenu does not take the menu over and returns once it is closed, so the local owner
    // keeps it alive long enough.
    PopupMenu(menu.get(), donde);
}
