// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparacion/comparacion_de_sentencias.h"

#include "engine/archivos/archivo_completo.h"
#include "engine/archivos/archivo_vpl.h"
#include "ui/comparacion/veritabula_equiva.h"
#include "ui/comparacion/veritabula_negacion.h"
#include "ui/comun/limite_de_campo.h"
#include "ui/comun/resultado_anterior.h"
#include "ui/comun/simbolos_al_teclear.h"
#include "ui/comun/texto_gui.h"

namespace {

// A sentence cut to what its field holds is told in the area, which then says nothing else.
void avisar_campo_insuficiente(disposicion_comparacion& d, wxTextCtrl* campo,
                               std::size_t caracteres) {
    d.area_resultado->Clear();
    // The field comes from a wxDynamicCast in texto_en_el_limite, which can give null; the notice
    // then counts 0 characters held.
    d.area_resultado->AppendText(aviso_campo_insuficiente(
        caracteres, campo ? static_cast<std::size_t>(campo->GetLastPosition()) : 0));
    d.area_resultado->Newline();
}

// A record into its field: as much of it as the field holds.
void poner_registro(disposicion_comparacion& d, wxTextCtrl* campo, const std::string& registro) {
    const wxString texto = desde_texto_motor(registro);
    if (!poner_lo_que_cabe(campo, texto, max_caracteres_sentencia))
        avisar_campo_insuficiente(d, campo, texto.length());
}

// The picker of one sentence changed: its list and records are refilled from the file and its
// field shows the last record. An unreadable file is ignored silently.
void cargar_archivo(disposicion_comparacion& d, wxChoice* lista, wxTextCtrl* campo,
                    wxFilePickerCtrl* archivo, std::vector<std::string>& importadas) {
    const std::string ruta = a_ruta(archivo->GetPath());
    // The list and records are emptied before the file is read, so an empty path or a failed read
    // leaves them empty and the list disabled, while the field keeps its earlier text.
    lista->Disable();
    lista->Clear();
    importadas.clear();
    d.area_resultado->Clear();
    std::string bytes;
    if (ruta.empty() || !leer_archivo_completo(ruta, bytes))
        return;

    // A count of 0 or 1 leaves the list disabled, though its entries are still filled in below.
    if (contar_aperturas(bytes) > 1)
        lista->Enable();
    const lectura_vpl leido = leer_vpl(bytes);
    importadas = leido.registros;
    wxArrayString entradas;
    entradas.reserve(importadas.size());
    for (const std::string& registro : importadas)
        entradas.push_back(desde_texto_motor(registro));
    lista->Append(entradas);
    // A file without records empties the field. This comes before the notice of a damaged end
    // because poner_registro clears the area when it has to cut the record, which would erase that
    // notice.
    poner_registro(d, campo, importadas.empty() ? std::string() : importadas.back());
    if (leido.danada) {
        d.area_resultado->AppendText(wxString::Format(
            "El archivo termina en una sentencia danada (\"%s\"), que no se ha importado: se "
            "importaron sus %zu sentencias completas",
            desde_texto_motor(leido.resto), importadas.size()));
        d.area_resultado->Newline();
    }
}

// An entry of one sentence's list was chosen: its record goes into the field.
void elegir_importada(disposicion_comparacion& d, wxChoice* lista, wxTextCtrl* campo,
                      const std::vector<std::string>& importadas) {
    // wxNOT_FOUND is -1, so having no selection ends here, as does an index past the records.
    const int i = lista->GetSelection();
    if (i < 0 || static_cast<std::size_t>(i) >= importadas.size())
        return;
    d.area_resultado->Clear();
    poner_registro(d, campo, importadas[static_cast<std::size_t>(i)]);
}

// The field's text without blanks, written back; the caret stays by the same character.
std::string tomar_campo(wxTextCtrl* campo) {
    const wxString tecleado = campo->GetValue();
    // The caret is read before SetValue, which moves it. With "a b" and the caret at 3, the field
    // becomes "ab" and the caret goes to 2.
    const long punto = campo->GetInsertionPoint();
    const wxString sin_blancos = quitar_blancos(tecleado);
    campo->SetValue(sin_blancos);
    campo->SetInsertionPoint(posicion_sin_blancos(tecleado, punto));
    return a_texto_motor(sin_blancos);
}

} // namespace

template <class D>
comparacion_de_sentencias<D>::comparacion_de_sentencias(const simbolos_usuario* simbolos,
                                                        wxWindow* parent,
                                                        prueba_de_comparacion prueba)
    : D(parent), simbolos(*simbolos), prueba_(prueba) {
    // The keyboard's sequences are written as the dialog's symbols; the dialogs' layout keeps
    // its rows as they are, without a row of operators.
    for (wxTextCtrl* campo : {this->campo_sentencia1, this->campo_sentencia2}) {
        // The layout is a template parameter, so its members are reached through this->; here it
        // also picks the copied symbols over the pointer parameter of the same name.
        convertir_al_teclear(campo, this->simbolos);
        campo->Bind(wxEVT_TEXT, [this](wxCommandEvent& ev) {
            ev.Skip();
            seguir_los_campos();
        });
    }
}

template <class D> void comparacion_de_sentencias<D>::seguir_los_campos() {
    if (!comparadas_)
        return;
    // Both texts lose their blanks, as those kept in comparadas_ did, so typing a space does not
    // count as a change.
    const std::array<std::string, 2> ahora = {
        a_texto_motor(quitar_blancos(this->campo_sentencia1->GetValue())),
        a_texto_motor(quitar_blancos(this->campo_sentencia2->GetValue()))};
    // Back at the answered pair, for instance after typing a letter and deleting it, the kept
    // lines are shown again without the first line about earlier sentences.
    if (ahora == *comparadas_) {
        mostrar(respuesta_, false);
        return;
    }
    const resultado_comparacion r = comparar_textos(ahora[0], ahora[1], simbolos, prueba_);
    // comparadas_ and respuesta_ stay as they were, so the next edit is still measured against the
    // last pair answered.
    if (!r.con_veredicto) {
        mostrar(respuesta_, true);
        return;
    }
    // The pair and its lines change together: the branch above shows respuesta_ as the answer to
    // comparadas_.
    comparadas_ = ahora;
    respuesta_ = r.lineas;
    mostrar(respuesta_, false);
}

template <class D>
void comparacion_de_sentencias<D>::mostrar(const std::vector<std::string>& lineas,
                                           bool anteriores) {
    this->area_resultado->Clear();
    if (anteriores)
        agregar_linea(aviso_resultado_anterior::texto_sentencias);
    for (const std::string& linea : lineas)
        agregar_linea(linea);
}

template <class D> void comparacion_de_sentencias<D>::agregar_linea(const std::string& texto) {
    this->area_resultado->AppendText(desde_texto_motor(texto));
    this->area_resultado->Newline();
}

template <class D> void comparacion_de_sentencias<D>::elegir_importada1(wxCommandEvent&) {
    // The answer is dropped before the field changes. With a pair still kept, the field's text
    // event would make seguir_los_campos rewrite the area, over any notice that the record was
    // cut.
    comparadas_.reset();
    elegir_importada(*this, this->lista_importadas1, this->campo_sentencia1,
                     sentencias_importadas1);
}
template <class D> void comparacion_de_sentencias<D>::elegir_importada2(wxCommandEvent&) {
    comparadas_.reset();
    elegir_importada(*this, this->lista_importadas2, this->campo_sentencia2,
                     sentencias_importadas2);
}
template <class D> void comparacion_de_sentencias<D>::cargar_archivo1(wxFileDirPickerEvent&) {
    // Dropped even if the file turns out unreadable: the area is cleared in that case too, and
    // edits write nothing there until the next test.
    comparadas_.reset();
    cargar_archivo(*this, this->lista_importadas1, this->campo_sentencia1, this->archivo_sentencia1,
                   sentencias_importadas1);
}
template <class D> void comparacion_de_sentencias<D>::cargar_archivo2(wxFileDirPickerEvent&) {
    comparadas_.reset();
    cargar_archivo(*this, this->lista_importadas2, this->campo_sentencia2, this->archivo_sentencia2,
                   sentencias_importadas2);
}

template <class D> void comparacion_de_sentencias<D>::borrar(wxCommandEvent&) {
    // Clearing a field raises a text event, and with a pair still kept that event and later edits
    // would bring the old answer back.
    comparadas_.reset();
    this->campo_sentencia1->Clear();
    this->campo_sentencia2->Clear();
    this->area_resultado->Clear();
}

template <class D> void comparacion_de_sentencias<D>::cerrar(wxCommandEvent&) {
    this->EndModal(0);
}

template <class D> void comparacion_de_sentencias<D>::pegar(wxClipboardTextEvent& event) {
    auto* campo = wxDynamicCast(event.GetEventObject(), wxTextCtrl);
    const std::size_t total = campo ? pegar_lo_que_cabe(campo, max_caracteres_sentencia) : 0;
    // With a total of 0 the event is skipped and the control pastes as usual. Otherwise the text
    // is already in the field, and skipping would paste it a second time.
    if (total == 0) {
        event.Skip();
        return;
    }
    avisar_campo_insuficiente(*this, campo, total);
}

template <class D> void comparacion_de_sentencias<D>::texto_en_el_limite(wxCommandEvent& event) {
    // The event carries no length, so the text is told as one character over the limit: 101 if the
    // limit were 100. comparadas_ stays, so the next edit that changes the text replaces this
    // notice.
    avisar_campo_insuficiente(*this, wxDynamicCast(event.GetEventObject(), wxTextCtrl),
                              static_cast<std::size_t>(max_caracteres_sentencia) + 1);
}

template <class D> std::array<std::string, 2> comparacion_de_sentencias<D>::tomar_campos() {
    // Must come first: tomar_campo writes each field back, and the text events this raises must
    // find no answer to follow.
    comparadas_.reset();
    this->area_resultado->Clear();
    return {tomar_campo(this->campo_sentencia1), tomar_campo(this->campo_sentencia2)};
}

template <class D>
void comparacion_de_sentencias<D>::escribir_prueba(const std::array<std::string, 2>& textos) {
    // The lines are kept even without a verdict, so a later edit can show them again as the
    // earlier answer. They are appended to the area, which tomar_campos has cleared.
    respuesta_ = comparar_textos(textos[0], textos[1], simbolos, prueba_).lineas;
    for (const std::string& linea : respuesta_)
        agregar_linea(linea);
    // From here on seguir_los_campos acts on edits.
    comparadas_ = textos;
}

template <class D> void comparacion_de_sentencias<D>::hacer(wxCommandEvent&) {
    escribir_prueba(tomar_campos());
}

// The member functions are defined in this .cpp, so a dialog over another layout needs its own
// instantiation here or it will not link.
template class comparacion_de_sentencias<Veritabula_equiva>;
template class comparacion_de_sentencias<Veritabula_negacion>;
