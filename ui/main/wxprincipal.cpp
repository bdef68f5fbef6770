// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/wxprincipal.h"

#include "ui/comun/tamano.h"

// Builds the main window and connects it to its handlers. The constructor makes the status bar,
// the menus and the controls, keeps the pointers in members, and then goes through one table that
// ties menu items and controls to member functions. That table dereferences the stored pointers,
// so it has to run after both building steps. The destructor goes through the same table again to
// undo the connections.
wxprincipal::wxprincipal(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {
    // Sets no minimum or maximum size yet; the lower bound comes at the end of crear_controles,
    // when there is content to measure.
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    barra_estado = CreateStatusBar(1, wxST_SIZEGRIP, wxID_ANY, "status_line");
    crear_menus();
    crear_controles();
    enlazar_eventos(true);
}

// This body runs before the base frame destroys its children, so the items and controls that the
// table reads still exist.
wxprincipal::~wxprincipal() {
    enlazar_eventos(false);
}

// Every item takes wxID_ANY, so its id is generated when the program runs. The stored pointer is
// the way back to that id, and enlazar_eventos asks each item for it.
void wxprincipal::crear_menus() {
    barra_menu = new wxMenuBar(0);

    menu_archivo = new wxMenu();
    menu_exportar = new wxMenu();
    item_exportar_web = menu_exportar->Append(wxID_ANY, "HTML(web)", wxEmptyString, wxITEM_NORMAL);
    item_exportar_binario =
        menu_exportar->Append(wxID_ANY, "Binario", wxEmptyString, wxITEM_NORMAL);
    item_exportar_csv =
        menu_exportar->Append(wxID_ANY, "csv (excel)", wxEmptyString, wxITEM_NORMAL);
    // The submenu belongs to menu_archivo from here on, as each menu belongs to the bar once
    // appended; none of them is deleted by hand.
    menu_archivo->AppendSubMenu(menu_exportar, "Exportar");
    item_importar_binario =
        menu_archivo->Append(wxID_ANY, "Importar binario", wxEmptyString, wxITEM_NORMAL);
    item_cerrar_binario =
        menu_archivo->Append(wxID_ANY, "cerrar binario", wxEmptyString, wxITEM_NORMAL);
    // Nothing is imported at the start. importar_binario also reads this enabled state as its sign
    // that an earlier import must be closed first, so it has to begin disabled.
    item_cerrar_binario->Enable(false);
    item_salir = menu_archivo->Append(wxID_ANY, "Salir", wxEmptyString, wxITEM_NORMAL);
    barra_menu->Append(menu_archivo, "Archivo");

    menu_herramientas = new wxMenu();
    item_probar_equivalentes =
        menu_herramientas->Append(wxID_ANY, "Probar equivalentes", wxEmptyString, wxITEM_NORMAL);
    item_probar_negacion =
        menu_herramientas->Append(wxID_ANY, "Probar negacion", wxEmptyString, wxITEM_NORMAL);
    item_formas_normales =
        menu_herramientas->Append(wxID_ANY, "Formas normales", wxEmptyString, wxITEM_NORMAL);
    item_comprobar_sintaxis =
        menu_herramientas->Append(wxID_ANY, "Comprobar Sintaxis", wxEmptyString, wxITEM_NORMAL);
    item_modificar_simbologia =
        menu_herramientas->Append(wxID_ANY, "Modificar simbologia", wxEmptyString, wxITEM_NORMAL);
    barra_menu->Append(menu_herramientas, "Herramientas");

    menu_ayuda = new wxMenu();
    item_guia_sintaxis =
        menu_ayuda->Append(wxID_ANY, "Guia de sintaxis", wxEmptyString, wxITEM_NORMAL);
    item_acerca_de =
        menu_ayuda->Append(wxID_ANY, "Acerca de VeritabulA", wxEmptyString, wxITEM_NORMAL);
    barra_menu->Append(menu_ayuda, "Ayuda");

    SetMenuBar(barra_menu);
}

// Stacks three rows in a vertical sizer: operators, sentence entry and report. Only the report row
// is added with proportion 1, so it takes all the extra height when the window grows.
void wxprincipal::crear_controles() {
    auto* principal = new wxBoxSizer(wxVERTICAL);

    auto* fila_operadores = new wxBoxSizer(wxHORIZONTAL);
    // Makes a button and adds it to the operator row at once, so the order of the calls is the
    // order on screen, from left to right.
    auto boton = [&](const wxString& etiqueta) {
        auto* b =
            new wxButton(this, wxID_ANY, etiqueta, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        fila_operadores->Add(b, 0, wxALL, 5);
        return b;
    };
    boton_abre = boton("(");
    boton_cierra = boton(")");
    // With wxBU_EXACTFIT a button is sized from its label, so the padding spaces and line breaks
    // in these texts shape the row, and with it the window's least width.
    boton_negacion = boton("Negacion       ");
    boton_conjuncion = boton("Conjuncion      ");
    boton_conjuncion_negativa = boton("Conjuncion \n Negativa      ");
    boton_disjuncion = boton("Dinjuncion     ");
    boton_disjuncion_negativa = boton("Dinjuncion \n Negativa      ");
    boton_disjuncion_exclusiva = boton("Dinjuncion \n Exclusiva      ");
    boton_implicacion = boton("Implicacion         ");
    boton_bicondicional = boton("Bicondicional           ");

    wxArrayString letras;
    // Gives 26 entries in alphabetical order: index 0 is "a" and index 25 is "z".
    for (char c = 'a'; c <= 'z'; ++c)
        letras.Add(wxString(c));
    selector_letras = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, letras, 0);
    // Selects "a", which matches the "Letra (a)" label given to the button below. Selecting from
    // code sends no choice event, so nothing reaches insertar_letra.
    selector_letras->SetSelection(0);
    fila_operadores->Add(selector_letras, 0, wxALL, 5);
    boton_letra = boton("Letra (a)");
    // Centred across the window. A vertical sizer only aligns horizontally; vertical alignment
    // flags here would be ignored and make wxWidgets complain at run time.
    principal->Add(fila_operadores, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    auto* fila_entrada = new wxBoxSizer(wxHORIZONTAL);
    // Starts empty and disabled. importar_binario fills it, and enables it only when it counts
    // more than one opening in the file.
    lista_importadas =
        new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0);
    lista_importadas->Enable(false);
    fila_entrada->Add(lista_importadas, 0, wxALL, 5);
    // Without wxTE_PROCESS_ENTER the field would not send the Enter event that texto_enter is
    // connected to.
    campo_sentencia = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, wxTE_PROCESS_ENTER);
    // GTK's one-line field holds at most this many characters and cuts longer text without a
    // word; with the limit set, it says when typing hits it.
    campo_sentencia->SetMaxLength(max_caracteres_campo);
    // Proportion 1 gives the field the width left over by the list and the two buttons.
    fila_entrada->Add(campo_sentencia, 1, wxEXPAND | wxALL, 5);
    boton_hacer =
        new wxButton(this, wxID_ANY, " Hacer ", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    fila_entrada->Add(boton_hacer, 0, wxALL, 5);
    boton_borrar =
        new wxButton(this, wxID_ANY, " Borrar ", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    fila_entrada->Add(boton_borrar, 0, wxALL, 5);
    principal->Add(fila_entrada, 0, wxEXPAND, 5);

    auto* fila_vista = new wxBoxSizer(wxVERTICAL);
    vista_html =
        new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO);
    fila_vista->Add(vista_html, 1, wxEXPAND | wxALL, 5);
    // The panel is handed vista_html, so that window must be created first. Both sit in one column
    // with equal proportion, and a sizer gives no room to a hidden window: when mostrar_errores
    // hides the panel, the page can fill the space.
    vista_analisis = new panel_analisis(this, vista_html);
    fila_vista->Add(vista_analisis, 1, wxEXPAND | wxALL, 5);
    principal->Add(fila_vista, 1, wxEXPAND, 5);

    // The frame now owns the whole sizer tree. This comes before Layout, which would have no rows
    // to arrange without it.
    SetSizer(principal);
    // Never narrower than the operator row, so that every button stays within reach.
    mantener_el_contenido(this);
    Layout();
    // Centring uses the size the window has at this moment, so it follows the steps that may
    // change it.
    Centre(wxBOTH);
}

// One table serves both directions. Disconnect removes an entry only when id, event type and
// handler match those given to Connect, so a new item or control needs just one line here.
void wxprincipal::enlazar_eventos(bool conectar) {
    // Menu events arrive at the frame, so they are connected on it and told apart by the item's
    // id.
    auto menu = [&](wxMenuItem* item, wxObjectEventFunction manejador) {
        if (conectar)
            Connect(item->GetId(), wxEVT_COMMAND_MENU_SELECTED, manejador);
        else
            Disconnect(item->GetId(), wxEVT_COMMAND_MENU_SELECTED, manejador);
    };
    // Connects on the control itself, where any id will do, and passes the frame as the event
    // sink. Without that last argument the handler would run with the control as its object
    // instead of the frame.
    auto control = [&](wxWindow* w, wxEventType tipo, wxObjectEventFunction manejador) {
        if (conectar)
            w->Connect(wxID_ANY, tipo, manejador, nullptr, this);
        else
            w->Disconnect(wxID_ANY, tipo, manejador, nullptr, this);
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
    // elegir_importada uses the chosen position as an index into sentencias_importadas, so the
    // list must keep the same order as that vector.
    control(lista_importadas, elegido, wxCommandEventHandler(wxprincipal::elegir_importada));
    // SetValue sends this event too, so texto_cambiado also runs when code rewrites the field, as
    // ejecutar_hacer does when it removes the blanks.
    control(campo_sentencia, wxEVT_COMMAND_TEXT_UPDATED,
            wxCommandEventHandler(wxprincipal::texto_cambiado));
    control(campo_sentencia, wxEVT_COMMAND_TEXT_ENTER,
            wxCommandEventHandler(wxprincipal::texto_enter));
    control(campo_sentencia, wxEVT_COMMAND_TEXT_MAXLEN,
            wxCommandEventHandler(wxprincipal::texto_en_el_limite));
    // Pasting has its own event class, hence the different handler macro. The event comes before
    // the text goes in, so the handler can replace the default paste.
    control(campo_sentencia, wxEVT_TEXT_PASTE, wxClipboardTextEventHandler(wxprincipal::pegar));
    control(boton_hacer, pulsado, wxCommandEventHandler(wxprincipal::hacer));
    control(boton_borrar, pulsado, wxCommandEventHandler(wxprincipal::borrar));
    control(boton_letra, pulsado, wxCommandEventHandler(wxprincipal::repetir_letra));
}
