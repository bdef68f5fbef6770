// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/razonamientos/ventana_razonamientos.h"

#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/statusbr.h>

#include "engine/archivos/archivo_completo.h"
#include "engine/razonamientos/archivo_razonamiento.h"
#include "engine/razonamientos/exportacion_razonamiento.h"
#include "engine/razonamientos/modelo_razonamiento.h"
#include "ui/arboles/ventana_arbol.h"
#include "ui/comun/accesible.h"
#include "ui/comun/fondo.h"
#include "ui/comun/fuente_de_sentencias.h"
#include "ui/comun/icono.h"
#include "ui/comun/limite_de_campo.h"
#include "ui/comun/menus.h"
#include "ui/comun/selector_de_archivos.h"
#include "ui/comun/tamano.h"
#include "ui/comun/texto_gui.h"
#include "ui/deduccion/ventana_deduccion.h"

const char* const ventana_razonamientos::aviso_cortadas =
    "Alguna sentencia no cabe entera en su campo: se muestra su principio";

namespace {

const char* const filtro_vrz = "Razonamientos (*.vrz)|*.vrz|Todos los archivos (*)|*";

wxString unir_lineas(const std::vector<std::string>& lineas) {
    wxString texto;
    for (const std::string& l : lineas) {
        if (!texto.empty())
            texto += "\n";
        texto += desde_texto_motor(l);
    }
    return texto;
}

// The same argument as typed, but for blank premise rows, which the argument has not.
bool mismo_argumento(const razonamiento& a, const razonamiento& b) {
    const auto escritas = [](const razonamiento& r) {
        std::vector<std::string> p;
        for (const std::string& s : r.premisas)
            if (!fila_en_blanco(s))
                p.push_back(s);
        return p;
    };
    return a.conclusion == b.conclusion && escritas(a) == escritas(b);
}

// What the status bar says of a result.
wxString estado_de(const razonamiento_resuelto& r) {
    return !r.correcto() ? "Errores!" : r.veredicto.decidido() ? "Hecho" : "Sin decidir";
}

} // namespace

ventana_razonamientos::ventana_razonamientos(wxWindow* padre)
    : wxFrame(padre, wxID_ANY, "VeritabulA::Razonamientos", wxDefaultPosition,
              FromDIP(wxSize(980, 580), padre)),
      trabajo_sin_guardar(this, "del razonamiento") {
    poner_icono_del_programa(this);
    crear_menus();
    crear_controles();
    enlazar_eventos();
    empezar_historia();
    dar_por_guardado();
}

void ventana_razonamientos::crear_menus() {
    using v = ventana_razonamientos;
    wxMenuBar* barra_menu =
        barra_con_archivo<v>(this,
                             {{&item_abrir, "&Abrir...\tCtrl+O", &v::al_abrir},
                              {&item_guardar, "&Guardar...\tCtrl+S", &v::al_guardar},
                              {&item_premisas_vpl, "&Premisas de un .vpl...", &v::al_leer_vpl},
                              {},
                              {&item_exportar_html, "Exportar &HTML...", &v::al_exportar_html},
                              {&item_exportar_csv, "Exportar &CSV...", &v::al_exportar_csv}},
                             &item_nuevo, &item_cerrar);
    // Bound in enlazar_eventos, with the keys that do the same.
    barra_menu->Append(anadir_opciones(this, new wxMenu(),
                                       {{&item_deshacer, "&Deshacer\tCtrl+Z"},
                                        {&item_rehacer, "&Rehacer\tCtrl+Y"}}),
                       "&Editar");
    SetMenuBar(barra_menu);
    CreateStatusBar();
}

// Left, the argument and what " Hacer " says of it; right, the joint table and the short table.
void ventana_razonamientos::crear_controles() {
    auto* fondo = new wxPanel(this);
    auto* columnas = new wxBoxSizer(wxHORIZONTAL);
    columnas->Add(crear_argumento(fondo), 2, wxEXPAND);
    columnas->Add(crear_tablas(fondo), 3, wxEXPAND | wxALL, 5);
    aviso_anterior->vistas = {area_resultado, vista, texto_abreviada};
    llenar_con(this, fondo, columnas);
    anadir_premisa();
    anadir_premisa();
    SetMinClientSize(FromDIP(wxSize(600, 400)));
    caber_en_la_pantalla(this);
}

wxSizer* ventana_razonamientos::crear_argumento(wxWindow* fondo) {
    auto* izquierda = new wxBoxSizer(wxVERTICAL);
    operadores = new fila_de_operadores(fondo);
    izquierda->Add(operadores, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    izquierda->Add(new wxStaticText(fondo, wxID_ANY, "Premisas (una por fila):"), 0,
                   wxLEFT | wxRIGHT | wxTOP, 5);
    panel_premisas = new wxScrolledWindow(fondo, wxID_ANY, wxDefaultPosition,
                                          FromDIP(wxSize(-1, 120)), wxVSCROLL | wxBORDER_THEME);
    panel_premisas->SetScrollRate(0, 10);
    rejilla_premisas_ = new wxFlexGridSizer(3, 4, 4);
    rejilla_premisas_->AddGrowableCol(1);
    panel_premisas->SetSizer(rejilla_premisas_);
    izquierda->Add(panel_premisas, 1, wxEXPAND | wxALL, 5);
    boton_anadir = new wxButton(fondo, wxID_ANY, wxString::FromUTF8("Añadir &premisa"));
    izquierda->Add(boton_anadir, 0, wxLEFT | wxRIGHT, 5);

    auto* fila_conclusion = new wxBoxSizer(wxHORIZONTAL);
    auto* etiqueta_conclusion = new wxStaticText(fondo, wxID_ANY, "Conclusion:");
    fila_conclusion->Add(etiqueta_conclusion, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    campo_conclusion = crear_campo(fondo, "Conclusion");
    etiquetar(campo_conclusion, etiqueta_conclusion, "Conclusion");
    fila_conclusion->Add(campo_conclusion, 1, wxALIGN_CENTER_VERTICAL);
    izquierda->Add(fila_conclusion, 0, wxEXPAND | wxALL, 5);

    auto* botones = new wxBoxSizer(wxHORIZONTAL);
    boton_hacer = new wxButton(fondo, wxID_ANY, " &Hacer ");
    boton_borrar = new wxButton(fondo, wxID_ANY, "&Borrar");
    boton_cancelar = new wxButton(fondo, wxID_ANY, "Ca&ncelar");
    boton_cancelar->Enable(false);
    botones->Add(boton_hacer, 0, wxRIGHT, 5);
    botones->Add(boton_borrar, 0, wxRIGHT, 5);
    botones->Add(boton_cancelar, 0);
    izquierda->Add(botones, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
    boton_analizar = new wxButton(fondo, wxID_ANY, "Analizar en la &ventana principal");
    boton_analizar->SetToolTip("Analiza en la ventana principal la premisa o la conclusion "
                               "en la que escribio por ultima vez");
    izquierda->Add(boton_analizar, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
    boton_arbol = new wxButton(fondo, wxID_ANY, "Arbol &semantico");
    boton_arbol->SetToolTip("El arbol semantico de las premisas con la conclusion negada");
    boton_demostrar = new wxButton(fondo, wxID_ANY, "&Demostrar");
    boton_demostrar->SetToolTip("Una demostracion por deduccion natural de este razonamiento");
    auto* otras_herramientas = new wxBoxSizer(wxHORIZONTAL);
    otras_herramientas->Add(boton_arbol, 0, wxRIGHT, 5);
    otras_herramientas->Add(boton_demostrar, 0);
    izquierda->Add(otras_herramientas, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);

    area_resultado =
        new wxTextCtrl(fondo, wxID_ANY, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(-1, 80)),
                       wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    area_resultado->SetName("Resultado");
    poner_fuente_de_sentencias(area_resultado);
    nombrar(area_resultado, "Resultado");
    aviso_anterior =
        new aviso_resultado_anterior(fondo, aviso_resultado_anterior::texto_sentencias);
    izquierda->Add(aviso_anterior, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    izquierda->Add(area_resultado, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    return izquierda;
}

wxNotebook* ventana_razonamientos::crear_tablas(wxWindow* fondo) {
    libro = new wxNotebook(fondo, wxID_ANY);
    auto* pagina_tabla = new wxPanel(libro);
    auto* en_tabla = new wxBoxSizer(wxVERTICAL);
    // Two short rows rather than one long one: the window stays narrow enough for a small screen.
    auto* mandos = new wxBoxSizer(wxVERTICAL);
    auto* casillas = new wxBoxSizer(wxHORIZONTAL);
    casilla_solo_que_deciden =
        new wxCheckBox(pagina_tabla, wxID_ANY, "S&olo las filas que deciden");
    casilla_subexpresiones = new wxCheckBox(pagina_tabla, wxID_ANY, "S&ubexpresiones");
    boton_siguiente = new wxButton(pagina_tabla, wxID_ANY, "Si&guiente contraejemplo");
    boton_siguiente->Enable(false);
    casillas->Add(casilla_solo_que_deciden, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    casillas->Add(casilla_subexpresiones, 0, wxALIGN_CENTER_VERTICAL);
    mandos->Add(casillas, 0, wxBOTTOM, 4);
    mandos->Add(boton_siguiente, 0);
    en_tabla->Add(mandos, 0, wxALL, 5);
    vista = new vista_tabla(pagina_tabla);
    vista->SetName("Tabla de verdad conjunta");
    nombrar(vista, "Tabla de verdad conjunta");
    en_tabla->Add(vista, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    pagina_tabla->SetSizer(en_tabla);
    libro->AddPage(pagina_tabla, "Tabla de verdad");

    auto* pagina_abreviada = new wxPanel(libro);
    auto* en_abreviada = new wxBoxSizer(wxVERTICAL);
    texto_abreviada = new wxTextCtrl(pagina_abreviada, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP);
    texto_abreviada->SetName("Tabla abreviada");
    poner_fuente_de_sentencias(texto_abreviada);
    nombrar(texto_abreviada, "Tabla abreviada");
    en_abreviada->Add(texto_abreviada, 1, wxEXPAND | wxALL, 5);
    pagina_abreviada->SetSizer(en_abreviada);
    libro->AddPage(pagina_abreviada, "Tabla abreviada");
    return libro;
}

void ventana_razonamientos::enlazar_eventos() {
    boton_anadir->Bind(wxEVT_BUTTON, &ventana_razonamientos::al_anadir, this);
    boton_hacer->Bind(wxEVT_BUTTON, &ventana_razonamientos::al_hacer, this);
    boton_borrar->Bind(wxEVT_BUTTON, &ventana_razonamientos::al_borrar, this);
    boton_cancelar->Bind(wxEVT_BUTTON, &ventana_razonamientos::al_cancelar, this);
    boton_analizar->Bind(wxEVT_BUTTON, &ventana_razonamientos::al_analizar, this);
    boton_arbol->Bind(wxEVT_BUTTON, &ventana_razonamientos::al_abrir_arbol, this);
    boton_demostrar->Bind(wxEVT_BUTTON, &ventana_razonamientos::al_demostrar, this);
    boton_siguiente->Bind(wxEVT_BUTTON, &ventana_razonamientos::al_ir_a_la_siguiente, this);
    casilla_solo_que_deciden->Bind(wxEVT_CHECKBOX, &ventana_razonamientos::al_filtrar, this);
    casilla_subexpresiones->Bind(wxEVT_CHECKBOX, &ventana_razonamientos::al_pedir_subexpresiones,
                                 this);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { deshacer(); }, item_deshacer->GetId());
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { rehacer(); }, item_rehacer->GetId());
    Bind(wxEVT_CHAR_HOOK, &ventana_razonamientos::al_pulsar_tecla, this);
}

// The undo steps are written again too, so that Ctrl+Z never brings back symbols no longer read;
// and a change of symbols is no change of the work: saved before, it is saved after.
void ventana_razonamientos::poner_simbolos(const simbolos_usuario& simbolos, bool ceros_y_unos) {
    const bool otros = simbolos != simbolos_ || ceros_y_unos != ceros_y_unos_;
    const bool guardado = !sin_guardar();
    if (simbolos != simbolos_)
        for (razonamiento& r : historia_)
            r = en_simbolos(r, simbolos_, simbolos);
    bool enteras = true;
    for (const fila_premisa& f : filas_)
        enteras =
            reescribir_campo(f.campo, simbolos_, simbolos, max_caracteres_sentencia) && enteras;
    enteras = reescribir_campo(campo_conclusion, simbolos_, simbolos, max_caracteres_sentencia) &&
              enteras;
    simbolos_ = simbolos;
    ceros_y_unos_ = ceros_y_unos;
    operadores->poner_simbolos(simbolos);
    // The verdict, the tables and the messages name the sentences and their values.
    if (otros && (resultado_ || calculando()))
        hacer();
    if (guardado)
        dar_por_guardado();
    else
        revisar_titulo();
    if (!enteras)
        SetStatusText(aviso_cortadas);
}

// Every sentence field takes Enter as " Hacer ", keeps on a paste as much as it holds, and is
// written into by the row of operators.
wxTextCtrl* ventana_razonamientos::crear_campo(wxWindow* padre, const wxString& nombre) {
    auto* campo = new wxTextCtrl(padre, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                 FromDIP(wxSize(200, -1)), wxTE_PROCESS_ENTER);
    campo->SetMaxLength(max_caracteres_sentencia);
    campo->SetName(nombre);
    poner_fuente_de_sentencias(campo);
    campo->Bind(wxEVT_TEXT_ENTER, &ventana_razonamientos::al_hacer, this);
    campo->Bind(wxEVT_TEXT, &ventana_razonamientos::al_editar, this);
    campo->Bind(wxEVT_TEXT_PASTE, &ventana_razonamientos::al_pegar, this);
    campo->Bind(wxEVT_SET_FOCUS, &ventana_razonamientos::al_entrar_en_campo, this);
    operadores->anadir_campo(campo);
    return campo;
}

void ventana_razonamientos::anadir_premisa() {
    fila_premisa f;
    f.etiqueta = new wxStaticText(panel_premisas, wxID_ANY, wxEmptyString);
    f.campo = crear_campo(panel_premisas, wxEmptyString);
    f.quitar = new wxButton(panel_premisas, wxID_ANY, "Quitar", wxDefaultPosition, wxDefaultSize,
                            wxBU_EXACTFIT);
    f.quitar->Bind(wxEVT_BUTTON, &ventana_razonamientos::al_quitar, this);
    rejilla_premisas_->Add(f.etiqueta, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    rejilla_premisas_->Add(f.campo, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    rejilla_premisas_->Add(f.quitar, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    filas_.push_back(f);
    numerar_filas();
    panel_premisas->FitInside();
    panel_premisas->Layout();
    panel_premisas->Scroll(0, panel_premisas->GetVirtualSize().y);
}

void ventana_razonamientos::quitar_premisa(std::size_t fila) {
    if (fila >= filas_.size() || filas_.size() <= 1)
        return;
    const fila_premisa f = filas_[fila];
    filas_.erase(filas_.begin() + static_cast<std::ptrdiff_t>(fila));
    if (ultimo_campo_ == f.campo)
        ultimo_campo_ = nullptr;
    if (escrito_ == f.campo)
        escrito_ = nullptr;
    f.etiqueta->Destroy();
    f.campo->Destroy();
    f.quitar->Destroy();
    numerar_filas();
    panel_premisas->FitInside();
    panel_premisas->Layout();
}

// A premise is named by its row, as the messages and the table name it.
void ventana_razonamientos::numerar_filas() {
    for (std::size_t k = 0; k < filas_.size(); ++k) {
        const wxString nombre = wxString::Format("Premisa %zu", k + 1);
        filas_[k].etiqueta->SetLabel(nombre + ":");
        filas_[k].campo->SetName(nombre);
        etiquetar(filas_[k].campo, filas_[k].etiqueta, nombre);
        filas_[k].quitar->SetToolTip("Quitar la " + nombre.Lower());
        nombrar(filas_[k].quitar, "Quitar la " + nombre.Lower());
        filas_[k].quitar->Enable(filas_.size() > 1);
    }
}

razonamiento ventana_razonamientos::argumento() const {
    razonamiento r;
    for (const fila_premisa& f : filas_)
        r.premisas.push_back(a_texto_motor(f.campo->GetValue()));
    r.conclusion = a_texto_motor(campo_conclusion->GetValue());
    return r;
}

int ventana_razonamientos::poner_argumento(const razonamiento& r) {
    const std::size_t n = std::max<std::size_t>(2, r.premisas.size());
    while (filas_.size() > n)
        quitar_premisa(filas_.size() - 1);
    while (filas_.size() < n)
        anadir_premisa();
    int cortadas = 0;
    const auto poner = [&](wxTextCtrl* campo, const std::string& texto) {
        if (!poner_lo_que_cabe(campo, desde_texto_motor(texto), max_caracteres_sentencia))
            ++cortadas;
    };
    poniendo_ = true;
    for (std::size_t k = 0; k < n; ++k)
        poner(filas_[k].campo, k < r.premisas.size() ? r.premisas[k] : std::string());
    poner(campo_conclusion, r.conclusion);
    poniendo_ = false;
    escrito_ = nullptr;
    revisar_titulo();
    panel_premisas->Scroll(0, 0);
    vaciar_resultado();
    return cortadas;
}

opciones_resolucion ventana_razonamientos::opciones() const {
    opciones_resolucion o;
    o.subexpresiones = casilla_subexpresiones->IsChecked();
    o.ceros_y_unos = ceros_y_unos_;
    return o;
}

void ventana_razonamientos::hacer() {
    detener();
    vaciar_resultado();
    const razonamiento r = argumento();
    argumento_resuelto_ = r;
    const revision_razonamiento revision = revisar_razonamiento(r, simbolos_);
    if (!revision.correcta() || revision.variables().size() <= max_variables_sin_hilo) {
        mostrar(resolver_razonamiento(r, simbolos_, opciones()));
        return;
    }
    // Past a dozen variables the table and the short table may take longer than a click should
    // freeze the window.
    boton_cancelar->Enable(true);
    area_resultado->ChangeValue("Calculando...");
    SetStatusText("Calculando: puede cancelarlo con \"Cancelar\"");
    calculo_.calcular<razonamiento_resuelto>(
        [r, s = simbolos_, o = opciones()](const trabajo_de_fondo::enlace& e) mutable {
            o.cancelar = &e.cancelado();
            return resolver_razonamiento(r, s, o);
        },
        [this](razonamiento_resuelto hecho) { recibir(std::move(hecho)); });
}

void ventana_razonamientos::recibir(razonamiento_resuelto r) {
    boton_cancelar->Enable(false);
    const bool cancelado = calculo_.cancelado();
    mostrar(std::move(r));
    if (cancelado && !resultado_->veredicto.decidido())
        SetStatusText("Calculo cancelado");
}

void ventana_razonamientos::detener() {
    calculo_.detener();
    boton_cancelar->Enable(false);
}

void ventana_razonamientos::vaciar_resultado() {
    resultado_.reset();
    tabla_.reset();
    area_resultado->ChangeValue(wxEmptyString);
    texto_abreviada->ChangeValue(wxEmptyString);
    vista->vaciar();
    boton_siguiente->Enable(false);
    aviso_anterior->marcar(false);
}

// After an edit of the argument, what is shown is of the argument in the fields again: worked out
// anew when that is instant, or marked as of the earlier sentences. An argument that does not
// read yet is not worked out while it is typed: its messages would come at every key. A result
// still on the worker is compared when it comes.
void ventana_razonamientos::sentencias_cambiadas() {
    if (poniendo_ || !resultado_)
        return;
    const razonamiento r = argumento();
    if (argumento_resuelto_ && mismo_argumento(r, *argumento_resuelto_)) {
        aviso_anterior->marcar(false);
        SetStatusText(estado_de(*resultado_));
        return;
    }
    const revision_razonamiento revision = revisar_razonamiento(r, simbolos_);
    if (revision.correcta() && revision.variables().size() <= max_variables_sin_hilo) {
        hacer();
        return;
    }
    aviso_anterior->marcar(true);
    SetStatusText(wxEmptyString);
}

void ventana_razonamientos::mostrar(razonamiento_resuelto r) {
    std::vector<std::string> lineas = r.correcto() ? r.lineas : r.revision.mensajes;
    if (r.tabla && !r.tabla->aviso.empty())
        lineas.push_back(r.tabla->aviso);
    area_resultado->ChangeValue(unir_lineas(lineas));

    const bool con_conclusion = r.revision.tiene_conclusion();
    boton_siguiente->SetLabel(con_conclusion ? "Si&guiente contraejemplo" : "Si&guiente modelo");
    if (r.tabla && r.tabla->estado == estado_tabla::hecha) {
        tabla_ = std::make_shared<const tabla_razonamiento>(r.tabla->tabla);
        vista->mostrar(std::make_shared<const modelo_razonamiento>(tabla_));
        vista->mostrar_solo_marcadas(casilla_solo_que_deciden->IsChecked());
        boton_siguiente->Enable(!tabla_->filas_que_deciden().empty());
    } else {
        vista->vaciar();
    }

    if (r.abreviada) {
        std::vector<std::string> pasos = r.abreviada->lineas();
        pasos.push_back("");
        for (const std::string& l : r.abreviada->veredicto.lineas)
            pasos.push_back(l);
        if (r.veredicto.decidido() && !r.veredicto.lineas.empty()) {
            pasos.push_back("");
            pasos.push_back("Decidio: " + r.veredicto.lineas.back());
        }
        texto_abreviada->ChangeValue(unir_lineas(pasos));
    }
    SetStatusText(estado_de(r));
    resultado_ = std::move(r);
    // The fields changed while the worker worked it out.
    if (argumento_resuelto_ && !mismo_argumento(argumento(), *argumento_resuelto_)) {
        aviso_anterior->marcar(true);
        SetStatusText(wxEmptyString);
    }
    Layout();
}

void ventana_razonamientos::empezar_historia() {
    historia_.assign(1, argumento());
    posicion_ = 0;
    escrito_ = nullptr;
}

void ventana_razonamientos::anotar(wxTextCtrl* escrito) {
    if (escrito && escrito == escrito_) {
        historia_[posicion_] = argumento();
    } else {
        historia_.resize(posicion_ + 1);
        historia_.push_back(argumento());
        ++posicion_;
    }
    escrito_ = escrito;
    revisar_titulo();
}

void ventana_razonamientos::volver_a(const razonamiento& r) {
    detener();
    poner_argumento(r);
    SetStatusText(wxEmptyString);
}

void ventana_razonamientos::deshacer() {
    if (posicion_ == 0) {
        SetStatusText("No hay nada que deshacer");
        return;
    }
    volver_a(historia_[--posicion_]);
}

void ventana_razonamientos::rehacer() {
    if (posicion_ + 1 >= historia_.size()) {
        SetStatusText("No hay nada que rehacer");
        return;
    }
    volver_a(historia_[++posicion_]);
}

// The work is the file the argument would be: blank rows are not in it.
std::string ventana_razonamientos::trabajo_actual() const {
    return texto_archivo_razonamiento(argumento());
}

bool ventana_razonamientos::guardar_trabajo() {
    return guardado_en(
        guardar_documento(this, "Guardar el razonamiento", "razonamiento.vrz", filtro_vrz,
                          "Razonamiento no guardado", con_extension_razonamiento,
                          [&](const std::string& destino) {
                              return guardar_razonamiento(argumento(), destino, &simbolos_);
                          }),
        "Razonamiento guardado: ");
}

void ventana_razonamientos::vaciar_trabajo() {
    detener();
    poner_argumento({});
    empezar_historia();
    SetStatusText(wxEmptyString);
    filas_.front().campo->SetFocus();
}

void ventana_razonamientos::al_hacer(wxCommandEvent&) {
    hacer();
}

// Typing is a step of the undo history, and takes the result along with it.
void ventana_razonamientos::al_editar(wxCommandEvent& ev) {
    ev.Skip();
    if (poniendo_)
        return;
    anotar(dynamic_cast<wxTextCtrl*>(ev.GetEventObject()));
    sentencias_cambiadas();
}

void ventana_razonamientos::al_borrar(wxCommandEvent&) {
    detener();
    poner_argumento({});
    anotar();
    SetStatusText(wxEmptyString);
    if (!filas_.empty())
        filas_.front().campo->SetFocus();
}

void ventana_razonamientos::al_cancelar(wxCommandEvent&) {
    calculo_.cancelar();
    boton_cancelar->Enable(false);
    SetStatusText("Cancelando...");
}

void ventana_razonamientos::al_anadir(wxCommandEvent&) {
    anadir_premisa();
    sentencias_cambiadas();
    anotar();
    filas_.back().campo->SetFocus();
}

void ventana_razonamientos::al_quitar(wxCommandEvent& ev) {
    for (std::size_t k = 0; k < filas_.size(); ++k)
        if (ev.GetEventObject() == filas_[k].quitar) {
            quitar_premisa(k);
            sentencias_cambiadas();
            anotar();
            // The button pressed is gone: the keyboard stays in the rows.
            filas_[std::min(k, filas_.size() - 1)].campo->SetFocus();
            return;
        }
}

void ventana_razonamientos::al_filtrar(wxCommandEvent&) {
    vista->mostrar_solo_marcadas(casilla_solo_que_deciden->IsChecked());
}

void ventana_razonamientos::al_pedir_subexpresiones(wxCommandEvent&) {
    if (resultado_)
        hacer();
}

void ventana_razonamientos::al_ir_a_la_siguiente(wxCommandEvent&) {
    const int fila = vista->ir_a_la_siguiente_marcada();
    if (fila > 0)
        SetStatusText(wxString::Format("Fila %d", fila));
}

void ventana_razonamientos::al_pegar(wxClipboardTextEvent& ev) {
    auto* campo = dynamic_cast<wxTextCtrl*>(ev.GetEventObject());
    const std::size_t total = campo ? pegar_lo_que_cabe(campo, max_caracteres_sentencia) : 0;
    if (total == 0) {
        ev.Skip();
        return;
    }
    SetStatusText(
        aviso_campo_insuficiente(total, static_cast<std::size_t>(max_caracteres_sentencia)));
}

void ventana_razonamientos::al_abrir(wxCommandEvent&) {
    const wxString ruta = pedir_archivo_para_abrir(this, "Abrir un razonamiento", filtro_vrz);
    if (!ruta.empty())
        abrir(ruta);
}

// A file read takes the place of the argument: its unsaved changes are asked about first.
bool ventana_razonamientos::abrir(const wxString& ruta) {
    const auto leido =
        leer_documento(this, ruta, "Razonamiento no abierto", leer_archivo_razonamiento);
    if (!leido || !puede_perderse())
        return false;
    detener();
    // A step of the history like any other: the fields it replaced come back with Ctrl+Z.
    const bool otros = leido->simbolos && *leido->simbolos != simbolos_;
    const int cortadas = poner_argumento(
        otros ? en_simbolos(leido->argumento, *leido->simbolos, simbolos_) : leido->argumento);
    anotar();
    dar_por_guardado();
    if (cortadas > 0)
        SetStatusText(aviso_cortadas);
    else
        SetStatusText("Razonamiento abierto: " + ruta + (otros ? aviso_otros_simbolos : ""));
    return true;
}

void ventana_razonamientos::al_guardar(wxCommandEvent&) {
    guardar_trabajo();
}

void ventana_razonamientos::al_leer_vpl(wxCommandEvent&) {
    const wxString elegido =
        pedir_archivo_para_abrir(this, "Premisas de un archivo de proposiciones",
                                 "Proposiciones (*.vpl)|*.vpl|Todos los archivos (*)|*");
    if (elegido.empty())
        return;
    std::string bytes;
    const lectura_archivo leida = leer_archivo_completo(a_ruta(elegido), bytes);
    if (!leida) {
        const std::string motivo = motivo_de(leida.fallo);
        wxMessageBox("No se pudo leer el archivo \"" + elegido + "\"" +
                         (motivo.empty() ? wxString() : ": " + desde_texto_motor(motivo)),
                     "Premisas no leidas", wxICON_ERROR, this);
        return;
    }
    const premisas_de_vpl leidas = leer_premisas_de_vpl(bytes);
    detener();
    razonamiento r;
    r.premisas = leidas.premisas;
    r.conclusion = a_texto_motor(campo_conclusion->GetValue());
    const int cortadas = poner_argumento(r);
    anotar();
    if (cortadas > 0)
        SetStatusText(aviso_cortadas);
    else
        SetStatusText(leidas.aviso.empty()
                          ? wxString::Format("%zu premisas leidas", leidas.premisas.size())
                          : desde_texto_motor(leidas.aviso));
}

void ventana_razonamientos::al_exportar_html(wxCommandEvent&) {
    if (!tabla_ || !resultado_) {
        SetStatusText("No hay tabla que exportar: pulse \" Hacer \"");
        return;
    }
    exportar_a_archivo(this, "Exportar la tabla como HTML", "razonamiento.html",
                       "Paginas web (*.html)|*.html",
                       "Tabla exportada: ", [&](const std::string& ruta) {
                           return exportar_html_razonamiento(ruta, *tabla_, resultado_->veredicto);
                       });
}

void ventana_razonamientos::al_exportar_csv(wxCommandEvent&) {
    if (!tabla_) {
        SetStatusText("No hay tabla que exportar: pulse \" Hacer \"");
        return;
    }
    exportar_a_archivo(this, "Exportar la tabla como CSV", "razonamiento.csv",
                       "Valores separados por comas (*.csv)|*.csv",
                       "Tabla exportada: ", [&](const std::string& ruta) {
                           return exportar_csv_razonamiento(ruta, *tabla_);
                       });
}

// Escape is left to the menus and dialogs: it never closes the window, which holds the
// student's work. The undo keys work in every field, as the menu's items do.
void ventana_razonamientos::al_pulsar_tecla(wxKeyEvent& ev) {
    if (ev.GetModifiers() == wxMOD_CONTROL && ev.GetKeyCode() == 'Z')
        deshacer();
    else if (ev.GetModifiers() == wxMOD_CONTROL && ev.GetKeyCode() == 'Y')
        rehacer();
    else
        ev.Skip();
}

void ventana_razonamientos::al_entrar_en_campo(wxFocusEvent& ev) {
    ultimo_campo_ = dynamic_cast<wxTextCtrl*>(ev.GetEventObject());
    ev.Skip();
}

void ventana_razonamientos::al_analizar(wxCommandEvent&) {
    wxTextCtrl* campo = ultimo_campo_ ? ultimo_campo_ : filas_.front().campo;
    if (fila_en_blanco(a_texto_motor(campo->GetValue()))) {
        SetStatusText("Escriba una sentencia en " + campo->GetName());
        return;
    }
    if (!analizar_texto)
        return;
    analizar_texto(a_texto_motor(campo->GetValue()));
    SetStatusText(campo->GetName() + " analizada en la ventana principal");
}

// The tree of the argument as it stands in the fields: the premises with the conclusion denied,
// or the premises as a set when there is no conclusion. An argument that does not read gets its
// messages here, as " Hacer " gives them.
void ventana_razonamientos::al_abrir_arbol(wxCommandEvent&) {
    const revision_razonamiento revision = revisar_razonamiento(argumento(), simbolos_);
    if (!revision.correcta()) {
        hacer();
        return;
    }
    std::vector<formula> premisas;
    std::optional<formula> conclusion;
    for (const sentencia_razonamiento& s : revision.sentencias)
        if (s.es_conclusion())
            conclusion = s.arbol;
        else
            premisas.push_back(s.arbol);
    auto* ventana = new ventana_arbol(this);
    ventana->poner_simbolos(simbolos_, ceros_y_unos_);
    ventana->Show(true);
    if (conclusion)
        ventana->mostrar_raices(clase_arbol::razonamiento,
                                raices_de_razonamiento(premisas, conclusion));
    else
        ventana->mostrar_raices(clase_arbol::conjunto, raices_de_conjunto(premisas));
    ventana->lienzo->SetFocus();
}

// The proof starts with the argument's premises as its first lines and its conclusion as the
// goal, and a line under them to go on from.
void ventana_razonamientos::al_demostrar(wxCommandEvent&) {
    demostracion d = demostracion_de(argumento());
    d.lineas.emplace_back();
    auto* ventana = new ventana_deduccion(this);
    ventana->poner_simbolos(simbolos_);
    ventana->poner_demostracion(d);
    ventana->Show(true);
    ventana->enfocar(d.lineas.size() - 1);
}
