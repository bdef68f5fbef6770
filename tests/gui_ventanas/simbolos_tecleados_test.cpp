// SPDX-License-Identifier: GPL-3.0-or-later
// Every field where a sentence is written, typed into with real keys in three symbol sets: the
// keyboard's sequences become the textbook's symbols as they are typed, and stay as typed where
// the student's own symbols are made of their characters. The row of operators writes at the
// caret of the field typed in last and leaves the keyboard there, its buttons named for a screen
// reader and labelled with the symbols.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <atk/atk.h>
#include <gtk/gtk.h>

#include "tests/support/mando_arboles.h"
#include "tests/support/mando_deduccion.h"
#include "tests/support/mando_razonamientos.h"
#include "tests/support/prueba_comparacion.h"
#include "tests/support/prueba_principal.h"
#include "tests/support/teclas_reales.h"
#include "ui/comun/sigue_simbolos.h"

namespace {

struct juego {
    const char* nombre;
    const char* simbologia;
    // "p<->q" typed, the caret taken one place left, and "~" typed: the field, and its caret.
    const char* tecleado;
    long cursor;
    const char* ayuda_implicacion;    // the implication button's tooltip
    const char* disyuncion_exclusiva; // what "^" gives
};

const juego juegos[] = {
    {"libro", "\xEF\xBB\xBF∧\n↓\n∨\n↑\n⊕\n→\n↔\n¬\n0\n", "p↔¬q", 3, "Implicacion: se teclea ->",
     "⊕"},
    {"teclado", "&\n!|\n|\n!&\n^\n->\n=\n~\n0\n", "p=~q", 3, "Implicacion: se teclea ->", "^"},
    {"programa", ".\n#\n|\n?\n@\n>\n%\n-\n0\n", "p%-q", 3, "Implicacion: se teclea >", "@"},
};

void PrintTo(const juego& j, std::ostream* os) {
    *os << j.nombre;
}

std::string nombre_accesible(wxWindow* w) {
    const char* nombre = atk_object_get_name(gtk_widget_get_accessible(w->GetHandle()));
    return nombre ? nombre : "";
}

} // namespace

class simbolos_tecleados : public con_ventana_principal,
                           public ::testing::WithParamInterface<juego> {
protected:
    void SetUp() override {
        abrir(GetParam().simbologia);
        esperar_a_la_vista(ventana);
    }

    // A window of the main one brought to the front, the pointer over it.
    void al_frente(wxTopLevelWindow* v) {
        ASSERT_NE(v, nullptr);
        esperar_a_la_vista(v);
        v->Raise();
        dejar_correr(100);
    }

    // Types into `campo`, after a click in it, and expects what the set gives.
    void teclear_en(wxTextCtrl* campo) {
        SCOPED_TRACE(campo->GetName());
        hacer_clic(campo);
        ASSERT_TRUE(tiene_el_foco(campo));
        teclear("p<->q");
        pulsar_tecla(WXK_LEFT);
        teclear("~");
        EXPECT_EQ(campo->GetValue(), wxString::FromUTF8(GetParam().tecleado));
        EXPECT_EQ(campo->GetInsertionPoint(), GetParam().cursor);
    }
};

INSTANTIATE_TEST_SUITE_P(, simbolos_tecleados, ::testing::ValuesIn(juegos),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_P(simbolos_tecleados, en_cada_campo_de_sentencia) {
    teclear_en(ventana->campo_sentencia);

    mando_razonamientos razonamientos = mando_razonamientos::abrir(ventana);
    al_frente(razonamientos);
    teclear_en(razonamientos->fila(1).campo);
    teclear_en(razonamientos->campo_conclusion);

    mando_deduccion deduccion = mando_deduccion::abrir(ventana);
    al_frente(deduccion);
    teclear_en(deduccion->fila(0)->sentencia);
    teclear_en(deduccion->campo_conclusion);
    // The proof took the typing as one edit: one undo empties the goal.
    deduccion->deshacer();
    EXPECT_EQ(deduccion->campo_conclusion->GetValue(), "");

    mando_arboles arbol = mando_arboles::abrir(ventana, "p");
    al_frente(arbol);
    marcar(arbol->casilla_alumno, true);
    dejar_correr(100);
    teclear_en(arbol->campo_izquierda);
    teclear_en(arbol->campo_derecha);

    en_cada_comparacion(ventana, [this](disposicion_comparacion* d) {
        esperar_a_la_vista(d);
        teclear_en(d->campo_sentencia1);
        teclear_en(d->campo_sentencia2);
        d->EndModal(0);
    });
}

// In each window a click on a button of the row writes its symbol where the caret of the field
// typed in last stands, in the place of its selection, and the keyboard goes on in that field.
TEST_P(simbolos_tecleados, la_fila_de_operadores_escribe_en_el_ultimo_campo) {
    const simbolos_usuario simbolos = ventana->tabla_simbolos.simbolos;
    const auto simbolo = [&](std::size_t k) { return wxString::FromUTF8(simbolos[k]); };
    mando_razonamientos razonamientos = mando_razonamientos::abrir(ventana);
    mando_deduccion deduccion = mando_deduccion::abrir(ventana);
    mando_arboles arbol = mando_arboles::abrir(ventana, "p");
    marcar(arbol->casilla_alumno, true);
    const struct {
        wxTopLevelWindow* ventana;
        fila_de_operadores* fila;
        wxTextCtrl* otro; // a sentence field typed in before, which the row leaves alone
        wxTextCtrl* campo;
    } casos[] = {
        {razonamientos, razonamientos->operadores, razonamientos->fila(0).campo,
         razonamientos->campo_conclusion},
        {deduccion, deduccion->operadores, deduccion->campo_conclusion,
         deduccion->fila(0)->sentencia},
        {arbol, arbol->operadores, arbol->campo_izquierda, arbol->campo_derecha},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ventana->GetTitle());
        al_frente(c.ventana);
        const std::array<wxButton*, 8>& botones = c.fila->botones();
        for (std::size_t k = 0; k < botones.size(); ++k) {
            EXPECT_EQ(botones[k]->GetLabelText(), simbolo(k));
            EXPECT_EQ(nombre_accesible(botones[k]),
                      (nombre_de_operador(k) + ", " + simbolo(k)).utf8_string());
            EXPECT_TRUE(botones[k]->GetToolTipText().StartsWith(nombre_de_operador(k)));
        }
        EXPECT_EQ(botones[5]->GetToolTipText(), GetParam().ayuda_implicacion);
        hacer_clic(c.otro);
        teclear("r");
        hacer_clic(c.campo);
        teclear("pq");
        pulsar_tecla(WXK_LEFT);
        hacer_clic(botones[0]);
        EXPECT_TRUE(tiene_el_foco(c.campo));
        teclear("s");
        EXPECT_EQ(c.campo->GetValue(), "p" + simbolo(0) + "sq");
        // A selection is written over, as a key would.
        c.campo->SetSelection(0, 1);
        hacer_clic(botones[7]);
        EXPECT_EQ(c.campo->GetValue(), simbolo(7) + simbolo(0) + "sq");
        EXPECT_EQ(c.campo->GetInsertionPoint(), static_cast<long>(simbolo(7).length()));
        EXPECT_EQ(c.otro->GetValue(), "r");
    }
}

// The display's keyboard layout, for as long as it lives; the one before comes back after.
class disposicion_de_teclado {
public:
    explicit disposicion_de_teclado(const char* disposicion) {
        if (FILE* f = popen("setxkbmap -query | sed -n 's/^layout: *//p'", "r")) {
            char linea[64] = "";
            if (std::fgets(linea, sizeof linea, f))
                anterior_ = std::string(linea).substr(0, std::strcspn(linea, "\n"));
            pclose(f);
        }
        puesta_ = !anterior_.empty() &&
                  std::system(("setxkbmap " + std::string(disposicion)).c_str()) == 0;
        dejar_correr(200);
    }
    ~disposicion_de_teclado() {
        if (puesta_ && std::system(("setxkbmap " + anterior_).c_str()) != 0)
            ADD_FAILURE() << "the keyboard layout did not come back";
        dejar_correr(200);
    }
    bool puesta() const { return puesta_; }

private:
    std::string anterior_;
    bool puesta_ = false;
};

// On a Spanish keyboard "^" is a dead key: with the space bar after it the input method writes
// it, with no key event of its own, and it becomes the exclusive disjunction all the same.
TEST_P(simbolos_tecleados, el_circunflejo_de_la_tecla_muerta) {
    if (std::system("xdotool version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is not installed";
    mando_razonamientos razonamientos = mando_razonamientos::abrir(ventana);
    al_frente(razonamientos);
    hacer_clic(razonamientos->campo_conclusion);
    const disposicion_de_teclado espanola("es");
    ASSERT_TRUE(espanola.puesta());
    ASSERT_EQ(std::system("xdotool key --delay 60 p dead_circumflex space q"), 0);
    dejar_correr(200);
    EXPECT_EQ(razonamientos->campo_conclusion->GetValue(),
              "p" + wxString::FromUTF8(GetParam().disyuncion_exclusiva) + "q");
    EXPECT_EQ(razonamientos->campo_conclusion->GetInsertionPoint(), 3);
}

// An input method that answers the keys later (IBus) writes its text into the field with no key
// event at all, as GTK writes what it commits: at the caret, the caret then after it.
TEST_P(simbolos_tecleados, lo_que_escribe_un_metodo_de_entrada) {
    mando_deduccion deduccion = mando_deduccion::abrir(ventana);
    wxTextCtrl* campo = deduccion->fila(0)->sentencia;
    campo->SetFocus();
    campo->ChangeValue("pq");
    campo->SetInsertionPoint(1);
    // "p<->q" and "~" before the "q", as the test above types them.
    GtkEditable* entrada = GTK_EDITABLE(campo->GetHandle());
    for (const char* escrito : {"<", "-", ">", "~"}) {
        gint donde = gtk_editable_get_position(entrada);
        gtk_editable_insert_text(entrada, escrito, -1, &donde);
        gtk_editable_set_position(entrada, donde);
        dejar_correr(50);
    }
    EXPECT_EQ(campo->GetValue(), wxString::FromUTF8(GetParam().tecleado));
    EXPECT_EQ(campo->GetInsertionPoint(), GetParam().cursor);
    EXPECT_EQ(deduccion->prueba().lineas[0].sentencia, GetParam().tecleado);
}

// An open window that follows a change of symbols labels its row with the new ones, and its
// fields turn what is typed into them.
TEST_F(con_ventana_principal, la_fila_y_el_teclado_siguen_un_cambio_de_simbolos) {
    abrir("&\n!|\n|\n!&\n^\n->\n=\n~\n0\n");
    esperar_a_la_vista(ventana);
    mando_razonamientos razonamientos = mando_razonamientos::abrir(ventana);
    ASSERT_NE(razonamientos.ventana, nullptr);
    avisar_cambio_de_simbolos(simbolos_de_libro(), false);
    EXPECT_EQ(razonamientos->operadores->botones()[5]->GetLabelText(), wxString::FromUTF8("→"));
    esperar_a_la_vista(razonamientos);
    razonamientos->Raise();
    hacer_clic(razonamientos->campo_conclusion);
    teclear("p->q");
    EXPECT_EQ(razonamientos->campo_conclusion->GetValue(), wxString::FromUTF8("p→q"));
}
