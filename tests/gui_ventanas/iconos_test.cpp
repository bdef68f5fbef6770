// SPDX-License-Identifier: GPL-3.0-or-later
// Every window the program opens carries its icon: the title bars, the task bar and Alt+Tab show
// the program's own, never the system's blank one.
#include <algorithm>
#include <vector>

#include "tests/support/mando_arboles.h"
#include "tests/support/mando_deduccion.h"
#include "tests/support/mando_formas.h"
#include "tests/support/mando_razonamientos.h"
#include "tests/support/prueba_principal.h"
#include "ui/comun/icono.h"

namespace {

// The icon as pixels, to tell the program's from any other.
wxImage pixeles(const wxIcon& icono) {
    wxBitmap mapa;
    mapa.CopyFromIcon(icono);
    return mapa.ConvertToImage();
}

bool mismas_imagenes(const wxImage& a, const wxImage& b) {
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    const std::size_t bytes = static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3;
    return std::equal(a.GetData(), a.GetData() + bytes, b.GetData());
}

} // namespace

TEST_F(ventana_principal, cada_ventana_lleva_el_icono_del_programa) {
    const wxImage propio = pixeles(icono_del_programa());
    ASSERT_TRUE(propio.IsOk());
    ventana->abrir_guia();
    ventana->abrir_sudoku();
    std::vector<wxTopLevelWindow*> ventanas = {
        ventana,
        mando_razonamientos::abrir(ventana),
        mando_arboles::abrir(ventana, "p>q"),
        mando_deduccion::abrir(ventana),
        mando_formas::abrir(ventana, "p.q"),
    };
    for (wxWindow* hija : ventana->GetChildren())
        if (auto* marco = dynamic_cast<wxFrame*>(hija))
            if (std::find(ventanas.begin(), ventanas.end(), marco) == ventanas.end())
                ventanas.push_back(marco); // the guide and the sudoku
    EXPECT_GE(ventanas.size(), 7u);
    for (wxTopLevelWindow* v : ventanas) {
        ASSERT_NE(v, nullptr);
        SCOPED_TRACE(v->GetTitle().utf8_string());
        EXPECT_TRUE(mismas_imagenes(pixeles(v->GetIcon()), propio));
    }
}
