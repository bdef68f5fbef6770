#pragma once
// The controls of the two comparison dialogs (equivalence and negation), which are twins: two
// sentences, each typed or taken from a ".vpl" proposition file, and the area where the result
// is written. Each layout class derives from wxDialog and from this, so the controls are its own
// members and are built and wired here only once.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/filepicker.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The seven handlers of a comparison dialog in slot order, as the toolkit stores them.
struct manejadores_comparacion {
    wxObjectEventFunction elegir_importada1;
    wxObjectEventFunction cargar_archivo1;
    wxObjectEventFunction elegir_importada2;
    wxObjectEventFunction cargar_archivo2;
    wxObjectEventFunction borrar;
    wxObjectEventFunction hacer;
    wxObjectEventFunction cerrar;
};

class controles_comparacion {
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

protected:
    // Creates the controls in the dialog and lays them out. The twins differ only in the sizer
    // flags of the two sentence rows.
    void crear_controles(wxDialog* dialogo, int banderas_fila1, int banderas_fila2);
    // Connects (conectar = true) or disconnects each control's event to its handler; the dialog
    // itself is the sink.
    void enlazar_eventos(const manejadores_comparacion& manejadores, wxEvtHandler* destino,
                         bool conectar);
};
