// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deduccion/reglas_deduccion.h"

#include <cstddef>
#include <vector>

namespace {

using R = regla_deduccion;
using C = clase_regla;

// Rows must stay in the order of the enum's values, because datos_de uses the value of a rule as
// its index here. The second text is another accepted abbreviation, empty when there is none; the
// class decides whether the rule is on by default.
const datos_regla tabla[num_reglas_deduccion] = {
    {R::premisa, "Pr", "", "Premisa", C::basica},
    {R::supuesto, "Sup", "", "Supuesto", C::basica},
    {R::reiteracion, "R", "", "Reiteracion", C::basica},
    {R::intro_conjuncion, "IC", "", "Introduccion de la conjuncion", C::basica},
    {R::elim_conjuncion, "EC", "", "Eliminacion de la conjuncion", C::basica},
    {R::intro_disjuncion, "ID", "", "Introduccion de la disjuncion", C::basica},
    {R::elim_disjuncion, "ED", "", "Eliminacion de la disjuncion", C::basica},
    {R::intro_condicional, "IO", "", "Introduccion del condicional", C::basica},
    {R::modus_ponens, "MP", "EO", "Modus ponens", C::basica},
    {R::intro_bicondicional, "IB", "", "Introduccion del bicondicional", C::basica},
    {R::elim_bicondicional, "EB", "", "Eliminacion del bicondicional", C::basica},
    {R::intro_negacion, "IN", "", "Introduccion de la negacion", C::basica},
    {R::elim_negacion, "EN", "", "Eliminacion de la negacion", C::basica},
    {R::ex_falso, "EFQ", "", "Ex falso quodlibet", C::basica},
    {R::reduccion_al_absurdo, "RAA", "", "Reduccion al absurdo", C::basica},
    {R::doble_negacion, "DN", "", "Doble negacion", C::basica},
    {R::modus_tollens, "MT", "", "Modus tollens", C::derivada},
    {R::silogismo_disyuntivo, "SD", "", "Silogismo disyuntivo", C::derivada},
    {R::silogismo_hipotetico, "SH", "", "Silogismo hipotetico", C::derivada},
    {R::de_morgan, "DM", "", "De Morgan", C::derivada},
    {R::contraposicion, "CP", "", "Contraposicion", C::derivada},
    {R::tercero_excluido, "TND", "", "Tercero excluido", C::derivada},
    {R::definicion, "Def", "", "Definicion", C::definicion},
};

// The plain vowel of an accented Latin-1 one (either case), or 0.
char vocal_sin_acento(unsigned char c) {
    // Keyed by Latin-1 codes; llano brings the UTF-8 form to the same codes first, so one table
    // serves both encodings.
    static const struct {
        unsigned char letra;
        char vocal;
    } acentuadas[] = {{0xE1, 'a'}, {0xC1, 'a'}, {0xE9, 'e'}, {0xC9, 'e'}, {0xED, 'i'}, {0xCD, 'i'},
                      {0xF3, 'o'}, {0xD3, 'o'}, {0xFA, 'u'}, {0xDA, 'u'}, {0xFC, 'u'}, {0xDC, 'u'}};
    for (const auto& a : acentuadas)
        if (a.letra == c)
            return a.vocal;
    return 0;
}

// Lower case, without the blanks around it and with the accented vowels of UTF-8 (or of Latin-1,
// one byte each) as plain ones: what a typed rule is compared by.
std::string llano(const std::string& t) {
    // The blanks are skipped by moving two ends inwards; a text of blanks alone makes them meet
    // and gives an empty result.
    std::size_t a = 0, b = t.size();
    while (a < b && (t[a] == ' ' || t[a] == '\t'))
        ++a;
    while (b > a && (t[b - 1] == ' ' || t[b - 1] == '\t'))
        --b;
    std::string r;
    for (std::size_t i = a; i < b; ++i) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        // In UTF-8 the letters 0xC0 to 0xFF are 0xC3 and a second byte 0x40 lower than their code:
        // 0xC3 0xA1 becomes 0xE1, which is then turned into a plain "a". The bound keeps a lone
        // 0xC3 at the end from reading past the text.
        if (c == 0xC3 && i + 1 < b) { // the two-byte UTF-8 of a Latin-1 letter
            ++i;
            c = static_cast<unsigned char>(static_cast<unsigned char>(t[i]) + 0x40);
        }
        const char sin_acento = vocal_sin_acento(c);
        if (sin_acento) {
            r += sin_acento;
            continue;
        }
        r += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    }
    return r;
}

bool siempre_permitida(R r) {
    return r == R::premisa || r == R::supuesto;
}

} // namespace

const datos_regla& datos_de(regla_deduccion r) {
    return tabla[static_cast<int>(r)];
}

std::optional<regla_deduccion> regla_de_texto(const std::string& texto) {
    const std::string t = llano(texto);
    if (t.empty())
        return std::nullopt;
    // Every line of every check asks this: the table's own words made plain once.
    struct llanos {
        std::string abreviatura, otra, nombre;
    };
    // A local static is initialised once, at the first call, even with several threads calling.
    // Its entries follow the order of the table, so the same index serves both lists below.
    static const std::vector<llanos> de_la_tabla = [] {
        std::vector<llanos> r;
        for (const datos_regla& d : tabla)
            r.push_back({llano(d.abreviatura), llano(d.otra), llano(d.nombre)});
        return r;
    }();
    for (std::size_t k = 0; k < de_la_tabla.size(); ++k) {
        const llanos& l = de_la_tabla[k];
        // The whole text has to match, not a beginning of it: "mp", "EO" and "modus ponens" all
        // give modus_ponens, while "modus" gives nothing.
        if (t == l.abreviatura || (!l.otra.empty() && t == l.otra) || t == l.nombre)
            return tabla[k].regla;
    }
    return std::nullopt;
}

reglas_permitidas reglas_permitidas::por_defecto() {
    reglas_permitidas p;
    // Basic rules and definitions start allowed and derived ones do not: MP and Def are on, MT is
    // off until it is permitted.
    for (const datos_regla& d : tabla)
        p.si_[static_cast<int>(d.regla)] = d.clase != clase_regla::derivada;
    return p;
}

reglas_permitidas reglas_permitidas::todas() {
    reglas_permitidas p;
    p.si_.fill(true);
    return p;
}

bool reglas_permitidas::permite(regla_deduccion r) const {
    // Premisa and Supuesto pass whatever the stored flag says, since a proof could not state its
    // premises or open a subproof without them.
    return siempre_permitida(r) || si_[static_cast<int>(r)];
}

void reglas_permitidas::permitir(regla_deduccion r, bool si) {
    // Asking to forbid Premisa or Supuesto stores true all the same, so their flags agree with
    // what permite answers.
    si_[static_cast<int>(r)] = si || siempre_permitida(r);
}

std::string reglas_permitidas::texto() const {
    std::string t;
    // Abbreviations are written in table order, separated by a blank. None of them contains a
    // blank or a comma, so de_texto can split the text into the same rules again.
    for (const datos_regla& d : tabla)
        if (permite(d.regla)) {
            if (!t.empty())
                t += ' ';
            t += d.abreviatura;
        }
    return t;
}

std::optional<reglas_permitidas> reglas_permitidas::de_texto(const std::string& texto,
                                                             std::string* desconocida) {
    reglas_permitidas p;
    std::size_t i = 0;
    while (i < texto.size()) {
        // Blanks separate the words, so a rule has to be given here by a one-word form: "Modus
        // ponens" would be read as "Modus", which is unknown, and the whole text would be refused.
        const std::size_t fin = texto.find_first_of(" ,\t", i);
        const std::string palabra = texto.substr(i, fin == std::string::npos ? fin : fin - i);
        i = fin == std::string::npos ? texto.size() : fin + 1;
        // Separators in a row leave empty words between them, as in "MP, MT" after the comma; they
        // are skipped and not taken as unknown rules.
        if (palabra.empty())
            continue;
        const std::optional<R> r = regla_de_texto(palabra);
        if (!r) {
            // Reading stops at the first unknown word, the only one reported; the caller may pass
            // null when it does not need it.
            if (desconocida)
                *desconocida = palabra;
            return std::nullopt;
        }
        p.permitir(*r);
    }
    return p;
}

bool es_contradiccion(const formula& f) {
    if (!f.es_binaria() || f.principal() != conectiva::conjuncion)
        return false;
    const formula a = f.izquierda(), b = f.derecha();
    // Either side may be the negated one, and the sides may be compound: ~p together with ~~p
    // counts, as the second negates the first.
    return (b.es_negacion() && b.operando() == a) || (a.es_negacion() && a.operando() == b);
}

std::optional<formula> definicion_de(const formula& f) {
    if (!f.es_binaria())
        return std::nullopt;
    // Set in each case that goes on to the return below; the default case leaves the function
    // before it could be read. An exclusive disjunction of p and q, for example, becomes the
    // negation of their biconditional.
    conectiva dentro;
    switch (f.principal()) {
    case conectiva::disjuncion_exclusiva:
        dentro = conectiva::bicondicional;
        break;
    case conectiva::disjuncion_negativa:
        dentro = conectiva::conjuncion;
        break;
    case conectiva::conjuncion_negativa:
        dentro = conectiva::disjuncion;
        break;
    default:
        return std::nullopt;
    }
    return formula::negacion(formula::binaria(dentro, f.izquierda(), f.derecha()));
}

bool una_definicion_aplicada(const formula& antes, const formula& despues) {
    // Down the one path where the two differ, without recursion: a student's sentence may be
    // nested as deep as any other.
    formula a = antes, b = despues;
    for (;;) {
        // Equal sentences have no definition applied between them. This can only happen on the
        // first round, because each step down goes to parts that differ.
        if (a == b)
            return false;
        const std::optional<formula> da = definicion_de(a), db = definicion_de(b);
        // Tried in both directions, so a line may either unfold a definition or fold it back. It
        // comes before going down, because the two forms have different main connectives and the
        // next test would reject them.
        if ((da && *da == b) || (db && *db == a))
            return true;
        // Variables are ruled out before the main connectives are compared. Past this point both
        // sentences have the same connective, so testing one of them for negation is enough.
        if (a.es_variable() || b.es_variable() || a.principal() != b.principal())
            return false;
        if (a.es_negacion()) {
            a = a.operando();
            b = b.operando();
        } else if (a.izquierda() == b.izquierda()) {
            // The left sides are equal, so the whole difference lies on the right. From r & A to r
            // & B, the loop goes on with A and B alone.
            a = a.derecha();
            b = b.derecha();
        } else if (a.derecha() == b.derecha()) {
            a = a.izquierda();
            b = b.izquierda();
        } else {
            // Both sides differ, which would take at least two replacements; a single step allows
            // one.
            return false;
        }
    }
}
