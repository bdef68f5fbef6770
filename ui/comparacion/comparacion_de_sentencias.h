// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the equivalence and negation dialogs do, written once over either layout: loading a
// sentence from a ".vpl" file, choosing one of its records, clearing, closing, and the test,
// whose lines come from the engine. A dialog's logic class derives from
// comparacion_de_sentencias<its layout> and names its test.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/logica/comparacion.h"
#include "ui/comparacion/disposicion_comparacion.h"

template <class Disposicion> class comparacion_de_sentencias : public Disposicion {
public:
    // Copies the eight symbols.
    comparacion_de_sentencias(const simbolos_usuario* simbolos, wxWindow* parent,
                              prueba_de_comparacion prueba);

    // One line at the end of area_resultado.
    void agregar_linea(const std::string& texto);

    const simbolos_usuario simbolos; // the main window's symbols when the dialog was opened
    // The records of the file last picked for each sentence, in file order: entry i of
    // lista_importadasN shows sentencias_importadasN[i].
    std::vector<std::string> sentencias_importadas1;
    std::vector<std::string> sentencias_importadas2;

protected:
    void elegir_importada1(wxCommandEvent& event) override;
    void cargar_archivo1(wxFileDirPickerEvent& event) override;
    void elegir_importada2(wxCommandEvent& event) override;
    void cargar_archivo2(wxFileDirPickerEvent& event) override;
    // Empties both fields and the area; the lists and their records stay.
    void borrar(wxCommandEvent& event) override;
    // Clears the area, rewrites both fields without blanks and writes the test's lines.
    void hacer(wxCommandEvent& event) override;
    void cerrar(wxCommandEvent& event) override;
    // A text longer than a field holds: the field keeps its start and the area says so.
    void pegar(wxClipboardTextEvent& event) override;
    void texto_en_el_limite(wxCommandEvent& event) override;

    // Clears the area and rewrites both fields without blanks; returns what they then hold.
    std::array<std::string, 2> tomar_campos();
    void escribir_prueba(const std::array<std::string, 2>& textos);

private:
    // Once the test has answered, the area follows the fields: an edit that leaves two sentences
    // the test reaches a verdict on shows that verdict at once; any other edit leaves the answer
    // under a first line that says it is of the earlier sentences, until " Hacer ".
    void seguir_los_campos();
    void mostrar(const std::vector<std::string>& lineas, bool anteriores);

    const prueba_de_comparacion prueba_;
    std::optional<std::array<std::string, 2>> comparadas_; // what the area answers, if anything
    std::vector<std::string> respuesta_;                   // its lines
};
