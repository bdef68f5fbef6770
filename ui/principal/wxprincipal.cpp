// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/principal/wxprincipal.h"

#include <algorithm>
#include <vector>

#include "ui/comun/accesible.h"
#include "ui/comun/conexiones.h"
#include "ui/comun/fila_de_operadores.h"
#include "ui/comun/fuente_de_sentencias.h"
#include "ui/comun/menus.h"
#include "ui/comun/tamano.h"

wxprincipal::wxprincipal(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    barra_estado = CreateStatusBar(1, wxST_SIZEGRIP, wxID_ANY, "status_line");
    crear_menus();
    crear_controles();
    enlazar_eventos(true);
}

wxprincipal::~wxprincipal() {
    enlazar_eventos(false);
}

// Every menu and item has a mnemonic (Alt+A opens "Archivo"); the marker is not shown, and the
// texts read the same. Leaving and the guide have the usual keys too.
void wxprincipal::crear_menus() {
    barra_menu = new wxMenuBar(0);

    // The items are bound with the window's other events (enlazar_eventos).
    menu_archivo = new wxMenu();
    menu_exportar = anadir_opciones(this, new wxMenu(),
                                    {{&item_exportar_web, "&HTML(web)"},
                                     {&item_exportar_binario, "&Binario"},
                                     {&item_exportar_csv, "&csv (excel)"}});
    menu_archivo->AppendSubMenu(menu_exportar, "&Exportar");
    anadir_opciones(this, menu_archivo,
                    {{&item_importar_binario, "&Importar binario"},
                     {&item_cerrar_binario, "ce&rrar binario"},
                     {&item_salir, "&Salir\tCtrl+Q"}});
    item_cerrar_binario->Enable(false);
    barra_menu->Append(menu_archivo, "&Archivo");

    menu_herramientas = anadir_opciones(this, new wxMenu(),
                                        {{&item_probar_equivalentes, "Probar &equivalentes"},
                                         {&item_probar_negacion, "Probar &negacion"},
                                         {&item_formas_normales, "&Formas normales"},
                                         {&item_razonamientos, "&Razonamientos"},
                                         {&item_arbol_semantico, "&Arbol semantico"},
                                         {&item_deduccion_natural, "&Deduccion natural"},
                                         {&item_comprobar_sintaxis, "&Comprobar Sintaxis"},
                                         {&item_modificar_simbologia, "&Modificar simbologia"}});
    barra_menu->Append(menu_herramientas, "&Herramientas");

    menu_ayuda = anadir_opciones(this, new wxMenu(),
                                 {{&item_guia_sintaxis, "&Guia de sintaxis\tF1"},
                                  {&item_acerca_de, "A&cerca de VeritabulA"}});
    barra_menu->Append(menu_ayuda, "A&yuda");

    SetMenuBar(barra_menu);
}

void wxprincipal::crear_controles() {
    principal = new wxBoxSizer(wxVERTICAL);

    // Buttons keep their own widths: none stretches to the end of its row.
    fila_operadores = new wxWrapSizer(wxHORIZONTAL, wxREMOVE_LEADING_SPACES);
    auto boton = [&](const wxString& etiqueta) {
        auto* b =
            new wxButton(this, wxID_ANY, etiqueta, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        fila_operadores->Add(b, 0, wxALL, 5);
        return b;
    };
    boton_abre = boton("(");
    boton_cierra = boton(")");
    boton_negacion = boton("Negacion       ");
    boton_conjuncion = boton("Conjuncion      ");
    boton_conjuncion_negativa = boton("Conjuncion \n Negativa      ");
    boton_disjuncion = boton("Dinjuncion     ");
    boton_disjuncion_negativa = boton("Dinjuncion \n Negativa      ");
    boton_disjuncion_exclusiva = boton("Dinjuncion \n Exclusiva      ");
    boton_implicacion = boton("Implicacion         ");
    boton_bicondicional = boton("Bicondicional           ");

    wxArrayString letras;
    for (char c = 'a'; c <= 'z'; ++c)
        letras.Add(wxString(c));
    selector_letras = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, letras, 0);
    selector_letras->SetSelection(0);
    fila_operadores->Add(selector_letras, 0, wxALL, 5);
    boton_letra = boton("Letra (a)");
    // A screen reader announces a button by its text: the operators' texts have line breaks and
    // padding, and the parentheses' are a bare sign. Once the symbols are known the operators'
    // names carry them too.
    nombrar(boton_abre, "Abre parentesis, (");
    nombrar(boton_cierra, "Cierra parentesis, )");
    nombrar_operadores({});
    nombrar(selector_letras, "Letra");
    // Centred across the window. A vertical sizer only aligns horizontally; vertical alignment
    // flags here would be ignored and make wxWidgets complain at run time.
    principal->Add(fila_operadores, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    auto* fila_entrada = new wxBoxSizer(wxHORIZONTAL);
    lista_importadas =
        new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0);
    lista_importadas->Enable(false);
    fila_entrada->Add(lista_importadas, 0, wxALL, 5);
    campo_sentencia = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, wxTE_PROCESS_ENTER);
    // GTK's one-line field holds at most this many characters and cuts longer text without a
    // word; with the limit set, it says when typing hits it.
    campo_sentencia->SetMaxLength(max_caracteres_campo);
    poner_fuente_de_sentencias(campo_sentencia);
    fila_entrada->Add(campo_sentencia, 1, wxEXPAND | wxALL, 5);
    nombrar(lista_importadas, "Sentencias importadas");
    nombrar(campo_sentencia, "Sentencia");
    boton_hacer =
        new wxButton(this, wxID_ANY, " Ha&cer ", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    fila_entrada->Add(boton_hacer, 0, wxALL, 5);
    boton_borrar =
        new wxButton(this, wxID_ANY, " &Borrar ", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    fila_entrada->Add(boton_borrar, 0, wxALL, 5);
    nombrar(boton_hacer, "Hacer");
    nombrar(boton_borrar, "Borrar");
    principal->Add(fila_entrada, 0, wxEXPAND, 5);

    fila_vista = new wxBoxSizer(wxVERTICAL);
    vista_html =
        new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO);
    fila_vista->Add(vista_html, 1, wxEXPAND | wxALL, 5);
    vista_analisis = new panel_analisis(this, vista_html);
    // However small the window, the table below the report's lines keeps its header and a few
    // rows in sight.
    vista_analisis->SetMinSize(
        wxSize(-1, vista_analisis->GetBestSize().y + 6 * vista_analisis->GetCharHeight()));
    fila_vista->Add(vista_analisis, 1, wxEXPAND | wxALL, 5);
    principal->Add(fila_vista, 1, wxEXPAND, 5);

    SetSizer(principal);
    // Never smaller than its controls need, so that every button stays within reach, and never
    // larger than the screen.
    mantener_el_contenido(this);
    Layout();
    Centre(wxBOTH);
    caber_en_la_pantalla(this);
    // A size given as a client size makes GTK show the window at once. Otherwise, under a window
    // manager, it waits to be told the frame around it first, and shows the main window only
    // after the start-up symbol selector has opened, over it.
    SetClientSize(GetClientSize());
}

void wxprincipal::nombrar_operadores(const std::array<wxString, 8>& simbolos) {
    wxButton* const botones[8] = {boton_conjuncion,           boton_conjuncion_negativa,
                                  boton_disjuncion,           boton_disjuncion_negativa,
                                  boton_disjuncion_exclusiva, boton_implicacion,
                                  boton_bicondicional,        boton_negacion};
    for (std::size_t k = 0; k < 8; ++k)
        nombrar(botones[k], nombre_de_operador(k, simbolos[k]));
}

namespace {

// How many rows a wrapping row of items of these widths takes at `ancho`: each item goes on the
// row before while it fits there.
int filas_a_lo_ancho(const std::vector<int>& anchos, int ancho) {
    int filas = 0, ocupado = 0;
    for (int a : anchos) {
        if (filas == 0 || ocupado + a > ancho) {
            ++filas;
            ocupado = 0;
        }
        ocupado += a;
    }
    return filas;
}

} // namespace

wxSize wxprincipal::minimo_del_contenido() {
    return contenido_en_filas(2);
}

wxSize wxprincipal::contenido_holgado() {
    return contenido_en_filas(1);
}

wxSize wxprincipal::contenido_en_filas(int filas_como_mucho) {
    wxSizerItem* item_operadores = principal->GetItem(fila_operadores);
    const wxSize borde_operadores =
        item_operadores->GetMinSizeWithBorder() - item_operadores->GetMinSize();

    std::vector<int> anchos, altos;
    int total = 0;
    for (wxSizerItem* item : fila_operadores->GetChildren()) {
        if (!item->IsShown())
            continue;
        const wxSize t = item->CalcMin();
        anchos.push_back(t.x);
        altos.push_back(t.y);
        total += t.x;
    }
    // The narrowest width at which the buttons take no more than filas_como_mucho rows.
    int estrecho = anchos.empty() ? 0 : *std::max_element(anchos.begin(), anchos.end());
    int holgado = std::max(estrecho, total);
    while (estrecho < holgado) {
        const int medio = estrecho + (holgado - estrecho) / 2;
        if (filas_a_lo_ancho(anchos, medio) <= filas_como_mucho)
            holgado = medio;
        else
            estrecho = medio + 1;
    }
    int ancho = holgado + borde_operadores.x;

    // The other rows: the sentence row, and the view, as high as the taller of its two pages
    // (the start page and the analysis) so that the size does not change with the page shown.
    int alto_resto = 0;
    for (wxSizerItem* item : principal->GetChildren()) {
        if (item == item_operadores || !item->IsShown())
            continue;
        wxSize t = item->CalcMin();
        if (item->GetSizer() == fila_vista) {
            const wxSize borde_vista = t - item->GetMinSize();
            for (wxSizerItem* pagina : fila_vista->GetChildren()) {
                const wxSize borde = pagina->GetMinSizeWithBorder() - pagina->GetMinSize();
                if (wxWindow* w = pagina->GetWindow())
                    t.IncTo(w->GetEffectiveMinSize() + borde + borde_vista);
            }
        }
        ancho = std::max(ancho, t.x);
        alto_resto += t.y;
    }

    // The buttons' rows at that width, each as high as its highest button.
    const int interior = ancho - borde_operadores.x;
    int alto_operadores = 0, ocupado = 0, alto_fila = 0;
    for (std::size_t k = 0; k < anchos.size(); ++k) {
        if (k > 0 && ocupado + anchos[k] > interior) {
            alto_operadores += alto_fila;
            ocupado = alto_fila = 0;
        }
        ocupado += anchos[k];
        alto_fila = std::max(alto_fila, altos[k]);
    }
    alto_operadores += alto_fila + borde_operadores.y;
    return {ancho, alto_operadores + alto_resto};
}

void wxprincipal::enlazar_eventos(bool conectar) {
    auto menu = [&](wxMenuItem* item, wxObjectEventFunction manejador) {
        conectar_evento(conectar, this, wxEVT_COMMAND_MENU_SELECTED, manejador, this,
                        item->GetId());
    };
    auto control = [&](wxWindow* w, wxEventType tipo, wxObjectEventFunction manejador) {
        conectar_evento(conectar, w, tipo, manejador, this);
    };
    const auto pulsado = wxEVT_COMMAND_BUTTON_CLICKED;
    const auto elegido = wxEVT_COMMAND_CHOICE_SELECTED;
    menu(item_modificar_simbologia, wxCommandEventHandler(wxprincipal::modificar_simbologia));
    menu(item_exportar_web, wxCommandEventHandler(wxprincipal::exportar_web));
    menu(item_exportar_binario, wxCommandEventHandler(wxprincipal::exportar_binario));
    menu(item_exportar_csv, wxCommandEventHandler(wxprincipal::exportar_csv));
    menu(item_importar_binario, wxCommandEventHandler(wxprincipal::importar_binario));
    menu(item_cerrar_binario, wxCommandEventHandler(wxprincipal::cerrar_binario));
    menu(item_salir, wxCommandEventHandler(wxprincipal::salir));
    menu(item_probar_equivalentes, wxCommandEventHandler(wxprincipal::probar_equivalentes));
    menu(item_probar_negacion, wxCommandEventHandler(wxprincipal::probar_negacion));
    menu(item_formas_normales, wxCommandEventHandler(wxprincipal::formas_normales));
    menu(item_razonamientos, wxCommandEventHandler(wxprincipal::razonamientos));
    menu(item_arbol_semantico, wxCommandEventHandler(wxprincipal::arbol_semantico));
    menu(item_deduccion_natural, wxCommandEventHandler(wxprincipal::deduccion_natural));
    menu(item_comprobar_sintaxis, wxCommandEventHandler(wxprincipal::revisar_sintaxis));
    menu(item_guia_sintaxis, wxCommandEventHandler(wxprincipal::mostrar_guia));
    menu(item_acerca_de, wxCommandEventHandler(wxprincipal::acerca_de));
    control(boton_abre, pulsado, wxCommandEventHandler(wxprincipal::insertar_abre));
    control(boton_cierra, pulsado, wxCommandEventHandler(wxprincipal::insertar_cierra));
    control(boton_negacion, pulsado, wxCommandEventHandler(wxprincipal::insertar_negacion));
    control(boton_conjuncion, pulsado, wxCommandEventHandler(wxprincipal::insertar_conjuncion));
    control(boton_conjuncion_negativa, pulsado,
            wxCommandEventHandler(wxprincipal::insertar_conjuncion_negativa));
    control(boton_disjuncion, pulsado, wxCommandEventHandler(wxprincipal::insertar_disjuncion));
    control(boton_disjuncion_negativa, pulsado,
            wxCommandEventHandler(wxprincipal::insertar_disjuncion_negativa));
    control(boton_disjuncion_exclusiva, pulsado,
            wxCommandEventHandler(wxprincipal::insertar_disjuncion_exclusiva));
    control(boton_implicacion, pulsado, wxCommandEventHandler(wxprincipal::insertar_implicacion));
    control(boton_bicondicional, pulsado,
            wxCommandEventHandler(wxprincipal::insertar_bicondicional));
    control(selector_letras, elegido, wxCommandEventHandler(wxprincipal::insertar_letra));
    control(lista_importadas, elegido, wxCommandEventHandler(wxprincipal::elegir_importada));
    control(campo_sentencia, wxEVT_COMMAND_TEXT_UPDATED,
            wxCommandEventHandler(wxprincipal::texto_cambiado));
    control(campo_sentencia, wxEVT_COMMAND_TEXT_ENTER,
            wxCommandEventHandler(wxprincipal::texto_enter));
    control(campo_sentencia, wxEVT_COMMAND_TEXT_MAXLEN,
            wxCommandEventHandler(wxprincipal::texto_en_el_limite));
    control(campo_sentencia, wxEVT_TEXT_PASTE, wxClipboardTextEventHandler(wxprincipal::pegar));
    control(boton_hacer, pulsado, wxCommandEventHandler(wxprincipal::hacer));
    control(boton_borrar, pulsado, wxCommandEventHandler(wxprincipal::borrar));
    control(boton_letra, pulsado, wxCommandEventHandler(wxprincipal::repetir_letra));
}
