#pragma once
// Layout of the negation test dialog: the shared comparison controls, each event connected to
// a virtual handler that lets the event pass on; eventos_negacion overrides them.
#include "ui/compare/controles_comparacion.h"

class Veritabula_negacion : public wxDialog, public controles_comparacion {
public:
    Veritabula_negacion(wxWindow* parent, wxWindowID id = wxID_ANY,
                        const wxString& title = "VeritabulA::Negacion",
                        const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxSize(400, 300), long style = wxDEFAULT_DIALOG_STYLE);
    ~Veritabula_negacion() override;

protected:
    virtual void elegir_importada1(wxCommandEvent& event) { event.Skip(); }
    virtual void cargar_archivo1(wxFileDirPickerEvent& event) { event.Skip(); }
    virtual void elegir_importada2(wxCommandEvent& event) { event.Skip(); }
    virtual void cargar_archivo2(wxFileDirPickerEvent& event) { event.Skip(); }
    virtual void borrar(wxCommandEvent& event) { event.Skip(); }
    virtual void hacer(wxCommandEvent& event) { event.Skip(); }
    virtual void cerrar(wxCommandEvent& event) { event.Skip(); }

private:
    static manejadores_comparacion manejadores();
};
