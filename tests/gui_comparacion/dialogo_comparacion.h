// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixture: a real comparison dialog on the heap, as the main window builds it (here with no
// parent), in a fresh working folder. Typed over the two twins where they must behave alike.
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filepicker.h>

#include "tests/support/dialogos.h"
#include "tests/support/gui.h"
#include "ui/comparacion/eventos_equiva.h"
#include "ui/comparacion/eventos_negacion.h"

// A student's usual symbols: several of them several characters long, some holding internal
// operator characters ("-", ">", "|"), so a translation that forgets either shows.
inline simbolos_usuario simbolos_de_prueba() {
    return {"&", "!&", "|", "!|", "^", "->", "<->", "~"};
}

// The lines of the result area, one per paragraph (the empty paragraph after the last
// Newline() is not a line).
inline std::vector<std::string> lineas(wxRichTextCtrl* area) {
    std::vector<std::string> resultado;
    const std::string todo = area->GetValue().utf8_string();
    std::size_t inicio = 0;
    for (std::size_t fin; (fin = todo.find('\n', inicio)) != std::string::npos; inicio = fin + 1)
        resultado.push_back(todo.substr(inicio, fin - inicio));
    if (inicio < todo.size())
        resultado.push_back(todo.substr(inicio));
    return resultado;
}

// Picks a file in a picker as the user's choice in its native dialog would.
inline void elegir_archivo(wxFilePickerCtrl* selector, const wxString& ruta) {
    selector->SetPath(ruta);
    wxFileDirPickerEvent ev(wxEVT_FILEPICKER_CHANGED, selector, selector->GetId(), ruta);
    selector->ProcessWindowEvent(ev);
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
    std::vector<std::string> probar(const wxString& t1, const wxString& t2) {
        dialogo->campo_sentencia1->ChangeValue(t1);
        dialogo->campo_sentencia2->ChangeValue(t2);
        pulsar(dialogo->boton_hacer);
        return lineas(dialogo->area_resultado);
    }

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
