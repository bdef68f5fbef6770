// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixture: a real comparison dialog on the heap, as the main window builds it (here with no
// parent), in a fresh working folder. Typed over the two twins where they must behave alike.
// And the two dialogs as the main window opens them, running for real.
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/dialogos.h"
#include "tests/support/gui.h"
#include "tests/support/mando_comparacion.h"
#include "ui/comparacion/eventos_equiva.h"
#include "ui/comparacion/eventos_negacion.h"
#include "ui/principal/eventos.h"

// A student's usual symbols: several of them several characters long, some holding internal
// operator characters ("-", ">", "|"), so a translation that forgets either shows.
inline simbolos_usuario simbolos_de_prueba() {
    return {"&", "!&", "|", "!|", "^", "->", "<->", "~"};
}

inline std::string escribir_archivo(const carpeta_temporal& carpeta, const char* nombre,
                                    const std::string& bytes) {
    const std::string ruta = carpeta.archivo(nombre).utf8_string();
    std::ofstream(ruta, std::ios::binary) << bytes;
    return ruta;
}

// Two typed sentences and the lines "Hacer" must write for them.
struct caso {
    std::string t1;
    std::string t2;
    std::vector<std::string> lineas;
};

template <class D> class comparacion : public ::testing::Test {
protected:
    void SetUp() override { dialogo = new D(&simbolos, nullptr); }
    void TearDown() override {
        dialogo->Destroy();
        dejar_correr_eventos();
    }

    // Types the two sentences, presses "Hacer" and returns what the area shows.
    std::vector<std::string> probar(const wxString& t1, const wxString& t2) const {
        return mando_comparacion{dialogo}.probar(t1, t2);
    }
    std::vector<std::string> lineas() const { return mando_comparacion{dialogo}.lineas(); }

    void comprobar(const std::vector<caso>& casos) {
        for (const caso& c : casos) {
            SCOPED_TRACE(c.t1 + "  |  " + c.t2);
            EXPECT_EQ(probar(wxString::FromUTF8(c.t1), wxString::FromUTF8(c.t2)), c.lineas);
        }
    }

    carpeta_temporal carpeta;
    simbolos_usuario simbolos = simbolos_de_prueba();
    D* dialogo = nullptr;
};

using gemelos = ::testing::Types<eventos_equiva, eventos_negacion>;

class nombre_gemelo {
public:
    template <class D> static std::string GetName(int) {
        return std::is_same_v<D, eventos_equiva> ? "equiva" : "negacion";
    }
};

// Opens the comparison dialog D with the main window's menu item `item`, as a student does, and
// runs `accion` on it inside its real modal loop.
template <class D, class F> void en_la_comparacion(eventos* principal, wxMenuItem* item, F accion) {
    dialogo_en_vivo<D> en_vivo([&](D* d) { accion(d); });
    elegir_menu(principal, item);
    EXPECT_TRUE(en_vivo.usado) << item->GetItemLabelText();
}

// The same for each of the two.
template <class F> void en_cada_comparacion(eventos* principal, F accion) {
    en_la_comparacion<eventos_equiva>(principal, principal->item_probar_equivalentes, accion);
    en_la_comparacion<eventos_negacion>(principal, principal->item_probar_negacion, accion);
}
