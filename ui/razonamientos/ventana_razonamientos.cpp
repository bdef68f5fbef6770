// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/razonamientos/ventana_razonamientos.h"

#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/statusbr.h>

#include "engine/archivos/archivo_completo.h"
#include "engine/logica/cambio_de_simbolos.h"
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

// Lets the user type an argument, premises and a conclusion, and shows its verdict, its truth
// table and its short table. argumento_ holds the texts of the premises; the rows on screen are
// fields lent to the premises in sight, so handlers go from a control to its premise through
// sitio_de or item_de. Edits are kept as cambio steps, which aplicar can run forwards or backwards
// for undo and redo. hacer checks the argument and solves it on the spot or on a worker, and both
// ways end in mostrar. Code that replaces the argument calls detener before it, so that a running
// calculation does not outlive the sentences it was started for.
const char* const ventana_razonamientos::aviso_cortadas =
    "Alguna sentencia no cabe entera en su campo: se muestra su principio";

namespace {

// Pairs of a description and a pattern, split by bars as wxWidgets file dialogs expect. The second
// pair lets a file with another extension be picked. Opening and saving share it.
const char* const filtro_vrz = "Razonamientos (*.vrz)|*.vrz|Todos los archivos (*)|*";

// The line break goes before a line, and only once there is text. {"a", "", "b"} gives "a", a
// blank line and "b", which mostrar relies on to set its sections apart, while empty lines at the
// very start leave no trace.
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
    // Compares texts, not meanings: order and spacing count. The premises "p", "" and "q" equal
    // "p" and "q", but "q" and "p" do not.
    const auto escritas = [](const razonamiento& r) {
        std::vector<std::string> p;
        for (const std::string& s : r.premisas)
            if (!fila_en_blanco(s))
                p.push_back(s);
        return p;
    };
    return a.conclusion == b.conclusion && escritas(a) == escritas(b);
}

// A premise's row keeps its parts, to be filled with whichever premise it shows.
class fila_de_premisa : public wxPanel {
public:
    using wxPanel::wxPanel;
    // Pointers to the panel's own child controls, which the panel destroys with itself. crear_fila
    // sets them once; llenar_fila changes what they show.
    ventana_razonamientos::fila_premisa partes;
};

// Premises are counted from 0 in the code and from 1 on screen: index 0 is "Premisa 1".
wxString nombre_de_premisa(std::size_t premisa) {
    return wxString::Format("Premisa %zu", premisa + 1);
}

// What the status bar says of a result.
wxString estado_de(const razonamiento_resuelto& r) {
    // Errors are tested first, so the verdict is looked at only for an argument that reads. An
    // undecided one, such as a calculation cut short, is not called done.
    return !r.correcto() ? "Errores!" : r.veredicto.decidido() ? "Hecho" : "Sin decidir";
}

} // namespace

// The order of the calls matters: enlazar_eventos uses the menu items and buttons that the two
// calls before it create. The starting argument, with its blank premises, is taken as saved at the
// end. The size is scaled with the parent because this window does not exist yet while its base is
// being built.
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
    // The columns share the width 2 to 3: of 1000 pixels the argument gets about 400 and the
    // tables about 600.
    columnas->Add(crear_argumento(fondo), 2, wxEXPAND);
    columnas->Add(crear_tablas(fondo), 3, wxEXPAND | wxALL, 5);
    // Linked here because the notice and the result area come from crear_argumento and the other
    // two views from crear_tablas, so both must have run.
    aviso_anterior->vistas = {area_resultado, vista, texto_abreviada};
    llenar_con(this, fondo, columnas);
    // The window opens with two blank premises, the same minimum that cambio_hacia keeps. They are
    // not noted in the history, so undo cannot take them away.
    anadir_premisa();
    anadir_premisa();
    SetMinClientSize(FromDIP(wxSize(600, 400)));
    caber_en_la_pantalla(this);
}

// The row of operators is created before any sentence field because crear_campo registers each new
// field with it.
wxSizer* ventana_razonamientos::crear_argumento(wxWindow* fondo) {
    auto* izquierda = new wxBoxSizer(wxVERTICAL);
    operadores = new fila_de_operadores(fondo);
    izquierda->Add(operadores, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    izquierda->Add(new wxStaticText(fondo, wxID_ANY, "Premisas (una por fila):"), 0,
                   wxLEFT | wxRIGHT | wxTOP, 5);
    // The first callback builds an empty row and the second fills it with a given premise. A row
    // can be filled many times, so nothing about one premise may be fixed when the row is built.
    panel_premisas = new filas_visibles(
        fondo, [this](wxWindow* padre) { return crear_fila(padre); },
        [this](wxWindow* fila, std::size_t premisa) { llenar_fila(fila, premisa); });
    panel_premisas->SetMinSize(FromDIP(wxSize(-1, 120)));
    izquierda->Add(panel_premisas, 1, wxEXPAND | wxALL, 5);
    // A click on an operator writes into the premise typed in last, brought into sight: the row
    // its field was in may show another premise by now. Bound after the row's own handlers, so
    // run before them.
    for (wxButton* b : operadores->botones())
        b->Bind(wxEVT_BUTTON, [this](wxCommandEvent& ev) {
            // Skipping lets the operator's own handler run next and write its symbol into the
            // field chosen here.
            ev.Skip();
            // There is nothing to redirect before a field has had the focus, nor for the
            // conclusion, whose field is permanent. fila may still find no row, hence the test of
            // campo.
            if (ultimo_ && *ultimo_ != en_conclusion)
                if (wxTextCtrl* campo = fila(*ultimo_).campo)
                    operadores->escribir_en(campo);
        });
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
    // Enabled only while the worker calculates: hacer switches it on, and recibir, detener and
    // al_cancelar switch it off.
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
    // Stays off until mostrar has a table with at least one row that decides, since otherwise
    // there is no row to go to.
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
    // Lines are not wrapped, so each step of the short table stays on one line and scrolls
    // sideways when it is long.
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

// Only the permanent controls are bound here. The sentence fields and the "Quitar" buttons are
// bound in crear_campo and crear_fila, because rows may be created at any later moment.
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
    // wxEVT_CHAR_HOOK comes before the focused control gets the key, so Ctrl+Z reaches this
    // window's history and not the text field's own undo.
    Bind(wxEVT_CHAR_HOOK, &ventana_razonamientos::al_pulsar_tecla, this);
}

// The undo steps are written again too, so that Ctrl+Z never brings back symbols no longer read;
// and a change of symbols is no change of the work: saved before, it is saved after.
void ventana_razonamientos::poner_simbolos(const simbolos_usuario& simbolos, bool ceros_y_unos) {
    // Both answers are taken before anything is rewritten: afterwards simbolos_ is the new set,
    // and the rewritten sentences would differ from the saved ones.
    const bool otros = simbolos != simbolos_ || ceros_y_unos != ceros_y_unos_;
    const bool guardado = !sin_guardar();
    if (simbolos != simbolos_)
        for (cambio& c : historia_) {
            // Moves one side of a step into a temporary argument, rewrites it and moves it back.
            // Both sides need it: undo puts back the one and redo the other.
            const auto escribir = [&](std::vector<std::string>& premisas, std::string& conclusion) {
                razonamiento r{std::move(premisas), std::move(conclusion)};
                r = en_simbolos(r, simbolos_, simbolos);
                premisas = std::move(r.premisas);
                conclusion = std::move(r.conclusion);
            };
            escribir(c.antes, c.conclusion_antes);
            escribir(c.despues, c.conclusion_despues);
        }
    bool enteras = true;
    // The rows in sight keep their carets; the premises out of sight are only texts.
    for (std::size_t k = 0; k < argumento_.premisas.size(); ++k) {
        // A premise in sight is rewritten through its field and read back from it, so that
        // argumento_ holds just what the field shows.
        if (wxWindow* f = panel_premisas->fila(k)) {
            wxTextCtrl* campo = static_cast<fila_de_premisa*>(f)->partes.campo;
            // The call stands to the left of && on purpose: with enteras first, one sentence cut
            // short would stop the fields after it from being rewritten.
            enteras =
                reescribir_campo(campo, simbolos_, simbolos, max_caracteres_sentencia) && enteras;
            argumento_.premisas[k] = a_texto_motor(campo->GetValue());
            continue;
        }
        const wxString nueva =
            desde_texto_motor(cambiar_simbolos(argumento_.premisas[k], simbolos_, simbolos));
        const wxString cabe = lo_que_cabe(nueva, max_caracteres_sentencia);
        enteras = cabe.length() == nueva.length() && enteras;
        argumento_.premisas[k] = a_texto_motor(cabe);
    }
    enteras = reescribir_campo(campo_conclusion, simbolos_, simbolos, max_caracteres_sentencia) &&
              enteras;
    argumento_.conclusion = a_texto_motor(campo_conclusion->GetValue());
    // Replaced only once every text is converted, since the old symbols are needed to read them,
    // and before hacer, which reads the sentences with simbolos_.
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
    // Comes last because hacer, when it runs, writes its own text in the status bar and would
    // cover the warning.
    if (!enteras)
        SetStatusText(aviso_cortadas);
}

// Every sentence field takes Enter as " Hacer ", keeps on a paste as much as it holds, and is
// written into by the row of operators.
wxTextCtrl* ventana_razonamientos::crear_campo(wxWindow* padre, const wxString& nombre) {
    // Without wxTE_PROCESS_ENTER the field sends no wxEVT_TEXT_ENTER, and Enter would not reach
    // al_hacer.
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

// A row of the list, to be filled with a premise.
wxWindow* ventana_razonamientos::crear_fila(wxWindow* padre) {
    auto* f = new fila_de_premisa(padre);
    f->partes.etiqueta = new wxStaticText(f, wxID_ANY, wxEmptyString);
    f->partes.campo = crear_campo(f, wxEmptyString);
    f->partes.quitar =
        new wxButton(f, wxID_ANY, "Quitar", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    // The handler is not given a premise number: the row may show another premise by the time of
    // the click, so al_quitar looks it up from the button.
    f->partes.quitar->Bind(wxEVT_BUTTON, &ventana_razonamientos::al_quitar, this);
    auto* fila = new wxBoxSizer(wxHORIZONTAL);
    fila->Add(f->partes.etiqueta, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
    fila->Add(f->partes.campo, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    fila->Add(f->partes.quitar, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    auto* marco = new wxBoxSizer(wxVERTICAL);
    marco->Add(fila, 1, wxEXPAND | wxTOP | wxBOTTOM, 2);
    f->SetSizer(marco);
    return f;
}

// A premise is named by its row, as the messages and the table name it. The labels are all as
// wide as the last one's, so that the fields stand in a column.
void ventana_razonamientos::llenar_fila(wxWindow* fila, std::size_t premisa) {
    // The cast is unchecked, so each row handed to this method must come from crear_fila.
    const fila_premisa& f = static_cast<fila_de_premisa*>(fila)->partes;
    const wxString nombre = nombre_de_premisa(premisa);
    // The label width depends only on how many digits the last number has, so it is measured again
    // only when that changes. Going from 9 premises to 10 measures "Premisa 00:" in place of
    // "Premisa 0:".
    const std::size_t digitos = std::to_string(argumento_.premisas.size()).size();
    if (digitos != digitos_medidos_) {
        digitos_medidos_ = digitos;
        ancho_etiqueta_ = f.etiqueta->GetTextExtent("Premisa " + wxString(digitos, '0') + ":").x;
    }
    f.etiqueta->SetLabel(nombre + ":");
    f.etiqueta->SetMinSize(wxSize(ancho_etiqueta_, -1));
    filas_visibles::poner_si_cambia(f.campo, desde_texto_motor(argumento_.premisas[premisa]));
    f.campo->SetName(nombre);
    etiquetar(f.campo, f.etiqueta, nombre);
    f.quitar->SetToolTip("Quitar la " + nombre.Lower());
    nombrar(f.quitar, "Quitar la " + nombre.Lower());
    // The last premise left cannot be removed; quitar_premisa and al_quitar refuse it too.
    f.quitar->Enable(argumento_.premisas.size() > 1);
}

// Scrolls the premise into sight so that a row shows it, and returns that row's controls. If there
// is still no row after a second try, the parts come back empty, so callers must test campo before
// using it.
ventana_razonamientos::fila_premisa ventana_razonamientos::fila(std::size_t premisa) {
    panel_premisas->mostrar(premisa);
    // A window not laid out yet (the window manager has not sized it) has no rows in sight.
    if (!panel_premisas->fila(premisa)) {
        Layout();
        panel_premisas->mostrar(premisa);
    }
    auto* f = dynamic_cast<fila_de_premisa*>(panel_premisas->fila(premisa));
    return f ? f->partes : fila_premisa{};
}

// Turns the source of an event into a place in the argument: en_conclusion, the index of the
// premise its row shows now, or nothing for another object.
std::optional<std::size_t> ventana_razonamientos::sitio_de(const wxObject* campo) const {
    if (campo == campo_conclusion)
        return en_conclusion;
    if (const auto* w = dynamic_cast<const wxWindow*>(campo))
        return panel_premisas->item_de(w);
    return std::nullopt;
}

// en_conclusion is a marker and not an index: it must be tested for before a place is used on
// argumento_.premisas.
wxString ventana_razonamientos::nombre_de(std::size_t sitio) const {
    return sitio == en_conclusion ? wxString("Conclusion") : nombre_de_premisa(sitio);
}

// The premises' list and its rows in sight; the rows out of sight have nothing to change.
void ventana_razonamientos::reemplazar(std::size_t desde, std::size_t cuantas,
                                       const std::vector<std::string>& nuevas) {
    // Takes out `cuantas` premises from `desde` on and puts `nuevas` there: with a, b and c,
    // replacing one from 1 by nothing leaves a and c. The range must lie within the list. Callers
    // record the step themselves, as nothing is noted in the history here.
    if (cuantas == 0 && nuevas.empty())
        return;
    const std::size_t antes = argumento_.premisas.size();
    const auto inicio = argumento_.premisas.begin() + static_cast<std::ptrdiff_t>(desde);
    if (cuantas == nuevas.size()) {
        std::copy(nuevas.begin(), nuevas.end(), inicio);
    } else {
        argumento_.premisas.erase(inicio, inicio + static_cast<std::ptrdiff_t>(cuantas));
        // The position is worked out again because erase has made inicio invalid.
        argumento_.premisas.insert(argumento_.premisas.begin() + static_cast<std::ptrdiff_t>(desde),
                                   nuevas.begin(), nuevas.end());
    }
    // Only a change in the number of premises alters the list's length. With the same number it is
    // enough to refill: one row when a single premise changed, otherwise the rows in general.
    if (argumento_.premisas.size() != antes)
        panel_premisas->poner_cuantos(argumento_.premisas.size());
    else if (nuevas.size() == 1)
        panel_premisas->rellenar(desde);
    else
        panel_premisas->rellenar();
    // A remembered place past the end is forgotten, because it is used later as an index. With
    // ultimo_ at 2, going from three premises to two leaves nothing at 2.
    if (ultimo_ && *ultimo_ != en_conclusion && *ultimo_ >= argumento_.premisas.size())
        ultimo_.reset();
}

// Not noted in the history: the constructor uses it for the first rows, and al_anadir adds the
// step itself.
void ventana_razonamientos::anadir_premisa() {
    reemplazar(argumento_.premisas.size(), 0, {std::string()});
    panel_premisas->mostrar(argumento_.premisas.size() - 1);
}

void ventana_razonamientos::quitar_premisa(std::size_t premisa) {
    if (premisa >= argumento_.premisas.size() || argumento_.premisas.size() <= 1)
        return;
    // The sentences after it move up a row.
    for (std::optional<std::size_t>* sitio : {&ultimo_, &escrito_})
        if (*sitio && **sitio != en_conclusion) {
            // Of the places remembered, the removed premise's is dropped and later ones go down by
            // one: removing 1 turns 3 into 2 and leaves 0 alone.
            if (**sitio == premisa)
                sitio->reset();
            else if (**sitio > premisa)
                --**sitio;
        }
    // Must follow the shift above. With four premises and ultimo_ at 3, removing premise 1 leaves
    // three; an unshifted 3 would look past the end and be forgotten, though its sentence is still
    // there at 2.
    reemplazar(premisa, 1, {});
}

// Builds a step that replaces the whole argument, without applying it. Sentences are cut to what a
// field holds before they are stored, so the step, argumento_ and the fields agree; `cortadas`
// counts those that lost text.
ventana_razonamientos::cambio ventana_razonamientos::cambio_hacia(const razonamiento& r,
                                                                  int& cortadas) const {
    cortadas = 0;
    const auto cabe = [&](const std::string& texto) {
        const wxString entera = desde_texto_motor(texto);
        const wxString puesta = lo_que_cabe(entera, max_caracteres_sentencia);
        if (puesta.length() != entera.length())
            ++cortadas;
        return a_texto_motor(puesta);
    };
    cambio c;
    c.antes = argumento_.premisas;
    c.conclusion_antes = argumento_.conclusion;
    for (const std::string& p : r.premisas)
        c.despues.push_back(cabe(p));
    // Pads with blank premises up to two: an empty argument gives two blank rows, and one with
    // three premises keeps its three.
    c.despues.resize(std::max<std::size_t>(2, c.despues.size()));
    c.conclusion_despues = cabe(r.conclusion);
    return c;
}

// One step serves both ways: forwards, `despues` takes the place of `antes`; backwards, the
// reverse. Only the size of the outgoing side is used, so the argument must be in the state the
// step starts from. For an added row, `antes` is empty and `despues` has one blank text: forwards
// inserts it, backwards removes it.
void ventana_razonamientos::aplicar(const cambio& c, bool adelante) {
    const std::vector<std::string>& quitadas = adelante ? c.antes : c.despues;
    reemplazar(c.desde, quitadas.size(), adelante ? c.despues : c.antes);
    const std::string& conclusion = adelante ? c.conclusion_despues : c.conclusion_antes;
    if (conclusion != argumento_.conclusion) {
        argumento_.conclusion = conclusion;
        // While this is set, al_editar and sentencias_cambiadas do nothing, so a conclusion put in
        // by the program is not noted as typing.
        poniendo_ = true;
        campo_conclusion->ChangeValue(desde_texto_motor(conclusion));
        poniendo_ = false;
    }
}

int ventana_razonamientos::poner(const razonamiento& r, bool anotado) {
    int cortadas = 0;
    cambio c = cambio_hacia(r, cortadas);
    aplicar(c, true);
    // The next key typed begins a new step instead of being joined to one from before the argument
    // was replaced.
    escrito_.reset();
    panel_premisas->mostrar(0);
    vaciar_resultado();
    if (anotado)
        anotar(std::move(c));
    else
        revisar_titulo();
    return cortadas;
}

int ventana_razonamientos::poner_argumento(const razonamiento& r) {
    return poner(r, false);
}

// The cancel flag is left unset here: it exists only for a calculation on the worker, which adds
// it itself.
opciones_resolucion ventana_razonamientos::opciones() const {
    opciones_resolucion o;
    o.subexpresiones = casilla_subexpresiones->IsChecked();
    o.ceros_y_unos = ceros_y_unos_;
    return o;
}

void ventana_razonamientos::hacer() {
    // An earlier calculation is stopped first, before the result it was meant for is cleared.
    detener();
    vaciar_resultado();
    const razonamiento r = argumento();
    // Kept to tell later whether the fields still hold the sentences the result is about.
    argumento_resuelto_ = r;
    const revision_razonamiento revision = revisar_razonamiento(r, simbolos_);
    // An argument with errors only yields messages, so it is dealt with at once, however many
    // variables it has.
    if (!revision.correcta() || revision.variables().size() <= max_variables_sin_hilo) {
        mostrar(resolver_razonamiento(r, simbolos_, opciones()));
        return;
    }
    // Past a dozen variables the table and the short table may take longer than a click should
    // freeze the window.
    boton_cancelar->Enable(true);
    area_resultado->ChangeValue("Calculando...");
    SetStatusText("Calculando: puede cancelarlo con \"Cancelar\"");
    // The worker gets its own copies of the argument, the symbols and the options, because the
    // user may change all three meanwhile. The lambda is mutable so that its copy of the options
    // can point to the flag that "Cancelar" raises.
    calculo_.calcular<razonamiento_resuelto>(
        [r, s = simbolos_, o = opciones()](const trabajo_de_fondo::enlace& e) mutable {
            o.cancelar = &e.cancelado();
            return resolver_razonamiento(r, s, o);
        },
        [this](razonamiento_resuelto hecho) { recibir(std::move(hecho)); });
}

void ventana_razonamientos::recibir(razonamiento_resuelto r) {
    boton_cancelar->Enable(false);
    // mostrar comes before the test below because it is what fills resultado_. If the verdict was
    // already decided when the cancel came, the status keeps "Hecho", since only the tables can be
    // lacking.
    const bool cancelado = calculo_.cancelado();
    mostrar(std::move(r));
    if (cancelado && !resultado_->veredicto.decidido())
        SetStatusText("Calculo cancelado");
}

void ventana_razonamientos::detener() {
    calculo_.detener();
    boton_cancelar->Enable(false);
}

// Clears what is shown but stops no calculation; hacer and volver_a call detener beforehand. An
// empty resultado_ then tells the other methods that there is nothing to refresh or export.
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
    // Going back to the sentences already solved needs no new work. If deleting a letter leaves
    // text that does not read, the result is marked; typing the letter again just clears the mark.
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
    // An argument that does not read shows the messages of its revision in place of result lines.
    // A table with a notice of its own adds it at the end in either case.
    std::vector<std::string> lineas = r.correcto() ? r.lineas : r.revision.mensajes;
    if (r.tabla && !r.tabla->aviso.empty())
        lineas.push_back(r.tabla->aviso);
    area_resultado->ChangeValue(unir_lineas(lineas));

    const bool con_conclusion = r.revision.tiene_conclusion();
    // Without a conclusion the premises are studied as a set, so the rows to step through are
    // models and not counterexamples.
    boton_siguiente->SetLabel(con_conclusion ? "Si&guiente contraejemplo" : "Si&guiente modelo");
    if (r.tabla && r.tabla->estado == estado_tabla::hecha) {
        // The table is shared between this window, which exports it, and the model behind the
        // view, so it lives as long as either needs it.
        tabla_ = std::make_shared<const tabla_razonamiento>(r.tabla->tabla);
        vista->mostrar(std::make_shared<const modelo_razonamiento>(tabla_));
        // Applied again for each new table, so that the view follows the box as it is ticked now.
        vista->mostrar_solo_marcadas(casilla_solo_que_deciden->IsChecked());
        boton_siguiente->Enable(!tabla_->filas_que_deciden().empty());
    } else {
        vista->vaciar();
    }

    // The short table's steps, its own verdict and then, if the argument was decided, the last
    // line of the overall verdict, with blank lines between. Without a short table the text stays
    // as vaciar_resultado left it.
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
    // The result is moved away here, so whatever needs r has to come before this line.
    resultado_ = std::move(r);
    // The fields changed while the worker worked it out.
    if (argumento_resuelto_ && !mismo_argumento(argumento(), *argumento_resuelto_)) {
        aviso_anterior->marcar(true);
        SetStatusText(wxEmptyString);
    }
    Layout();
}

// posicion_ counts the steps in force: those before it can be undone, and those from it on can be
// redone.
void ventana_razonamientos::empezar_historia() {
    historia_.clear();
    posicion_ = 0;
    escrito_.reset();
}

void ventana_razonamientos::anotar(cambio c, std::optional<std::size_t> escrito) {
    // Typing on in one field extends its last step: only the end state is replaced, so typing "p"
    // and then "q" in a blank premise is undone in one go. Steps noted without a place are never
    // joined. Undo and redo reset escrito_, so a step is not extended while others wait to be
    // redone.
    if (escrito && escrito == escrito_ && posicion_ > 0) {
        cambio& ultimo = historia_[posicion_ - 1];
        ultimo.despues = std::move(c.despues);
        ultimo.conclusion_despues = std::move(c.conclusion_despues);
    } else {
        // A new step discards the ones undone: with five steps and two undone, posicion_ is 3, the
        // last two go and the new step becomes the fourth.
        historia_.resize(posicion_);
        historia_.push_back(std::move(c));
        ++posicion_;
    }
    escrito_ = escrito;
    revisar_titulo();
}

// The premises the change touched are brought into sight.
void ventana_razonamientos::volver_a(const cambio& c, bool adelante) {
    detener();
    aplicar(c, adelante);
    escrito_.reset();
    // The start of the change may no longer exist: undoing a third row added after two leaves
    // index 2 past the end. A step that touched only the conclusion scrolls nothing.
    if ((!c.antes.empty() || !c.despues.empty()) && c.desde < argumento_.premisas.size())
        panel_premisas->mostrar(c.desde);
    vaciar_resultado();
    revisar_titulo();
    SetStatusText(wxEmptyString);
}

void ventana_razonamientos::deshacer() {
    if (posicion_ == 0) {
        SetStatusText("No hay nada que deshacer");
        return;
    }
    // Steps back first, since posicion_ is one past the last step in force. With three steps done,
    // undo reverts historia_[2] and leaves 2; redo applies historia_[2] and only then returns to
    // 3.
    --posicion_;
    volver_a(historia_[posicion_], false);
}

void ventana_razonamientos::rehacer() {
    if (posicion_ >= historia_.size()) {
        SetStatusText("No hay nada que rehacer");
        return;
    }
    volver_a(historia_[posicion_], true);
    ++posicion_;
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
                              // The symbols are handed over with the argument, so that abrir can
                              // rewrite its sentences for a window that uses others.
                              return guardar_razonamiento(argumento(), destino, &simbolos_);
                          }),
        "Razonamiento guardado: ");
}

void ventana_razonamientos::vaciar_trabajo() {
    detener();
    // Not noted, and the history is emptied right after: the old argument cannot be brought back
    // with undo, unlike after " Borrar ".
    poner_argumento({});
    empezar_historia();
    SetStatusText(wxEmptyString);
    panel_premisas->enfocar(0, 0);
}

void ventana_razonamientos::al_hacer(wxCommandEvent&) {
    hacer();
}

// Typing is a step of the undo history, and takes the result along with it.
void ventana_razonamientos::al_editar(wxCommandEvent& ev) {
    ev.Skip();
    const auto* campo = dynamic_cast<const wxTextCtrl*>(ev.GetEventObject());
    const std::optional<std::size_t> sitio = sitio_de(campo);
    if (poniendo_ || !campo || !sitio)
        return;
    // The text before the edit is taken from argumento_, since the field already holds the new
    // one. argumento_ is updated before sentencias_cambiadas runs, because that may solve the
    // argument again. Both conclusions are stored even when a premise changed, because aplicar
    // compares the conclusion in each step.
    cambio c;
    c.conclusion_antes = argumento_.conclusion;
    if (*sitio == en_conclusion) {
        argumento_.conclusion = a_texto_motor(campo->GetValue());
    } else {
        c.desde = *sitio;
        c.antes = {argumento_.premisas[*sitio]};
        argumento_.premisas[*sitio] = a_texto_motor(campo->GetValue());
        c.despues = {argumento_.premisas[*sitio]};
    }
    c.conclusion_despues = argumento_.conclusion;
    anotar(std::move(c), sitio);
    sentencias_cambiadas();
}

void ventana_razonamientos::al_borrar(wxCommandEvent&) {
    detener();
    // Noted as a step, so the cleared sentences come back with Ctrl+Z.
    poner({}, true);
    SetStatusText(wxEmptyString);
    panel_premisas->enfocar(0, 0);
}

void ventana_razonamientos::al_cancelar(wxCommandEvent&) {
    // Only asks the worker to stop; what it has by then still goes to recibir, which replaces this
    // status text.
    calculo_.cancelar();
    boton_cancelar->Enable(false);
    SetStatusText("Cancelando...");
}

// The new row is brought into sight, with the keyboard in its field.
void ventana_razonamientos::al_anadir(wxCommandEvent&) {
    anadir_premisa();
    // A blank row does not alter the argument as mismo_argumento sees it, so a result that was up
    // to date stays so.
    sentencias_cambiadas();
    // The row's index, nothing before, one blank text after, and the same conclusion on both
    // sides. No place is given, so the first key typed in the new row is a step of its own.
    anotar({argumento_.premisas.size() - 1,
            {},
            {std::string()},
            argumento_.conclusion,
            argumento_.conclusion});
    panel_premisas->enfocar(argumento_.premisas.size() - 1, 0);
}

void ventana_razonamientos::al_quitar(wxCommandEvent& ev) {
    const auto* boton = dynamic_cast<const wxWindow*>(ev.GetEventObject());
    const std::optional<std::size_t> premisa =
        boton ? panel_premisas->item_de(boton) : std::nullopt;
    if (!premisa || *premisa >= argumento_.premisas.size() || argumento_.premisas.size() <= 1)
        return;
    // Copied before the removal, because undo needs the text and the list no longer has it
    // afterwards.
    const std::string quitada = argumento_.premisas[*premisa];
    quitar_premisa(*premisa);
    sentencias_cambiadas();
    anotar({*premisa, {quitada}, {}, argumento_.conclusion, argumento_.conclusion});
    // The premise of the button pressed is gone: the keyboard stays in the rows.
    panel_premisas->enfocar(std::min(*premisa, argumento_.premisas.size() - 1), 0);
}

void ventana_razonamientos::al_filtrar(wxCommandEvent&) {
    vista->mostrar_solo_marcadas(casilla_solo_que_deciden->IsChecked());
}

// Filtering only changes which rows of the present table are shown, but subexpressions are asked
// for when solving, so the argument has to be solved again.
void ventana_razonamientos::al_pedir_subexpresiones(wxCommandEvent&) {
    if (resultado_)
        hacer();
}

void ventana_razonamientos::al_ir_a_la_siguiente(wxCommandEvent&) {
    // Only a row number above zero is reported; otherwise the status bar keeps its text.
    const int fila = vista->ir_a_la_siguiente_marcada();
    if (fila > 0)
        SetStatusText(wxString::Format("Fila %d", fila));
}

void ventana_razonamientos::al_pegar(wxClipboardTextEvent& ev) {
    auto* campo = dynamic_cast<wxTextCtrl*>(ev.GetEventObject());
    const std::size_t total = campo ? pegar_lo_que_cabe(campo, max_caracteres_sentencia) : 0;
    // Zero means the paste was not handled here, so the field does its usual paste. Otherwise the
    // text is already in and the event must not go on, or it would be pasted twice.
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
    // The question about unsaved work comes only once the file has been read, so a file that
    // cannot be read does not bring it up.
    if (!leido || !puede_perderse())
        return false;
    detener();
    // A step of the history like any other: the fields it replaced come back with Ctrl+Z.
    const bool otros = leido->simbolos && *leido->simbolos != simbolos_;
    // Sentences written with other symbols are put into this window's before they are shown, since
    // everything here is read with simbolos_.
    const int cortadas =
        poner(otros ? en_simbolos(leido->argumento, *leido->simbolos, simbolos_) : leido->argumento,
              true);
    // Follows poner, so that the state taken as saved is the argument just opened and not the one
    // it replaced.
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
        // The reason may be empty; the colon is then left out too.
        wxMessageBox("No se pudo leer el archivo \"" + elegido + "\"" +
                         (motivo.empty() ? wxString() : ": " + desde_texto_motor(motivo)),
                     "Premisas no leidas", wxICON_ERROR, this);
        return;
    }
    const premisas_de_vpl leidas = leer_premisas_de_vpl(bytes);
    // Stopped only after a successful read, so that a failed one leaves the running calculation
    // and the argument untouched.
    detener();
    // The premises read replace all the present ones, while the conclusion typed stays. It is one
    // step of the history, so Ctrl+Z brings the old premises back.
    razonamiento r;
    r.premisas = leidas.premisas;
    r.conclusion = argumento_.conclusion;
    const int cortadas = poner(r, true);
    // One message fits: sentences cut short come first, then the notice of the reader, then the
    // plain count.
    if (cortadas > 0)
        SetStatusText(aviso_cortadas);
    else
        SetStatusText(leidas.aviso.empty()
                          ? wxString::Format("%zu premisas leidas", leidas.premisas.size())
                          : desde_texto_motor(leidas.aviso));
}

void ventana_razonamientos::al_exportar_html(wxCommandEvent&) {
    // Both are needed because the page also carries the verdict; the CSV file has only the table.
    // A result can exist without a table, for instance when the argument has errors.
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
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+Z goes on as usual. A key handled here is
    // not skipped, or the menu or the field could act on it a second time.
    if (ev.GetModifiers() == wxMOD_CONTROL && ev.GetKeyCode() == 'Z')
        deshacer();
    else if (ev.GetModifiers() == wxMOD_CONTROL && ev.GetKeyCode() == 'Y')
        rehacer();
    else
        ev.Skip();
}

void ventana_razonamientos::al_entrar_en_campo(wxFocusEvent& ev) {
    // Focus on a button does not change ultimo_, so the operators and the analysis still know
    // which sentence was being written.
    if (const std::optional<std::size_t> sitio = sitio_de(ev.GetEventObject()))
        ultimo_ = sitio;
    // The field must get the focus event as well, to do its own focus handling such as showing the
    // caret.
    ev.Skip();
}

void ventana_razonamientos::al_analizar(wxCommandEvent&) {
    // Before a field has had the focus the first premise is taken. Index 0 exists because the last
    // premise is never removed, and reemplazar forgets places past the end.
    const std::size_t sitio = ultimo_.value_or(0);
    const std::string& texto =
        sitio == en_conclusion ? argumento_.conclusion : argumento_.premisas[sitio];
    if (fila_en_blanco(texto)) {
        SetStatusText("Escriba una sentencia en " + nombre_de(sitio));
        return;
    }
    // The callback may be unset; nothing is then analysed or announced.
    if (!analizar_texto)
        return;
    analizar_texto(texto);
    SetStatusText(nombre_de(sitio) + " analizada en la ventana principal");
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
    // The checked sentences come in one list, so the conclusion is set apart from the premises
    // here. Whether there is one decides below which kind of tree is shown.
    std::vector<formula> premisas;
    std::optional<formula> conclusion;
    for (const sentencia_razonamiento& s : revision.sentencias)
        if (s.es_conclusion())
            conclusion = s.arbol;
        else
            premisas.push_back(s.arbol);
    // Created with this window as parent, so wxWidgets destroys it with this one at the latest and
    // no pointer is kept. Its symbols are set before the roots are shown.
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
    // The blank line is the last one, so it is the line that gets the focus below: with three
    // lines counting it, index 2.
    d.lineas.emplace_back();
    auto* ventana = new ventana_deduccion(this);
    ventana->poner_simbolos(simbolos_);
    ventana->poner_demostracion(d);
    ventana->Show(true);
    ventana->enfocar(d.lineas.size() - 1);
}
