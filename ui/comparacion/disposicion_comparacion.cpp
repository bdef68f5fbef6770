// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparacion/disposicion_comparacion.h"

#include <algorithm>
#include <vector>

#include <wx/sizer.h>

#include "ui/comun/accesible.h"
#include "ui/comun/conexiones.h"
#include "ui/comun/fuente_de_sentencias.h"
#include "ui/comun/limite_de_campo.h"
#include "ui/comun/tamano.h"

namespace {

// Room for a sentence of some forty characters in each field, and for a verdict's three lines
// and more in the result area; both grow with the dialog.
constexpr int caracteres_de_campo = 40;
constexpr int lineas_de_resultado = 7;

// One sentence's row: the list of a file's records, the field and the file picker.
wxBoxSizer* fila_de_sentencia(wxDialog* dialogo, wxChoice*& lista, wxTextCtrl*& campo,
                              wxFilePickerCtrl*& archivo) {
    auto* fila = new wxBoxSizer(wxHORIZONTAL);
    lista = new wxChoice(dialogo, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0);
    lista->Disable();
    fila->Add(lista, 0, wxALL, 5);
    // Enter in a field runs the test, as " Hacer " does in the main window.
    campo = new wxTextCtrl(dialogo, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                           wxTE_PROCESS_ENTER);
    poner_fuente_de_sentencias(campo);
    campo->SetMinSize(wxSize(campo->GetCharWidth() * caracteres_de_campo, -1));
    campo->SetMaxLength(max_caracteres_sentencia);
    fila->Add(campo, 1, wxALL, 5);
    archivo = new wxFilePickerCtrl(dialogo, wxID_ANY, wxEmptyString, "Selecciona un archivo",
                                   "*.vpl", wxDefaultPosition, wxDefaultSize, 0);
    fila->Add(archivo, 0, wxALL, 5);
    return fila;
}

wxStaticText* etiqueta(wxDialog* dialogo, const wxString& texto) {
    auto* e = new wxStaticText(dialogo, wxID_ANY, texto, wxDefaultPosition, wxDefaultSize, 0);
    e->Wrap(-1);
    return e;
}

} // namespace

disposicion_comparacion::disposicion_comparacion(wxWindow* parent, wxWindowID id,
                                                 const wxString& title, const wxPoint& pos,
                                                 const wxSize& size, long style, int banderas_fila1,
                                                 int banderas_fila2)
    : wxDialog(parent, id, title, pos, size, style) {
    crear_controles(banderas_fila1, banderas_fila2);
    enlazar_eventos(true);
}

disposicion_comparacion::~disposicion_comparacion() {
    enlazar_eventos(false);
}

void disposicion_comparacion::crear_controles(int banderas_fila1, int banderas_fila2) {
    wxDialog* dialogo = this;
    dialogo->SetSizeHints(wxDefaultSize, wxDefaultSize);
    auto* vertical = new wxBoxSizer(wxVERTICAL);

    etiqueta_sentencia1 = etiqueta(dialogo, "Sentencia 1");
    vertical->Add(etiqueta_sentencia1, 0, wxALL, 5);
    vertical->Add(
        fila_de_sentencia(dialogo, lista_importadas1, campo_sentencia1, archivo_sentencia1), 0,
        banderas_fila1, 5);

    etiqueta_sentencia2 = etiqueta(dialogo, "Sentencia 2");
    vertical->Add(etiqueta_sentencia2, 0, wxALL, 5);
    vertical->Add(
        fila_de_sentencia(dialogo, lista_importadas2, campo_sentencia2, archivo_sentencia2), 0,
        banderas_fila2, 5);

    auto* fila_area = new wxBoxSizer(wxHORIZONTAL);
    area_resultado = new wxRichTextCtrl(
        dialogo, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
        wxRE_READONLY | wxVSCROLL | wxHSCROLL | wxSUNKEN_BORDER | wxNO_BORDER | wxWANTS_CHARS);
    poner_fuente_de_sentencias(area_resultado);
    area_resultado->SetMinSize(wxSize(-1, area_resultado->GetCharHeight() * lineas_de_resultado));
    fila_area->Add(area_resultado, 1, wxEXPAND | wxALL, 5);
    vertical->Add(fila_area, 1, wxEXPAND, 5);

    // Alt and the underlined letter presses a button from anywhere in the dialog.
    auto* fila_botones = new wxBoxSizer(wxHORIZONTAL);
    boton_borrar = new wxButton(dialogo, wxID_ANY, "&Borrar");
    fila_botones->Add(boton_borrar, 0, wxALL, 5);
    boton_hacer = new wxButton(dialogo, wxID_ANY, "&Hacer");
    fila_botones->Add(boton_hacer, 0, wxALL, 5);
    boton_cerrar = new wxButton(dialogo, wxID_ANY, "&Cerrar");
    fila_botones->Add(boton_cerrar, 0, wxALL, 5);
    vertical->Add(fila_botones, 0, wxALIGN_CENTER_HORIZONTAL, 5);

    etiquetar(campo_sentencia1, etiqueta_sentencia1);
    etiquetar(campo_sentencia2, etiqueta_sentencia2);
    nombrar(lista_importadas1, "Sentencias importadas 1");
    nombrar(lista_importadas2, "Sentencias importadas 2");
    nombrar(archivo_sentencia1->GetPickerCtrl(), "Archivo de la sentencia 1");
    nombrar(archivo_sentencia2->GetPickerCtrl(), "Archivo de la sentencia 2");
    nombrar(area_resultado, "Resultado");
    dar_texto(area_resultado, wxEmptyString);
    Bind(wxEVT_IDLE, [this](wxIdleEvent& ev) {
        ev.Skip();
        const wxString resultado = area_resultado->GetValue();
        if (resultado != resultado_leido_) {
            resultado_leido_ = resultado;
            dar_texto(area_resultado, resultado);
        }
    });

    // Tab goes from one sentence to the other, so that what is typed next lands in the second
    // sentence and not on a file button; then the lists and pickers, the buttons, and last the
    // result. The rows stay as they are: only the order of the window's children changes.
    campo_sentencia2->MoveAfterInTabOrder(campo_sentencia1);
    lista_importadas1->MoveAfterInTabOrder(campo_sentencia2);
    archivo_sentencia1->MoveAfterInTabOrder(lista_importadas1);
    lista_importadas2->MoveAfterInTabOrder(archivo_sentencia1);
    archivo_sentencia2->MoveAfterInTabOrder(lista_importadas2);
    area_resultado->MoveAfterInTabOrder(boton_cerrar);

    dialogo->SetSizer(vertical);
    mantener_el_contenido(dialogo);
    dialogo->Layout();
}

// A dialog with no "Cancel" button ignores Escape: here it closes the dialog as its close box
// does.
//
// A file picker's button is GTK's own, inside the picker: neither the toolkit nor GTK's own Tab
// ever takes the focus out of it again (Tab went back into the picker for ever). The key's
// window is then the picker's button, and Tab moves on from the picker in the dialog's order.
void disposicion_comparacion::tecla_de_la_ventana(wxKeyEvent& event) {
    const int modificadores = event.GetModifiers();
    if (event.GetKeyCode() == WXK_ESCAPE && modificadores == wxMOD_NONE) {
        Close();
        return;
    }
    auto* origen = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (event.GetKeyCode() == WXK_TAB && (modificadores & ~wxMOD_SHIFT) == wxMOD_NONE && origen)
        for (wxFilePickerCtrl* archivo : {archivo_sentencia1, archivo_sentencia2})
            if (origen == archivo || archivo->IsDescendant(origen)) {
                salir_por_tab(archivo, modificadores == wxMOD_SHIFT);
                return;
            }
    event.Skip();
}

void disposicion_comparacion::salir_por_tab(wxWindow* desde, bool hacia_atras) {
    std::vector<wxWindow*> orden;
    for (wxWindow* hija : GetChildren())
        if (hija->IsShown() && hija->IsEnabled() && hija->AcceptsFocusFromKeyboard())
            orden.push_back(hija);
    const auto donde = std::find(orden.begin(), orden.end(), desde);
    if (donde == orden.end())
        return;
    const std::size_t n = orden.size();
    const std::size_t i = static_cast<std::size_t>(donde - orden.begin());
    orden[hacia_atras ? (i + n - 1) % n : (i + 1) % n]->SetFocus();
}

void disposicion_comparacion::enlazar_eventos(bool conectar) {
    const struct {
        wxEvtHandler* control;
        wxEventType tipo;
        wxObjectEventFunction manejador;
    } enlaces[] = {
        {lista_importadas1, wxEVT_COMMAND_CHOICE_SELECTED,
         wxCommandEventHandler(disposicion_comparacion::elegir_importada1)},
        {archivo_sentencia1, wxEVT_COMMAND_FILEPICKER_CHANGED,
         wxFileDirPickerEventHandler(disposicion_comparacion::cargar_archivo1)},
        {lista_importadas2, wxEVT_COMMAND_CHOICE_SELECTED,
         wxCommandEventHandler(disposicion_comparacion::elegir_importada2)},
        {archivo_sentencia2, wxEVT_COMMAND_FILEPICKER_CHANGED,
         wxFileDirPickerEventHandler(disposicion_comparacion::cargar_archivo2)},
        {boton_borrar, wxEVT_COMMAND_BUTTON_CLICKED,
         wxCommandEventHandler(disposicion_comparacion::borrar)},
        {boton_hacer, wxEVT_COMMAND_BUTTON_CLICKED,
         wxCommandEventHandler(disposicion_comparacion::hacer)},
        {boton_cerrar, wxEVT_COMMAND_BUTTON_CLICKED,
         wxCommandEventHandler(disposicion_comparacion::cerrar)},
        {campo_sentencia1, wxEVT_COMMAND_TEXT_ENTER,
         wxCommandEventHandler(disposicion_comparacion::hacer)},
        {campo_sentencia2, wxEVT_COMMAND_TEXT_ENTER,
         wxCommandEventHandler(disposicion_comparacion::hacer)},
        {campo_sentencia1, wxEVT_TEXT_PASTE,
         wxClipboardTextEventHandler(disposicion_comparacion::pegar)},
        {campo_sentencia2, wxEVT_TEXT_PASTE,
         wxClipboardTextEventHandler(disposicion_comparacion::pegar)},
        {campo_sentencia1, wxEVT_COMMAND_TEXT_MAXLEN,
         wxCommandEventHandler(disposicion_comparacion::texto_en_el_limite)},
        {campo_sentencia2, wxEVT_COMMAND_TEXT_MAXLEN,
         wxCommandEventHandler(disposicion_comparacion::texto_en_el_limite)},
    };
    for (const auto& e : enlaces)
        conectar_evento(conectar, e.control, e.tipo, e.manejador, this);
    conectar_evento(conectar, this, wxEVT_CHAR_HOOK,
                    wxKeyEventHandler(disposicion_comparacion::tecla_de_la_ventana), this);
}
