/*
 * Takes the two sentences in a dialog's fields to a verdict on their biconditional, and fills
 * those fields from ".vpl" files. A test runs tomar_campos and then comparar, which stops at the
 * first stage that fails after writing the reason to area_resultado; the derived dialog reads the
 * verdict. Sentences are in the user's symbols until traducir and in the internal ones afterwards,
 * so messages and working texts come back through traducir_a_usuario. Each list is refilled
 * together with its record vector, which lets a list index serve on both.
 */
#include "ui/compare/comparacion_de_sentencias.h"

#include <algorithm>

#include "engine/alfabeto.h"
#include "engine/archivo_vpl.h"
#include "ui/comun/archivo_completo.h"
#include "ui/comun/texto_gui.h"

const char* const mensaje_demasiadas_variables =
    "ANALISIS NO COMPLETADO, DEMASIADAS VARIABLES DISTINTAS!!";
const char* const mensaje_demasiadas_combinaciones =
    "ANALISIS NO COMPLETADO, DEMASIADAS COMBINACIONES!!";

namespace {

// Analyses the record with "V"/"F" values. Returns what keeps its table from being the whole
// sentence's, in the main window's words, or "" when the table is complete. An incomplete table
// must give no verdict: its last column is not the sentence, or there is no column at all.
std::string analizar_entera(sentencia& s) {
    // A false return has two causes, told apart by irreducible. desbordada matters only after a
    // true return: the analysis can succeed and still leave combinations out.
    if (!s.analizar(""))
        return s.irreducible ? mensaje_irreducible : mensaje_demasiadas_variables;
    return s.desbordada ? mensaje_demasiadas_combinaciones : "";
}

// Sorts its own copy, so the sentence's list keeps its order and q,p compares equal to p,q.
std::vector<char> ordenadas(std::vector<char> variables) {
    std::sort(variables.begin(), variables.end());
    return variables;
}

} // namespace

// The symbols are read through the pointer at once, so it must not be null. The controls are kept
// by reference and must outlive this object.
comparacion_de_sentencias::comparacion_de_sentencias(controles_comparacion& controles,
                                                     const simbolos_usuario* simbolos)
    : simbolos(*simbolos), controles_(controles) {}

wxString comparacion_de_sentencias::quitar_blancos(const wxString& texto) {
    // The leading :: selects the free function; without it the member would call itself without
    // end.
    return ::quitar_blancos(texto);
}

std::string comparacion_de_sentencias::traducir_a_usuario(const std::string& texto) const {
    const std::string internos = alfabeto::internos;
    std::string traducido;
    traducido.reserve(texto.size());
    for (char c : texto) {
        // The position found in internos is used directly as the index into simbolos, so both must
        // list the operators in the same order.
        const auto k = internos.find(c);
        if (k != std::string::npos)
            traducido += simbolos[k];
        else
            traducido.push_back(c);
    }
    return traducido;
}

void comparacion_de_sentencias::agregar_linea(const std::string& texto) {
    controles_.area_resultado->AppendText(desde_texto_motor(texto));
    controles_.area_resultado->Newline();
}

void comparacion_de_sentencias::agregar_errores(const std::vector<std::string>& errores) {
    for (const std::string& mensaje : errores)
        agregar_linea(traducir_a_usuario(mensaje));
}

comparacion_de_sentencias::controles_de_sentencia
comparacion_de_sentencias::de_la_sentencia(int numero) {
    // Any number other than 1 selects sentence 2. The vector is returned by reference, so clearing
    // or assigning s.importadas changes the member itself.
    if (numero == 1)
        return {controles_.lista_importadas1, controles_.campo_sentencia1,
                controles_.archivo_sentencia1, sentencias_importadas1};
    return {controles_.lista_importadas2, controles_.campo_sentencia2,
            controles_.archivo_sentencia2, sentencias_importadas2};
}

void comparacion_de_sentencias::cargar_archivo(int numero) {
    controles_de_sentencia s = de_la_sentencia(numero);
    const std::string ruta = a_ruta(s.archivo->GetPath());
    // Emptied before the file is read: with no path or a failed read the list stays empty and
    // disabled, while the field keeps its text.
    s.lista->Disable();
    s.lista->Clear();
    s.importadas.clear();
    controles_.area_resultado->Clear();
    std::string bytes;
    if (ruta.empty() || !leer_archivo_completo(ruta, bytes))
        return;

    // The list is enabled only when there is something to choose between; a single record goes
    // straight to the field.
    if (contar_aperturas(bytes) > 1)
        s.lista->Enable();
    s.importadas = leer_registros_vpl(bytes);
    wxArrayString entradas;
    entradas.reserve(s.importadas.size());
    for (const std::string& registro : s.importadas)
        entradas.push_back(desde_texto_motor(registro));
    s.lista->Append(entradas);
    // A file that was read but gave no records empties the field.
    s.campo->SetValue(s.importadas.empty() ? wxString() : desde_texto_motor(s.importadas.back()));
}

void comparacion_de_sentencias::elegir_importada(int numero) {
    controles_de_sentencia s = de_la_sentencia(numero);
    const int i = s.lista->GetSelection();
    // With nothing selected the index is -1, so the sign is tested before the cast would turn it
    // into a huge number.
    if (i < 0 || static_cast<std::size_t>(i) >= s.importadas.size())
        return;
    s.campo->SetValue(desde_texto_motor(s.importadas[static_cast<std::size_t>(i)]));
    controles_.area_resultado->Clear();
}

void comparacion_de_sentencias::borrar_campos() {
    controles_.campo_sentencia1->Clear();
    controles_.campo_sentencia2->Clear();
    controles_.area_resultado->Clear();
}

comparacion_de_sentencias::textos_comparados comparacion_de_sentencias::tomar_campos() {
    controles_.area_resultado->Clear();
    auto tomar = [](wxTextCtrl* campo) {
        const wxString sin_blancos = quitar_blancos(campo->GetValue());
        // The stripped text is written back, so the user sees exactly what is tested.
        campo->SetValue(sin_blancos);
        return a_texto_motor(sin_blancos);
    };
    textos_comparados textos;
    textos.t1 = tomar(controles_.campo_sentencia1);
    textos.t2 = tomar(controles_.campo_sentencia2);
    return textos;
}

bool comparacion_de_sentencias::comparar(const textos_comparados& textos,
                                         resultado_comparacion& resultado) {
    sentencia a(textos.t1);
    sentencia b(textos.t2);
    // Joined with the user's own symbol because c is translated later, like a and b. The
    // parentheses keep each sentence a whole operand: "p" and "q" become "(p)", the symbol, "(q)".
    sentencia c("(" + textos.t1 + ")" + simbolos[6] + "(" + textos.t2 + ")");

    // Sentence 2 is looked at only once sentence 1 passed, in both phases.
    std::vector<std::string> errores1, errores2;
    // comprobar_simbolos returns true when it finds errors, the opposite sense of
    // comprobar_sintaxis below.
    if (a.comprobar_simbolos(textos.t1, errores1, simbolos) ||
        b.comprobar_simbolos(textos.t2, errores2, simbolos)) {
        agregar_linea("Informe de errores");
        agregar_errores(errores1);
        agregar_errores(errores2);
        return false;
    }

    // comprobar_sintaxis and analizar are given no symbol table, so translation comes first. c
    // gets no checks of its own, being built from two sentences that are checked.
    a.traducir(simbolos);
    b.traducir(simbolos);
    c.traducir(simbolos);
    std::vector<std::string> errores_sintaxis1, errores_sintaxis2;
    if (!a.comprobar_sintaxis(errores_sintaxis1) || !b.comprobar_sintaxis(errores_sintaxis2)) {
        agregar_linea("Informe de errores de sintaxis");
        agregar_errores(errores_sintaxis1);
        agregar_errores(errores_sintaxis2);
        return false;
    }

    // Pointers make the loop analyse a and b themselves; a list of objects would hold copies and
    // the results would be lost.
    for (sentencia* s : {&a, &b}) {
        const std::string incompleto = analizar_entera(*s);
        if (!incompleto.empty()) {
            agregar_linea(incompleto);
            return false;
        }
    }
    // A sentence over p and q is refused against one over p alone, even if q never alters its
    // value.
    if (ordenadas(a.lista_de_variables()) != ordenadas(b.lista_de_variables())) {
        agregar_linea("Utilice las mismas variables en ambas proposiciones");
        return false;
    }
    // With the same variables the biconditional has no more of them than either sentence, but it
    // holds one operator more than both together and may need more sub-expressions than the
    // engine can name.
    const std::string incompleto = analizar_entera(c);
    if (!incompleto.empty()) {
        agregar_linea(incompleto);
        return false;
    }

    // Filled only after every early return, so a failed test leaves resultado untouched.
    resultado.clase1 = a.clasificar();
    resultado.clase2 = b.clasificar();
    resultado.trabajo1 = traducir_a_usuario(a.texto_de_trabajo());
    resultado.trabajo2 = traducir_a_usuario(b.texto_de_trabajo());
    resultado.clase_bicondicional = c.clasificar();
    return true;
}

// Needs a result from a comparar that returned true; otherwise the texts and verdicts would be
// blank.
void comparacion_de_sentencias::escribir_distinto_valor(const resultado_comparacion& r) {
    agregar_linea("Distinto valor logico");
    agregar_linea(r.trabajo1 + " -->> " + r.clase1);
    agregar_linea(r.trabajo2 + " -->> " + r.clase2);
}
