// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/arboles/ventana_arbol.h"

#include <algorithm>
#include <iterator>

#ifdef __WXGTK__
#include <cairo-pdf.h>
#include <cairo.h>
#endif

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include "engine/arboles/exportacion_arbol.h"
#include "ui/comun/accesible.h"
#include "ui/comun/aviso_escritura.h"
#include "ui/comun/fondo.h"
#include "ui/comun/fuente_de_sentencias.h"
#include "ui/comun/icono.h"
#include "ui/comun/limite_de_campo.h"
#include "ui/comun/menus.h"
#include "ui/comun/selector_de_archivos.h"
#include "ui/comun/tamano.h"
#include "ui/comun/texto_gui.h"

// PDF is cairo's, which only GTK brings; elsewhere the filter leaves it out.
const char* const ventana_arbol::filtro_exportar =
#ifdef __WXGTK__
    "Imagen PNG (*.png)|*.png|Imagen SVG (*.svg)|*.svg|Documento PDF (*.pdf)|*.pdf|"
    "LaTeX con forest (*.tex)|*.tex";
#else
    "Imagen PNG (*.png)|*.png|Imagen SVG (*.svg)|*.svg|LaTeX con forest (*.tex)|*.tex";
#endif

namespace {

// The position of an extension here is cast straight to `formato` in exportar_lo_mostrado, so the
// order must follow that enum's. ".pdf" keeps its place on platforms without the PDF filter too,
// so that ".tex" is still at index 3.
const char* const extensiones[] = {".png", ".svg", ".pdf", ".tex"};

#ifdef __WXGTK__
// Cairo calls this once for each chunk of the document as it produces it. `destino` is the
// std::string given as closure when the surface was created, and the chunks are appended in the
// order they come.
cairo_status_t al_escribir_pdf(void* destino, const unsigned char* datos, unsigned int largo) {
    static_cast<std::string*>(destino)->append(reinterpret_cast<const char*>(datos), largo);
    return CAIRO_STATUS_SUCCESS;
}

// A PDF page of the drawing's size, painted as the canvas paints it, through cairo.
std::string pdf_de(const dibujo_arbol& dibujo, const wxFont& letra) {
    // It must outlive the surface: cairo goes on writing into it through al_escribir_pdf until the
    // surface is finished.
    std::string bytes;
    // Cairo measures a PDF page in points, so one drawing unit becomes one point. The minimum of 1
    // keeps an empty drawing from asking for a page with no width or height.
    cairo_surface_t* superficie = cairo_pdf_surface_create_for_stream(
        al_escribir_pdf, &bytes, std::max(1.0, dibujo.ancho), std::max(1.0, dibujo.alto));
    cairo_t* cr = cairo_create(superficie);
    {
        // The inner block ends the life of the wxGCDC, which owns `gc` and deletes it, before the
        // page is emitted. What wxWidgets still holds for the context is then on the page, and
        // nothing uses `cr` after cairo_destroy.
        wxGraphicsContext* gc =
            wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr);
        wxGCDC dc(gc);
        // With -1 no line is framed, so the selection on screen does not reach the document. The
        // area is left out, which paints the whole drawing.
        lienzo_arbol::pintar(dc, dibujo, letra, -1, false);
    }
    cairo_show_page(cr);
    cairo_destroy(cr);
    // Finishing writes the end of the document through the callback, so the status is read only
    // after it, and before the surface is destroyed. An error at any of the earlier steps shows up
    // in that status.
    cairo_surface_finish(superficie);
    const bool bien = cairo_surface_status(superficie) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(superficie);
    // An empty string is the sign of failure: exportar turns it into fallo_escritura::otro and
    // does not open the destination.
    return bien ? bytes : std::string();
}
#else
// Without cairo there are no bytes to give, and exportar answers the empty result with an error
// instead of writing an empty file.
std::string pdf_de(const dibujo_arbol&, const wxFont&) {
    return {};
}
#endif

// Encodes in memory, so that exportar can hand every format to the same escribir_entero as a
// string of bytes. The PNG handler is added only if no one has registered it yet; wxImage owns it
// from then on.
std::string png_de(const wxBitmap& imagen) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxMemoryOutputStream flujo;
    if (!imagen.ConvertToImage().SaveFile(flujo, wxBITMAP_TYPE_PNG))
        return {};
    // The string gets its full size first because CopyTo fills an existing buffer and does not
    // grow it.
    std::string bytes(flujo.GetSize(), '\0');
    flujo.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

} // namespace

// The order of the calls matters: the events are bound to controls that crear_controles makes, and
// redibujar reads and writes them all. dar_por_guardado comes last, so the window starts with no
// work pending.
ventana_arbol::ventana_arbol(wxWindow* padre)
    : wxFrame(padre, wxID_ANY, "VeritabulA::Arbol semantico", wxDefaultPosition,
              FromDIP(wxSize(900, 620), padre)),
      trabajo_sin_guardar(this, "del arbol que esta haciendo") {
    poner_icono_del_programa(this);
    crear_menus();
    crear_controles();
    enlazar_eventos();
    redibujar();
    dar_por_guardado();
}

void ventana_arbol::crear_menus() {
    SetMenuBar(barra_con_archivo<ventana_arbol>(
        this,
        {{&item_exportar, "&Exportar...\tCtrl+E", &ventana_arbol::al_exportar},
         {&item_copiar, "&Copiar como imagen", &ventana_arbol::al_copiar}},
        &item_nuevo, &item_cerrar));
    // "Nuevo" starts the student's tree again, so it is off until hacer_yo_el_arbol turns that
    // mode on.
    item_nuevo->Enable(false);
    CreateStatusBar();
}

void ventana_arbol::crear_controles() {
    auto* fondo = new wxPanel(this);
    auto* columna = new wxBoxSizer(wxVERTICAL);

    // Two short rows of controls: the window stays narrow enough for a small screen.
    auto* fila1 = new wxBoxSizer(wxHORIZONTAL);
    const wxString preguntas[] = {wxString::FromUTF8("¿Es tautologia?"),
                                  wxString::FromUTF8("¿Es satisfacible?")};
    eleccion_pregunta =
        new wxChoice(fondo, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, preguntas);
    eleccion_pregunta->SetSelection(0);
    eleccion_pregunta->SetName("Pregunta");
    nombrar(eleccion_pregunta, "Pregunta");
    fila1->Add(eleccion_pregunta, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    boton_alejar = new wxButton(fondo, wxID_ANY, "-", wxDefaultPosition, wxSize(FromDIP(34), -1),
                                wxBU_EXACTFIT);
    boton_alejar->SetToolTip("Alejar (Ctrl+-)");
    nombrar(boton_alejar, "Alejar");
    boton_acercar = new wxButton(fondo, wxID_ANY, "+", wxDefaultPosition, wxSize(FromDIP(34), -1),
                                 wxBU_EXACTFIT);
    boton_acercar->SetToolTip("Acercar (Ctrl++); Ctrl+0: tamano normal");
    nombrar(boton_acercar, "Acercar");
    boton_ajustar = new wxButton(fondo, wxID_ANY, "A&justar");
    boton_ajustar->SetToolTip("Todo el arbol en la ventana");
    fila1->Add(boton_alejar, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
    fila1->Add(boton_acercar, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
    fila1->Add(boton_ajustar, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    boton_exportar = new wxButton(fondo, wxID_ANY, "E&xportar...");
    boton_copiar = new wxButton(fondo, wxID_ANY, "Copiar como &imagen");
    boton_cancelar = new wxButton(fondo, wxID_ANY, "Ca&ncelar");
    // It is enabled only while a tree is being computed in the background: construir turns it on,
    // and recibir, detener and al_cancelar turn it off.
    boton_cancelar->Enable(false);
    fila1->Add(boton_exportar, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
    fila1->Add(boton_copiar, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    fila1->Add(boton_cancelar, 0, wxALIGN_CENTER_VERTICAL);
    columna->Add(fila1, 0, wxLEFT | wxRIGHT | wxTOP, 5);

    auto* fila2 = new wxBoxSizer(wxHORIZONTAL);
    boton_paso_a_paso = new wxButton(fondo, wxID_ANY, "&Paso a paso");
    boton_paso_a_paso->SetToolTip("Vuelve a las raices, para ver el arbol regla a regla");
    boton_anterior = new wxButton(fondo, wxID_ANY, "Ante&rior");
    boton_siguiente = new wxButton(fondo, wxID_ANY, "&Siguiente");
    boton_completo = new wxButton(fondo, wxID_ANY, "Arbol c&ompleto");
    etiqueta_paso = new wxStaticText(fondo, wxID_ANY, wxEmptyString);
    casilla_alumno = new wxCheckBox(fondo, wxID_ANY, "&Hacer yo el arbol");
    for (wxButton* b : {boton_paso_a_paso, boton_anterior, boton_siguiente, boton_completo})
        fila2->Add(b, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
    fila2->Add(etiqueta_paso, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 6);
    fila2->AddStretchSpacer();
    fila2->Add(casilla_alumno, 0, wxALIGN_CENTER_VERTICAL);
    columna->Add(fila2, 0, wxEXPAND | wxALL, 5);

    lienzo = new lienzo_arbol(fondo);
    lienzo->SetName("Arbol");
    nombrar(lienzo, "Arbol");
    lienzo->SetMinSize(FromDIP(wxSize(200, 120)));
    // The canvas is the only item with a vertical proportion, so it takes all the height gained
    // when the window grows; the rows and texts around it keep theirs.
    columna->Add(lienzo, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);

    texto_linea = new wxTextCtrl(fondo, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 wxTE_READONLY);
    texto_linea->SetName("Linea seleccionada");
    poner_fuente_de_sentencias(texto_linea);
    nombrar(texto_linea, "Linea seleccionada");
    columna->Add(texto_linea, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    texto_conclusion =
        new wxTextCtrl(fondo, wxID_ANY, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(-1, 46)),
                       wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP | wxTE_NO_VSCROLL);
    texto_conclusion->SetName("Lo que muestra el arbol");
    nombrar(texto_conclusion, "Lo que muestra el arbol");
    columna->Add(texto_conclusion, 0, wxEXPAND | wxALL, 5);

    // The student's moves, shown in place of the conclusion while the student makes the tree.
    crear_panel_alumno(fondo);
    // `panel_alumno` gets its value inside crear_panel_alumno, so it can be added to the sizer
    // only after that call.
    columna->Add(panel_alumno, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    llenar_con(this, fondo, columna);
    SetMinClientSize(FromDIP(wxSize(560, 420)));
    caber_en_la_pantalla(this);
}

// Builds the panel of the student's moves and leaves it hidden; hacer_yo_el_arbol shows it and
// hides the conclusion, so that the two take turns in the same place.
void ventana_arbol::crear_panel_alumno(wxWindow* fondo) {
    panel_alumno = new wxPanel(fondo);
    auto* en_alumno = new wxBoxSizer(wxVERTICAL);
    auto* filaA = new wxBoxSizer(wxHORIZONTAL);
    // A side of the rule's result: its label, then the field, which shares the row's width.
    const auto lado = [&](const wxString& nombre, const wxString& ayuda) {
        auto* etiqueta = new wxStaticText(panel_alumno, wxID_ANY, nombre + ":");
        filaA->Add(etiqueta, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        // wxTE_PROCESS_ENTER is what makes the field send wxEVT_TEXT_ENTER, which enlazar_eventos
        // binds to al_desarrollar: Enter in either field does the same as the button.
        auto* campo = new wxTextCtrl(panel_alumno, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     FromDIP(wxSize(160, -1)), wxTE_PROCESS_ENTER);
        campo->SetName(nombre);
        poner_fuente_de_sentencias(campo);
        etiquetar(campo, etiqueta, nombre);
        campo->SetToolTip(ayuda);
        filaA->Add(campo, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
        return campo;
    };
    campo_izquierda = lado("Resultado", "Las sentencias que da la regla, separadas por comas");
    campo_derecha = lado("Otra rama", "Solo si la regla abre dos ramas");
    boton_desarrollar = new wxButton(panel_alumno, wxID_ANY, "&Desarrollar");
    boton_desarrollar->SetToolTip("Desarrolla la linea seleccionada");
    filaA->Add(boton_desarrollar, 0, wxALIGN_CENTER_VERTICAL);
    en_alumno->Add(filaA, 0, wxEXPAND | wxBOTTOM, 4);
    operadores = new fila_de_operadores(panel_alumno);
    operadores->anadir_campo(campo_izquierda);
    operadores->anadir_campo(campo_derecha);
    en_alumno->Add(operadores, 0, wxBOTTOM, 4);
    auto* filaB = new wxBoxSizer(wxHORIZONTAL);
    auto* etiqueta_choque = new wxStaticText(panel_alumno, wxID_ANY, "Lineas que chocan:");
    filaB->Add(etiqueta_choque, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    const auto linea = [&](const wxString& nombre) {
        // The values are line numbers as the student sees them, which start at 1, not node
        // indices.
        auto* l = new wxSpinCtrl(panel_alumno, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                 wxDefaultSize, wxSP_ARROW_KEYS, 1, 100000, 1);
        l->SetName(nombre);
        // One visible label serves both spin controls, so each is given its own name to tell them
        // apart.
        etiquetar(l, etiqueta_choque, nombre);
        return l;
    };
    linea_a = linea("Primera linea que choca");
    linea_b = linea("Segunda linea que choca");
    filaB->Add(linea_a, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    filaB->Add(linea_b, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    boton_cerrar_rama = new wxButton(panel_alumno, wxID_ANY, "&Cerrar rama");
    boton_cerrar_rama->SetToolTip("Cierra la rama que acaba en la linea seleccionada");
    boton_rama_abierta = new wxButton(panel_alumno, wxID_ANY, "Rama a&bierta");
    boton_rama_abierta->SetToolTip("Marca abierta la rama que acaba en la linea seleccionada");
    filaB->Add(boton_cerrar_rama, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
    filaB->Add(boton_rama_abierta, 0, wxALIGN_CENTER_VERTICAL);
    en_alumno->Add(filaB, 0, wxBOTTOM, 4);
    auto* filaC = new wxBoxSizer(wxHORIZONTAL);
    boton_terminar = new wxButton(panel_alumno, wxID_ANY, "&Terminar");
    boton_siguiente_paso = new wxButton(panel_alumno, wxID_ANY, "&Mostrar el siguiente paso");
    filaC->Add(boton_terminar, 0, wxRIGHT, 2);
    filaC->Add(boton_siguiente_paso, 0);
    en_alumno->Add(filaC, 0, wxBOTTOM, 4);
    area_mensajes =
        new wxTextCtrl(panel_alumno, wxID_ANY, wxEmptyString, wxDefaultPosition,
                       FromDIP(wxSize(-1, 46)), wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    area_mensajes->SetName("Mensajes");
    nombrar(area_mensajes, "Mensajes");
    aviso_mensaje =
        new aviso_resultado_anterior(panel_alumno, aviso_resultado_anterior::texto_movimiento);
    // The notice is placed above the messages but refers to `area_mensajes`, so that control has
    // to exist before this line.
    aviso_mensaje->vistas = {area_mensajes};
    en_alumno->Add(aviso_mensaje, 0, wxEXPAND | wxBOTTOM, 4);
    en_alumno->Add(area_mensajes, 0, wxEXPAND);
    panel_alumno->SetSizer(en_alumno);
    panel_alumno->Hide();
}

void ventana_arbol::enlazar_eventos() {
    // Moving the selection changes two things: the text of the line under the canvas, and whether
    // the last refusal still refers to the line now selected.
    lienzo->al_cambiar_seleccion = [this](int nodo) {
        mostrar_linea(nodo);
        comprobar_respuesta();
    };
    eleccion_pregunta->Bind(wxEVT_CHOICE, &ventana_arbol::al_elegir_pregunta, this);
    boton_alejar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { lienzo->alejar(); });
    boton_acercar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { lienzo->acercar(); });
    boton_ajustar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { lienzo->ajustar(); });
    boton_paso_a_paso->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ir_al_paso(0); });
    // From the complete tree (-1) the step before is the last but one: with 5 steps it goes to 4.
    // Otherwise it takes one off. At step 0 that would give -1, the complete tree, which is why
    // redibujar disables the button there.
    boton_anterior->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        ir_al_paso(pasos_ < 0 && arbol_ ? static_cast<int>(arbol_->pasos.size()) - 1 : pasos_ - 1);
    });
    // The check keeps the complete tree from jumping to its roots, since -1 + 1 is 0.
    boton_siguiente->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (pasos_ >= 0)
            ir_al_paso(pasos_ + 1);
    });
    boton_completo->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ir_al_paso(-1); });
    boton_exportar->Bind(wxEVT_BUTTON, &ventana_arbol::al_exportar, this);
    boton_copiar->Bind(wxEVT_BUTTON, &ventana_arbol::al_copiar, this);
    boton_cancelar->Bind(wxEVT_BUTTON, &ventana_arbol::al_cancelar, this);
    casilla_alumno->Bind(wxEVT_CHECKBOX, &ventana_arbol::al_cambiar_modo, this);
    boton_desarrollar->Bind(wxEVT_BUTTON, &ventana_arbol::al_desarrollar, this);
    campo_izquierda->Bind(wxEVT_TEXT_ENTER, &ventana_arbol::al_desarrollar, this);
    campo_derecha->Bind(wxEVT_TEXT_ENTER, &ventana_arbol::al_desarrollar, this);
    // Skip lets the field's other handlers see the change. The handler runs when the student
    // types; texts set with ChangeValue send no event and do not come through here.
    for (wxTextCtrl* campo : {campo_izquierda, campo_derecha})
        campo->Bind(wxEVT_TEXT, [this](wxCommandEvent& ev) {
            ev.Skip();
            comprobar_respuesta();
        });
    boton_cerrar_rama->Bind(wxEVT_BUTTON, &ventana_arbol::al_cerrar_rama, this);
    boton_rama_abierta->Bind(wxEVT_BUTTON, &ventana_arbol::al_marcar_abierta, this);
    boton_terminar->Bind(wxEVT_BUTTON, &ventana_arbol::al_terminar, this);
    boton_siguiente_paso->Bind(wxEVT_BUTTON, &ventana_arbol::al_mostrar_siguiente, this);
    // wxEVT_CHAR_HOOK reaches the window before the focused control gets the key, so the zoom keys
    // work from the canvas and from a text field alike.
    Bind(wxEVT_CHAR_HOOK, &ventana_arbol::al_pulsar_tecla, this);
}

// The comparison and the rewriting of the fields need the old symbols as well as the new ones, so
// both come before `simbolos_` is replaced.
void ventana_arbol::poner_simbolos(const simbolos_usuario& simbolos, bool ceros_y_unos) {
    const bool otros = simbolos != simbolos_ || ceros_y_unos != ceros_y_unos_;
    for (wxTextCtrl* campo : {campo_izquierda, campo_derecha})
        reescribir_campo(campo, simbolos_, simbolos, max_caracteres_sentencia);
    simbolos_ = simbolos;
    ceros_y_unos_ = ceros_y_unos;
    operadores->poner_simbolos(simbolos);
    // Drawing again means building the tree again, so it is done only if something changed and
    // there are roots to build from.
    if (otros && !raices_.empty())
        dibujar_en_otros_simbolos();
}

void ventana_arbol::dibujar_en_otros_simbolos() {
    // The program's tree is built again from the same roots; the student's is not built again,
    // since its moves are the student's work.
    std::optional<arbol_del_alumno> alumno = std::move(alumno_);
    // A moved-from optional still holds a value. Without this reset construir would see a
    // student's tree, start an empty one in its place, set `jugadas_` to 0 and mark the work as
    // saved.
    alumno_.reset();
    // construir sets `pasos_` to -1, so the step on show is kept here and restored afterwards. A
    // tree that goes to the background is not there yet at that point; recibir will show it
    // complete.
    const int pasos = pasos_;
    construir(clase_, raices_);
    alumno_ = std::move(alumno);
    if (alumno_)
        alumno_->poner_simbolos(simbolos_, ceros_y_unos_);
    if (arbol_ && pasos >= 0)
        ir_al_paso(pasos);
    else
        redibujar();
}

// A new tree opens at its root, with its first line selected (construir keeps the view and
// the line of the same tree drawn again).
void ventana_arbol::mostrar_sentencia(const formula& sentencia) {
    // al_elegir_pregunta passes `*sentencia_` itself, so here the parameter may be the member's
    // own value. It must not be reset before the roots below are made from it.
    sentencia_ = sentencia;
    lienzo->vaciar();
    eleccion_pregunta->Show();
    // Anything but the second entry counts as the tautology question, including having no
    // selection.
    const bool tautologia = eleccion_pregunta->GetSelection() != 1;
    construir(tautologia ? clase_arbol::tautologia : clase_arbol::conjunto,
              tautologia ? raices_de_tautologia(sentencia) : raices_de_conjunto({sentencia}));
}

void ventana_arbol::mostrar_raices(clase_arbol clase, std::vector<raiz_arbol> raices) {
    // With roots given directly there is no sentence to ask another question about;
    // al_elegir_pregunta does nothing while this is empty.
    sentencia_.reset();
    eleccion_pregunta->Hide();
    lienzo->vaciar();
    construir(clase, std::move(raices));
}

void ventana_arbol::construir(clase_arbol clase, std::vector<raiz_arbol> raices) {
    // An earlier computation is stopped before the roots it worked on are replaced, and the cancel
    // button goes off with it.
    detener();
    clase_ = clase;
    raices_ = std::move(raices);
    arbol_.reset();
    // In `pasos_`, -1 stands for the complete tree, 0 for the roots alone, and n for the tree
    // after its first n steps.
    pasos_ = -1;
    // New roots make the student's tree start over. It reads `clase_` and `raices_`, so it must
    // come after both are set. A caller who wants to keep the moves has to take `alumno_` out
    // first, as dibujar_en_otros_simbolos does.
    if (alumno_)
        empezar_el_del_alumno();
    opciones_arbol o;
    o.max_lineas = max_lineas;
    o.ceros_y_unos = ceros_y_unos_;
    // The sizes of all the roots are added up to choose the path: roots of sizes 10 and 15 count
    // as 25. Up to max_tamano_sin_hilo the tree is built right here and is ready on return; above
    // it, `arbol_` stays empty until recibir.
    std::size_t tamano = 0;
    for (const raiz_arbol& r : raices_)
        tamano += r.sentencia.tamano();
    if (tamano <= max_tamano_sin_hilo) {
        arbol_ = construir_arbol(clase_, raices_, simbolos_, o);
        redibujar();
        SetStatusText(arbol_->estado == estado_arbol::sin_lineas ? aviso_limite() : wxString());
        Layout();
        return;
    }
    // A long set may branch for a while.
    boton_cancelar->Enable(true);
    // `arbol_` is empty here, so this clears the canvas, unless the student's tree is on it, and
    // also the conclusion. "Calculando..." has to be written after it or it would be wiped out.
    redibujar();
    texto_conclusion->ChangeValue("Calculando...");
    SetStatusText("Calculando: puede cancelarlo con \"Cancelar\"");
    // The work gets its own copies of the roots, symbols and options, because the window may
    // change its members meanwhile. It is mutable because it sets the cancel flag in its copy of
    // the options.
    calculo_.calcular<arbol_semantico>(
        [c = clase_, r = raices_, s = simbolos_, o](const trabajo_de_fondo::enlace& e) mutable {
            // The builder is given the address of the job's own flag, so al_cancelar can end a
            // long construction halfway.
            o.cancelar = &e.cancelado();
            return construir_arbol(c, r, s, o);
        },
        [this](arbol_semantico a) { recibir(std::move(a)); });
}

// Takes the result of a background construction, whatever its end: one that was cancelled or ran
// out of lines is stored and drawn too, and only the status text tells them apart.
void ventana_arbol::recibir(arbol_semantico a) {
    boton_cancelar->Enable(false);
    arbol_ = std::move(a);
    pasos_ = -1;
    redibujar();
    SetStatusText(arbol_->estado == estado_arbol::cancelado    ? "Calculo cancelado"
                  : arbol_->estado == estado_arbol::sin_lineas ? aviso_limite()
                                                               : wxString("Hecho"));
}

wxString ventana_arbol::aviso_limite() {
    return wxString::Format("Arbol sin terminar: no caben mas de %zu lineas", max_lineas);
}

void ventana_arbol::detener() {
    calculo_.detener();
    boton_cancelar->Enable(false);
}

// Any negative number means the complete tree and one too large stops at the last step: with 5
// steps, 7 gives 5 and -3 gives -1. Without a tree nothing changes.
void ventana_arbol::ir_al_paso(int pasos) {
    if (!arbol_)
        return;
    const int total = static_cast<int>(arbol_->pasos.size());
    pasos_ = pasos < 0 ? -1 : std::min(pasos, total);
    redibujar();
}

// The canvas, the step controls and the texts under the canvas, for what is shown now.
void ventana_arbol::redibujar() {
    const bool de_alumno = alumno_.has_value();
    const int total = arbol_ ? static_cast<int>(arbol_->pasos.size()) : 0;
    // The student's tree has precedence over the program's, which is still kept in `arbol_` behind
    // it. mostrar_linea chooses in the same order, so that the selected index is looked up in the
    // nodes that were drawn.
    if (de_alumno)
        lienzo->mostrar(dibujar_alumno(*alumno_, lienzo->opciones()), alumno_->nodos());
    else if (arbol_)
        lienzo->mostrar(dibujar_arbol(*arbol_, lienzo->opciones(), pasos_), arbol_->nodos);
    else
        lienzo->vaciar();

    // Both buttons work from the complete tree, where `pasos_` is -1, and stop only at the roots.
    // "Siguiente" needs a step count from 0 up to one less than the total.
    boton_paso_a_paso->Enable(!de_alumno && total > 0 && pasos_ != 0);
    boton_anterior->Enable(!de_alumno && total > 0 && pasos_ != 0);
    boton_siguiente->Enable(!de_alumno && pasos_ >= 0 && pasos_ < total);
    boton_completo->Enable(!de_alumno && pasos_ >= 0);
    if (de_alumno || !arbol_)
        etiqueta_paso->SetLabel(wxEmptyString);
    else if (pasos_ < 0)
        etiqueta_paso->SetLabel(total == 1 ? wxString("1 paso")
                                           : wxString::Format("%d pasos", total));
    else
        etiqueta_paso->SetLabel(wxString::Format("Paso %d de %d", pasos_, total));

    if (!arbol_) {
        texto_conclusion->ChangeValue(wxEmptyString);
    } else if (pasos_ < 0 || pasos_ == total) {
        // The last step shows the same tree as the complete view, so it gets the conclusion and
        // not the description of a rule.
        texto_conclusion->ChangeValue(desde_texto_motor(arbol_->conclusion()));
    } else if (pasos_ == 0) {
        texto_conclusion->ChangeValue("Las raices. \"Siguiente\" aplica la primera regla.");
    } else {
        // Step n is the result of applying pasos[n - 1]: at step 3 the text describes pasos[2].
        const paso_arbol& p = arbol_->pasos[static_cast<std::size_t>(pasos_ - 1)];
        texto_conclusion->ChangeValue(
            wxString::Format("Paso %d: se desarrolla la linea %d (%s)", pasos_,
                             arbol_->nodos[static_cast<std::size_t>(p.nodo)].linea,
                             desde_texto_motor(nombre_de_regla(p.regla))));
    }
    // The selected index may be the same while the tree behind it is another, and then the text
    // has to be written again without a change of selection to call for it.
    mostrar_linea(lienzo->seleccionado());
    // The step label changes width with its text, so the controls are laid out again. This also
    // applies the controls that hacer_yo_el_arbol has just shown or hidden.
    etiqueta_paso->GetParent()->Layout();
}

// With no line selected (-1), or with no tree, the text stays empty and the field is cleared.
void ventana_arbol::mostrar_linea(int nodo) {
    wxString texto;
    if (nodo >= 0 && alumno_) {
        const nodo_arbol& n = alumno_->nodos()[static_cast<std::size_t>(nodo)];
        texto = desde_texto_motor(std::to_string(n.linea) + ". " + n.texto + "  " +
                                  alumno_->justificacion(n.linea));
    } else if (nodo >= 0 && arbol_) {
        texto = desde_texto_motor(arbol_->texto_de_linea(nodo));
    }
    texto_linea->ChangeValue(texto);
}

// The other question makes the student's tree anew too: what was done of it is asked about
// first, and kept with the question it answers.
void ventana_arbol::al_elegir_pregunta(wxCommandEvent&) {
    if (!sentencia_)
        return;
    // The choice has already changed when the event arrives, so a refusal must put it back. With
    // two entries the other one is 1 - n: 1 goes back to 0 and 0 to 1. SetSelection sends no
    // event, so this does not call itself.
    if (!puede_perderse()) {
        eleccion_pregunta->SetSelection(1 - eleccion_pregunta->GetSelection());
        return;
    }
    mostrar_sentencia(*sentencia_);
}

// This only asks for the stop. "Cancelando..." stays until recibir gets the result and writes the
// final state.
void ventana_arbol::al_cancelar(wxCommandEvent&) {
    calculo_.cancelar();
    boton_cancelar->Enable(false);
    SetStatusText("Cancelando...");
}

// Enters or leaves the student's mode. Calling it with true while already in it throws the moves
// away and starts again from the same roots, which is how vaciar_trabajo uses it.
void ventana_arbol::hacer_yo_el_arbol(bool si) {
    casilla_alumno->SetValue(si);
    item_nuevo->Enable(si);
    if (si)
        empezar_el_del_alumno();
    else
        alumno_.reset();
    // trabajo_actual has just changed, to "0" on entering or to an empty text on leaving, so the
    // saved state is taken again after the change.
    dar_por_guardado();
    decir(si ? "Elija una linea del arbol y escriba lo que da su regla, o cierre o marque abierta "
               "una rama."
             : "");
    panel_alumno->Show(si);
    texto_conclusion->Show(!si);
    for (wxWindow* w :
         {static_cast<wxWindow*>(boton_paso_a_paso), static_cast<wxWindow*>(boton_anterior),
          static_cast<wxWindow*>(boton_siguiente), static_cast<wxWindow*>(boton_completo),
          static_cast<wxWindow*>(etiqueta_paso)})
        w->Show(!si);
    // It comes after the controls are shown or hidden because its final Layout shares out the
    // space among the visible ones.
    redibujar();
}

void ventana_arbol::al_cambiar_modo(wxCommandEvent&) {
    // The checkbox is already unticked at this point, so if the student keeps the work it is
    // ticked again; SetValue sends no event.
    if (!casilla_alumno->IsChecked() && !puede_perderse()) {
        casilla_alumno->SetValue(true);
        return;
    }
    hacer_yo_el_arbol(casilla_alumno->IsChecked());
}

void ventana_arbol::empezar_el_del_alumno() {
    alumno_.emplace(clase_, raices_, simbolos_, ceros_y_unos_);
    // The count goes back to 0 before the state is taken as saved; the other way round, the new
    // tree would be compared with the old count.
    jugadas_ = 0;
    dar_por_guardado();
}

// The work is represented by the number of accepted moves, not by the tree. If the third move was
// the last one saved, the value is "3", and the next accepted move makes it "4". Outside the
// student's mode it is empty.
std::string ventana_arbol::trabajo_actual() const {
    return alumno_ ? std::to_string(jugadas_) : std::string();
}

// Saving the student's work is exporting it, so giving up the file dialog or failing to write
// counts as not saved.
bool ventana_arbol::guardar_trabajo() {
    return exportar_lo_mostrado();
}

void ventana_arbol::vaciar_trabajo() {
    if (!alumno_)
        return;
    hacer_yo_el_arbol(true);
    lienzo->SetFocus();
}

// Every answer goes to the message area, accepted or refused: a refusal leaves the fields as
// they were, for the student to mend.
void ventana_arbol::decir(const respuesta_alumno& r) {
    decir(desde_texto_motor(r.mensaje));
    if (!r.aceptada)
        return;
    // Only accepted moves get this far. The count goes up before the title is revised, since the
    // title depends on the work having changed.
    ++jugadas_;
    revisar_titulo();
    redibujar();
}

// Every message of the student's tree: a new one answers what is there now.
void ventana_arbol::decir(const wxString& mensaje) {
    area_mensajes->ChangeValue(mensaje);
    // Each new message forgets the earlier refusal and its mark, so whoever wants to record a
    // refusal must do it after calling decir.
    rehusado_.reset();
    aviso_mensaje->marcar(false);
}

// A refusal stays, marked as of the earlier move, while the line selected or the sides typed are
// not the ones it refused.
void ventana_arbol::comprobar_respuesta() {
    // The tuple has the same order as the one stored in al_desarrollar: index, result, other
    // branch. If the student goes back to the refused line and texts, the mark is removed again.
    if (rehusado_)
        aviso_mensaje->marcar(*rehusado_ != std::make_tuple(lienzo->seleccionado(),
                                                            campo_izquierda->GetValue(),
                                                            campo_derecha->GetValue()));
}

void ventana_arbol::al_desarrollar(wxCommandEvent&) {
    if (!alumno_)
        return;
    // It ends up with one entry per field that has something in it. A blank field adds no side, so
    // one filled field, whichever it is, stands for a rule that does not branch, and two for one
    // that does.
    std::vector<std::vector<std::string>> lados;
    for (wxTextCtrl* campo : {campo_izquierda, campo_derecha}) {
        std::vector<std::string> lado = sentencias_de_lado(a_texto_motor(campo->GetValue()));
        if (!lado.empty())
            lados.push_back(std::move(lado));
    }
    if (lados.empty()) {
        decir(wxString::Format("Escriba en \"Resultado\" lo que da la regla de la linea %d",
                               lienzo->seleccionado() + 1));
        return;
    }
    const respuesta_alumno r = alumno_->desarrollar_texto(lienzo->seleccionado() + 1, lados);
    if (r.aceptada) {
        campo_izquierda->ChangeValue(wxEmptyString);
        campo_derecha->ChangeValue(wxEmptyString);
    }
    decir(r);
    // This goes after decir, which resets `rehusado_`. The fields still hold what was refused,
    // because they are cleared only on acceptance.
    if (!r.aceptada)
        rehusado_.emplace(lienzo->seleccionado(), campo_izquierda->GetValue(),
                          campo_derecha->GetValue());
}

// The selected line tells which branch to close, as the one that ends there, and the two spin
// controls give the lines that clash, already numbered from 1.
void ventana_arbol::al_cerrar_rama(wxCommandEvent&) {
    if (alumno_)
        decir(
            alumno_->cerrar(lienzo->seleccionado() + 1, linea_a->GetValue(), linea_b->GetValue()));
}

void ventana_arbol::al_marcar_abierta(wxCommandEvent&) {
    if (alumno_)
        decir(alumno_->marcar_abierta(lienzo->seleccionado() + 1));
}

void ventana_arbol::al_terminar(wxCommandEvent&) {
    // Only the text is shown, through the other decir: finishing is not counted as a move and does
    // not redraw the tree.
    if (alumno_)
        decir(desde_texto_motor(alumno_->terminar().mensaje));
}

void ventana_arbol::al_mostrar_siguiente(wxCommandEvent&) {
    if (!alumno_)
        return;
    // The step is described but not played: the tree, the move count and the fields stay as they
    // are, and the student still has to make the move.
    const movimiento_arbol m = alumno_->siguiente_paso();
    decir(m.clase == clase_movimiento::ninguno || m.texto.empty()
              ? wxString("No queda nada por hacer: pulse \"Terminar\"")
              : desde_texto_motor(m.texto));
}

// The drawn formats take what the canvas holds, so they stop at the step on show and include the
// student's tree. LaTeX is written from `arbol_`, the program's whole tree, whatever the step.
resultado_escritura ventana_arbol::exportar(const std::string& ruta, formato f) {
    std::string bytes;
    switch (f) {
    case formato::png:
        bytes = png_de(lienzo->imagen());
        break;
    case formato::svg:
        bytes = dibujo_a_svg(lienzo->dibujo());
        break;
    case formato::pdf:
        bytes = pdf_de(lienzo->dibujo(), lienzo->GetFont());
        break;
    case formato::latex:
        if (arbol_)
            bytes = arbol_a_latex(*arbol_);
        break;
    }
    // Every failure to produce the document ends here as empty bytes, before the destination is
    // touched.
    if (bytes.empty())
        return {fallo_escritura::otro, 0};
    return escribir_entero(ruta, bytes);
}

void ventana_arbol::al_exportar(wxCommandEvent&) {
    exportar_lo_mostrado();
}

// True when the file was written.
bool ventana_arbol::exportar_lo_mostrado() {
    if (lienzo->dibujo().elementos.empty()) {
        SetStatusText("No hay arbol que exportar");
        return false;
    }
    // The name's extension says the format; without a known one, the filter chosen does.
    const archivo_elegido archivo =
        pedir_archivo_para_guardar(this, "Exportar el arbol", "arbol.png", filtro_exportar);
    // An empty path means that the dialog was left without choosing a file, which is not an error
    // and gets no message.
    if (archivo.ruta.empty())
        return false;
    const auto elegido =
        std::find(std::begin(extensiones), std::end(extensiones), archivo.extension);
    const auto f = static_cast<formato>(elegido - std::begin(extensiones));
    // LaTeX comes from `arbol_`, so in the student's mode it would write the program's solution in
    // place of the student's tree.
    if (f == formato::latex && alumno_) {
#ifdef __WXGTK__
        SetStatusText("El arbol del alumno se exporta como PNG, SVG o PDF, no como LaTeX");
#else
        SetStatusText("El arbol del alumno se exporta como PNG o SVG, no como LaTeX");
#endif
        return false;
    }
    const std::string destino = a_ruta(archivo.ruta);
    const resultado_escritura r = exportar(destino, f);
    if (!r.ok()) {
        SetStatusText(texto_fallo_escritura(destino, r));
        avisar_fallo_escritura(destino, r);
        return false;
    }
    // Only a finished write marks the work as saved; the earlier returns leave it pending, so the
    // student is still asked before losing it.
    dar_por_guardado();
    SetStatusText("Arbol exportado: " + archivo.ruta);
    return true;
}

void ventana_arbol::al_copiar(wxCommandEvent&) {
    if (lienzo->dibujo().elementos.empty()) {
        SetStatusText("No hay arbol que copiar");
        return;
    }
    // The locker opens the clipboard and closes it when the method ends, on any of its returns.
    wxClipboardLocker abierto;
    if (!abierto) {
        SetStatusText("No se pudo abrir el portapapeles");
        return;
    }
    // The clipboard takes ownership of the data object, so it is not deleted here.
    wxTheClipboard->SetData(new wxBitmapDataObject(lienzo->imagen()));
    SetStatusText("Arbol copiado como imagen");
}

void ventana_arbol::al_pulsar_tecla(wxKeyEvent& ev) {
    // Escape is left to the menus and dialogs: it never closes the window, which may hold the
    // student's tree.
    const int tecla = ev.GetKeyCode();
    // Shift is accepted along with Ctrl because on many keyboards "+" needs it; "=" is there for
    // those where both share a key. The keys handled return without Skip, so the focused control
    // does not receive them.
    if (ev.GetModifiers() == wxMOD_CONTROL || ev.GetModifiers() == (wxMOD_CONTROL | wxMOD_SHIFT)) {
        switch (tecla) {
        case '+':
        case '=':
        case WXK_ADD:
        case WXK_NUMPAD_ADD:
            lienzo->acercar();
            return;
        case '-':
        case WXK_SUBTRACT:
        case WXK_NUMPAD_SUBTRACT:
            lienzo->alejar();
            return;
        case '0':
        case WXK_NUMPAD0:
            lienzo->poner_escala(1.0);
            return;
        default:
            break;
        }
    }
    // Everything else goes on its way; without this, typing, the arrows and the menu shortcuts
    // would stop working in the whole window.
    ev.Skip();
}
