// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/logica/comparacion.h"

#include <algorithm>

#include "engine/logica/resultado_analisis.h"

namespace {

std::vector<char> ordenadas(std::vector<char> variables) {
    std::sort(variables.begin(), variables.end());
    return variables;
}

const char* const cabecera_simbolos = "Informe de errores";
const char* const cabecera_sintaxis = "Informe de errores de sintaxis";

// The report of a refused sentence: its heading, then each message. The symbol check quotes the
// characters as the student typed them, so its messages stay as they are; the syntax check
// quotes pairs of the translated text (and one of its fixed texts, "{...}", holds the internal
// conjunction), so its messages go back into the user's symbols.
std::vector<std::string> informe_de_errores(const resultado_analisis& r,
                                            const simbolos_usuario& simbolos) {
    const bool de_simbolos = r.final == desenlace::errores_de_simbolos;
    std::vector<std::string> lineas{de_simbolos ? cabecera_simbolos : cabecera_sintaxis};
    for (const std::string& m : r.mensajes)
        lineas.push_back(de_simbolos ? m : a_simbolos_usuario(m, simbolos));
    return lineas;
}

std::vector<std::string> distinto_valor(const resultado_analisis& a, const resultado_analisis& b,
                                        const simbolos_usuario& simbolos) {
    return {"Distinto valor logico",
            a_simbolos_usuario(a.registro.texto_de_trabajo(), simbolos) + " -->> " +
                a.registro.clasificar(),
            a_simbolos_usuario(b.registro.texto_de_trabajo(), simbolos) + " -->> " +
                b.registro.clasificar()};
}

} // namespace

resultado_comparacion comparar_textos(const std::string& t1, const std::string& t2,
                                      const simbolos_usuario& simbolos,
                                      prueba_de_comparacion prueba) {
    const resultado_analisis a = analizar_texto(t1, simbolos, false);
    const resultado_analisis b = analizar_texto(t2, simbolos, false);
    resultado_comparacion r;

    // Each check looks at sentence 2 only once sentence 1 passed it. A sentence whose
    // parentheses cannot be decomposed is reported as a syntax error, after the others.
    for (const desenlace fallo :
         {desenlace::errores_de_simbolos, desenlace::errores_de_sintaxis, desenlace::irreducible})
        for (const resultado_analisis* s : {&a, &b})
            if (s->final == fallo) {
                r.lineas = informe_de_errores(*s, simbolos);
                return r;
            }
    // Without a table there is nothing to compare. A table that stops at the 26th
    // sub-expression is no obstacle: the classes are always the whole sentences'.
    for (const resultado_analisis* s : {&a, &b})
        if (s->final == desenlace::demasiadas_variables) {
            r.lineas = {texto_demasiadas_variables};
            return r;
        }
    if (ordenadas(a.registro.lista_de_variables()) != ordenadas(b.registro.lista_de_variables())) {
        r.lineas = {"Utilice las mismas variables en ambas proposiciones"};
        return r;
    }
    // With the same variables the biconditional has no more of them than either sentence. It
    // holds one operator more than both together, and often more than 26; its class is still
    // the whole biconditional's.
    const resultado_analisis c =
        analizar_texto("(" + t1 + ")" + simbolos[6] + "(" + t2 + ")", simbolos, false);
    if (c.con_errores()) {
        r.lineas = informe_de_errores(c, simbolos);
        return r;
    }

    r.con_veredicto = true;
    const std::string clase = c.registro.clasificar();
    if (prueba == prueba_de_comparacion::equivalencia && clase == "tautologia")
        r.lineas = {"Son logicamente Equivalentes", "ambos son " + a.registro.clasificar()};
    else if (prueba == prueba_de_comparacion::negacion && clase == "contradiccion")
        // Opposite sentences share their verdict only when it is "contingencia"; otherwise one
        // is the tautology and the other the contradiction, so both are named.
        r.lineas = {"Valor logico inverso", "la primera es " + a.registro.clasificar() +
                                                " y la segunda " + b.registro.clasificar()};
    else
        r.lineas = distinto_valor(a, b, simbolos);
    return r;
}
