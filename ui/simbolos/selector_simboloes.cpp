// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/simbolos/selector_simboloes.h"

#include <wx/sizer.h>
#include <wx/valtext.h>

#include "engine/archivos/archivo_simbologia.h"
#include "ui/comun/accesible.h"
#include "ui/comun/conexiones.h"
#include "ui/comun/tamano.h"
#include "ui/comun/texto_gui.h"

const char* const selector_simboloes::caracteres_admitidos = caracteres_de_simbolo;

namespace {

// The keyboard's characters of the list and every sign of logic textbooks. A character refused
// while typing is swallowed with the toolkit's bell, as the list filter always did.
wxTextValidator filtro_de_simbolos() {
    // With this style the validator tests each character of the text against the includes, so
    // every admitted sign goes in as a one-character string.
    wxTextValidator filtro(wxFILTER_INCLUDE_CHAR_LIST);
    wxArrayString admitidos;
    for (const char* c = selector_simboloes::caracteres_admitidos; *c; ++c)
        admitidos.Add(wxString(*c));
    // ASCII comes from the list above, so this scan starts at 0x80 and ends at 0x2FFF. U+2227, for
    // instance, lies inside it and gets in if es_signo_de_libro accepts it.
    for (char32_t c = 0x80; c < 0x3000; ++c)
        if (es_signo_de_libro(c))
            admitidos.Add(wxString(wxUniChar(static_cast<wxUint32>(c))));
    filtro.SetIncludes(admitidos);
    return filtro;
}

} // namespace

// Builds the dialog top to bottom, one horizontal sizer per row inside a vertical one. Controls
// are created in the order of the rows, which is also the order Tab follows, except for the
// button, moved at the end.
selector_simboloes::selector_simboloes(wxWindow* parent, wxWindowID id, const wxString& title,
                                       const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    // One filter serves the eight fields: each text control keeps its own clone, so this local may
    // go out of scope when the constructor ends.
    const wxTextValidator filtro = filtro_de_simbolos();

    auto* exterior = new wxBoxSizer(wxVERTICAL);
    // Adds an empty row to the outer sizer and returns it for filling. A proportion of 0 keeps the
    // row at its natural height; 1 lets it take the spare height.
    auto fila = [&](int proporcion) {
        auto* f = new wxBoxSizer(wxHORIZONTAL);
        exterior->Add(f, proporcion, wxEXPAND, 5);
        return f;
    };
    auto etiqueta = [&](wxSizer* f, const wxString& texto) {
        auto* e = new wxStaticText(this, wxID_ANY, texto, wxDefaultPosition, wxDefaultSize, 0);
        e->Wrap(-1);
        f->Add(e, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        return e;
    };
    // `nombre`, when given, is what a screen reader says for the label and its field instead of
    // the label's text.
    auto campo_de = [&](const wxString& texto, wxStaticText*& e, wxTextCtrl*& campo,
                        const wxString& nombre = wxString()) {
        // Label and field share one row. `e` and `campo` are references to the caller's members,
        // so this call is what sets the pointers that campos() and the event handlers use later.
        wxSizer* f = fila(0);
        e = etiqueta(f, texto);
        campo = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                               filtro, "text");
        f->Add(campo, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        if (nombre.empty()) {
            etiquetar(campo, e);
            return;
        }
        nombrar(e, nombre);
        etiquetar(campo, e, nombre);
    };

    titulo_terminologia = etiqueta(fila(0), "Terminologia por defecto");
    {
        wxSizer* f = fila(0);
        etiqueta_juegos = etiqueta(f, "Simbolos listos");
        wxArrayString juegos;
        // This prompt takes index 0 and shifts each set by one, which elegir_juego undoes by
        // subtracting 1. The sets must be added in the order of juegos_de_simbolos_listos(), with
        // none left out, or a choice would fill in another set's symbols.
        juegos.Add("Elegir un juego...");
        for (const juego_de_simbolos_listo& juego : juegos_de_simbolos_listos()) {
            wxString entrada = wxString(juego.nombre) + ":";
            for (const std::string& s : juego.simbolos)
                entrada += " " + desde_texto_motor(s);
            juegos.Add(entrada);
        }
        lista_juegos = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, juegos, 0,
                                    wxDefaultValidator, "choice");
        lista_juegos->SetSelection(0);
        f->Add(lista_juegos, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        etiquetar(lista_juegos, etiqueta_juegos);
    }
    // Rows follow the slot order of campos(), but loading and saving depend on that array, not on
    // the order here.
    campo_de("Conjuncion", etiqueta_conjuncion, campo_conjuncion);
    campo_de("Conjuncion Negativa", etiqueta_conjuncion_negativa, campo_conjuncion_negativa);
    campo_de("Disjuncion", etiqueta_disjuncion, campo_disjuncion);
    campo_de("Disjuncion Negativa", etiqueta_disjuncion_negativa, campo_disjuncion_negativa);
    campo_de("Disjuncion Exclusiva", etiqueta_disjuncion_exclusiva, campo_disjuncion_exclusiva);
    campo_de("Implicacion", etiqueta_implicacion, campo_implicacion);
    // The label keeps the text it has always shown; read aloud, the operator has its own name.
    campo_de("Bidondicional", etiqueta_bicondicional, campo_bicondicional, "Bicondicional");
    campo_de("Negacion", etiqueta_negacion, campo_negacion);

    // The single row with proportion 1: when the dialog grows, the extra height lands here and the
    // symbol rows stay together.
    wxSizer* ultima = fila(1);
    etiqueta_ceros_y_unos = etiqueta(ultima, "Usar ceros y unos");
    // Created here but placed below, in the outer sizer, so it sits under this row at the right
    // edge and not beside the check box.
    boton_listo = new wxButton(this, wxID_ANY, "&Listo!", wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "button");
    casilla_ceros_y_unos = new wxCheckBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                          wxDefaultSize, 0, wxDefaultValidator, "check");
    ultima->Add(casilla_ceros_y_unos, 0, wxALL, 5);
    // The check box has no text of its own: the label before it is its name.
    etiquetar(casilla_ceros_y_unos, etiqueta_ceros_y_unos);
    exterior->Add(boton_listo, 0, wxALIGN_RIGHT | wxALL, 5);
    // Tab goes the way the eye does: the check box's row comes before "Listo!".
    casilla_ceros_y_unos->MoveBeforeInTabOrder(boton_listo);

    SetSizer(exterior);
    // Without this the ones-and-zeros row is squeezed out of sight under GTK.
    mantener_el_contenido(this);
    // Layout and centring come last, once every control is in the sizer, so that both work from
    // the final contents and size.
    Layout();
    Centre(wxBOTH);

    // Needs every control to exist already, as it passes their pointers. The handlers that
    // eventos_selector overrides are virtual, so an event arriving after construction runs the
    // override.
    enlazar_eventos(true);
}

selector_simboloes::~selector_simboloes() {
    // Runs before the wxDialog base destroys the child windows, so the control pointers used to
    // disconnect are still valid.
    enlazar_eventos(false);
}

// One list serves both connecting and disconnecting, so a handler added here is also removed by
// the destructor.
void selector_simboloes::enlazar_eventos(bool conectar) {
    conectar_evento(conectar, boton_listo, wxEVT_COMMAND_BUTTON_CLICKED,
                    wxCommandEventHandler(selector_simboloes::listo), this);
    conectar_evento(conectar, casilla_ceros_y_unos, wxEVT_COMMAND_CHECKBOX_CLICKED,
                    wxCommandEventHandler(selector_simboloes::marcar_ceros_y_unos), this);
    conectar_evento(conectar, lista_juegos, wxEVT_COMMAND_CHOICE_SELECTED,
                    wxCommandEventHandler(selector_simboloes::elegir_juego), this);
    conectar_evento(conectar, this, wxEVT_CLOSE_WINDOW,
                    wxCloseEventHandler(selector_simboloes::cerrar_ventana), this);
    // The char hook reaches the dialog before the focused control sees the key, which is how
    // Escape is caught while a text field has the focus.
    conectar_evento(conectar, this, wxEVT_CHAR_HOOK,
                    wxKeyEventHandler(selector_simboloes::pulsar_tecla), this);
}

// The position in this array is the slot index of simbolos_usuario and of the ready-made sets: 0
// is the conjunction, 7 the negation. Swapping two entries would load and save symbols under the
// wrong operator without any error.
std::array<wxTextCtrl*, 8> selector_simboloes::campos() const {
    return {campo_conjuncion,           campo_conjuncion_negativa,
            campo_disjuncion,           campo_disjuncion_negativa,
            campo_disjuncion_exclusiva, campo_implicacion,
            campo_bicondicional,        campo_negacion};
}
