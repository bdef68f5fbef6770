#pragma once
// The negation test: two sentences are each other's negation when their biconditional is a
// contradiction, provided both are correct and use the same variables.
#include "ui/compare/comparacion_de_sentencias.h"
#include "ui/compare/veritabula_negacion.h"

class eventos_negacion : public Veritabula_negacion, public comparacion_de_sentencias {
public:
    eventos_negacion(const simbolos_usuario* simbolos, wxWindow* parent);

protected:
    void elegir_importada1(wxCommandEvent& event) override;
    void cargar_archivo1(wxFileDirPickerEvent& event) override;
    void elegir_importada2(wxCommandEvent& event) override;
    void cargar_archivo2(wxFileDirPickerEvent& event) override;
    void borrar(wxCommandEvent& event) override;
    void hacer(wxCommandEvent& event) override;
    void cerrar(wxCommandEvent& event) override;
};
