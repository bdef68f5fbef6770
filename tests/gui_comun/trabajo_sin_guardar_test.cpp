// SPDX-License-Identifier: GPL-3.0-or-later
// The student's work in the tool windows is never lost unasked: the argument, the proof and the
// tree the student makes, each in its window opened from the main one. A close that can be
// refused (the close box, "Cerrar", leaving the program) asks "Guardar", "No guardar" or
// "Cancelar" while the work is unsaved, and each answer does what it says on disk and on screen;
// the title carries the mark meanwhile; "Nuevo" asks the same and empties the window; a window
// opened under another goes with it only once asked too.
#include <fstream>
#include <functional>
#include <string>

#include <wx/filename.h>
#include <wx/weakref.h>

#include "engine/deduccion/archivo_demostracion.h"
#include "engine/razonamientos/archivo_razonamiento.h"
#include "tests/support/mando_arboles.h"
#include "tests/support/mando_deduccion.h"
#include "tests/support/mando_razonamientos.h"
#include "tests/support/prueba_principal.h"

namespace {

// What a question showed.
struct pregunta_vista {
    wxString mensaje;
    wxString titulo;
    long estilo = 0;
    wxString si, no, cancelar;
};

// Expects the question and answers it with `respuesta` (wxID_YES: "Guardar", wxID_NO: "No
// guardar", wxID_CANCEL: "Cancelar").
esperar_dialogo<wxMessageDialog> responder(int respuesta, pregunta_vista* vista = nullptr) {
    return esperar_dialogo<wxMessageDialog>([=](wxMessageDialog* d) {
        if (vista)
            *vista = {d->GetMessage(),  d->GetTitle(),   d->GetMessageDialogStyle(),
                      d->GetYesLabel(), d->GetNoLabel(), d->GetCancelLabel()};
        return respuesta;
    });
}

// A tool window with some of the student's work in it, what its question says, and how its work
// is read back from the file its "Guardar" writes.
struct herramienta {
    const char* nombre;
    std::function<wxFrame*(eventos*)> abrir_con_trabajo;
    wxString archivo; // answered to the selector "Guardar" opens
    wxString pregunta;
    std::function<void(const std::string& bytes)> comprobar_guardado;
    std::function<bool(wxFrame*)> tiene_el_trabajo; // still on screen as it was
    std::function<bool(wxFrame*)> vacia;            // as "Nuevo" leaves it
};

ventana_razonamientos* razonamiento_de(wxFrame* v) {
    return dynamic_cast<ventana_razonamientos*>(v);
}
ventana_deduccion* demostracion_de(wxFrame* v) {
    return dynamic_cast<ventana_deduccion*>(v);
}
ventana_arbol* arbol_de(wxFrame* v) {
    return dynamic_cast<ventana_arbol*>(v);
}

const herramienta herramientas[] = {
    {"razonamientos",
     [](eventos* principal) -> wxFrame* {
         mando_razonamientos w = mando_razonamientos::abrir(principal);
         w.escribir({"p>q", "p"}, "q");
         return w;
     },
     "modus_ponens.vrz", wxString::FromUTF8("¿Guardar los cambios del razonamiento?"),
     [](const std::string& bytes) {
         const lectura_razonamiento l = leer_razonamiento(bytes);
         ASSERT_TRUE(l.ok) << l.mensaje;
         EXPECT_EQ(l.argumento.premisas, (std::vector<std::string>{"p>q", "p"}));
         EXPECT_EQ(l.argumento.conclusion, "q");
     },
     [](wxFrame* v) {
         return razonamiento_de(v)->fila(0).campo->GetValue() == "p>q" &&
                razonamiento_de(v)->campo_conclusion->GetValue() == "q";
     },
     [](wxFrame* v) {
         const razonamiento r = razonamiento_de(v)->argumento();
         return r.premisas == std::vector<std::string>{"", ""} && r.conclusion.empty();
     }},
    {"deduccion",
     [](eventos* principal) -> wxFrame* {
         mando_deduccion w = mando_deduccion::abrir(principal);
         w.escribir_todo("q", {{"p>q", "Pr", ""}, {"p", "Pr", ""}, {"q", "MP", "1,2"}});
         return w;
     },
     "modus_ponens.vdn", wxString::FromUTF8("¿Guardar los cambios de la demostracion?"),
     [](const std::string& bytes) {
         const lectura_demostracion l = leer_demostracion(bytes);
         ASSERT_TRUE(l.ok) << l.mensaje;
         ASSERT_EQ(l.prueba.lineas.size(), 3u);
         EXPECT_EQ(l.prueba.lineas[2].sentencia, "q");
         EXPECT_EQ(l.prueba.lineas[2].citas, "1,2");
         EXPECT_EQ(l.prueba.conclusion, "q");
     },
     [](wxFrame* v) {
         return demostracion_de(v)->prueba().lineas.size() == 3 &&
                demostracion_de(v)->fila(2)->citas->GetValue() == "1,2";
     },
     [](wxFrame* v) {
         const demostracion& d = demostracion_de(v)->prueba();
         return d.conclusion.empty() && d.lineas.size() == 1 && d.lineas[0].sentencia.empty();
     }},
    // The student's own tree has no file: "Guardar" exports it.
    {"arbol del alumno",
     [](eventos* principal) -> wxFrame* {
         mando_arboles w = mando_arboles::abrir(principal, "p>q");
         marcar(w->casilla_alumno, true);
         EXPECT_EQ(w.desarrollar(1, "p, -q", ""), "Linea 1: condicional negado");
         return w;
     },
     "arbol.png", wxString::FromUTF8("¿Guardar los cambios del arbol que esta haciendo?"),
     [](const std::string& bytes) { EXPECT_EQ(bytes.substr(1, 3), "PNG"); },
     [](wxFrame* v) { return arbol_de(v)->alumno() && arbol_de(v)->alumno()->nodos().size() == 3; },
     [](wxFrame* v) {
         return arbol_de(v)->alumno() && arbol_de(v)->alumno()->nodos().size() == 1;
     }},
};

// The item that keeps the window's work: "Guardar...", or for the student's tree "Exportar...".
wxMenuItem* item_guardar(wxFrame* v) {
    if (arbol_de(v))
        return arbol_de(v)->item_exportar;
    return demostracion_de(v) ? demostracion_de(v)->item_guardar : razonamiento_de(v)->item_guardar;
}

// A button's label without the marker of its letter: "&" as given, "_" as GTK keeps it.
wxString sin_mnemonico(wxString etiqueta) {
    etiqueta.Replace("&", "");
    etiqueta.Replace("_", "");
    return etiqueta;
}

wxString titulo_sin_marca(wxFrame* v) {
    return v->GetTitle().StartsWith(trabajo_sin_guardar::marca) ? v->GetTitle().Mid(1)
                                                                : v->GetTitle();
}

} // namespace

class trabajo : public ventana_principal {};

// Closing a window with unsaved work (its close box, or "Cerrar" of its menu) asks; each answer
// does what it says: "Guardar" writes the file and closes, a save cancelled in its selector keeps
// the window, "No guardar" closes and writes nothing, "Cancelar" keeps the window and its work.
TEST_F(trabajo, cerrar_con_trabajo_pregunta_y_cada_respuesta_hace_lo_suyo) {
    struct respuesta {
        const char* nombre;
        int boton;
        bool elegir_archivo; // "Guardar": the selector answered with the file, or cancelled
        bool se_cierra;
        bool se_escribe;
    };
    const respuesta respuestas[] = {
        {"Guardar", wxID_YES, true, true, true},
        {"Guardar, selector cancelado", wxID_YES, false, false, false},
        {"No guardar", wxID_NO, false, true, false},
        {"Cancelar", wxID_CANCEL, false, false, false},
    };
    for (const herramienta& h : herramientas)
        for (bool con_el_menu : {false, true})
            for (const respuesta& r : respuestas) {
                SCOPED_TRACE(std::string(h.nombre) + (con_el_menu ? ", Cerrar: " : ", caja: ") +
                             r.nombre);
                wxWeakRef<wxFrame> w = h.abrir_con_trabajo(ventana);
                ASSERT_TRUE(w);
                const wxString titulo = titulo_sin_marca(w);
                EXPECT_EQ(w->GetTitle(), trabajo_sin_guardar::marca + titulo);
                const wxString ruta = carpeta.archivo(h.archivo);
                const auto cerrar = [&] {
                    if (con_el_menu)
                        elegir_menu(w, w->GetMenuBar()->GetMenu(0)->GetMenuItems().back());
                    else
                        w->Close();
                };
                pregunta_vista vista;
                if (r.boton == wxID_YES) {
                    wxTEST_DIALOG(cerrar(), responder(r.boton, &vista),
                                  esperar_archivo(r.elegir_archivo ? ruta : wxString()));
                } else {
                    wxTEST_DIALOG(cerrar(), responder(r.boton, &vista));
                }
                dejar_correr_eventos();
                EXPECT_EQ(vista.mensaje, h.pregunta);
                EXPECT_EQ(vista.titulo, titulo);
                EXPECT_EQ(vista.estilo & (wxYES_NO | wxCANCEL), wxYES_NO | wxCANCEL);
                EXPECT_EQ(sin_mnemonico(vista.si), "Guardar");
                EXPECT_EQ(sin_mnemonico(vista.no), "No guardar");
                EXPECT_EQ(sin_mnemonico(vista.cancelar), "Cancelar");
                EXPECT_EQ(!w, r.se_cierra);
                EXPECT_EQ(wxFileName::FileExists(ruta), r.se_escribe);
                if (r.se_escribe)
                    h.comprobar_guardado(leer_archivo(ruta));
                if (r.se_escribe)
                    wxRemoveFile(ruta);
                if (!w)
                    continue;
                EXPECT_TRUE(h.tiene_el_trabajo(w));
                EXPECT_EQ(w->GetTitle(), trabajo_sin_guardar::marca + titulo);
                w->Destroy();
                dejar_correr_eventos();
            }
}

// Unsaved means changed since the window opened, was saved or was opened from a file: an empty
// window, or one whose work was just saved, closes at once, and the mark leaves the title.
TEST_F(trabajo, sin_cambios_no_hay_marca_ni_pregunta) {
    for (const herramienta& h : herramientas) {
        SCOPED_TRACE(h.nombre);
        wxWeakRef<wxFrame> w = h.abrir_con_trabajo(ventana);
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->GetTitle().StartsWith(trabajo_sin_guardar::marca));
        wxTEST_DIALOG(elegir_menu(w, item_guardar(w)), esperar_archivo(carpeta.archivo(h.archivo)));
        h.comprobar_guardado(leer_archivo(carpeta.archivo(h.archivo)));
        EXPECT_FALSE(w->GetTitle().StartsWith(trabajo_sin_guardar::marca)) << w->GetTitle();
        w->Close(); // the guard fails the test on any question
        dejar_correr_eventos();
        EXPECT_FALSE(w);
    }
    // Opened empty: nothing to lose.
    for (wxFrame* vacia : {static_cast<wxFrame*>(mando_razonamientos::abrir(ventana)),
                           static_cast<wxFrame*>(mando_deduccion::abrir(ventana))}) {
        wxWeakRef<wxFrame> w = vacia;
        EXPECT_FALSE(w->GetTitle().StartsWith(trabajo_sin_guardar::marca));
        w->Close();
        dejar_correr_eventos();
        EXPECT_FALSE(w);
    }
}

// The work is what would be written: typing a sentence and taking it away again leaves nothing
// unsaved, and a blank row added is not in the file.
TEST_F(trabajo, la_marca_sigue_a_lo_que_se_escribiria) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    const wxString titulo = w->GetTitle();
    w->fila(0).campo->SetValue("p");
    EXPECT_EQ(w->GetTitle(), trabajo_sin_guardar::marca + titulo);
    w->fila(0).campo->SetValue("");
    EXPECT_EQ(w->GetTitle(), titulo);
    pulsar(w->boton_anadir);
    EXPECT_EQ(w->GetTitle(), titulo);
}

// "Nuevo" asks as a close does: "Cancelar" keeps the work, "No guardar" empties the window, and
// the empty window is no unsaved work.
TEST_F(trabajo, nuevo_pregunta_y_vacia_la_ventana) {
    for (const herramienta& h : herramientas) {
        SCOPED_TRACE(h.nombre);
        wxFrame* w = h.abrir_con_trabajo(ventana);
        ASSERT_NE(w, nullptr);
        wxMenuItem* nuevo = w->GetMenuBar()->GetMenu(0)->FindItemByPosition(0);
        ASSERT_TRUE(nuevo->IsEnabled());
        wxTEST_DIALOG(elegir_menu(w, nuevo), responder(wxID_CANCEL));
        EXPECT_TRUE(h.tiene_el_trabajo(w));
        wxTEST_DIALOG(elegir_menu(w, nuevo), responder(wxID_NO));
        EXPECT_TRUE(h.vacia(w));
        EXPECT_FALSE(w->GetTitle().StartsWith(trabajo_sin_guardar::marca));
        elegir_menu(w, nuevo); // nothing to lose: no question
        EXPECT_TRUE(h.vacia(w));
        w->Destroy();
    }
}

// A file read takes the place of the work: unsaved work is asked about first, "Cancelar" keeps
// it, and a file that cannot be read asks nothing.
TEST_F(trabajo, abrir_un_archivo_pregunta_antes_de_reemplazar) {
    for (const herramienta& h : {herramientas[0], herramientas[1]}) {
        SCOPED_TRACE(h.nombre);
        wxFrame* vacia = h.abrir_con_trabajo(ventana);
        wxTEST_DIALOG(elegir_menu(vacia, vacia->GetMenuBar()->GetMenu(0)->FindItemByPosition(0)),
                      responder(wxID_NO));
        const wxString ruta = carpeta.archivo("vacio" + h.archivo);
        wxTEST_DIALOG(elegir_menu(vacia, item_guardar(vacia)), esperar_archivo(ruta));
        vacia->Destroy();

        wxFrame* w = h.abrir_con_trabajo(ventana);
        wxMenuItem* abrir = w->GetMenuBar()->GetMenu(0)->FindItemByPosition(1);
        const wxString mala = carpeta.archivo("mala" + h.archivo);
        std::ofstream(mala.utf8_string()) << "hola\n";
        wxTEST_DIALOG(elegir_menu(w, abrir), esperar_archivo(mala), esperar_mensaje());
        wxTEST_DIALOG(elegir_menu(w, abrir), esperar_archivo(ruta), responder(wxID_CANCEL));
        EXPECT_TRUE(h.tiene_el_trabajo(w));
        wxTEST_DIALOG(elegir_menu(w, abrir), esperar_archivo(ruta), responder(wxID_NO));
        EXPECT_TRUE(h.vacia(w));
        EXPECT_FALSE(w->GetTitle().StartsWith(trabajo_sin_guardar::marca));
        w->Destroy();
    }
}

// The student's tree goes when "Hacer yo el arbol" is left or the other question is chosen:
// both ask first, and "Cancelar" leaves it as it was.
TEST_F(trabajo, el_arbol_del_alumno_no_se_deja_sin_preguntar) {
    mando_arboles w = arbol_de(herramientas[2].abrir_con_trabajo(ventana));
    ASSERT_NE(w.ventana, nullptr);
    wxTEST_DIALOG(marcar(w->casilla_alumno, false), responder(wxID_CANCEL));
    EXPECT_TRUE(w->casilla_alumno->IsChecked());
    EXPECT_TRUE(herramientas[2].tiene_el_trabajo(w));
    wxTEST_DIALOG(elegir(w->eleccion_pregunta, 1), responder(wxID_CANCEL));
    EXPECT_EQ(w->eleccion_pregunta->GetSelection(), 0);
    EXPECT_TRUE(herramientas[2].tiene_el_trabajo(w));
    wxTEST_DIALOG(elegir(w->eleccion_pregunta, 1), responder(wxID_NO));
    EXPECT_EQ(w->arbol()->clase, clase_arbol::conjunto);
    EXPECT_TRUE(herramientas[2].vacia(w));
    marcar(w->casilla_alumno, false); // a tree just started: no question
    EXPECT_EQ(w->alumno(), nullptr);
    w->Destroy();
}

// Leaving the program ("Salir" or the main window's close box) asks each window with unsaved
// work in turn: "Cancelar" in any keeps every window and the program; once none cancels, the
// program ends.
TEST_F(trabajo, salir_pregunta_a_cada_ventana_con_trabajo) {
    wxWeakRef<wxFrame> argumento = herramientas[0].abrir_con_trabajo(ventana);
    wxWeakRef<wxFrame> prueba = herramientas[1].abrir_con_trabajo(ventana);
    wxWeakRef<wxFrame> vacia = mando_razonamientos::abrir(ventana).ventana;
    pregunta_vista primera, segunda;
    wxTEST_DIALOG(elegir_menu(ventana, ventana->item_salir), responder(wxID_NO, &primera),
                  responder(wxID_CANCEL, &segunda));
    dejar_correr_eventos();
    EXPECT_EQ(primera.mensaje, herramientas[0].pregunta);
    EXPECT_EQ(segunda.mensaje, herramientas[1].pregunta);
    EXPECT_FALSE(wxPendingDelete.Member(ventana)) << "the program goes on";
    ASSERT_TRUE(argumento && prueba && vacia);
    EXPECT_TRUE(herramientas[0].tiene_el_trabajo(argumento));
    EXPECT_TRUE(herramientas[1].tiene_el_trabajo(prueba));

    wxTEST_DIALOG(ventana->Close(), responder(wxID_NO), responder(wxID_NO));
    EXPECT_TRUE(wxPendingDelete.Member(ventana)) << "closed, and destroyed once idle";
}

// The tree and the proof the arguments window opened go with it: closing it asks about theirs
// too, and "Cancelar" there keeps all three.
TEST_F(trabajo, las_ventanas_que_abrio_una_herramienta_se_preguntan_con_ella) {
    mando_razonamientos w = mando_razonamientos::abrir(ventana);
    ASSERT_NE(w.ventana, nullptr);
    w.escribir({"p>q", "p"}, "q");
    wxWeakRef<ventana_arbol> arbol = w.abrir_arbol();
    ASSERT_TRUE(arbol);
    marcar(arbol->casilla_alumno, true);
    mando_arboles{arbol.get()}.desarrollar(1, "-p", "q");
    ASSERT_EQ(arbol->alumno()->nodos().size(), 5u) << arbol->area_mensajes->GetValue();
    wxWeakRef<ventana_deduccion> prueba = w.abrir_demostracion();
    ASSERT_TRUE(prueba);
    EXPECT_FALSE(prueba->GetTitle().StartsWith(trabajo_sin_guardar::marca))
        << "the proof as the argument gave it is no work of the student's yet";
    wxWeakRef<ventana_razonamientos> razonamientos = w.ventana;
    pregunta_vista del_arbol;
    wxTEST_DIALOG(w->Close(), responder(wxID_NO), responder(wxID_CANCEL, &del_arbol));
    dejar_correr_eventos();
    EXPECT_EQ(del_arbol.mensaje, herramientas[2].pregunta);
    EXPECT_TRUE(razonamientos && arbol && prueba);
    wxTEST_DIALOG(w->Close(), responder(wxID_NO), responder(wxID_NO));
    dejar_correr_eventos();
    EXPECT_FALSE(razonamientos || arbol || prueba);
}
