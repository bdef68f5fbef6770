// SPDX-License-Identifier: GPL-3.0-or-later
// The table view draws its headers, which are sentences, in the sentences' font: each textbook
// symbol in a header is drawn as a glyph of its own, not as the box of a missing glyph nor as
// the ASCII character it could pass for.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "engine/logica/letra_de_sentencias.h"
#include "engine/logica/simbolos_usuario.h"
#include "tests/gui_tabla/utiles_tabla.h"
#include "tests/support/glifos.h"
#include "tests/support/gui.h"
#include "tests/support/ventanas.h"

namespace {

// A table of one row whose headers are the texts given.
class solo_cabeceras : public modelo_tabla {
public:
    explicit solo_cabeceras(std::vector<std::string> cabeceras)
        : cabeceras_(std::move(cabeceras)) {}
    int filas() const override { return 1; }
    int columnas() const override { return static_cast<int>(cabeceras_.size()); }
    const std::string& cabecera(int columna) const override {
        return cabeceras_[static_cast<std::size_t>(columna)];
    }
    bool valor(int, int) const override { return true; }
    char caracter_de(bool v) const override { return v ? 'V' : 'F'; }

private:
    std::vector<std::string> cabeceras_;
};

// Each operator in a sentence, as a header reads it; `en_su_lugar` gives the text written in the
// operator's place.
template <class F> std::vector<std::string> sentencias_con(F en_su_lugar) {
    std::vector<std::string> r;
    const simbolos_usuario& libro = simbolos_de_libro();
    for (std::size_t k = 0; k < libro.size(); ++k)
        r.push_back(k == 7 ? en_su_lugar(libro[k]) + "r" : "p" + en_su_lugar(libro[k]) + "q");
    return r;
}

} // namespace

TEST(letra_de_la_tabla, cada_simbolo_de_una_cabecera_se_dibuja_con_su_glifo) {
    auto* marco = new wxFrame(nullptr, wxID_ANY, "tabla", wxDefaultPosition, wxSize(700, 300));
    auto* tabla = new vista_tabla(marco);
    marco->Show();
    esperar_a_la_vista(marco);
    EXPECT_EQ(tabla->GetFont().GetFaceName().utf8_string(), cara_de_sentencias);
    EXPECT_NE(tabla->GetFont().GetFaceName(), marco->GetFont().GetFaceName());

    const std::string sin_glifo = caracter_sin_glifo.utf8_string();
    const auto parecido = [&](const std::string& s) {
        for (const auto& [simbolo, ascii] :
             {std::pair<std::string, std::string>{"\xE2\x88\xA8", "v"},
              {"\xE2\x88\xA7", "^"},
              {"\xC2\xAC", "-"}})
            if (s == simbolo)
                return ascii;
        return sin_glifo;
    };
    // The header cells of each table, as the view draws them.
    const auto cabeceras_dibujadas = [&](const std::vector<std::string>& textos) {
        tabla->mostrar(std::make_shared<solo_cabeceras>(textos));
        const wxImage imagen = captura(tabla);
        std::vector<wxImage> celdas;
        for (int c = 0; c < tabla->columnas(); ++c)
            celdas.push_back(imagen.GetSubImage(tabla->rectangulo(0, c)));
        return celdas;
    };
    const std::vector<wxImage> propias =
        cabeceras_dibujadas(sentencias_con([](const std::string& s) { return s; }));
    const std::vector<wxImage> sin_glifos =
        cabeceras_dibujadas(sentencias_con([&](const std::string&) { return sin_glifo; }));
    const std::vector<wxImage> parecidas = cabeceras_dibujadas(sentencias_con(parecido));
    ASSERT_EQ(propias.size(), 8u);
    for (std::size_t c = 0; c < propias.size(); ++c) {
        SCOPED_TRACE(simbolos_de_libro()[c]);
        EXPECT_FALSE(mismos_pixeles(propias[c], sin_glifos[c])) << "drawn as a missing glyph";
        EXPECT_FALSE(mismos_pixeles(propias[c], parecidas[c]))
            << "drawn as " << parecido(simbolos_de_libro()[c]);
        for (std::size_t otra = 0; otra < c; ++otra)
            EXPECT_FALSE(mismos_pixeles(propias[c], propias[otra]))
                << "drawn as " << simbolos_de_libro()[otra];
    }
    marco->Destroy();
    dejar_correr_eventos();
}
