// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ayuda/contenido_guia.h"

#include "engine/deduccion/ejemplos_reglas.h"
#include "engine/deduccion/exportacion_demostracion.h"
#include "engine/logica/alfabeto.h"
#include "engine/logica/escapado.h"
#include "engine/logica/escritura_con_teclado.h"
#include "engine/logica/operadores.h"
#include "engine/logica/resultado_analisis.h"

namespace guia {

namespace {

// Builds the HTML of the syntax guide for one set of operator symbols. Sentences are kept here in
// the internal characters, turned into the user's symbols and run through the analyser, so the
// groupings, truth values and verdicts are computed and not typed in. guia_de_sintaxis appends the
// page to one string from top to bottom. Each example row also adds an entry to the list of
// examples and carries that entry's index in its link, so page and list are only valid as a pair.
const char* nombre(int ranura) {
    return conectivas[ranura].nombre;
}

// When each operator's sentence ("a op b", "op a") is true.
const char* const verdadera_cuando[8] = {
    "a y b son verdaderas",           "a y b son las dos falsas (ni a ni b)",
    "a, b o las dos son verdaderas",  "a y b no son las dos verdaderas",
    "solo una de a y b es verdadera", "a es falsa o b es verdadera",
    "a y b tienen el mismo valor",    "a es falsa",
};

// anadir_escapado_html appends to its first argument; this wrapper returns the result so it can
// stand inside a concatenation. Symbols and sentences may hold "&" or "<", which the page would
// otherwise take as markup.
std::string escapado(const std::string& texto) {
    std::string e;
    anadir_escapado_html(e, texto);
    return e;
}

// A sentence written with the internal characters, in the user's symbols.
std::string en_simbolos(const std::string& interna, const simbolos_usuario& simbolos) {
    return a_simbolos_usuario(interna, simbolos);
}

// True when the text is wholly enclosed by one pair of parentheses.
bool entre_parentesis(const std::string& t) {
    // The size is tested first because front() and back() are undefined on an empty string.
    if (t.size() < 2 || t.front() != '(' || t.back() != ')')
        return false;
    // Depth of open parentheses. If it falls back to 0 before the last character, the first
    // parenthesis closes early: "(a)|(b)" passes the test above, but the depth is 0 at k = 2, so
    // the answer is false.
    int abiertos = 0;
    for (std::size_t k = 0; k < t.size(); ++k) {
        abiertos += t[k] == '(' ? 1 : t[k] == ')' ? -1 : 0;
        if (abiertos == 0 && k + 1 < t.size())
            return false;
    }
    return true;
}

// "a op b", or "op a" for the negator, in the internal characters.
std::string con_operador(int ranura) {
    return ranura == 7 ? "-a" : std::string("a") + alfabeto::internos[ranura] + "b";
}

// The truth values of "a op b" (or "op a") as the analyser computes them, row by row as the
// report prints them, or "" when the symbols do not let it be analysed.
std::string valores(int ranura, const simbolos_usuario& simbolos) {
    const resultado_analisis r =
        analizar_texto(en_simbolos(con_operador(ranura), simbolos), simbolos, false);
    if (r.final != desenlace::analizada)
        return "";
    const tabla_de_verdad& t = r.registro.tabla;
    std::string v;
    // Rows count from 1 and columns from 0; the last column holds the value of the whole sentence.
    // Two variables give four values, so a conjunction reads "V F F F".
    for (int fila = 1; fila <= t.filas(); ++fila)
        v += std::string(v.empty() ? "" : " ") + t.caracter(fila, t.columnas() - 1);
    return v;
}

// What is typed for the operator: its keys, each in <tt>, or a dash when it can only be pasted.
std::string teclas(int ranura, const simbolos_usuario& simbolos) {
    std::string t;
    // The first key opens the text and each later one is joined with " o ", so two keys read as "x
    // o y". No keys leave t empty, which becomes the dash.
    for (const std::string& k : teclas_de(static_cast<std::size_t>(ranura), simbolos))
        t += (t.empty() ? "<tt>" : " o <tt>") + escapado(k) + "</tt>";
    return t.empty() ? "-" : t;
}

// The analyser's verdict on a sentence already in the user's symbols, or "" when the analysis does
// not finish. The enlace lambda takes "" as a request for agrupacion(), which gives "" for such a
// sentence too, so the cell stays blank.
std::string clase(const std::string& sentencia, const simbolos_usuario& simbolos) {
    const resultado_analisis r = analizar_texto(sentencia, simbolos, false);
    return r.final == desenlace::analizada ? r.registro.clasificar() : "";
}

} // namespace

// Works from the analyser's list of sub-expressions, in which a capital letter stands for an
// earlier one: 'A' for the first, 'B' for the second. They are expanded in order, so whatever a
// letter refers to is already written out in full, and the last one is the whole sentence. For
// "a|b.c" the list is "b.c" and "a|A", which gives "a|(b.c)".
std::string agrupacion(const std::string& sentencia, const simbolos_usuario& simbolos) {
    const resultado_analisis r = analizar_texto(sentencia, simbolos, false);
    if (r.final != desenlace::analizada)
        return "";
    // The word struct is needed: the parameter named sentencia hides the type of the same name.
    const struct sentencia& s = r.registro;
    // A lone variable has no operation and so no sub-expressions. It is returned as it is, since
    // leidas.back() below needs at least one element.
    if (s.num_subexpresiones == 0)
        return en_simbolos(s.texto_de_trabajo(), simbolos);
    // Each sub-expression written out, its earlier ones in parentheses unless they hold them.
    std::vector<std::string> leidas;
    for (int k = 0; k < s.num_subexpresiones; ++k) {
        std::string t;
        for (char c : s.subexpresiones[static_cast<std::size_t>(k)].expresion) {
            const int j = c - 'A';
            // Only a capital that names an earlier sub-expression is replaced. Characters below
            // 'A', such as parentheses, give a negative j, and a lower-case variable gives 32 or
            // more, beyond k while the references stay within 'A' to 'Z'.
            if (j >= 0 && j < k) {
                const std::string& dentro = leidas[static_cast<std::size_t>(j)];
                t += entre_parentesis(dentro) ? dentro : "(" + dentro + ")";
            } else
                t += c;
        }
        leidas.push_back(t);
    }
    // The conversion waits until the end because the letter test and entre_parentesis work on the
    // internal characters.
    return en_simbolos(leidas.back(), simbolos);
}

contenido guia_de_sintaxis(const simbolos_usuario& simbolos) {
    contenido g;
    auto simbolo = [&](int ranura) { return escapado(simbolos[static_cast<std::size_t>(ranura)]); };
    // Adds one example to g.ejemplos and returns its table row; the caller must append that row to
    // the page, or the example has no link. An empty lectura asks for the analyser's grouping.
    auto enlace = [&](const std::string& interna, std::string lectura, std::string nota) {
        const std::string sentencia = en_simbolos(interna, simbolos);
        if (lectura.empty())
            lectura = agrupacion(sentencia, simbolos);
        g.ejemplos.push_back({sentencia, lectura, nota});
        // The index of the entry just added goes into the link as "ejemplo:k", so entries must not
        // be reordered or removed afterwards.
        const std::size_t k = g.ejemplos.size() - 1;
        return "<tr><td><tt>" + escapado(sentencia) + "</tt></td><td><tt>" +
               escapado(g.ejemplos[k].lectura) + "</tt></td><td>" + escapado(nota) +
               "</td><td><a href=\"ejemplo:" + std::to_string(k) + "\">Probar</a></td></tr>\n";
    };

    // A reference into g, so all that is appended to p is already in the result returned at the
    // end.
    std::string& p = g.pagina;
    p += "<html><head><title>Guia de sintaxis</title></head><body>\n";
    p += "<h3>Guia de sintaxis</h3>\n";
    p += "<p>Una sentencia se escribe con las variables <tt>a</tt> a <tt>z</tt> (letras "
         "minusculas), los parentesis <tt>(</tt> y <tt>)</tt> y los simbolos de los operadores. "
         "No admite mayusculas ni numeros. Los espacios no cuentan: \" Hacer \" los quita antes "
         "de analizar. Los simbolos son los elegidos en Herramientas, Modificar simbologia.</p>\n";

    p += "<h4>Operadores</h4>\n<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">\n";
    p += "<tr><th>Operador</th><th>Simbolo</th><th>Ejemplo</th><th>Es verdadera cuando</th>"
         "<th>Valores</th><th>Se teclea</th></tr>\n";
    // The negator, slot 7, is shown first. The numbers are slots, not table positions, and index
    // the names, symbols and descriptions alike.
    for (int ranura : {7, 0, 1, 2, 3, 4, 5, 6}) {
        const std::string ejemplo = en_simbolos(con_operador(ranura), simbolos);
        p += "<tr><td>" + std::string(nombre(ranura)) + "</td><td><tt>" + simbolo(ranura) +
             "</tt></td><td><tt>" + escapado(ejemplo) + "</tt></td><td>" +
             verdadera_cuando[ranura] + "</td><td><tt>" + valores(ranura, simbolos) +
             "</tt></td><td>" + teclas(ranura, simbolos) + "</td></tr>\n";
    }
    p += "</table>\n<p>Valores: los del ejemplo en su tabla de verdad, fila a fila, cuando a y b "
         "valen VV, VF, FV y FF (en la negacion, cuando a vale V y F).</p>\n";
    // The keys are spelled with HTML entities because this literal goes into the page without
    // passing through escapado.
    p += "<p>Se teclea: en cualquier campo de sentencia, <tt>&amp; !| | !&amp; ^ -&gt; = ~</tt> (y "
         "<tt>&lt;-&gt;</tt> para la bicondicional) se convierten en los simbolos elegidos al "
         "escribirlos, salvo cuando cada uno de sus caracteres esta en algun simbolo elegido: "
         "entonces se escriben tal cual. Las ventanas de razonamientos, deduccion natural y arbol "
         "semantico "
         "tienen ademas una fila con un boton por operador, que lo escribe donde esta el "
         "cursor.</p>\n";

    p += "<h4>Como se agrupa una sentencia sin parentesis</h4>\n";
    p += "<p>La negacion (<tt>" + simbolo(7) +
         "</tt>) se aplica a la letra o al parentesis que la sigue, antes que nada. Despues, los "
         "operadores se agrupan en este orden, del que mas une al que menos:</p>\n<ol>\n";
    for (int ranura : orden_de_union)
        p += "<li>" + std::string(nombre(ranura)) + " <tt>" + simbolo(ranura) + "</tt></li>\n";
    p += "</ol>\n<p>Entre operadores iguales se agrupa de izquierda a derecha. Los parentesis "
         "agrupan lo que encierran antes que todo lo demas. Al pulsar Probar, la sentencia pasa "
         "al campo de la ventana principal.</p>\n";
    p += "<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">\n"
         "<tr><th>Sentencia</th><th>Se lee como</th><th></th><th></th></tr>\n";
    p += enlace("-a.b", "", "la negacion toma solo la letra");
    p += enlace("-(a.b)", "", "o el parentesis");
    // One row for each pair of neighbours in the order, six from seven operators. The looser
    // operator is put first on purpose: read from left to right, a and b would be joined, so
    // parentheses around b and c show that the tighter one wins.
    for (std::size_t k = 0; k + 1 < orden_de_union.size(); ++k) {
        const int fuerte = orden_de_union[k], debil = orden_de_union[k + 1];
        const std::string interna =
            std::string("a") + alfabeto::internos[debil] + "b" + alfabeto::internos[fuerte] + "c";
        p += enlace(interna, "", std::string(nombre(fuerte)) + " une mas que " + nombre(debil));
    }
    p += enlace("a>b>c", "", "operadores iguales: de izquierda a derecha");
    p += enlace("a%b%c", "", "tambien la bicondicional");
    p += enlace("(a|b).c", "", "los parentesis cambian el orden");
    p += "</table>\n";

    p += "<h4>Limites</h4>\n<ul>\n";
    p += "<li>Como mucho " + std::to_string(max_variables) +
         " variables distintas en una sentencia.</li>\n";
    p += "<li>Como mucho " + std::to_string(max_operaciones) +
         " operaciones: cada operador y cada negacion cuentan una; los parentesis no cuentan. "
         "Con mas, el analisis queda incompleto.</li>\n</ul>\n";

    // The arguments window's two classic cases, in the student's symbols.
    const auto t = [&](const char* interna) {
        return "<tt>" + escapado(en_simbolos(interna, simbolos)) + "</tt>";
    };
    // Row 3 comes from the order VV, VF, FV, FF. With p F and q V, both p>q and q are true while p
    // is false, which is the counterexample.
    p += "<h4>Razonamientos</h4>\n<p>En Herramientas, Razonamientos: escriba las premisas, una "
         "por fila, y la conclusion, y pulse \" Hacer \". Con las premisas " +
         t("p>q") + " y " + t("p") + " y la conclusion " + t("q") +
         " (modus ponens) el razonamiento es valido: suponiendo falsa la conclusion y verdaderas "
         "las premisas se llega a una contradiccion. Con las premisas " +
         t("p>q") + " y " + t("q") + " y la conclusion " + t("p") +
         " (afirmacion del consecuente) no lo es: en la fila 3 de la tabla (p F, q V) las "
         "premisas son verdaderas y la conclusion falsa, y la tabla la marca.</p>\n";

    // Each rule with its small proof, written as "Copiar como texto" writes a proof, without
    // the goal's line.
    p += "<h4>Deduccion natural</h4>\n<p>En Herramientas, Deduccion natural (o con \"Demostrar\" "
         "en Razonamientos): una linea por fila, con su sentencia, su regla (la abreviatura) y "
         "las lineas que cita, como <tt>1, 3-5</tt> (\"3-5\": la subdemostracion del supuesto "
         "de la linea 3 a la linea 5). Enter anade una linea; Ctrl+Derecha la hace un supuesto "
         "que abre una subdemostracion y Ctrl+Izquierda la saca de ella. Las reglas derivadas "
         "se activan en el menu Reglas permitidas.</p>\n";
    p += "<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">\n"
         "<tr><th>Regla</th><th>Abreviatura</th><th>Ejemplo</th></tr>\n";
    // Walks the rules by number, so the values of regla_deduccion must run from 0 to
    // num_reglas_deduccion - 1 without gaps.
    for (int k = 0; k < num_reglas_deduccion; ++k) {
        const auto r = static_cast<regla_deduccion>(k);
        const demostracion d = ejemplo_de_regla(r, simbolos);
        std::string texto = texto_demostracion(d, revisar_demostracion(d, simbolos), simbolos);
        // Drops the first line, the goal. Without a line break find gives npos, and npos + 1 wraps
        // to 0, so the whole text is kept.
        texto = texto.substr(texto.find('\n') + 1);
        std::string abreviatura = abreviatura_de(r);
        // otra is a C string, empty when the rule has no second abbreviation. It is dereferenced
        // here, so it must not be null.
        if (*datos_de(r).otra)
            abreviatura += std::string(" o ") + datos_de(r).otra;
        // The proof goes in a pre element to keep its line breaks and indentation.
        p += "<tr><td>" + escapado(nombre_de(r)) + "</td><td><tt>" + escapado(abreviatura) +
             "</tt></td><td><pre>" + escapado(texto) + "</pre></td></tr>\n";
    }
    p += "</table>\n";

    p += "<h4>Ejemplos para probar</h4>\n<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">\n"
         "<tr><th>Sentencia</th><th>Resultado</th><th></th><th></th></tr>\n";
    const struct {
        const char* interna;
        const char* nota;
    } ejemplos[] = {
        {"a|-a", "tercero excluido"},
        {"a.-a", "no contradiccion"},
        {"((a>b).a)>b", "modus ponens"},
        {"((a>b).-b)>-a", "modus tollens"},
        {"-(a.b)%(-a|-b)", "ley de De Morgan"},
        {"(a>b)%(-b>-a)", "contraposicion"},
        {"a>b", "implicacion"},
    };
    // enlace converts the internal text itself, but clase expects the user's symbols, so the
    // sentence is converted here for it.
    for (const auto& e : ejemplos)
        p += enlace(e.interna, clase(en_simbolos(e.interna, simbolos), simbolos), e.nota);
    p += "</table>\n</body></html>\n";
    return g;
}

} // namespace guia
