#pragma once
// The equivalence test: two sentences are equivalent when their biconditional is a tautology,
// provided both are correct and use the same variables.
#include <array>

#include "ui/compare/comparacion_de_sentencias.h"
#include "ui/compare/veritabula_equiva.h"

class eventos_equiva : public Veritabula_equiva, public comparacion_de_sentencias {
public:
    eventos_equiva(const simbolos_usuario* simbolos, wxWindow* parent);

    // "666" in field 1 and "thenumberofthebeast" in field 2 write this verse instead of a test,
    // then show the box below.
    static const std::array<const char*, 4> verso_oculto;
    static const char* const mensaje_oculto;
    static const char* const titulo_oculto;

protected:
    void elegir_importada1(wxCommandEvent& event) override;
    void cargar_archivo1(wxFileDirPickerEvent& event) override;
    void elegir_importada2(wxCommandEvent& event) override;
    void cargar_archivo2(wxFileDirPickerEvent& event) override;
    void borrar(wxCommandEvent& event) override;
    void hacer(wxCommandEvent& event) override;
    void cerrar(wxCommandEvent& event) override;
};
