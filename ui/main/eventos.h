#pragma once
// The main window: owns the program's state (the current sentence record, the operator symbols,
// the imported propositions) and handles the commands of its layout.
#include <string>
#include <vector>

#include "engine/sentencia.h"
#include "ui/main/wxprincipal.h"
#include "ui/symbols/tabla_simbolos.h"

class eventos : public wxprincipal {
public:
    eventos();

    std::vector<std::string> sentencias_importadas;
    tabla_de_simbolos tabla_simbolos;
    sentencia sentencia_actual;
    std::vector<wxString> lista_titulos;  // the 51 texts of the hidden word "666"
    std::string opcion_ceros_y_unos;
    const wxString texto_version = "VeritabulA 1.5";

    void mostrar_pagina_inicial();
    void insertar_texto(const wxString& texto);
    static wxString quitar_blancos(const wxString& texto);
    void cargar_titulos();

    // Operator symbols: reload the table and the option from "simbologia", label the operator
    // buttons, and the selector dialog followed by both.
    void cargar_simbologia();
    void rotular_operadores();
    void elegir_simbologia();

protected:
    void modificar_simbologia(wxCommandEvent& event) override;
};
