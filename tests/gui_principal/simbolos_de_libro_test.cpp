// SPDX-License-Identifier: GPL-3.0-or-later
// The textbook's symbols (¬ ∧ ∨ → ↔ ⊕ ↑ ↓) through the real window, from "simbologia" to the
// buttons, the analysis, the report and every file the window writes and reads back; and a
// file of Latin-1 symbols, as earlier versions wrote it, still read and written as before.
#include <fstream>

#include "tests/support/prueba_principal.h"
#include "ui/principal/confirmar_bin.h"

namespace {

bool contiene(const std::string& texto, const std::string& parte) {
    return texto.find(parte) != std::string::npos;
}

// "simbologia" as the selector writes the textbook set: UTF-8 after its mark.
const char* const simbologia_de_libro = "\xEF\xBB\xBF∧\n↓\n∨\n↑\n⊕\n→\n↔\n¬\n0\n";
// As earlier versions wrote a set with ¬: Latin-1, no mark.
const char* const simbologia_latina = ".\n#\n|\n?\n@\n>\n%\n\xAC\n0\n";

} // namespace

class simbolos_de_libro : public con_ventana_principal {
protected:
    void menu(wxMenuItem* item, const wxString& nombre) {
        wxTEST_DIALOG(elegir_menu(ventana, item), esperar_archivo(carpeta.archivo(nombre)));
    }
    // ".vpl" export onto an existing file, answered "Añadir".
    void anadir(const wxString& nombre) {
        wxTEST_DIALOG(
            elegir_menu(ventana, ventana->item_exportar_binario),
            esperar_archivo(carpeta.archivo(nombre)),
            esperar_dialogo<eventos_confirmar_bin>([](eventos_confirmar_bin*) { return 1; }));
    }
    std::string archivo(const char* nombre) { return leer_archivo(carpeta.archivo(nombre)); }
};

TEST_F(simbolos_de_libro, del_archivo_de_simbolos_a_cada_archivo_escrito_y_leido) {
    abrir(simbologia_de_libro);
    EXPECT_TRUE(ventana->boton_conjuncion->GetLabel().Contains(wxString::FromUTF8("∧")));
    EXPECT_TRUE(ventana->boton_negacion->GetLabel().Contains(wxString::FromUTF8("¬")));

    // The buttons insert the symbols; the rest is typed.
    ventana->campo_sentencia->SetFocus();
    pulsar(ventana->boton_negacion);
    ventana->campo_sentencia->WriteText("(p");
    pulsar(ventana->boton_conjuncion);
    ventana->campo_sentencia->WriteText(wxString::FromUTF8("q)↔(¬p∨¬q)"));
    const wxString ley = wxString::FromUTF8("¬(p∧q)↔(¬p∨¬q)");
    ASSERT_EQ(ventana->campo_sentencia->GetValue(), ley);
    pulsar(ventana->boton_hacer);
    ASSERT_TRUE(ventana->sentencia_actual.analizada);
    EXPECT_EQ(ventana->sentencia_actual.clasificar(), "tautologia");
    EXPECT_TRUE(ventana->vista_analisis->lineas->GetValue().Contains(ley));
    const std::string informe = leer_archivo("anafile.html");
    EXPECT_TRUE(contiene(informe, "<head><meta charset=\"utf-8\">"));
    EXPECT_TRUE(contiene(informe, "¬(p∧q)↔(¬p∨¬q)"));

    menu(ventana->item_exportar_web, "ley");
    const std::string pagina = archivo("ley.html");
    EXPECT_TRUE(contiene(pagina, "<head><meta charset=\"utf-8\">"));
    EXPECT_TRUE(contiene(pagina, "Sentencia logica: ¬(p∧q)↔(¬p∨¬q)"));
    EXPECT_TRUE(contiene(pagina, "tautologia"));

    menu(ventana->item_exportar_csv, "ley");
    const std::string csv = archivo("ley.csv");
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBFp,q,¬p,¬q,(p∧q),¬C,(A∨B),D↔E,\n", 0), 0u) << csv.substr(0, 40);

    menu(ventana->item_exportar_binario, "ley");
    EXPECT_EQ(archivo("ley.vpl"), "\xEF\xBB\xBF{¬(p∧q)↔(¬p∨¬q)}");
    ventana->campo_sentencia->ChangeValue(wxString::FromUTF8("p→q"));
    anadir("ley.vpl");
    EXPECT_EQ(archivo("ley.vpl"), "\xEF\xBB\xBF{¬(p∧q)↔(¬p∨¬q)}{p→q}");

    ventana->campo_sentencia->Clear();
    menu(ventana->item_importar_binario, "ley.vpl");
    ASSERT_EQ(ventana->lista_importadas->GetCount(), 2u);
    EXPECT_EQ(ventana->lista_importadas->GetString(0), ley);
    EXPECT_EQ(ventana->campo_sentencia->GetValue(), wxString::FromUTF8("p→q"));
    EXPECT_EQ(ventana->barra_estado->GetStatusText(), "Archivo importado con exito!");
}

TEST_F(simbolos_de_libro, un_archivo_latino_se_lee_y_se_escribe_como_antes) {
    abrir(simbologia_latina);
    hacer(wxString::FromUTF8("¬p|p"));
    ASSERT_TRUE(ventana->sentencia_actual.analizada);
    EXPECT_EQ(ventana->sentencia_actual.clasificar(), "tautologia");
    EXPECT_FALSE(contiene(leer_archivo("anafile.html"), "charset"));
    EXPECT_TRUE(contiene(leer_archivo("anafile.html"), "\xAC"
                                                       "p|p"));

    menu(ventana->item_exportar_binario, "viejo");
    EXPECT_EQ(archivo("viejo.vpl"), "{\xAC"
                                    "p|p}");
    // A sentence that Latin-1 cannot hold, added to that file, turns it into UTF-8 whole.
    ventana->campo_sentencia->ChangeValue(wxString::FromUTF8("p∧q"));
    anadir("viejo.vpl");
    EXPECT_EQ(archivo("viejo.vpl"), "\xEF\xBB\xBF{¬p|p}{p∧q}");
}
