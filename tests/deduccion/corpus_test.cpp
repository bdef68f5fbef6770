// SPDX-License-Identifier: GPL-3.0-or-later
// The corpus of classic arguments, each proved as a student would: every proof is accepted; and
// each broken in the ways students break them, refused with the message that says how.
#include "tests/deduccion/apoyo_deduccion.h"

namespace {

// Checks stored proofs whole, then damages them and checks again. Proofs are loaded from the
// corpus, shown to be complete, edited in memory and passed to the checker, whose first complaint
// has to match the expected text. The later tests follow an error to the lines that depend on it,
// and compare a check resumed at the edited line with a full one. Line numbers in messages and
// helpers start at 1, while the vectors start at 0.
TEST(corpus_deduccion, cada_demostracion_del_corpus_esta_completa) {
    const auto todas = corpus();
    // A floor on the count, since with an empty corpus the loop would pass without checking a
    // proof.
    EXPECT_GE(todas.size(), 30u);
    for (const auto& [nombre, d] : todas) {
        const revision_demostracion r = revisar(d);
        EXPECT_TRUE(r.completa) << nombre << ": " << r.estado;
        for (std::size_t i = 0; i < r.lineas.size(); ++i)
            EXPECT_TRUE(r.lineas[i].correcta) << nombre << ": " << r.lineas[i].mensaje;
    }
}

} // namespace

namespace {

// Uses EXPECT because ASSERT needs a function that returns void. After a failed read the proof is
// returned all the same, and the caller's own checks have to stop on it.
demostracion del_corpus(const std::string& nombre) {
    const lectura_demostracion l = leer_archivo_demostracion(std::string(CORPUS_DEDUCCION) + "/" +
                                                             nombre + extension_demostracion);
    EXPECT_TRUE(l.ok) << nombre << ": " << l.mensaje;
    return l.prueba;
}

// What the checker tells first: the first wrong line's message, or the proof's state.
std::string lo_que_dice(const revision_demostracion& r) {
    // The number counts from 1 and 0 means that no line is wrong, hence the subtraction and the
    // fallback to the state.
    const int k = r.primera_incorrecta();
    return k ? r.lineas[static_cast<std::size_t>(k - 1)].mensaje : r.estado;
}

// Turns a line number as the messages give it into an index; at() throws when the proof has no
// such line. The reference points into the vector, so it must not be kept across an insert or an
// erase.
linea_demostracion& linea(demostracion& d, int n) {
    return d.lineas.at(static_cast<std::size_t>(n - 1));
}

struct mutacion {
    const char* que;
    const char* archivo;
    // Edits the proof in place, after it has been found complete.
    void (*cambiar)(demostracion&);
    const char* esperado;
};

const mutacion mutaciones[] = {
    {"una cita equivocada", "silogismo_hipotetico",
     [](demostracion& d) { linea(d, 5).citas = "2, 3"; },
     "Modus ponens necesita A y A>B: la linea 3 no es q, el antecedente de la linea 2"},
    {"una cita de una linea que no hay", "modus_ponens",
     [](demostracion& d) { linea(d, 3).citas = "1, 4"; }, "la linea 3 cita la 4, que no existe"},
    {"una cita de una linea posterior", "silogismo_hipotetico",
     [](demostracion& d) { linea(d, 4).citas = "1, 5"; },
     "la linea 4 cita la 5, que viene despues"},
    {"una cita dentro de un supuesto cerrado", "de_morgan_disyuncion_negada",
     [](demostracion& d) { linea(d, 12).citas = "3, 11"; },
     "la linea 12 cita la 3, que esta dentro de un supuesto ya cerrado"},
    {"un supuesto citado con otro final", "silogismo_disyuntivo",
     [](demostracion& d) { linea(d, 9).citas = "1, 3-5, 7-8"; },
     "la linea 9 cita 3-5, pero el supuesto de la linea 3 termina en la linea 6"},
    {"un supuesto citado desde dentro", "silogismo_hipotetico",
     [](demostracion& d) { linea(d, 6).profundidad = 1; },
     "la linea 6 cita 3-5, pero el supuesto de la linea 3 sigue abierto en ella"},
    {"una regla equivocada", "modus_tollens", [](demostracion& d) { linea(d, 7).regla = "RAA"; },
     "Reduccion al absurdo necesita un supuesto de -A para A: el supuesto de la linea 3 es p, "
     "no --p"},
    {"una regla con otras citas", "ex_falso", [](demostracion& d) { linea(d, 4).regla = "EN"; },
     "Eliminacion de la negacion cita dos lineas, y la linea 4 cita una linea"},
    {"una regla que no existe", "modus_ponens", [](demostracion& d) { linea(d, 3).regla = "XX"; },
     "la linea 3 usa una regla que no existe: \"XX\""},
    {"una linea sin regla", "modus_ponens", [](demostracion& d) { linea(d, 3).regla = " "; },
     "la linea 3 no dice de que regla sale"},
    {"una regla derivada sin permiso", "derivadas_modus_tollens",
     [](demostracion& d) { d.reglas = reglas_permitidas::por_defecto(); },
     "la linea 4 usa Silogismo hipotetico (SH), que no esta entre las reglas permitidas"},
    {"una sentencia que no sale de la regla", "doble_negacion",
     [](demostracion& d) { linea(d, 2).sentencia = "--p"; },
     "Doble negacion da A de --A: la linea 2 no es p"},
    {"un supuesto sin cerrar", "silogismo_hipotetico", [](demostracion& d) { d.lineas.pop_back(); },
     "el supuesto de la linea 3 no se ha cerrado"},
    {"la conclusion dentro de un supuesto", "conmutativa_conjuncion",
     [](demostracion& d) {
         d.lineas.insert(d.lineas.begin() + 3, linea_demostracion{1, "r", "Sup", ""});
         linea(d, 5).profundidad = 1;
     },
     "la conclusion esta en la linea 5, dentro del supuesto de la linea 4, que no se ha cerrado"},
    {"una linea mas adentro sin supuesto", "de_morgan_disyuncion_negada",
     [](demostracion& d) { linea(d, 12).profundidad = 1; },
     "la linea 12 esta mas adentro que la linea anterior sin ser un supuesto"},
    {"un supuesto dos niveles mas adentro", "tercero_excluido",
     [](demostracion& d) { linea(d, 2).profundidad = 3; },
     "el supuesto de la linea 2 esta 2 niveles mas adentro que la linea anterior: un supuesto "
     "abre un solo nivel"},
    {"una premisa dentro de un supuesto", "conmutativa_disyuncion",
     [](demostracion& d) { linea(d, 3).regla = "Pr"; },
     "la premisa de la linea 3 esta dentro de un supuesto"},
    {"la ultima linea no es la conclusion", "modus_ponens",
     [](demostracion& d) { d.conclusion = "r"; }, "la ultima linea, q, no es la conclusion, r"},
    {"sin conclusion", "modus_ponens", [](demostracion& d) { d.conclusion = " "; },
     "falta la conclusion que se quiere demostrar"},
    {"una linea de una sentencia rota", "modus_ponens",
     [](demostracion& d) { linea(d, 1).sentencia = "p>(q"; },
     "la linea 1 no es una sentencia correcta: Falta cerrar un parentesis"},
    {"una linea sin sentencia", "modus_ponens", [](demostracion& d) { linea(d, 2).sentencia = ""; },
     "la linea 2 no tiene sentencia"},
};

TEST(corpus_deduccion, cada_mutacion_se_rechaza_diciendo_por_que) {
    for (const mutacion& m : mutaciones) {
        demostracion d = del_corpus(m.archivo);
        // The intact proof has to pass first, or the refusal below could have another cause than
        // the edit.
        ASSERT_TRUE(revisar(d).completa) << m.archivo;
        m.cambiar(d);
        const revision_demostracion r = revisar(d);
        EXPECT_FALSE(r.completa) << m.que;
        EXPECT_EQ(lo_que_dice(r), m.esperado) << m.que;
    }
}

// A line is no better than the lines it stands on: one that cites a wrong line is wrong too.
TEST(corpus_deduccion, una_linea_que_cita_una_linea_mala_esta_mal) {
    demostracion d = del_corpus("cadena_de_condicionales");
    linea(d, 4).citas = "2, 3";
    const revision_demostracion r = revisar(d);
    EXPECT_EQ(r.lineas[3].mensaje,
              "Modus ponens necesita A y A>B: la linea 3 no es q, el antecedente de la linea 2");
    EXPECT_EQ(r.lineas[4].mensaje, "la linea 5 cita la 4, que no es correcta");
    EXPECT_EQ(r.estado, "la linea 4 no es correcta");
}

// After any one line of a corpus proof is changed or taken out, checking again from that line
// with the earlier verdicts kept gives what checking the whole proof gives.
TEST(corpus_deduccion, revisar_desde_la_linea_cambiada_es_como_revisarla_entera) {
    for (const auto& [nombre, original] : corpus()) {
        // One set of verdicts on the untouched proof serves all the edits below, each made on a
        // fresh copy.
        const revision_demostracion antes = revisar(original);
        for (std::size_t k = 0; k < original.lineas.size(); ++k) {
            // 0 negates the sentence, 1 takes the line out, 2 moves it one level deeper.
            for (int cambio = 0; cambio < 3; ++cambio) {
                demostracion d = original;
                if (cambio == 0)
                    d.lineas[k].sentencia = "-(" + d.lineas[k].sentencia + ")";
                else if (cambio == 1)
                    d.lineas.erase(d.lineas.begin() + static_cast<std::ptrdiff_t>(k));
                else
                    d.lineas[k].profundidad += 1;
                // k is an index from 0: verdicts before it are taken from the earlier check and
                // the rest are worked out again. After an erase the following lines have moved up
                // one place, so their old verdicts no longer match. Erasing the last line leaves k
                // equal to the number of lines, with none to check again but a state to recompute.
                const revision_demostracion parcial =
                    revisar_demostracion(d, simbolos_internos, &antes, k);
                const revision_demostracion entera = revisar(d);
                ASSERT_EQ(parcial.lineas.size(), entera.lineas.size());
                for (std::size_t i = 0; i < entera.lineas.size(); ++i) {
                    EXPECT_EQ(parcial.lineas[i].mensaje, entera.lineas[i].mensaje)
                        << nombre << ", cambio " << cambio << " en la linea " << k + 1;
                    // The open assumptions are compared too, since a wrong set could hide behind
                    // equal messages.
                    EXPECT_EQ(parcial.lineas[i].supuestos, entera.lineas[i].supuestos);
                }
                EXPECT_EQ(parcial.estado, entera.estado);
            }
        }
    }
}

} // namespace
