// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: owns the program's state (the current sentence record, the operator symbols,
// the imported propositions) and handles the commands of its layout.
#include <optional>
#include <string>
#include <vector>

#include <wx/aboutdlg.h>
#include <wx/weakref.h>

#include "engine/archivos/archivo_simbologia.h"
#include "engine/archivos/escritura_archivo.h"
#include "engine/logica/resultado_analisis.h"
#include "engine/logica/sentencia.h"
#include "ui/ayuda/ventana_guia.h"
#include "ui/comun/version.h"
#include "ui/principal/tabla_simbolos.h"
#include "ui/principal/wxprincipal.h"

class eventos : public wxprincipal {
public:
    eventos();

    std::vector<std::string> sentencias_importadas;
    tabla_de_simbolos tabla_simbolos;
    sentencia sentencia_actual;
    std::vector<wxString> lista_titulos; // the 51 texts of the hidden word "666"
    std::string opcion_ceros_y_unos;
    // Symbols chosen in a folder where "simbologia" cannot be written: used instead of the file
    // for the rest of the run.
    std::optional<simbologia_elegida> simbologia_de_sesion;
    // The last problem of "simbologia" told to the student, so a file that stays wrong is told
    // once, not at every analysis; empty while the file is good.
    std::string problema_avisado;
    bool rotulados = false; // the operator buttons carry the symbols' labels
    const wxString texto_version = "VeritabulA " VERITABULA_VERSION;

    void mostrar_pagina_inicial();
    // Writes at the insertion point and gives the field the focus back, its caret after what
    // was written, so that the student's typing and Enter go on in the sentence.
    void insertar_texto(const wxString& texto);
    // The sentence field takes the focus, its caret where it was.
    void enfocar_campo();
    void cargar_titulos();

    // Operator symbols: reload the table and the option from "simbologia", label the operator
    // buttons, and the selector dialog followed by both.
    void cargar_simbologia();
    void rotular_operadores();
    void elegir_simbologia();

    // The analysis command of " Hacer " and Enter; the exports run it too.
    void ejecutar_hacer();

    // The syntax guide, open or not, and what "Acerca de VeritabulA" shows.
    wxWeakRef<ventana_guia> guia;
    void abrir_guia();
    static wxAboutDialogInfo informacion_acerca_de();
    static const char* const creditos; // name, alias and e-mail, one per line

    // The hidden words: runs the action of `texto` and returns true when it is one of them.
    bool ejecutar_palabra_oculta(const wxString& texto);
    void abrir_sudoku();

    // Proposition files. Status texts of exports that wrote nothing say why.
    enum class tipo_archivo { binario, web, csv };
    wxString pedir_nombre_archivo(tipo_archivo tipo, bool para_leer);
    // The file an export writes for the name chosen: with the type's extension added only when
    // the name does not end in it already (Windows' selector adds it itself).
    static std::string ruta_de_exportacion(const wxString& nombre, tipo_archivo tipo);
    static constexpr const char* no_escrito =
        "Archivo no exportado: no se pudo escribir el archivo";
    static constexpr const char* no_exportado_cancelado = "Archivo no exportado: accion cancelada";
    static constexpr const char* no_exportado_llaves =
        "Archivo no exportado: la sentencia tiene \"{\" o \"}\"";
    static constexpr const char* no_exportado_existe =
        "Archivo no exportado: ya existe un archivo con ese nombre";
    static constexpr size_t max_entradas_lista = 1000; // entries shown of an imported file
    static constexpr const char* no_exportado_sin_analisis =
        "Archivo no exportado: la sentencia no se pudo analizar";
    // Status text of an analysis whose report file could not be written, before the reason.
    static constexpr const char* texto_informe_no_guardado =
        "Informe no guardado en anafile.html: ";

protected:
    void modificar_simbologia(wxCommandEvent& event) override;
    void salir(wxCommandEvent& event) override;
    void insertar_abre(wxCommandEvent& event) override;
    void insertar_cierra(wxCommandEvent& event) override;
    void insertar_negacion(wxCommandEvent& event) override;
    void insertar_conjuncion(wxCommandEvent& event) override;
    void insertar_conjuncion_negativa(wxCommandEvent& event) override;
    void insertar_disjuncion(wxCommandEvent& event) override;
    void insertar_disjuncion_negativa(wxCommandEvent& event) override;
    void insertar_disjuncion_exclusiva(wxCommandEvent& event) override;
    void insertar_implicacion(wxCommandEvent& event) override;
    void insertar_bicondicional(wxCommandEvent& event) override;
    void insertar_letra(wxCommandEvent& event) override;
    void texto_cambiado(wxCommandEvent& event) override;
    void borrar(wxCommandEvent& event) override;
    void exportar_binario(wxCommandEvent& event) override;
    void exportar_web(wxCommandEvent& event) override;
    void exportar_csv(wxCommandEvent& event) override;
    void importar_binario(wxCommandEvent& event) override;
    void hacer(wxCommandEvent& event) override;
    void texto_enter(wxCommandEvent& event) override;
    void texto_en_el_limite(wxCommandEvent& event) override;
    void pegar(wxClipboardTextEvent& event) override;
    void revisar_sintaxis(wxCommandEvent& event) override;
    void probar_equivalentes(wxCommandEvent& event) override;
    void probar_negacion(wxCommandEvent& event) override;
    void formas_normales(wxCommandEvent& event) override;
    void razonamientos(wxCommandEvent& event) override;
    void arbol_semantico(wxCommandEvent& event) override;
    void deduccion_natural(wxCommandEvent& event) override;
    void elegir_importada(wxCommandEvent& event) override;
    void cerrar_binario(wxCommandEvent& event) override;
    void repetir_letra(wxCommandEvent& event) override;
    void mostrar_guia(wxCommandEvent& event) override;
    void acerca_de(wxCommandEvent& event) override;

private:
    // cargar_simbologia's reading, without telling the open windows.
    void leer_simbologia();
    // A sentence another window hands over in the symbols the windows share: the symbols read
    // again first, so that it comes in the ones the field reads (written again if they changed).
    std::string recibir_sentencia(const std::string& texto);
    void insertar_simbolo(int ranura);
    // Inserts the letter selector_letras shows and names it on boton_letra.
    void insertar_letra_elegida();
    // Shows "Escriba una sentencia logica" and returns true when the sentence field is empty.
    bool campo_vacio_avisado();
    void cerrar_importado();
    void anadir_a_vpl(const std::string& ruta, const std::string& texto);
    // Puts an imported sentence into the field; false when the field could not hold all of it.
    bool poner_en_campo(const std::string& texto);
    wxString campo_insuficiente(const std::string& texto);
    wxString campo_insuficiente(size_t caracteres);
    // Exports bring the analysis up to date first; false, with a status text, when the sentence
    // in the field could not be analysed.
    bool analisis_al_dia();
    // "Archivo Exportado con exito!" (when anunciar_exito), or the failure in the status bar and
    // in a box that names the file and the reason.
    void informar_exportacion(const std::string& ruta, const resultado_escritura& r,
                              bool anunciar_exito = true);
    // Shows the analysis of `s`, or the error report listing `mensajes`, and writes that report
    // to "anafile.html"; false, with the reason told, when the file could not be written.
    bool mostrar_analisis(const sentencia& s);
    bool mostrar_errores(const std::vector<std::string>& mensajes);
    // Tells a failed write of "anafile.html"; false when it failed.
    bool informe_guardado(const resultado_escritura& r);
    fallo_escritura ultimo_fallo_informe = fallo_escritura::ninguno;
    // Whether vista_html holds the start page: laying the logo out again costs tens of
    // milliseconds, and every " Hacer " asks for it first.
    bool pagina_inicial_cargada = false;
};
