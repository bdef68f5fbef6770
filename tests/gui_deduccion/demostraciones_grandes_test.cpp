// SPDX-License-Identifier: GPL-3.0-or-later
// The natural deduction window with proofs of thousands of lines, opened from their files: the
// rows in sight show their lines, the end is reached by scrolling, a line typed there gets its
// mark at once and the state line its verdict once the rest is checked, and undo takes it all
// back; 1,000 assumptions inside one another stand in rows of a sane width.
#include <string>

#include "engine/archivos/escritura_archivo.h"
#include "engine/deduccion/archivo_demostracion.h"
#include "tests/support/demostraciones_grandes.h"
#include "tests/support/mando_deduccion.h"
#include "tests/support/prueba_principal.h"

namespace {

class demostraciones_grandes : public ventana_principal {
protected:
    // The window opened from the menu, with the proof read from its ".vdn" (null when it did
    // not open), and the lines still waiting checked.
    mando_deduccion abrir_archivo(const char* nombre, const demostracion& d) {
        const std::string ruta = std::string(nombre) + extension_demostracion;
        EXPECT_TRUE(escribir_entero(ruta, texto_archivo_demostracion(d)).ok());
        mando_deduccion w = mando_deduccion::abrir(ventana);
        if (!w.ventana || !w->abrir(ruta))
            return {nullptr};
        terminar(w);
        return w;
    }
    // The check finished in the window's own time, as the student waits for it.
    static void terminar(const mando_deduccion& w) {
        esperar_a([&] { return !w->revisando(); });
        dejar_correr_eventos();
    }
};

} // namespace

TEST_F(demostraciones_grandes, la_de_5000_lineas_se_recorre_y_se_escribe_en_ella) {
    const demostracion d = demostracion_de_5000_lineas();
    mando_deduccion w = abrir_archivo("cinco_mil", d);
    ASSERT_NE(w.ventana, nullptr);
    ASSERT_EQ(w->prueba().lineas.size(), 5000u);
    EXPECT_EQ(w->texto_estado->GetLabel(), texto_demostracion_completa);
    // The first rows show the first lines; the rows out of sight do not exist.
    ASSERT_NE(w->fila(0), nullptr);
    EXPECT_EQ(w->fila(0)->numero->GetLabel(), "1");
    EXPECT_EQ(w->fila(0)->sentencia->GetValue(), "p>q");
    EXPECT_EQ(w->fila(2)->barras->GetLabel(), "| ");
    EXPECT_EQ(w->fila(2)->regla->GetValue(), "Sup");
    EXPECT_EQ(w->fila(0)->marca->GetLabel(), "Correcta");
    EXPECT_EQ(w->fila(4000), nullptr);
    EXPECT_LT(w->panel_lineas->en_vista(), 100u);

    // At the end, a new line under the last one, typed in its fields.
    const ventana_deduccion::fila_linea& ultima = w.fila(4999);
    EXPECT_EQ(ultima.numero->GetLabel(), "5000");
    EXPECT_EQ(ultima.sentencia->GetValue(), "q");
    EXPECT_EQ(ultima.marca->GetLabel(), "Correcta");
    pulsar_enter(ultima.citas);
    ASSERT_EQ(w->prueba().lineas.size(), 5001u);
    w.escribir(5000, {"p", "R", "2"});
    EXPECT_EQ(w.fila(5000).numero->GetLabel(), "5001");
    EXPECT_EQ(w.fila(5000).marca->GetLabel(), "Correcta");
    terminar(w);
    EXPECT_EQ(w->texto_estado->GetLabel(), "la ultima linea, p, no es la conclusion, q");

    // Near the top, a line made wrong and right again: its mark at once, and the lines under it
    // wait for their check, the state line telling the verdict once they have it.
    const ventana_deduccion::fila_linea& cuarta = w.fila(3);
    cuarta.sentencia->SetFocus();
    cuarta.sentencia->SetValue("q");
    EXPECT_EQ(cuarta.marca->GetLabel(), "Incorrecta");
    EXPECT_EQ(w->texto_estado->GetLabel(), "la linea 4 no es correcta");
    EXPECT_EQ(w.fila(4).marca->GetLabel(), "Incorrecta") << "it cites line 4";
    cuarta.sentencia->SetValue("p");
    EXPECT_EQ(cuarta.marca->GetLabel(), "Correcta");
    EXPECT_TRUE(w->revisando()) << "4,997 lines are not checked before the mark is shown";
    // The last rows scrolled to at once: their lines are checked as they come into sight.
    w->panel_lineas->mostrar(5000);
    ASSERT_NE(w->fila(5000), nullptr);
    EXPECT_EQ(w->fila(5000)->marca->GetLabel(), "Correcta");
    EXPECT_EQ(w->fila(4998)->marca->GetLabel(), "Correcta");
    terminar(w);
    EXPECT_EQ(w->texto_estado->GetLabel(), "la ultima linea, p, no es la conclusion, q");

    // Undone, step by step: the typing in line 4 (one step), the new line's three fields and
    // the line itself.
    for (int k = 0; k < 5; ++k)
        w->deshacer();
    terminar(w);
    EXPECT_EQ(w->prueba().lineas, d.lineas);
    EXPECT_EQ(w->texto_estado->GetLabel(), texto_demostracion_completa);
    EXPECT_EQ(w.fila(4999).sentencia->GetValue(), "q");
    EXPECT_EQ(w.fila(3).sentencia->GetValue(), "p");
}

// The bars of 1,000 subproofs would make a row thousands of characters wide: past a dozen, the
// row says how deep the line is between a few bars, and its fields stay within the window.
TEST_F(demostraciones_grandes, mil_supuestos_uno_dentro_de_otro) {
    const struct {
        const char* nombre;
        demostracion d;
        const char* estado;
    } casos[] = {
        {"abiertos", demostracion_de_1000_supuestos(),
         "el supuesto de la linea 1000 no se ha cerrado"},
        {"cerrados", demostracion_de_1000_supuestos_cerrados(), texto_demostracion_completa},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        mando_deduccion w = abrir_archivo(c.nombre, c.d);
        ASSERT_NE(w.ventana, nullptr);
        EXPECT_EQ(w->texto_estado->GetLabel(), c.estado);
        EXPECT_EQ(w.fila(11).barras->GetLabel(), "| | | | | | | | | | | | ");
        const ventana_deduccion::fila_linea& honda = w.fila(999);
        EXPECT_EQ(honda.barras->GetLabel(), "| | | (1000) | | | ");
        EXPECT_EQ(honda.marca->GetLabel(), "Correcta");
        EXPECT_LE(honda.marca->GetScreenRect().GetRight(),
                  w->panel_lineas->GetScreenRect().GetRight());
        const std::size_t n = c.d.lineas.size();
        EXPECT_EQ(w.fila(n - 1).marca->GetLabel(), "Correcta");
        w->Destroy();
        dejar_correr_eventos();
    }
}
