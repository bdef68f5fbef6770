#pragma once
// What the equivalence and negation dialogs do, written once: loading a sentence from a ".vpl"
// file, choosing one of its records, clearing, and the test itself up to the biconditional's
// verdict. Each logic class derives from its layout class and from this; only the reading of
// the verdict is its own.
#include <string>
#include <vector>

#include "engine/sentencia.h"
#include "ui/compare/controles_comparacion.h"

// The main window's words for an analysis that built no complete table.
extern const char* const mensaje_demasiadas_variables;
extern const char* const mensaje_demasiadas_combinaciones;

class comparacion_de_sentencias {
public:
    // Copies the eight symbols; the controls are the dialog's own, already created.
    comparacion_de_sentencias(controles_comparacion& controles, const simbolos_usuario* simbolos);

    // The text without any blank (the character 32); tabs and line ends stay.
    static wxString quitar_blancos(const wxString& texto);
    // Every internal operator character becomes the user's symbol of its slot; an inserted
    // symbol is never translated again. Other characters stay.
    std::string traducir_a_usuario(const std::string& texto) const;
    // One line at the end of area_resultado.
    void agregar_linea(const std::string& texto);
    // One line per message, each wholly translated into the user's symbols (fixed words too, so
    // an engine message's "{...}" shows the conjunction symbol).
    void agregar_errores(const std::vector<std::string>& errores);

    const simbolos_usuario simbolos; // the main window's symbols when the dialog was opened
    // The records of the file last picked for each sentence, in file order: entry i of
    // lista_importadasN shows sentencias_importadasN[i].
    std::vector<std::string> sentencias_importadas1;
    std::vector<std::string> sentencias_importadas2;

protected:
    // The two sentences after their blanks were removed.
    struct textos_comparados {
        std::string t1, t2;
    };
    // A test that reached its verdict: each sentence's verdict and working text (in the user's
    // symbols, single-character parentheses gone), and the verdict of their biconditional.
    struct resultado_comparacion {
        std::string clase1, clase2;
        std::string trabajo1, trabajo2;
        std::string clase_bicondicional;
    };

    // The picker of sentence `numero` (1 or 2) changed: its list and records are refilled from
    // the file and its field shows the last record. An unreadable file is ignored silently.
    void cargar_archivo(int numero);
    // An entry of sentence `numero`'s list was chosen: its record goes into the field.
    void elegir_importada(int numero);
    // Empties both fields and the area; the lists and their records stay.
    void borrar_campos();
    // Clears the area and rewrites both fields without blanks; returns what they then hold.
    textos_comparados tomar_campos();
    // Checks, translates and analyses both sentences and their biconditional. When a sentence is
    // wrong, the variables differ or an analysis is incomplete, writes why and returns false;
    // otherwise fills `resultado` and writes nothing.
    bool comparar(const textos_comparados& textos, resultado_comparacion& resultado);
    // "Distinto valor logico" and each sentence's working text with its verdict.
    void escribir_distinto_valor(const resultado_comparacion& resultado);

private:
    struct controles_de_sentencia {
        wxChoice* lista;
        wxTextCtrl* campo;
        wxFilePickerCtrl* archivo;
        std::vector<std::string>& importadas;
    };
    controles_de_sentencia de_la_sentencia(int numero);

    controles_comparacion& controles_;
};
