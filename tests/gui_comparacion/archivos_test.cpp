// SPDX-License-Identifier: GPL-3.0-or-later
// Taking the sentences from ".vpl" proposition files: the picked file's records fill that
// sentence's list and field, an entry chosen replaces the field, and "Borrar" keeps the lists.
#include <wx/filename.h>

#include "tests/support/prueba_comparacion.h"

namespace {

// One row of the table below: the bytes written to a proposition file and the state the first
// sentence's list and field must show once that file has been picked.
struct caso_archivo {
    // Serves as file name and trace, and also decides an expectation: a name that begins with
    // "sin_cierre" must leave a notice in the result area, while other names must leave it empty.
    // Renaming a row can therefore change what is checked.
    const char* nombre;
    std::string bytes;
    std::vector<std::string> registros;
    // In these rows the list is enabled exactly when the file holds more than one opening brace,
    // whatever the number of records: "{a{b" gives no record yet an enabled list, and "a}b}" gives
    // two records with the list disabled.
    bool lista_activa;
    // The last record read, or empty when the file yields none, since a readable file without
    // records still clears the field.
    std::string campo;
};

// Reads the entries in list order as UTF-8, so that they compare byte for byte with the expected
// strings, accented letters included.
std::vector<std::string> entradas(wxChoice* lista) {
    std::vector<std::string> e;
    for (unsigned k = 0; k < lista->GetCount(); ++k)
        e.push_back(lista->GetString(k).utf8_string());
    return e;
}

} // namespace

// The alias gives the shared fixture a suite name of its own. Each test below runs once for each
// type in gemelos, and reaches the fixture's members through this-> because the base class depends
// on that type.
template <class D> using archivos = comparacion<D>;
TYPED_TEST_SUITE(archivos, gemelos, nombre_gemelo);

TYPED_TEST(archivos, cada_archivo_llena_la_lista_y_el_campo_de_su_sentencia) {
    // A closing brace ends a record even if none was opened, so "a}b}" gives "a" and "b". An
    // opening brace inside a record is dropped, so "{a{b}" gives "ab". Text between records joins
    // the next one, hence "\ny", and text after the last closing brace is lost. The Latin-1 byte
    // F1 must arrive as the UTF-8 pair C3 B1; its literals are split because the "b" that follows
    // would otherwise be read as another hexadecimal digit of the escape.
    const std::vector<caso_archivo> casos = {
        {"dos_registros", "{x}{y}", {"x", "y"}, true, "y"},
        {"un_registro", "{a&b}", {"a&b"}, false, "a&b"},
        {"llave_sin_cerrar", "{a{b}", {"ab"}, true, "ab"},
        {"sin_cierre_varias_llaves", "{a{b", {}, true, ""},
        {"sin_cierre_una_llave", "{a", {}, false, ""},
        {"vacio", "", {}, false, ""},
        {"registro_vacio", "{}", {""}, false, ""},
        {"sin_aperturas", "a}b}", {"a", "b"}, false, "b"},
        {"cola_descartada", "{x}cola", {"x"}, false, "x"},
        {"salto_entre_registros", "{x}\n{y}", {"x", "\ny"}, true, "\ny"},
        {"latin1",
         "{a\xF1"
         "b}",
         {"a\xC3\xB1"
          "b"},
         false,
         "a\xC3\xB1"
         "b"},
    };
    TypeParam* d = this->dialogo;
    // One dialog serves all the rows, so each load must also replace what the row before it left
    // in the list.
    for (const caso_archivo& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Known texts go in first, so that a field cleared or replaced by the load can be told
        // from one it never touched.
        d->campo_sentencia1->ChangeValue("previo");
        d->campo_sentencia2->ChangeValue("otro");
        d->agregar_linea("resultado anterior");
        elegir_archivo(d->archivo_sentencia1,
                       escribir_archivo(this->carpeta, caso.nombre, caso.bytes));

        EXPECT_EQ(entradas(d->lista_importadas1), caso.registros);
        EXPECT_EQ(d->lista_importadas1->IsEnabled(), caso.lista_activa);
        // The field already shows the last record, but no entry is marked as chosen in the list.
        EXPECT_EQ(d->lista_importadas1->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(d->campo_sentencia1->GetValue().utf8_string(), caso.campo);
        // A record never closed at the end is told; nothing else is.
        const bool sin_cierre = std::string(caso.nombre).rfind("sin_cierre", 0) == 0;
        EXPECT_EQ(d->area_resultado->IsEmpty(), !sin_cierre);
        // The records are kept as stored, in 8-bit text.
        EXPECT_EQ(d->sentencias_importadas1.size(), caso.registros.size());
        // Sentence 2 is not touched.
        EXPECT_EQ(d->campo_sentencia2->GetValue(), "otro");
        EXPECT_EQ(d->lista_importadas2->GetCount(), 0u);
        EXPECT_TRUE(d->sentencias_importadas2.empty());
    }
    // Depends on the accented row being the last of the table: its single record is what the
    // dialog still holds after the loop.
    EXPECT_EQ(d->sentencias_importadas1, std::vector<std::string>({"a\xC3\xB1"
                                                                   "b"}));
}

TYPED_TEST(archivos, el_selector_de_la_sentencia_2_llena_solo_la_sentencia_2) {
    TypeParam* d = this->dialogo;
    elegir_archivo(d->archivo_sentencia1, escribir_archivo(this->carpeta, "uno.vpl", "{a}{b}"));
    elegir_archivo(d->archivo_sentencia2, escribir_archivo(this->carpeta, "dos.vpl", "{c}{d}{e}"));
    EXPECT_EQ(entradas(d->lista_importadas1), std::vector<std::string>({"a", "b"}));
    EXPECT_EQ(d->campo_sentencia1->GetValue(), "b");
    EXPECT_EQ(entradas(d->lista_importadas2), std::vector<std::string>({"c", "d", "e"}));
    EXPECT_EQ(d->sentencias_importadas2, std::vector<std::string>({"c", "d", "e"}));
    EXPECT_TRUE(d->lista_importadas2->IsEnabled());
    EXPECT_EQ(d->campo_sentencia2->GetValue(), "e");
}

TYPED_TEST(archivos, un_archivo_cortado_en_medio_de_una_sentencia_lo_dice) {
    TypeParam* d = this->dialogo;
    // Two records are closed and "e|f" is not, so the list gets two entries, the field takes the
    // second, and the notice quotes the tail and counts 2.
    elegir_archivo(d->archivo_sentencia2,
                   escribir_archivo(this->carpeta, "cortado.vpl", "{a|b}{c.d}{e|f"));
    EXPECT_EQ(entradas(d->lista_importadas2), std::vector<std::string>({"a|b", "c.d"}));
    EXPECT_EQ(d->campo_sentencia2->GetValue(), "c.d");
    EXPECT_EQ(this->lineas(),
              std::vector<std::string>{"El archivo termina en una sentencia danada (\"e|f\"), "
                                       "que no se ha importado: se importaron sus 2 sentencias "
                                       "completas"});
}

TYPED_TEST(archivos, sin_archivo_legible_vacia_la_lista_y_deja_el_campo) {
    TypeParam* d = this->dialogo;
    // Two records are needed here, since a list with a single one would be disabled from the start
    // and the check after the failed load would prove nothing.
    elegir_archivo(d->archivo_sentencia1, escribir_archivo(this->carpeta, "uno.vpl", "{a}{b}"));
    ASSERT_TRUE(d->lista_importadas1->IsEnabled());
    d->campo_sentencia1->ChangeValue("tecleado");
    // A file that does not exist, a folder and a blank path are all treated alike: the list and
    // its records go, the typed text stays and no message appears.
    for (const wxString& ruta :
         {this->carpeta.archivo("no_existe.vpl"), this->carpeta.ruta(), wxString()}) {
        SCOPED_TRACE(ruta.utf8_string());
        d->agregar_linea("resultado anterior");
        elegir_archivo(d->archivo_sentencia1, ruta);
        EXPECT_FALSE(d->lista_importadas1->IsEnabled());
        EXPECT_EQ(d->lista_importadas1->GetCount(), 0u);
        EXPECT_TRUE(d->sentencias_importadas1.empty());
        EXPECT_EQ(d->campo_sentencia1->GetValue(), "tecleado");
        EXPECT_TRUE(d->area_resultado->IsEmpty());
    }
}

TYPED_TEST(archivos, elegir_una_entrada_pone_su_registro_en_su_campo) {
    TypeParam* d = this->dialogo;
    elegir_archivo(d->archivo_sentencia1,
                   escribir_archivo(this->carpeta, "uno.vpl", "{a&b}{a|b}{~a}"));
    elegir_archivo(d->archivo_sentencia2, escribir_archivo(this->carpeta, "dos.vpl", "{c}{d}"));
    d->agregar_linea("resultado anterior");

    // After loading, the field holds the last record, "~a", so choosing entry 0 gives a visible
    // change.
    elegir(d->lista_importadas1, 0);
    EXPECT_EQ(d->campo_sentencia1->GetValue(), "a&b");
    EXPECT_EQ(d->campo_sentencia2->GetValue(), "d");
    EXPECT_TRUE(d->area_resultado->IsEmpty());

    // The previous choice emptied the area, so it needs a line again for the next check to mean
    // anything.
    d->agregar_linea("resultado anterior");
    elegir(d->lista_importadas2, 0);
    EXPECT_EQ(d->campo_sentencia2->GetValue(), "c");
    EXPECT_EQ(d->campo_sentencia1->GetValue(), "a&b");
    EXPECT_TRUE(d->area_resultado->IsEmpty());

    elegir(d->lista_importadas1, 1);
    EXPECT_EQ(d->campo_sentencia1->GetValue(), "a|b");
}

TYPED_TEST(archivos, borrar_vacia_campos_y_area_pero_guarda_las_listas) {
    TypeParam* d = this->dialogo;
    const std::string ruta = escribir_archivo(this->carpeta, "uno.vpl", "{a}{~a}");
    elegir_archivo(d->archivo_sentencia1, ruta);
    elegir_archivo(d->archivo_sentencia2, escribir_archivo(this->carpeta, "dos.vpl", "{a}"));
    // Fills the result area, so that its being empty after "Borrar" is a real change.
    pulsar(d->boton_hacer);
    ASSERT_FALSE(d->area_resultado->IsEmpty());

    pulsar(d->boton_borrar);
    EXPECT_TRUE(d->campo_sentencia1->IsEmpty());
    EXPECT_TRUE(d->campo_sentencia2->IsEmpty());
    EXPECT_TRUE(d->area_resultado->IsEmpty());
    EXPECT_EQ(entradas(d->lista_importadas1), std::vector<std::string>({"a", "~a"}));
    EXPECT_TRUE(d->lista_importadas1->IsEnabled());
    EXPECT_EQ(entradas(d->lista_importadas2), std::vector<std::string>({"a"}));
    // Still disabled because its file had one record, not because of "Borrar".
    EXPECT_FALSE(d->lista_importadas2->IsEnabled());
    EXPECT_EQ(d->sentencias_importadas1.size(), 2u);
    EXPECT_EQ(d->archivo_sentencia1->GetPath().utf8_string(), ruta);

    // The list still offers its records after the fields were emptied.
    elegir(d->lista_importadas1, 1);
    EXPECT_EQ(d->campo_sentencia1->GetValue(), "~a");
}

TYPED_TEST(archivos, hacer_no_cambia_las_listas) {
    TypeParam* d = this->dialogo;
    elegir_archivo(d->archivo_sentencia1, escribir_archivo(this->carpeta, "uno.vpl", "{a & b}{b}"));
    d->campo_sentencia2->ChangeValue("b&a");
    pulsar(d->boton_hacer);
    // The last record, "b", is the one compared on this first press; the record with blanks is
    // chosen further down.
    EXPECT_EQ(d->campo_sentencia1->GetValue(), "b");
    EXPECT_EQ(entradas(d->lista_importadas1), std::vector<std::string>({"a & b", "b"}));
    EXPECT_EQ(d->sentencias_importadas1, std::vector<std::string>({"a & b", "b"}));
    EXPECT_TRUE(d->lista_importadas1->IsEnabled());
    elegir(d->lista_importadas1, 0);
    pulsar(d->boton_hacer);
    EXPECT_EQ(d->campo_sentencia1->GetValue(), "a&b"); // the field loses its blanks, the record not
    EXPECT_EQ(d->sentencias_importadas1[0], "a & b");
}

TYPED_TEST(archivos, sin_limite_de_longitud_en_rutas_ni_sentencias) {
    TypeParam* d = this->dialogo;
    const wxString carpeta_larga = this->carpeta.archivo(wxString('c', 120));
    // The folder name has 120 characters and the file name 104 with its extension, so the path
    // exceeds 220 wherever the test folder lies, while each name stays short enough for usual file
    // systems.
    ASSERT_TRUE(wxFileName::Mkdir(carpeta_larga));
    std::string larga = "a";
    // Builds a sentence of 301 characters: one letter and 150 times "&a".
    for (int k = 0; k < 150; ++k)
        larga += "&a";
    const std::string ruta = (carpeta_larga + "/" + wxString('n', 100) + ".vpl").utf8_string();
    ASSERT_GT(ruta.size(), 220u);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the dialog opens it.
    std::ofstream(ruta, std::ios::binary) << "{" + larga + "}";

    elegir_archivo(d->archivo_sentencia1, wxString::FromUTF8(ruta));
    EXPECT_EQ(d->campo_sentencia1->GetValue().utf8_string(), larga);
    d->campo_sentencia2->ChangeValue("a");
    pulsar(d->boton_hacer);
    const auto vistas = this->lineas();
    // Stops the test here if nothing was written, as the next checks read the first line.
    ASSERT_FALSE(vistas.empty());
    EXPECT_NE(vistas[0], "Informe de errores");
    EXPECT_NE(vistas[0], "Informe de errores de sintaxis");
}

// A record longer than its field holds: the field shows its start, and the area says so.
TYPED_TEST(archivos, un_registro_mayor_que_el_campo_se_corta_y_se_avisa) {
    TypeParam* d = this->dialogo;
    // The two long records differ by one character, 70000 against 70001, so the number in the
    // notice tells which of them was cut.
    elegir_archivo(d->archivo_sentencia2, escribir_archivo(this->carpeta, "largo.vpl",
                                                           "{" + std::string(70000, 'a') + "}{b}{" +
                                                               std::string(70001, 'c') + "}"));
    const std::vector<std::string> aviso_de_70001 = {
        "Sentencia incompleta: el campo no puede mostrar los 70001 caracteres de la sentencia; "
        "muestra los primeros 65534"};
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of 65534 characters.
    EXPECT_TRUE(d->campo_sentencia2->GetValue() == wxString(wxUniChar('c'), 65534));
    EXPECT_EQ(this->lineas(), aviso_de_70001);

    // A record that fits must also remove the notice left by the one before it.
    elegir(d->lista_importadas2, 1);
    EXPECT_EQ(d->campo_sentencia2->GetValue(), "b");
    EXPECT_TRUE(d->area_resultado->IsEmpty());
    // Choosing from the list cuts and warns just as loading the file does.
    elegir(d->lista_importadas2, 0);
    EXPECT_TRUE(d->campo_sentencia2->GetValue() == wxString(wxUniChar('a'), 65534));
    EXPECT_EQ(this->lineas(),
              std::vector<std::string>{"Sentencia incompleta: el campo no puede mostrar los 70000 "
                                       "caracteres de la sentencia; muestra los primeros 65534"});
    EXPECT_EQ(d->sentencias_importadas2[0].size(), 70000u) << "the record itself stays whole";
}
