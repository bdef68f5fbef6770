// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/deduccion/ventana_deduccion.h"

#include <algorithm>
#include <utility>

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

const char* const ventana_deduccion::texto_correcta = "Correcta";
const char* const ventana_deduccion::texto_incorrecta = "Incorrecta";

namespace {

const char* const filtro_vdn = "Demostraciones (*.vdn)|*.vdn|Todos los archivos (*)|*";

// The fields of a row, as the undo history tells one typing from the next.
enum campo_fila { campo_sentencia = 0, campo_regla = 1, campo_citas = 2 };
constexpr long campo_conclusion_historia = -2;

void poner_si_cambia(wxTextEntry* campo, const wxString& valor) {
    if (campo->GetValue() != valor)
        campo->ChangeValue(valor);
}

void poner_etiqueta_si_cambia(wxStaticText* t, const wxString& valor) {
    if (t->GetLabel() != valor)
        t->SetLabel(valor);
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
    panel_lineas = new wxScrolledWindow(fondo, wxID_ANY, wxDefaultPosition,
                                        FromDIP(wxSize(-1, 200)), wxVSCROLL | wxBORDER_THEME);
    panel_lineas->SetScrollRate(0, 10);
    columna_lineas_ = new wxBoxSizer(wxVERTICAL);
    panel_lineas->SetSizer(columna_lineas_);
    columna->Add(panel_lineas, 1, wxEXPAND | wxALL, 5);

    texto_estado = new wxStaticText(fondo, wxID_ANY, wxEmptyString);
    texto_estado->SetName("Estado");
    columna->Add(texto_estado, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    llenar_con(this, fondo, columna);
    SetMinClientSize(FromDIP(wxSize(600, 360)));
}

void ventana_deduccion::enlazar_eventos() {
    campo_conclusion->Bind(wxEVT_TEXT, &ventana_deduccion::al_editar_conclusion, this);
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
}

// A change of symbols is no change of the work: a proof saved before it is saved after.
void ventana_deduccion::poner_simbolos(const simbolos_usuario& simbolos) {
    const bool guardado = !sin_guardar();
    if (simbolos != simbolos_) {
        for (demostracion& d : historia_)
            d = en_simbolos(d, simbolos_, simbolos);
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
    historia_.assign(1, nueva);
    posicion_ = 0;
    ultimo_campo_ = -1;
    cargar(nueva);
    dar_por_guardado();
}

// The whole proof shown again, checked from its first line.
void ventana_deduccion::cargar(const demostracion& d) {
    prueba_ = d;
    revision_ = revisar_demostracion(prueba_, simbolos_);
    poniendo_ = true;
    poner_si_cambia(campo_conclusion, desde_texto_motor(prueba_.conclusion));
    poniendo_ = false;
    ajustar_filas();
    mostrar_reglas();
    mostrar_desde(0);
    mostrar_validez();
    revisar_titulo();
}

void ventana_deduccion::anadir_fila() {
    fila_linea f;
    f.bloque = new wxBoxSizer(wxVERTICAL);
    auto* linea = new wxBoxSizer(wxHORIZONTAL);
    f.numero = new wxStaticText(panel_lineas, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                FromDIP(wxSize(32, -1)), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    f.barras = new wxStaticText(panel_lineas, wxID_ANY, wxEmptyString);
    f.sentencia = new wxTextCtrl(panel_lineas, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                 FromDIP(wxSize(240, -1)), wxTE_PROCESS_ENTER);
    f.sentencia->SetMaxLength(max_caracteres_sentencia);
    operadores->anadir_campo(f.sentencia);
    poner_fuente_de_sentencias(f.sentencia);
    f.regla = new wxComboBox(panel_lineas, wxID_ANY, wxEmptyString, wxDefaultPosition,
                             FromDIP(wxSize(100, -1)), 0, nullptr, wxTE_PROCESS_ENTER);
    poner_lista_de_reglas(f.regla);
    f.citas = new wxTextCtrl(panel_lineas, wxID_ANY, wxEmptyString, wxDefaultPosition,
                             FromDIP(wxSize(90, -1)), wxTE_PROCESS_ENTER);
    f.marca = new wxStaticText(panel_lineas, wxID_ANY, wxEmptyString);
    linea->Add(f.numero, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    linea->Add(f.barras, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    linea->Add(f.sentencia, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    linea->Add(f.regla, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    linea->Add(f.citas, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    linea->Add(f.marca, 0, wxALIGN_CENTER_VERTICAL);
    f.bloque->Add(linea, 0, wxTOP, 2);
    columna_lineas_->Add(f.bloque, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);

    for (wxWindow* campo : {static_cast<wxWindow*>(f.sentencia), static_cast<wxWindow*>(f.regla),
                            static_cast<wxWindow*>(f.citas)}) {
        campo->Bind(wxEVT_TEXT, &ventana_deduccion::al_editar, this);
        campo->Bind(wxEVT_TEXT_ENTER, &ventana_deduccion::al_enter, this);
    }
    f.regla->Bind(wxEVT_COMBOBOX, &ventana_deduccion::al_editar, this);
    filas_.push_back(f);
}

// As many rows as the proof has lines; rows past them go.
void ventana_deduccion::ajustar_filas() {
    const std::size_t n = prueba_.lineas.size();
    while (filas_.size() < n)
        anadir_fila();
    while (filas_.size() > n) {
        const fila_linea f = filas_.back();
        filas_.pop_back();
        for (wxWindow* w : {static_cast<wxWindow*>(f.numero), static_cast<wxWindow*>(f.barras),
                            static_cast<wxWindow*>(f.sentencia), static_cast<wxWindow*>(f.regla),
                            static_cast<wxWindow*>(f.citas), static_cast<wxWindow*>(f.marca)})
            w->Destroy();
        if (f.mensaje)
            f.mensaje->Destroy();
        columna_lineas_->Remove(f.bloque);
    }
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
    f.mensaje = new wxStaticText(panel_lineas, wxID_ANY, mensaje);
    f.mensaje->SetForegroundColour(color_incorrecto(panel_lineas));
    f.bloque->Add(f.mensaje, 0, wxLEFT, 42);
}

// What a screen reader says of a row's fields: the line they belong to and, since the bars are
// drawn, how deep it stands; then whether it is correct and, if not, why.
void ventana_deduccion::anunciar_fila(fila_linea& f, std::size_t i, const revision_linea& r) {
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

// The rows from line `k` on show the proof and its check; the lines above keep theirs.
void ventana_deduccion::mostrar_desde(std::size_t k) {
    poniendo_ = true;
    for (std::size_t i = k; i < filas_.size() && i < prueba_.lineas.size(); ++i) {
        fila_linea& f = filas_[i];
        const linea_demostracion& l = prueba_.lineas[i];
        const revision_linea& r = revision_.lineas[i];
        poner_etiqueta_si_cambia(f.numero, wxString::Format("%zu", i + 1));
        wxString barras;
        for (std::size_t b = 0; b < r.supuestos.size(); ++b)
            barras += "| ";
        poner_etiqueta_si_cambia(f.barras, barras);
        poner_si_cambia(f.sentencia, desde_texto_motor(l.sentencia));
        poner_si_cambia(f.regla, desde_texto_motor(l.regla));
        poner_si_cambia(f.citas, desde_texto_motor(l.citas));
        poner_etiqueta_si_cambia(f.marca, r.correcta ? texto_correcta : texto_incorrecta);
        f.marca->SetForegroundColour(r.correcta ? color_correcto(panel_lineas)
                                                : color_incorrecto(panel_lineas));
        poner_mensaje(f, desde_texto_motor(r.mensaje));
        f.sentencia->SetName(wxString::Format("Linea %zu", i + 1));
        f.regla->SetName(wxString::Format("Regla de la linea %zu", i + 1));
        f.citas->SetName(wxString::Format("Citas de la linea %zu", i + 1));
        anunciar_fila(f, i, r);
    }
    poniendo_ = false;
    texto_estado->SetLabel(desde_texto_motor(revision_.estado));
    // Green only while the words say the proof is complete. The green is chosen for the panel's
    // background, which the label shows through.
    if (revision_.completa)
        texto_estado->SetForegroundColour(color_correcto(texto_estado->GetParent()));
    else
        poner_color_de_texto(texto_estado);
    panel_lineas->FitInside();
    panel_lineas->Layout();
    Layout();
}

// Whether the argument can be proved at all, told as soon as it changes: the table's verdict
// with its counterexample, before the student spends time on a proof that cannot be.
void ventana_deduccion::mostrar_validez() {
    const razonamiento a = argumento_de(prueba_);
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
    if (c->GetStrings() == abreviaturas)
        return;
    const bool antes = poniendo_;
    poniendo_ = true;
    const wxString valor = c->GetValue();
    c->Set(abreviaturas);
    c->ChangeValue(valor);
    poniendo_ = antes;
}

void ventana_deduccion::mostrar_reglas() {
    for (const auto& [regla, item] : items_reglas)
        item->Check(prueba_.reglas.permite(regla));
    for (const fila_linea& f : filas_)
        poner_lista_de_reglas(f.regla);
}

// Every edit goes through here: the new proof becomes the shown one, checked again from the
// first line that changed, and a step of the undo history (typing on in the same field
// replaces the last step).
void ventana_deduccion::cambiar(const demostracion& nueva, std::size_t desde, int campo) {
    if (campo != -1 && campo == ultimo_campo_) {
        historia_[posicion_] = nueva;
    } else {
        historia_.resize(posicion_ + 1);
        historia_.push_back(nueva);
        ++posicion_;
    }
    ultimo_campo_ = campo;
    const bool mismas_reglas = nueva.reglas == prueba_.reglas;
    const std::size_t sin_cambios = mismas_reglas ? desde : 0;
    revision_demostracion nueva_revision =
        revisar_demostracion(nueva, simbolos_, &revision_, sin_cambios);
    revision_ = std::move(nueva_revision);
    prueba_ = nueva;
    ajustar_filas();
    if (!mismas_reglas)
        mostrar_reglas();
    mostrar_desde(sin_cambios);
    mostrar_validez();
    revisar_titulo();
}

void ventana_deduccion::deshacer() {
    if (posicion_ == 0) {
        SetStatusText("No hay nada que deshacer");
        return;
    }
    --posicion_;
    ultimo_campo_ = -1;
    cargar(historia_[posicion_]);
    SetStatusText(wxEmptyString);
}

void ventana_deduccion::rehacer() {
    if (posicion_ + 1 >= historia_.size()) {
        SetStatusText("No hay nada que rehacer");
        return;
    }
    ++posicion_;
    ultimo_campo_ = -1;
    cargar(historia_[posicion_]);
    SetStatusText(wxEmptyString);
}

void ventana_deduccion::nueva_linea_debajo(std::size_t k) {
    demostracion nueva = prueba_;
    linea_demostracion l;
    if (k < nueva.lineas.size())
        l.profundidad = nueva.lineas[k].profundidad;
    const std::size_t donde = std::min(k + 1, nueva.lineas.size());
    nueva.lineas.insert(nueva.lineas.begin() + static_cast<std::ptrdiff_t>(donde), l);
    cambiar(nueva, donde);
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
    cambiar(nueva, k);
    enfocar(k);
}

void ventana_deduccion::mas_afuera(std::size_t k) {
    if (k >= prueba_.lineas.size() || prueba_.lineas[k].profundidad == 0)
        return;
    demostracion nueva = prueba_;
    --nueva.lineas[k].profundidad;
    cambiar(nueva, k);
    enfocar(k);
}

void ventana_deduccion::quitar_linea(std::size_t k) {
    if (k >= prueba_.lineas.size())
        return;
    demostracion nueva = prueba_;
    nueva.lineas.erase(nueva.lineas.begin() + static_cast<std::ptrdiff_t>(k));
    if (nueva.lineas.empty())
        nueva.lineas.emplace_back();
    cambiar(nueva, k);
    enfocar(std::min(k, nueva.lineas.size() - 1));
}

std::size_t ventana_deduccion::fila_de(wxObject* o) const {
    for (std::size_t k = 0; k < filas_.size(); ++k)
        if (o == filas_[k].sentencia || o == filas_[k].regla || o == filas_[k].citas)
            return k;
    return filas_.size();
}

std::size_t ventana_deduccion::fila_con_foco() const {
    return fila_de(wxWindow::FindFocus());
}

std::size_t ventana_deduccion::linea_actual() const {
    const std::size_t k = fila_con_foco();
    return k < filas_.size() ? k : filas_.size() - 1;
}

void ventana_deduccion::enfocar(std::size_t k) {
    if (k >= filas_.size())
        return;
    filas_[k].sentencia->SetFocus();
    int x = 0;
    int y = 0;
    panel_lineas->CalcUnscrolledPosition(0, filas_[k].sentencia->GetPosition().y, &x, &y);
    int paso_x = 1;
    int paso_y = 1;
    panel_lineas->GetScrollPixelsPerUnit(&paso_x, &paso_y);
    const int visible = panel_lineas->GetClientSize().y;
    int inicio_x = 0;
    int inicio_y = 0;
    panel_lineas->GetViewStart(&inicio_x, &inicio_y);
    const int arriba = inicio_y * std::max(1, paso_y);
    if (y < arriba || y + filas_[k].sentencia->GetSize().y > arriba + visible)
        panel_lineas->Scroll(0, std::max(0, y - visible / 2) / std::max(1, paso_y));
}

void ventana_deduccion::al_editar(wxCommandEvent& ev) {
    if (poniendo_)
        return;
    const std::size_t k = fila_de(ev.GetEventObject());
    if (k >= filas_.size() || k >= prueba_.lineas.size())
        return;
    const fila_linea& f = filas_[k];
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
    cambiar(nueva, k, static_cast<int>(k) * 4 + campo);
}

void ventana_deduccion::al_enter(wxCommandEvent& ev) {
    const std::size_t k = fila_de(ev.GetEventObject());
    if (k < filas_.size())
        nueva_linea_debajo(k);
}

void ventana_deduccion::al_editar_conclusion(wxCommandEvent&) {
    if (poniendo_)
        return;
    demostracion nueva = prueba_;
    nueva.conclusion = a_texto_motor(campo_conclusion->GetValue());
    if (nueva.conclusion == prueba_.conclusion)
        return;
    cambiar(nueva, nueva.lineas.size(), campo_conclusion_historia);
}

void ventana_deduccion::al_pulsar_tecla(wxKeyEvent& ev) {
    // Escape is left to the menus and dialogs: it never closes the window, which holds the
    // student's proof.
    const int tecla = ev.GetKeyCode();
    // The control the key was pressed in.
    wxObject* foco = ev.GetEventObject() ? ev.GetEventObject() : wxWindow::FindFocus();
    // GTK's combo box keeps its list button in the Tab order, between the rule and the
    // citations: Tab goes straight from one field to the other, both ways.
    if (tecla == WXK_TAB && (ev.GetModifiers() == wxMOD_NONE || ev.GetModifiers() == wxMOD_SHIFT)) {
        for (const fila_linea& f : filas_) {
            if (ev.GetModifiers() == wxMOD_NONE && foco == f.regla) {
                f.citas->SetFocus();
                return;
            }
            if (ev.GetModifiers() == wxMOD_SHIFT && foco == f.citas) {
                f.regla->SetFocus();
                return;
            }
        }
    }
    // Ctrl+Right and Ctrl+Left move a line in and out only from its row: elsewhere (the goal)
    // they keep moving the cursor by words.
    const std::size_t fila = fila_de(foco);
    if (ev.GetModifiers() == wxMOD_CONTROL) {
        switch (tecla) {
        case WXK_RIGHT:
            if (fila >= filas_.size())
                break;
            mas_adentro(fila);
            return;
        case WXK_LEFT:
            if (fila >= filas_.size())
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
            cambiar(nueva, 0);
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
                           return escribir_entero(ruta, latex_demostracion(prueba_, revision_));
                       });
}

void ventana_deduccion::al_copiar_texto(wxCommandEvent&) {
    const wxString texto = desde_texto_motor(texto_demostracion(prueba_, revision_, simbolos_));
    wxClipboardLocker abierto;
    if (!abierto) {
        SetStatusText("No se pudo abrir el portapapeles");
        return;
    }
    wxTheClipboard->SetData(new wxTextDataObject(texto));
    SetStatusText("Demostracion copiada como texto");
}
