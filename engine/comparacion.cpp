#include "engine/comparacion.h"

#include <algorithm>

#include "engine/resultado_analisis.h"

namespace {

std::vector<char> ordenadas(std::vector<char> variables) {
    std::sort(variables.begin(), variables.end());
    return variables;
}

// The heading and each message, wholly in the user's symbols (an engine message's "{...}"
// shows the conjunction symbol).
std::vector<std::string> informe_de_errores(const char* cabecera,
                                            const std::vector<std::string>& mensajes,
                                            const simbolos_usuario& simbolos) {
    std::vector<std::string> lineas{cabecera};
    for (const std::string& m : mensajes)
        lineas.push_back(a_simbolos_usuario(m, simbolos));
    return lineas;
}

// Why a checked sentence has no table of its own whole, or "" when it has. A table that is
// not the whole sentence's must give no verdict.
std::string sin_tabla_entera(const resultado_analisis& r) {
    if (r.final == desenlace::irreducible)
        return mensaje_irreducible;
    return r.aviso_incompleto();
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
    const resultado_analisis a = analizar_texto(t1, simbolos, "");
    const resultado_analisis b = analizar_texto(t2, simbolos, "");
    resultado_comparacion r;

    // Each check looks at sentence 2 only once sentence 1 passed it.
    for (const resultado_analisis* s : {&a, &b})
        if (s->final == desenlace::errores_de_simbolos) {
            r.lineas = informe_de_errores("Informe de errores", s->mensajes, simbolos);
            return r;
        }
    for (const resultado_analisis* s : {&a, &b})
        if (s->final == desenlace::errores_de_sintaxis) {
            r.lineas = informe_de_errores("Informe de errores de sintaxis", s->mensajes, simbolos);
            return r;
        }
    for (const resultado_analisis* s : {&a, &b}) {
        const std::string falta = sin_tabla_entera(*s);
        if (!falta.empty()) {
            r.lineas = {falta};
            return r;
        }
    }
    if (ordenadas(a.registro.lista_de_variables()) != ordenadas(b.registro.lista_de_variables())) {
        r.lineas = {"Utilice las mismas variables en ambas proposiciones"};
        return r;
    }
    // With the same variables the biconditional has no more of them than either sentence, but it
    // holds one operator more than both together and may need more sub-expressions than the
    // engine can name.
    const resultado_analisis c =
        analizar_texto("(" + t1 + ")" + simbolos[6] + "(" + t2 + ")", simbolos, "");
    if (c.con_errores()) {
        r.lineas = informe_de_errores("Informe de errores de sintaxis", c.mensajes, simbolos);
        return r;
    }
    const std::string falta = sin_tabla_entera(c);
    if (!falta.empty()) {
        r.lineas = {falta};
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
