// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/deduccion/ventana_deduccion.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/panel.h>
#include <wx/statusbr.h>

#include "engine/archivos/escritura_archivo.h"
#include "engine/deduccion/archivo_demostracion.h"
#include "engine/deduccion/exportacion_demostracion.h"
#include "ui/comun/accesible.h"
#include "ui/comun/colores_tema.h"
#include "ui/comun/fondo.h"
#include "ui/comun/fuente_de_sentencias.h"
#include "ui/comun/icono.h"
#include "ui/comun/limite_de_campo.h"
#include "ui/comun/menus.h"
#include "ui/comun/selector_de_archivos.h"
#include "ui/comun/tamano.h"
#include "ui/comun/texto_gui.h"

// Edits a natural deduction proof line by line and shows, after each change, whether its lines are
// correct and what the check of its argument says. prueba_ holds the proof and revision_ its
// check; the widgets only mirror them. An edit copies prueba_, changes the copy and hands it to
// cambiar, which records an undo step, checks from the first changed line and redraws from there.
// Undo, redo, opening and new symbols go through cargar, which checks and redraws everything.
// While poniendo_ is true the editing handlers ignore events, since the window itself is then
// writing the fields.
const char* const ventana_deduccion::texto_correcta = "Correcta";
const char* const ventana_deduccion::texto_incorrecta = "Incorrecta";

namespace {

const char* const filtro_vdn = "Demostraciones (*.vdn)|*.vdn|Todos los archivos (*)|*";

// The fields of a row, as the undo history tells one typing from the next.
enum campo_fila { campo_sentencia = 0, campo_regla = 1, campo_citas = 2 };
// Kept apart from -1, which stands for an edit that never merges with the one before, and from the
// codes of the row fields, which al_editar builds from 0 upwards.
constexpr long campo_conclusion_historia = -2;

// ChangeValue sends no text event but moves the cursor, so a field that already shows the value is
// left alone. Otherwise the redraw after each keystroke would throw the cursor out of the field
// being typed in.
void poner_si_cambia(wxTextEntry* campo, const wxString& valor) {
    if (campo->GetValue() != valor)
        campo->ChangeValue(valor);
}

void poner_etiqueta_si_cambia(wxStaticText* t, const wxString& valor) {
    if (t->GetLabel() != valor)
        t->SetLabel(valor);
}

// A row's label takes the width of its new text at once: a row shown again for another line
// would otherwise keep the width of what it showed before (the bars of another depth, a mark cut
// short), as GTK measures a label again only later.
void poner_etiqueta_de_fila(wxStaticText* t, const wxString& valor) {
    if (t->GetLabel() == valor)
        return;
    t->SetLabel(valor);
    t->SetMinSize(wxSize(t->GetTextExtent(valor).x, -1));
}

// A row of the list: the controls of one line, whichever line it shows now.
class fila_de_la_lista : public wxPanel {
public:
    explicit fila_de_la_lista(wxWindow* padre) : wxPanel(padre) {}
    ventana_deduccion::fila_linea campos;
};

// A proof this short is checked whole before each change is shown (about a millisecond); a
// longer one as far as the rows in sight and this many under them, the rest afterwards.
constexpr std::size_t lineas_de_una_vez = 200;
constexpr std::size_t margen_bajo_la_vista = 20;
// The rest is checked in slices of this many lines while the window waits for keys, for at most
// this long each time, from a frame after the change on: the change is painted first.
constexpr std::size_t lineas_por_tanda = 500;
constexpr std::chrono::milliseconds tiempo_libre(3);
constexpr int espera_tras_un_cambio_ms = 16;

// The bars of a line's subproofs, one for each. Deeper than this, the row would be as wide as the
// bars: their number between the first and the last few instead.
constexpr std::size_t max_barras = 12;

wxString barras_de(std::size_t nivel) {
    wxString barras;
    if (nivel <= max_barras) {
        for (std::size_t b = 0; b < nivel; ++b)
            barras += "| ";
        return barras;
    }
    return wxString::Format("| | | (%zu) | | | ", nivel);
}

} // namespace

ventana_deduccion::ventana_deduccion(wxWindow* padre)
    : wxFrame(padre, wxID_ANY, "VeritabulA::Deduccion natural", wxDefaultPosition,
              FromDIP(wxSize(900, 560), padre)),
      trabajo_sin_guardar(this, "de la demostracion") {
    poner_icono_del_programa(this);
    crear_menus();
    crear_controles();
    enlazar_eventos();
    poner_demostracion(demostracion{});
    caber_en_la_pantalla(this);
}

void ventana_deduccion::crear_menus() {
    using v = ventana_deduccion;
    wxMenuBar* barra_menu =
        barra_con_archivo<v>(this,
                             {{&item_abrir, "&Abrir...\tCtrl+O", &v::al_abrir},
                              {&item_guardar, "&Guardar...\tCtrl+S", &v::al_guardar},
                              {},
                              {&item_exportar_latex, "&Exportar LaTeX...", &v::al_exportar_latex},
                              {&item_copiar_texto, "&Copiar como texto", &v::al_copiar_texto}},
                             &item_nuevo, &item_cerrar);

    // Bound in enlazar_eventos, with the keys that do the same.
    wxMenu* menu_editar =
        anadir_opciones(this, new wxMenu(),
                        {{&item_deshacer, "&Deshacer\tCtrl+Z"},
                         {&item_rehacer, "&Rehacer\tCtrl+Y"},
                         {},
                         {&item_nueva_linea, "&Nueva linea"},
                         {&item_quitar_linea, "&Quitar la linea"},
                         {&item_abrir_subdemostracion, "Abrir un &supuesto\tCtrl+Right"},
                         {&item_cerrar_subdemostracion, "&Cerrar el supuesto\tCtrl+Left"}});

    auto* menu_reglas = new wxMenu();
    for (int k = 0; k < num_reglas_deduccion; ++k) {
        const auto r = static_cast<regla_deduccion>(k);
        if (r == regla_deduccion::premisa || r == regla_deduccion::supuesto)
            continue;
        const wxString etiqueta =
            desde_texto_motor(std::string(nombre_de(r)) + " (" + abreviatura_de(r) + ")");
        items_reglas.emplace_back(r, menu_reglas->AppendCheckItem(wxID_ANY, etiqueta));
    }

    barra_menu->Append(menu_editar, "&Editar");
    barra_menu->Append(menu_reglas, "&Reglas permitidas");
    SetMenuBar(barra_menu);
    CreateStatusBar();
}

void ventana_deduccion::crear_controles() {
    auto* fondo = new wxPanel(this);
    auto* columna = new wxBoxSizer(wxVERTICAL);
    operadores = new fila_de_operadores(fondo);
    columna->Add(operadores, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* fila_conclusion = new wxBoxSizer(wxHORIZONTAL);
    auto* etiqueta_conclusion = new wxStaticText(fondo, wxID_ANY, "Conclusion:");
    fila_conclusion->Add(etiqueta_conclusion, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    campo_conclusion =
        new wxTextCtrl(fondo, wxID_ANY, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(260, -1)));
    campo_conclusion->SetMaxLength(max_caracteres_sentencia);
    campo_conclusion->SetName("Conclusion");
    operadores->anadir_campo(campo_conclusion);
    poner_fuente_de_sentencias(campo_conclusion);
    etiquetar(campo_conclusion, etiqueta_conclusion, "Conclusion");
    fila_conclusion->Add(campo_conclusion, 1, wxALIGN_CENTER_VERTICAL);
    columna->Add(fila_conclusion, 0, wxEXPAND | wxALL, 5);

    area_validez =
        new wxTextCtrl(fondo, wxID_ANY, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(-1, 54)),
                       wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    area_validez->SetName("Validez");
    nombrar(area_validez, "Validez");
    columna->Add(area_validez, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    columna->Add(new wxStaticText(fondo, wxID_ANY,
                                  "Enter: linea nueva   Ctrl+Derecha: abrir un supuesto   "
                                  "Ctrl+Izquierda: cerrarlo"),
                 0, wxLEFT | wxRIGHT, 5);
    panel_lineas = new filas_visibles(
        fondo, [this](wxWindow* padre) { return crear_fila(padre); },
        [this](wxWindow* fila, std::size_t k) { llenar_fila(fila, k); });
    panel_lineas->SetInitialSize(FromDIP(wxSize(-1, 200)));
    columna->Add(panel_lineas, 1, wxEXPAND | wxALL, 5);

    texto_estado = new wxStaticText(fondo, wxID_ANY, wxEmptyString);
    texto_estado->SetName("Estado");
    columna->Add(texto_estado, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    llenar_con(this, fondo, columna);
    SetMinClientSize(FromDIP(wxSize(600, 360)));
}

void ventana_deduccion::enlazar_eventos() {
    campo_conclusion->Bind(wxEVT_TEXT, &ventana_deduccion::al_editar_conclusion, this);
    campo_conclusion->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& ev) {
        ev.Skip();
        linea_del_teclado_ = std::string::npos;
    });
    // Bound after the row's own handlers, so run before them.
    for (wxButton* b : operadores->botones())
        b->Bind(wxEVT_BUTTON, &ventana_deduccion::al_pulsar_operador, this);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { deshacer(); }, item_deshacer->GetId());
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { rehacer(); }, item_rehacer->GetId());
    // These work on the line the keyboard is in, or on the last one.
    using v = ventana_deduccion;
    const std::pair<wxMenuItem*, void (v::*)(std::size_t)> en_la_linea[] = {
        {item_nueva_linea, &v::nueva_linea_debajo},
        {item_quitar_linea, &v::quitar_linea},
        {item_abrir_subdemostracion, &v::mas_adentro},
        {item_cerrar_subdemostracion, &v::mas_afuera}};
    for (const auto& [item, editar] : en_la_linea)
        Bind(
            wxEVT_MENU,
            [this, editar = editar](wxCommandEvent&) { (this->*editar)(linea_actual()); },
            item->GetId());
    for (const auto& [regla, item] : items_reglas)
        Bind(wxEVT_MENU, &ventana_deduccion::al_elegir_regla_permitida, this, item->GetId());
    Bind(wxEVT_CHAR_HOOK, &ventana_deduccion::al_pulsar_tecla, this);
    Bind(wxEVT_IDLE, &ventana_deduccion::al_estar_libre, this);
    espera_revision_.SetOwner(this);
    Bind(
        wxEVT_TIMER, [](wxTimerEvent&) { wxWakeUpIdle(); }, espera_revision_.GetId());
}

// A change of symbols is no change of the work: a proof saved before it is saved after.
void ventana_deduccion::poner_simbolos(const simbolos_usuario& simbolos) {
    const bool guardado = !sin_guardar();
    if (simbolos != simbolos_) {
        historia_.en_simbolos(simbolos_, simbolos);
        prueba_ = en_simbolos(prueba_, simbolos_, simbolos);
    }
    simbolos_ = simbolos;
    operadores->poner_simbolos(simbolos);
    argumento_visto_.reset();
    cargar(prueba_);
    if (guardado)
        dar_por_guardado();
    else
        revisar_titulo();
}

void ventana_deduccion::poner_demostracion(const demostracion& d) {
    demostracion nueva = d;
    // A row to write in, always.
    if (nueva.lineas.empty())
        nueva.lineas.emplace_back();
    historia_.empezar();
    ultimo_campo_ = -1;
    cargar(std::move(nueva));
    panel_lineas->mostrar(0);
    dar_por_guardado();
}

// The whole proof shown again, checked from its first line.
void ventana_deduccion::cargar(demostracion d) {
    prueba_ = std::move(d);
    revision_ = revision_demostracion();
    mostrar_cambio(0, true);
}

wxWindow* ventana_deduccion::crear_fila(wxWindow* padre) {
    auto* fila = new fila_de_la_lista(padre);
    fila_linea& f = fila->campos;
    f.bloque = new wxBoxSizer(wxVERTICAL);
    auto* linea = new wxBoxSizer(wxHORIZONTAL);
    f.numero = new wxStaticText(fila, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                FromDIP(wxSize(32, -1)), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    f.barras = new wxStaticText(fila, wxID_ANY, wxEmptyString);
    f.sentencia = new wxTextCtrl(fila, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                 FromDIP(wxSize(240, -1)), wxTE_PROCESS_ENTER);
    f.sentencia->SetMaxLength(max_caracteres_sentencia);
    operadores->anadir_campo(f.sentencia);
    poner_fuente_de_sentencias(f.sentencia);
    f.regla = new wxComboBox(fila, wxID_ANY, wxEmptyString, wxDefaultPosition,
                             FromDIP(wxSize(100, -1)), 0, nullptr, wxTE_PROCESS_ENTER);
    poner_lista_de_reglas(f.regla);
    f.citas = new wxTextCtrl(fila, wxID_ANY, wxEmptyString, wxDefaultPosition,
                             FromDIP(wxSize(90, -1)), wxTE_PROCESS_ENTER);
    f.marca = new wxStaticText(fila, wxID_ANY, wxEmptyString);
    linea->Add(f.numero, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    linea->Add(f.barras, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    linea->Add(f.sentencia, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    linea->Add(f.regla, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    linea->Add(f.citas, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    linea->Add(f.marca, 0, wxALIGN_CENTER_VERTICAL);
    f.bloque->Add(linea, 0, wxTOP, 2);
    auto* borde = new wxBoxSizer(wxVERTICAL);
    borde->Add(f.bloque, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
    fila->SetSizer(borde);

    for (wxWindow* campo : {static_cast<wxWindow*>(f.sentencia), static_cast<wxWindow*>(f.regla),
                            static_cast<wxWindow*>(f.citas)}) {
        campo->Bind(wxEVT_TEXT, &ventana_deduccion::al_editar, this);
        campo->Bind(wxEVT_TEXT_ENTER, &ventana_deduccion::al_enter, this);
    }
    f.regla->Bind(wxEVT_COMBOBOX, &ventana_deduccion::al_editar, this);
    f.sentencia->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& ev) {
        ev.Skip();
        linea_del_teclado_ = fila_de(ev.GetEventObject());
    });
    return fila;
}

const ventana_deduccion::fila_linea* ventana_deduccion::fila(std::size_t k) const {
    const auto* w = static_cast<const fila_de_la_lista*>(panel_lineas->fila(k));
    return w ? &w->campos : nullptr;
}

// A row shows line `k` and its check; a line that comes into sight before its verdict is known
// is checked first.
void ventana_deduccion::llenar_fila(wxWindow* fila, std::size_t i) {
    if (i >= prueba_.lineas.size())
        return;
    if (i >= revision_.revisadas) {
        revisar_hasta(i + 1 + margen_bajo_la_vista);
        // Told once the list has placed its rows: the state line may take another height.
        CallAfter(&ventana_deduccion::mostrar_estado);
    }
    fila_linea& f = static_cast<fila_de_la_lista*>(fila)->campos;
    const linea_demostracion& l = prueba_.lineas[i];
    const revision_linea& r = revision_.lineas[i];
    const bool antes = poniendo_;
    poniendo_ = true;
    poner_etiqueta_si_cambia(f.numero, wxString::Format("%zu", i + 1));
    poner_etiqueta_de_fila(f.barras, barras_de(r.supuestos.size()));
    poner_si_cambia(f.sentencia, desde_texto_motor(l.sentencia));
    poner_lista_de_reglas(f.regla);
    poner_si_cambia(f.regla, desde_texto_motor(l.regla));
    poner_si_cambia(f.citas, desde_texto_motor(l.citas));
    poner_etiqueta_de_fila(f.marca, r.correcta ? texto_correcta : texto_incorrecta);
    const wxColour color =
        r.correcta ? color_correcto(panel_lineas) : color_incorrecto(panel_lineas);
    if (f.marca->GetForegroundColour() != color)
        f.marca->SetForegroundColour(color);
    poner_mensaje(f, desde_texto_motor(r.mensaje));
    f.sentencia->SetName(wxString::Format("Linea %zu", i + 1));
    f.regla->SetName(wxString::Format("Regla de la linea %zu", i + 1));
    f.citas->SetName(wxString::Format("Citas de la linea %zu", i + 1));
    anunciar_fila(f, i, r);
    poniendo_ = antes;
}

// A wrong line's message under its row. The label exists only while there is a message: GTK
// does not want hidden labels in a scrolled panel laid out again and again.
void ventana_deduccion::poner_mensaje(fila_linea& f, const wxString& mensaje) {
    if (mensaje.empty()) {
        if (f.mensaje)
            f.mensaje->Destroy();
        f.mensaje = nullptr;
        return;
    }
    if (f.mensaje) {
        poner_etiqueta_si_cambia(f.mensaje, mensaje);
        return;
    }
    f.mensaje = new wxStaticText(f.marca->GetParent(), wxID_ANY, mensaje);
    f.mensaje->SetForegroundColour(color_incorrecto(panel_lineas));
    f.bloque->Add(f.mensaje, 0, wxLEFT, 42);
}

// What a screen reader says of a row's fields: the line they belong to and, since the bars are
// drawn, how deep it stands; then whether it is correct and, if not, why.
void ventana_deduccion::anunciar_fila(fila_linea& f, std::size_t i, const revision_linea& r) {
    // The third line inside two assumptions gives "linea 3, dentro de 2 supuestos", with each
    // field's own name put before it. The depth comes from the check's list of assumptions, as the
    // drawn bars do.
    wxString donde = wxString::Format("linea %zu", i + 1);
    const std::size_t nivel = r.supuestos.size();
    if (nivel == 1)
        donde += ", dentro de un supuesto";
    else if (nivel > 1)
        donde += wxString::Format(", dentro de %zu supuestos", nivel);
    nombrar(f.sentencia, "Sentencia de la " + donde);
    nombrar(f.regla, "Regla de la " + donde);
    nombrar(f.citas, "Citas de la " + donde);
    wxString estado = r.correcta ? texto_correcta : texto_incorrecta;
    if (!r.mensaje.empty())
        estado += ": " + desde_texto_motor(r.mensaje);
    for (wxWindow* campo : {static_cast<wxWindow*>(f.sentencia), static_cast<wxWindow*>(f.regla),
                            static_cast<wxWindow*>(f.citas)})
        describir(campo, estado);
}

std::size_t ventana_deduccion::hasta_la_vista() const {
    return std::max(panel_lineas->primero() + panel_lineas->en_vista() + margen_bajo_la_vista,
                    lineas_de_una_vez);
}

void ventana_deduccion::revisar_hasta(std::size_t n) {
    seguir_revision(prueba_, simbolos_, revision_, n);
}

void ventana_deduccion::terminar_revision() {
    revisar_hasta(prueba_.lineas.size());
    mostrar_estado();
}

// The state under the rows, once the lines checked decide it: until then it keeps saying the
// one before, for the few moments the rest of a long proof takes.
void ventana_deduccion::mostrar_estado() {
    if (revision_.estado.empty())
        return;
    const wxString estado = desde_texto_motor(revision_.estado);
    const bool otro = texto_estado->GetLabel() != estado;
    poner_etiqueta_si_cambia(texto_estado, estado);
    // Green only while the words say the proof is complete. The green is chosen for the panel's
    // background, which the label shows through.
    if (revision_.completa)
        texto_estado->SetForegroundColour(color_correcto(texto_estado->GetParent()));
    else
        poner_color_de_texto(texto_estado);
    if (otro)
        Layout();
}

// The lines still waiting for their verdict are checked while the window has nothing else to
// do, a slice at a time, so that a key pressed meanwhile waits a slice at most.
void ventana_deduccion::al_estar_libre(wxIdleEvent& ev) {
    ev.Skip();
    if (revision_.terminada() || espera_revision_.IsRunning())
        return;
    const auto inicio = std::chrono::steady_clock::now();
    while (!revision_.terminada() && std::chrono::steady_clock::now() - inicio < tiempo_libre)
        revisar_hasta(revision_.revisadas + lineas_por_tanda);
    mostrar_estado();
    if (!revision_.terminada())
        ev.RequestMore();
}

// Whether the argument can be proved at all, told as soon as it changes: the table's verdict
// with its counterexample, before the student spends time on a proof that cannot be.
void ventana_deduccion::mostrar_validez() {
    const razonamiento a = argumento_de(prueba_, revision_);
    if (argumento_visto_ && argumento_visto_->premisas == a.premisas &&
        argumento_visto_->conclusion == a.conclusion)
        return;
    argumento_visto_ = a;
    wxString texto;
    if (!fila_en_blanco(a.conclusion)) {
        const razonamiento_resuelto r = validez_de(prueba_, simbolos_);
        if (r.correcto() && r.veredicto.decidido()) {
            // The row's values right under the verdict: the table itself is not shown here.
            const std::string valores = primer_contraejemplo(r);
            for (std::size_t k = 0; k < r.lineas.size(); ++k) {
                if (k > 0)
                    texto += "\n";
                texto += desde_texto_motor(r.lineas[k]);
                if (k == 0 && !valores.empty())
                    texto += desde_texto_motor("\nContraejemplo: " + valores);
            }
        }
    }
    area_validez->ChangeValue(texto);
}

void ventana_deduccion::poner_lista_de_reglas(wxComboBox* c) {
    wxArrayString abreviaturas;
    for (int k = 0; k < num_reglas_deduccion; ++k) {
        const auto r = static_cast<regla_deduccion>(k);
        if (prueba_.reglas.permite(r))
            abreviaturas.Add(abreviatura_de(r));
    }
    // An unchanged list is not set again, which spares each row's combo box a rebuild.
    if (c->GetStrings() == abreviaturas)
        return;
    // The earlier value is put back at the end instead of false, so that a caller already filling
    // fields with events ignored stays in that state.
    const bool antes = poniendo_;
    poniendo_ = true;
    // Setting the choices can clear the typed text, so it is saved and restored. A rule that is no
    // longer in the list therefore stays visible in its line.
    const wxString valor = c->GetValue();
    c->Set(abreviaturas);
    c->ChangeValue(valor);
    poniendo_ = antes;
}

void ventana_deduccion::mostrar_reglas() {
    for (const auto& [regla, item] : items_reglas)
        item->Check(prueba_.reglas.permite(regla));
}

// Every edit goes through here: the new proof becomes the shown one, checked again from the
// first line that changed, and a step of the undo history (typing on in the same field
// replaces the last step).
void ventana_deduccion::cambiar(demostracion nueva, std::size_t desde, int campo) {
    historia_.anadir(prueba_, nueva, campo != -1 && campo == ultimo_campo_);
    ultimo_campo_ = campo;
    const bool otras_reglas = nueva.reglas != prueba_.reglas;
    prueba_ = std::move(nueva);
    mostrar_cambio(otras_reglas ? 0 : desde, otras_reglas);
}

void ventana_deduccion::mostrar_cambio(std::size_t desde, bool otras_reglas) {
    // The verdicts above the change stand: the check goes on from it, as far as the rows in
    // sight at once.
    revision_.revisadas = std::min(revision_.revisadas, desde);
    revisar_hasta(hasta_la_vista());
    if (!revision_.terminada())
        espera_revision_.StartOnce(espera_tras_un_cambio_ms);
    const bool antes = poniendo_;
    poniendo_ = true;
    poner_si_cambia(campo_conclusion, desde_texto_motor(prueba_.conclusion));
    poniendo_ = antes;
    if (otras_reglas)
        mostrar_reglas();
    panel_lineas->poner_cuantos(prueba_.lineas.size());
    mostrar_estado();
    mostrar_validez();
    revisar_titulo();
}

void ventana_deduccion::deshacer() {
    if (!historia_.puede_deshacer()) {
        SetStatusText("No hay nada que deshacer");
        return;
    }
    const reglas_permitidas reglas = prueba_.reglas;
    ultimo_campo_ = -1;
    const std::size_t desde = historia_.deshacer(prueba_);
    mostrar_cambio(desde, prueba_.reglas != reglas);
    SetStatusText(wxEmptyString);
}

void ventana_deduccion::rehacer() {
    if (!historia_.puede_rehacer()) {
        SetStatusText("No hay nada que rehacer");
        return;
    }
    const reglas_permitidas reglas = prueba_.reglas;
    ultimo_campo_ = -1;
    const std::size_t desde = historia_.rehacer(prueba_);
    mostrar_cambio(desde, prueba_.reglas != reglas);
    SetStatusText(wxEmptyString);
}

void ventana_deduccion::nueva_linea_debajo(std::size_t k) {
    demostracion nueva = prueba_;
    linea_demostracion l;
    if (k < nueva.lineas.size())
        l.profundidad = nueva.lineas[k].profundidad;
    const std::size_t donde = std::min(k + 1, nueva.lineas.size());
    nueva.lineas.insert(nueva.lineas.begin() + static_cast<std::ptrdiff_t>(donde), l);
    cambiar(std::move(nueva), donde);
    enfocar(donde);
}

void ventana_deduccion::mas_adentro(std::size_t k) {
    if (k >= prueba_.lineas.size() || prueba_.lineas[k].profundidad >= max_profundidad_demostracion)
        return;
    demostracion nueva = prueba_;
    linea_demostracion& l = nueva.lineas[k];
    ++l.profundidad;
    // A line one level deeper can only be an assumption: it opens the subproof.
    if (fila_en_blanco(l.regla))
        l.regla = abreviatura_de(regla_deduccion::supuesto);
    cambiar(std::move(nueva), k);
    enfocar(k);
}

void ventana_deduccion::mas_afuera(std::size_t k) {
    if (k >= prueba_.lineas.size() || prueba_.lineas[k].profundidad == 0)
        return;
    demostracion nueva = prueba_;
    --nueva.lineas[k].profundidad;
    cambiar(std::move(nueva), k);
    enfocar(k);
}

void ventana_deduccion::quitar_linea(std::size_t k) {
    if (k >= prueba_.lineas.size())
        return;
    demostracion nueva = prueba_;
    nueva.lineas.erase(nueva.lineas.begin() + static_cast<std::ptrdiff_t>(k));
    if (nueva.lineas.empty())
        nueva.lineas.emplace_back();
    cambiar(std::move(nueva), k);
    enfocar(std::min(k, nueva.lineas.size() - 1));
}

std::size_t ventana_deduccion::fila_de(wxObject* o) const {
    const auto* w = dynamic_cast<const wxWindow*>(o);
    const std::optional<std::size_t> k = w ? panel_lineas->item_de(w) : std::nullopt;
    if (!k)
        return prueba_.lineas.size();
    const fila_linea* f = fila(*k);
    if (!f || (o != f->sentencia && o != f->regla && o != f->citas))
        return prueba_.lineas.size();
    return *k;
}

std::size_t ventana_deduccion::fila_con_foco() const {
    return fila_de(wxWindow::FindFocus());
}

std::size_t ventana_deduccion::linea_actual() const {
    const std::size_t k = fila_con_foco();
    return k < prueba_.lineas.size() ? k : prueba_.lineas.size() - 1;
}

void ventana_deduccion::enfocar(std::size_t k) {
    if (k < prueba_.lineas.size())
        panel_lineas->enfocar(k, campo_sentencia);
}

// An operator is written into the sentence the keyboard was in last. When that line has left
// sight, its row may show another line by now: the line comes back into sight first, and the
// operator goes into its field there.
void ventana_deduccion::al_pulsar_operador(wxCommandEvent& ev) {
    ev.Skip();
    if (linea_del_teclado_ >= prueba_.lineas.size())
        return;
    panel_lineas->mostrar(linea_del_teclado_);
    if (const fila_linea* f = fila(linea_del_teclado_))
        operadores->escribir_en(f->sentencia);
}

void ventana_deduccion::al_editar(wxCommandEvent& ev) {
    if (poniendo_)
        return;
    const std::size_t k = fila_de(ev.GetEventObject());
    if (k >= prueba_.lineas.size())
        return;
    const fila_linea& f = *fila(k);
    demostracion nueva = prueba_;
    linea_demostracion& l = nueva.lineas[k];
    int campo = campo_sentencia;
    if (ev.GetEventObject() == f.regla) {
        campo = campo_regla;
        // A choice from the list carries its text in the event, before the field shows it.
        l.regla = a_texto_motor(ev.GetEventType() == wxEVT_COMBOBOX ? ev.GetString()
                                                                    : f.regla->GetValue());
    } else if (ev.GetEventObject() == f.citas) {
        campo = campo_citas;
        l.citas = a_texto_motor(f.citas->GetValue());
    } else {
        l.sentencia = a_texto_motor(f.sentencia->GetValue());
    }
    if (l == prueba_.lineas[k])
        return;
    cambiar(std::move(nueva), k, static_cast<int>(k) * 4 + campo);
}

void ventana_deduccion::al_enter(wxCommandEvent& ev) {
    const std::size_t k = fila_de(ev.GetEventObject());
    if (k < prueba_.lineas.size())
        nueva_linea_debajo(k);
}

void ventana_deduccion::al_editar_conclusion(wxCommandEvent&) {
    if (poniendo_)
        return;
    demostracion nueva = prueba_;
    nueva.conclusion = a_texto_motor(campo_conclusion->GetValue());
    if (nueva.conclusion == prueba_.conclusion)
        return;
    const std::size_t n = nueva.lineas.size();
    cambiar(std::move(nueva), n, campo_conclusion_historia);
}

void ventana_deduccion::al_pulsar_tecla(wxKeyEvent& ev) {
    // Escape is left to the menus and dialogs: it never closes the window, which holds the
    // student's proof.
    const int tecla = ev.GetKeyCode();
    // The control the key was pressed in.
    wxObject* foco = ev.GetEventObject() ? ev.GetEventObject() : wxWindow::FindFocus();
    // GTK's combo box keeps its list button in the Tab order, between the rule and the
    // citations: Tab goes straight from one field to the other, both ways.
    const std::size_t fila = fila_de(foco);
    const bool en_una_fila = fila < prueba_.lineas.size();
    if (en_una_fila && tecla == WXK_TAB &&
        (ev.GetModifiers() == wxMOD_NONE || ev.GetModifiers() == wxMOD_SHIFT)) {
        const fila_linea& f = *this->fila(fila);
        if (ev.GetModifiers() == wxMOD_NONE && foco == f.regla) {
            f.citas->SetFocus();
            return;
        }
        if (ev.GetModifiers() == wxMOD_SHIFT && foco == f.citas) {
            f.regla->SetFocus();
            return;
        }
    }
    // Ctrl+Right and Ctrl+Left move a line in and out only from its row: elsewhere (the goal)
    // they keep moving the cursor by words.
    if (ev.GetModifiers() == wxMOD_CONTROL) {
        switch (tecla) {
        case WXK_RIGHT:
            if (!en_una_fila)
                break;
            mas_adentro(fila);
            return;
        case WXK_LEFT:
            if (!en_una_fila)
                break;
            mas_afuera(fila);
            return;
        case 'Z':
            deshacer();
            return;
        case 'Y':
            rehacer();
            return;
        default:
            break;
        }
    }
    ev.Skip();
}

void ventana_deduccion::al_elegir_regla_permitida(wxCommandEvent& ev) {
    for (const auto& [regla, item] : items_reglas)
        if (item->GetId() == ev.GetId()) {
            demostracion nueva = prueba_;
            nueva.reglas.permitir(regla, !prueba_.reglas.permite(regla));
            cambiar(std::move(nueva), 0);
            item->Check(prueba_.reglas.permite(regla));
            return;
        }
}

void ventana_deduccion::al_abrir(wxCommandEvent&) {
    const wxString ruta = pedir_archivo_para_abrir(this, "Abrir una demostracion", filtro_vdn);
    if (!ruta.empty())
        abrir(ruta);
}

// A file read takes the place of the proof: its unsaved changes are asked about first.
bool ventana_deduccion::abrir(const wxString& ruta) {
    const auto leida =
        leer_documento(this, ruta, "Demostracion no abierta", leer_archivo_demostracion);
    if (!leida || !puede_perderse())
        return false;
    const bool otros = leida->simbolos && *leida->simbolos != simbolos_;
    poner_demostracion(otros ? en_simbolos(leida->prueba, *leida->simbolos, simbolos_)
                             : leida->prueba);
    SetStatusText("Demostracion abierta: " + ruta + (otros ? aviso_otros_simbolos : ""));
    return true;
}

void ventana_deduccion::al_guardar(wxCommandEvent&) {
    guardar_trabajo();
}

std::string ventana_deduccion::trabajo_actual() const {
    return texto_archivo_demostracion(prueba_);
}

bool ventana_deduccion::guardar_trabajo() {
    return guardado_en(
        guardar_documento(this, "Guardar la demostracion", "demostracion.vdn", filtro_vdn,
                          "Demostracion no guardada", con_extension_demostracion,
                          [&](const std::string& destino) {
                              return guardar_demostracion(prueba_, destino, &simbolos_);
                          }),
        "Demostracion guardada: ");
}

// The proof starts again as the window opens: the goal first.
void ventana_deduccion::vaciar_trabajo() {
    poner_demostracion(demostracion{});
    SetStatusText(wxEmptyString);
    campo_conclusion->SetFocus();
}

void ventana_deduccion::al_exportar_latex(wxCommandEvent&) {
    exportar_a_archivo(this, "Exportar la demostracion como LaTeX", "demostracion.tex",
                       "LaTeX con fitch (*.tex)|*.tex",
                       "Demostracion exportada: ", [&](const std::string& ruta) {
                           terminar_revision();
                           return escribir_entero(ruta, latex_demostracion(prueba_, revision_));
                       });
}

void ventana_deduccion::al_copiar_texto(wxCommandEvent&) {
    terminar_revision();
    const wxString texto = desde_texto_motor(texto_demostracion(prueba_, revision_, simbolos_));
    wxClipboardLocker abierto;
    if (!abierto) {
        SetStatusText("No se pudo abrir el portapapeles");
        return;
    }
    wxTheClipboard->SetData(new wxTextDataObject(texto));
    SetStatusText("Demostracion copiada como texto");
}
