// SPDX-License-Identifier: GPL-3.0-or-later
// The selector dialog on real windows: filled from the file, filtering what is typed, and "Listo!"
// running its checks inside the dialog's own modal loop.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <wx/valtext.h>

#include "tests/support/dialogos.h"
#include "tests/support/gui.h"
#include "ui/principal/eventos.h"
#include "ui/simbolos/eventos_selector.h"

namespace {

// Puts textos into the selector's eight fields in campos() order, which is the order of the lines
// in "simbologia": conjunction first, negation last. ChangeValue sends no text event, and no key
// event passes through the character filter, so a test can set up any content, an empty field
// included.
void rellenar(eventos_selector* d, const std::array<const char*, 8>& textos) {
    const auto campos = d->campos();
    for (size_t k = 0; k < 8; ++k)
        campos[k]->ChangeValue(textos[k]);
}

// Runs the selector modally for real; `accion` works inside its loop. Returns ShowModal's code.
int ejecutar(std::function<void(eventos_selector*)> accion) {
    // Has to exist before ShowModal, which does not return until the dialog ends; accion gets its
    // turn from inside that call. The action must therefore leave the dialog finished, through
    // "Listo!", Close() or EndModal.
    dialogo_en_vivo<eventos_selector> en_vivo(std::move(accion));
    eventos_selector selector(nullptr);
    const int codigo = selector.ShowModal();
    // Most expectations live inside accion, so a run that never reached it would otherwise pass
    // without having checked anything.
    EXPECT_TRUE(en_vivo.usado);
    return codigo;
}

} // namespace

// gtest builds a new fixture object for each test, so carpeta is renewed with it. The tests name
// the file by the relative path "simbologia", so what they read and write depends on the current
// directory.
class selector : public ::testing::Test {
protected:
    carpeta_temporal carpeta;
};

// No file is written first, so this sees the selector with nothing to load: blank fields and an
// unticked box.
TEST_F(selector, tiene_sus_textos_y_su_estilo) {
    eventos_selector d(nullptr);
    EXPECT_EQ(d.GetTitle(), "VeritabulA::selector");
    EXPECT_FALSE(d.HasFlag(wxCLOSE_BOX));
    EXPECT_FALSE(d.HasFlag(wxSYSTEM_MENU));
    EXPECT_EQ(d.titulo_terminologia->GetLabel(), "Terminologia por defecto");
    EXPECT_EQ(d.etiqueta_bicondicional->GetLabel(), "Bidondicional");
    EXPECT_EQ(d.etiqueta_ceros_y_unos->GetLabel(), "Usar ceros y unos");
    EXPECT_EQ(d.boton_listo->GetLabelText(), "Listo!");
    // The box has no text of its own; its caption is the separate control etiqueta_ceros_y_unos.
    EXPECT_EQ(d.casilla_ceros_y_unos->GetLabel(), "");
    for (wxTextCtrl* campo : d.campos())
        EXPECT_TRUE(campo->IsEmpty());
    EXPECT_FALSE(d.casilla_ceros_y_unos->GetValue());
}

TEST_F(selector, el_filtro_admite_solo_los_26_caracteres_de_los_simbolos) {
    eventos_selector d(nullptr);
    // A key the validator refuses is consumed; an admitted one goes on to the text control.
    auto admite = [](wxTextCtrl* campo, wxChar c) {
        wxKeyEvent tecla(wxEVT_CHAR);
        // A key event carries the key code and the Unicode character separately, so both are
        // filled, as in a real key press.
        tecla.m_keyCode = c;
        tecla.m_uniChar = c;
        tecla.SetEventObject(campo);
        // A window's validator sees an event before the window's own handlers, so the filter
        // decides here without the control needing the focus.
        campo->ProcessWindowEvent(tecla);
        return tecla.GetSkipped();
    };
    for (wxTextCtrl* campo : d.campos()) {
        auto* filtro = dynamic_cast<wxTextValidator*>(campo->GetValidator());
        // Fatal on purpose: filtro is dereferenced on the next line, and the cast gives null for a
        // validator of another type.
        ASSERT_NE(filtro, nullptr);
        EXPECT_TRUE(filtro->HasFlag(wxFILTER_INCLUDE_CHAR_LIST));
        for (const char* c = "!$%=/&?*`^\\;,.-_:[]{@|}#~>"; *c; ++c)
            EXPECT_TRUE(admite(campo, *c)) << *c;
        // Letters, digits, space, parentheses, quotes and "+" are refused; so is "<", although ">"
        // is admitted.
        for (const char* c = "aZ09() <\"'+"; *c; ++c)
            EXPECT_FALSE(admite(campo, *c)) << *c;
        // The signs of logic textbooks too, but no letter or space beyond ASCII.
        for (wxUniChar c : wxString::FromUTF8("¬∧∨→↔⊕↑↓⊃≡∼·×"))
            EXPECT_TRUE(admite(campo, static_cast<wxChar>(c.GetValue()))) << c.GetValue();
        // An accented letter, a Greek one, a no-break space and an em space. FromUTF8 makes the
        // loop step over whole characters instead of bytes, and all of them fit in 16 bits, so the
        // cast to wxChar loses nothing.
        for (wxUniChar c : wxString::FromUTF8("éñλ\u00A0\u2003"))
            EXPECT_FALSE(admite(campo, static_cast<wxChar>(c.GetValue()))) << c.GetValue();
    }
}

TEST_F(selector, un_juego_listo_llena_los_campos_y_se_guarda_con_listo) {
    // Eight symbols, then the zeros-and-ones option. The temporary stream is destroyed at the end
    // of the statement, so the file is flushed and closed before the selector opens.
    std::ofstream("simbologia") << "&\n#\n|\n?\n@\n>\n%\n~\n0\n";
    ejecutar([&](eventos_selector* d) {
        // A fatal assertion in here leaves only the lambda, not the test, so the lines after
        // ejecutar still run.
        ASSERT_EQ(d->lista_juegos->GetCount(), 4u);
        EXPECT_EQ(d->lista_juegos->GetString(2),
                  wxString::FromUTF8("Los de los libros: ∧ ↓ ∨ ↑ ⊕ → ↔ ¬"));
        // SetSelection changes the choice without sending an event, so the wxEVT_CHOICE that a
        // user's click would cause is built and sent by hand, with the same index in SetInt.
        d->lista_juegos->SetSelection(2);
        wxCommandEvent elegido(wxEVT_CHOICE, d->lista_juegos->GetId());
        elegido.SetEventObject(d->lista_juegos);
        elegido.SetInt(2);
        d->lista_juegos->ProcessWindowEvent(elegido);
        EXPECT_EQ(d->campo_negacion->GetValue(), wxString::FromUTF8("¬"));
        EXPECT_EQ(d->campo_implicacion->GetValue(), wxString::FromUTF8("→"));
        EXPECT_EQ(leer_archivo("simbologia"), "&\n#\n|\n?\n@\n>\n%\n~\n0\n") << "nothing saved yet";
        pulsar(d->boton_listo);
    });
    // With symbols beyond ASCII the saved file starts with the UTF-8 byte order mark EF BB BF; the
    // ASCII sets saved in the other tests have none.
    EXPECT_EQ(leer_archivo("simbologia"), "\xEF\xBB\xBF∧\n↓\n∨\n↑\n⊕\n→\n↔\n¬\n0\n");
    // Read back, by the main window's reading and by the selector's.
    simbolos_usuario leidos;
    std::string opcion;
    ASSERT_TRUE(cargar_tokens_simbologia("simbologia", leidos, opcion));
    // Entry 2 of the list is set 1 of juegos_de_simbolos_listos(), so list positions run one ahead
    // of the sets. Equality also requires the reading to drop the byte order mark, which would
    // otherwise stick to the first symbol.
    EXPECT_EQ(leidos, juegos_de_simbolos_listos()[1].simbolos);
    eventos_selector otra_vez(nullptr);
    EXPECT_EQ(otra_vez.campo_conjuncion->GetValue(), wxString::FromUTF8("∧"));
}

TEST_F(selector, un_simbolo_hecho_de_otros_se_rechaza_pero_un_archivo_que_lo_tiene_se_usa) {
    // The third symbol, "&|", is made of the first, "&", and the eighth, "|". Loading accepts such
    // a set while "Listo!" refuses it, so the two apply different rules.
    std::ofstream("simbologia") << "&\n#\n&|\n?\n@\n>\n%\n|\n1\n";
    ejecutar([&](eventos_selector* d) {
        EXPECT_TRUE(d->hay_simbolos_validos) << "the file's set is still in force";
        mensaje_visto visto;
        wxTEST_DIALOG(pulsar(d->boton_listo), esperar_mensaje(&visto));
        EXPECT_TRUE(visto.mensaje.StartsWith("El simbolo \"&|\" de Disjuncion se compone solo"))
            << visto.mensaje;
        EXPECT_TRUE(d->IsShown());
        // Closing works here because hay_simbolos_validos is true; the refused press has not
        // changed that.
        d->Close();
    });
    EXPECT_EQ(leer_archivo("simbologia"), "&\n#\n&|\n?\n@\n>\n%\n|\n1\n");
}

TEST_F(selector, se_rellena_desde_el_archivo) {
    struct caso {
        const char* contenido;
        std::array<const char*, 8> campos;
        bool casilla;
    };
    // Tokens are split at white space, not by line, and a short file behaves as if its last token
    // were repeated. "& # |" fills fields four to eight with "|", and "1" alone also ticks the
    // box. In the last row "& &&" gives two tokens, so "%" is the eighth and "~" the ninth; the
    // box reads the ninth, so it stays unticked despite the final "1".
    const caso casos[] = {
        {"&\n#\n|\n", {"&", "#", "|", "|", "|", "|", "|", "|"}, false},
        {"1\n", {"1", "1", "1", "1", "1", "1", "1", "1"}, true},
        {"&\n#\n|\n?\n@\n->\n%\n~\n1\n", {"&", "#", "|", "?", "@", "->", "%", "~"}, true},
        {"& &&\n#\n|\n?\n@\n>\n%\n~\n1\n", {"&", "&&", "#", "|", "?", "@", ">", "%"}, false},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.contenido);
        std::ofstream("simbologia") << c.contenido;
        // The fields are filled by the constructor, so the dialog need not be shown.
        eventos_selector d(nullptr);
        for (size_t k = 0; k < 8; ++k)
            EXPECT_EQ(d.campos()[k]->GetValue(), c.campos[k]) << k;
        EXPECT_EQ(d.casilla_ceros_y_unos->GetValue(), c.casilla);
    }
}

TEST_F(selector, listo_guarda_el_archivo_y_cierra) {
    // The second round finds the file left by the first, so it also checks that saving replaces
    // the old content.
    for (bool ceros_y_unos : {true, false}) {
        SCOPED_TRACE(ceros_y_unos);
        ejecutar([&](eventos_selector* d) {
            rellenar(d, {"&", "#", "|", "?", "@", "->", "%", "~"});
            d->casilla_ceros_y_unos->SetValue(ceros_y_unos);
            pulsar(d->boton_listo);
        });
        EXPECT_EQ(leer_archivo("simbologia"),
                  std::string("&\n#\n|\n?\n@\n->\n%\n~\n") + (ceros_y_unos ? "1\n" : "0\n"));
    }
}

TEST_F(selector, una_entrada_rechazada_avisa_y_deja_el_archivo_intacto) {
    const std::string previo = "&\n#\n|\n?\n@\n>\n%\n~\n0\n";
    struct caso {
        std::array<const char*, 8> campos;
        const char* mensaje;
    };
    // Rows with two faults fix the order of the checks. The second has a blank and a repeated "#",
    // and the blank is reported; the third repeats "&" and has the long negation "~~", and the
    // repetition is reported. Only the last row gets as far as the length of the negation.
    const caso casos[] = {
        {{"&", "#", "|", "?", "@", ">", "%", ""}, "Otorgue un caracter a cada operador logico"},
        {{"", "#", "#", "?", "@", ">", "%", "~"}, "Otorgue un caracter a cada operador logico"},
        {{"&", "&", "|", "?", "@", ">", "%", "~~"},
         "Otorgue simbolos diferentes para cada operador logico"},
        {{"&", "#", "|", "?", "@", ">", "%", "~~"}, "Solo un caracter para el negador logico"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        std::ofstream("simbologia") << previo;
        ejecutar([&](eventos_selector* d) {
            rellenar(d, c.campos);
            mensaje_visto visto;
            // The hook answers the message box in place of a user and records it in visto; a real
            // box would block the test.
            wxTEST_DIALOG(pulsar(d->boton_listo), esperar_mensaje(&visto));
            EXPECT_EQ(visto.mensaje, c.mensaje);
            EXPECT_EQ(visto.titulo, "Message");
            EXPECT_EQ(visto.estilo & (wxOK | wxCENTRE), wxOK | wxCENTRE);
            EXPECT_TRUE(d->IsModal()) << "the dialog must stay open";
            EXPECT_EQ(leer_archivo("simbologia"), previo);
            // The refusal keeps the dialog open, so the test ends the modal loop itself.
            d->EndModal(wxID_CANCEL);
        });
    }
}

TEST_F(selector, si_no_puede_guardar_lo_dice_y_se_queda_con_la_eleccion) {
    // A folder where the file should be stops root too, unlike permission bits.
    wxMkdir("simbologia");
    // Declared outside the lambda because its text is examined after the dialog has ended.
    mensaje_visto visto;
    ejecutar([&](eventos_selector* d) {
        rellenar(d, {"&", "#", "|", "?", "@", ">", "%", "~"});
        wxTEST_DIALOG(pulsar(d->boton_listo), esperar_mensaje(&visto));
        // The optional is dereferenced below, so an empty one must stop the lambda here.
        ASSERT_TRUE(d->eleccion_sin_guardar.has_value());
        EXPECT_EQ(d->eleccion_sin_guardar->simbolos,
                  (simbolos_usuario{"&", "#", "|", "?", "@", ">", "%", "~"}));
        EXPECT_EQ(d->eleccion_sin_guardar->opcion, "0");
        EXPECT_FALSE(d->guardada);
    });
    EXPECT_NE(visto.mensaje.find("No se pudo guardar la simbologia en la carpeta \"" +
                                 wxGetCwd().utf8_string() + "\": hay una carpeta con ese nombre"),
              std::string::npos)
        << visto.mensaje;
    EXPECT_EQ(visto.titulo, "Message");
    EXPECT_TRUE(wxDirExists("simbologia"));
}

TEST_F(selector, todas_las_filas_se_ven) {
    eventos_selector d(nullptr);
    d.Show();
    // The client rectangle and the controls' GetRect() are both in the dialog's client
    // coordinates, so they can be compared directly.
    const wxRect interior = d.GetClientRect();
    for (wxWindow* w :
         {static_cast<wxWindow*>(d.casilla_ceros_y_unos),
          static_cast<wxWindow*>(d.etiqueta_ceros_y_unos), static_cast<wxWindow*>(d.campo_negacion),
          static_cast<wxWindow*>(d.boton_listo)}) {
        // A row squashed to almost nothing would still lie inside the dialog, so its height is
        // checked as well.
        EXPECT_GT(w->GetSize().GetHeight(), 5) << w->GetName();
        EXPECT_TRUE(interior.Contains(w->GetRect())) << w->GetName();
    }
    EXPECT_GE(d.GetSize().GetWidth(), 393);
    EXPECT_GE(d.GetSize().GetHeight(), 353);
}

namespace {

// The two ways out a window manager and the keyboard offer: the close box (GTK turns it into
// Close()) and Escape.
void cerrar_con_la_caja(eventos_selector* d) {
    d->Close();
}
void cerrar_con_escape(eventos_selector* d) {
    // wxEVT_CHAR_HOOK comes before ordinary key handling and is where a dialog looks for Escape.
    // Sending it straight to the dialog makes the result independent of the focus.
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(d);
    d->ProcessWindowEvent(escape);
}

} // namespace

TEST_F(selector, sin_simbolos_validos_solo_listo_lo_termina) {
    // No file, or one whose symbols would not pass "Listo!": closing would leave the student
    // without symbols, so the dialog stays.
    for (const char* previo : {"", "&\n&\n|\n?\n@\n>\n%\n~\n0\n"}) {
        SCOPED_TRACE(previo);
        // The round without a file has to come first, since both rounds end with "Listo!" writing
        // one.
        if (*previo)
            std::ofstream("simbologia") << previo;
        ejecutar([&](eventos_selector* d) {
            EXPECT_FALSE(d->hay_simbolos_validos);
            // Both ways out are tried in turn on the same open dialog, so the first must have
            // failed for the second to mean anything.
            for (auto cerrar : {cerrar_con_la_caja, cerrar_con_escape}) {
                cerrar(d);
                EXPECT_TRUE(d->IsModal()) << "closed without symbols";
            }
            rellenar(d, {"&", "#", "|", "?", "@", ">", "%", "~"});
            pulsar(d->boton_listo);
        });
        EXPECT_EQ(leer_archivo("simbologia"), "&\n#\n|\n?\n@\n>\n%\n~\n0\n");
    }
}

TEST_F(selector, con_simbolos_validos_cerrar_los_conserva_y_no_escribe) {
    const std::string previo = "&\n#\n|\n?\n@\n->\n%\n~\n1\n";
    std::ofstream("simbologia") << previo;
    for (auto cerrar : {cerrar_con_la_caja, cerrar_con_escape}) {
        // Both ways out must return wxID_CANCEL. The blanked fields would be refused by "Listo!",
        // so getting out shows that closing does not check them.
        EXPECT_EQ(ejecutar([&](eventos_selector* d) {
                      EXPECT_TRUE(d->hay_simbolos_validos);
                      rellenar(d, {"", "", "", "", "", "", "", ""}); // edits that are dropped
                      cerrar(d);
                  }),
                  wxID_CANCEL);
        EXPECT_EQ(leer_archivo("simbologia"), previo);
    }
}
