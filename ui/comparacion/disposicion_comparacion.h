// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout the equivalence and negation dialogs share: two sentences, each typed or taken
// from a ".vpl" proposition file, and the area where the result is written. It creates the
// controls, connects each event to a virtual handler that lets the event pass on, and
// disconnects them when it goes; the two layout classes differ only in title and row flags.
// Enter in either field runs "Hacer"; a paste into either, or typing at its limit, reaches
// pegar or texto_en_el_limite. Tab goes from the first sentence to the second, then through the
// lists and file pickers and the buttons to the result; Escape closes the dialog. The dialogs can
// be resized: the fields widen and the result area grows with them.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/filepicker.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class disposicion_comparacion : public wxDialog {
public:
    wxStaticText* etiqueta_sentencia1 = nullptr;
    wxChoice* lista_importadas1 = nullptr; // the records of the file picked for sentence 1
    wxTextCtrl* campo_sentencia1 = nullptr;
    wxFilePickerCtrl* archivo_sentencia1 = nullptr;
    wxStaticText* etiqueta_sentencia2 = nullptr;
    wxChoice* lista_importadas2 = nullptr;
    wxTextCtrl* campo_sentencia2 = nullptr;
    wxFilePickerCtrl* archivo_sentencia2 = nullptr;
    wxRichTextCtrl* area_resultado = nullptr; // read-only; one paragraph per line written
    wxButton* boton_borrar = nullptr;
    wxButton* boton_hacer = nullptr;
    wxButton* boton_cerrar = nullptr;

    ~disposicion_comparacion() override;

protected:
    // banderas_fila1 and banderas_fila2 are the sizer flags of the two sentence rows.
    disposicion_comparacion(wxWindow* parent, wxWindowID id, const wxString& title,
                            const wxPoint& pos, const wxSize& size, long style, int banderas_fila1,
                            int banderas_fila2);

    virtual void elegir_importada1(wxCommandEvent& event) { event.Skip(); }
    virtual void cargar_archivo1(wxFileDirPickerEvent& event) { event.Skip(); }
    virtual void elegir_importada2(wxCommandEvent& event) { event.Skip(); }
    virtual void cargar_archivo2(wxFileDirPickerEvent& event) { event.Skip(); }
    virtual void borrar(wxCommandEvent& event) { event.Skip(); }
    virtual void hacer(wxCommandEvent& event) { event.Skip(); }
    virtual void cerrar(wxCommandEvent& event) { event.Skip(); }
    // Either sentence field: the event's object is the field.
    virtual void pegar(wxClipboardTextEvent& event) { event.Skip(); }
    virtual void texto_en_el_limite(wxCommandEvent& event) { event.Skip(); }

private:
    void crear_controles(int banderas_fila1, int banderas_fila2);
    void tecla_de_la_ventana(wxKeyEvent& event);
    // Gives the focus to the control after (or before) `desde` in the order Tab follows.
    void salir_por_tab(wxWindow* desde, bool hacia_atras);
    // Connects (conectar = true) or disconnects each control's event to its handler; the dialog
    // itself is the sink.
    void enlazar_eventos(bool conectar);

    // The verdict as a screen reader last read it: the drawn result area is read as text, kept
    // up with what the handlers write there.
    wxString resultado_leido_;
};
