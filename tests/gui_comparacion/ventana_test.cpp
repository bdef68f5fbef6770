// SPDX-License-Identifier: GPL-3.0-or-later
// The two dialogs as windows: their controls, texts, state at opening, sizer rows, and "Cerrar"
// ending the real modal loop.
#include <wx/frame.h>
#include <wx/sizer.h>

#include "tests/support/prueba_comparacion.h"
#include "tests/support/ventanas.h"

namespace {

// What differs between the twins' windows.
template <class D> struct diferencias;
template <> struct diferencias<eventos_equiva> {
    static constexpr const char* titulo = "VeritabulA::Equivalencia";
    static constexpr int fila1 = wxEXPAND | wxALL;
    static constexpr int fila2 = wxEXPAND | wxALL;
};
template <> struct diferencias<eventos_negacion> {
    static constexpr const char* titulo = "VeritabulA::Negacion";
    // Centring is what the expand flag overrides anyway, and wxWidgets 3.2 asserts on the pair.
    static constexpr int fila1 = wxEXPAND;
    static constexpr int fila2 = wxEXPAND;
};

struct elemento_esperado {
    wxWindow* ventana; // null for a nested row
    int proporcion;
    int banderas;
};

void comprobar_elementos(wxSizer* sizer, const std::vector<elemento_esperado>& esperados) {
    ASSERT_EQ(sizer->GetItemCount(), esperados.size());
    for (std::size_t k = 0; k < esperados.size(); ++k) {
        SCOPED_TRACE(k);
        wxSizerItem* item = sizer->GetItem(k);
        if (esperados[k].ventana)
            EXPECT_EQ(item->GetWindow(), esperados[k].ventana);
        else
            EXPECT_NE(item->GetSizer(), nullptr);
        EXPECT_EQ(item->GetProportion(), esperados[k].proporcion);
        EXPECT_EQ(item->GetFlag(), esperados[k].banderas);
        EXPECT_EQ(item->GetBorder(), 5);
    }
}

} // namespace

template <class D> using ventana = comparacion<D>;
TYPED_TEST_SUITE(ventana, gemelos, nombre_gemelo);

TYPED_TEST(ventana, se_abre_vacia_con_sus_textos_y_su_estilo) {
    TypeParam* d = this->dialogo;
    EXPECT_EQ(d->GetTitle(), diferencias<TypeParam>::titulo);
    // Resizable, so that long sentences and the verdict's lines find room.
    EXPECT_EQ(d->GetWindowStyleFlag() & ~wxTAB_TRAVERSAL, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    EXPECT_GE(d->GetSize().x, 400);
    EXPECT_GE(d->GetSize().y, 300);

    EXPECT_EQ(d->etiqueta_sentencia1->GetLabel(), "Sentencia 1");
    EXPECT_EQ(d->etiqueta_sentencia2->GetLabel(), "Sentencia 2");
    EXPECT_EQ(d->boton_borrar->GetLabelText(), "Borrar");
    EXPECT_EQ(d->boton_hacer->GetLabelText(), "Hacer");
    EXPECT_EQ(d->boton_cerrar->GetLabelText(), "Cerrar");
    for (wxChoice* lista : {d->lista_importadas1, d->lista_importadas2}) {
        EXPECT_FALSE(lista->IsEnabled());
        EXPECT_EQ(lista->GetCount(), 0u);
    }
    for (wxTextCtrl* campo : {d->campo_sentencia1, d->campo_sentencia2}) {
        EXPECT_TRUE(campo->IsEmpty());
        EXPECT_FALSE(campo->IsMultiLine());
    }
    for (wxFilePickerCtrl* archivo : {d->archivo_sentencia1, d->archivo_sentencia2}) {
        EXPECT_EQ(archivo->GetPath(), "");
        EXPECT_EQ(archivo->GetTextCtrl(), nullptr); // a browse button only
    }
    EXPECT_TRUE(d->area_resultado->IsEmpty());
    EXPECT_FALSE(d->area_resultado->IsEditable());
    EXPECT_TRUE(d->sentencias_importadas1.empty());
    EXPECT_TRUE(d->sentencias_importadas2.empty());
    EXPECT_EQ(d->simbolos, simbolos_de_prueba());
}

TYPED_TEST(ventana, ordena_los_controles_en_sus_filas) {
    TypeParam* d = this->dialogo;
    wxSizer* vertical = d->GetSizer();
    ASSERT_NE(vertical, nullptr);
    comprobar_elementos(vertical, {{d->etiqueta_sentencia1, 0, wxALL},
                                   {nullptr, 0, diferencias<TypeParam>::fila1},
                                   {d->etiqueta_sentencia2, 0, wxALL},
                                   {nullptr, 0, diferencias<TypeParam>::fila2},
                                   {nullptr, 1, wxEXPAND},
                                   {nullptr, 0, wxALIGN_CENTER_HORIZONTAL}});
    comprobar_elementos(vertical->GetItem(std::size_t{1})->GetSizer(),
                        {{d->lista_importadas1, 0, wxALL},
                         {d->campo_sentencia1, 1, wxALL},
                         {d->archivo_sentencia1, 0, wxALL}});
    comprobar_elementos(vertical->GetItem(std::size_t{3})->GetSizer(),
                        {{d->lista_importadas2, 0, wxALL},
                         {d->campo_sentencia2, 1, wxALL},
                         {d->archivo_sentencia2, 0, wxALL}});
    comprobar_elementos(vertical->GetItem(std::size_t{4})->GetSizer(),
                        {{d->area_resultado, 1, wxEXPAND | wxALL}});
    comprobar_elementos(
        vertical->GetItem(std::size_t{5})->GetSizer(),
        {{d->boton_borrar, 0, wxALL}, {d->boton_hacer, 0, wxALL}, {d->boton_cerrar, 0, wxALL}});
}

TYPED_TEST(ventana, todos_sus_controles_caben_en_la_ventana) {
    TypeParam* d = this->dialogo;
    const wxRect cliente(wxPoint(0, 0), d->GetClientSize());
    for (wxWindow* w : d->GetChildren()) {
        SCOPED_TRACE(w->GetClassInfo()->GetClassName());
        EXPECT_TRUE(cliente.Contains(w->GetRect())) << "cut off at the window's edge";
        EXPECT_GT(w->GetSize().y, 0);
    }
}

TYPED_TEST(ventana, cerrar_termina_el_bucle_modal_con_codigo_cero) {
    auto* padre = new wxFrame(nullptr, wxID_ANY, "VeritabulA");
    padre->Show();
    {
        dialogo_en_vivo<TypeParam> en_vivo([](TypeParam* d) { pulsar(d->boton_cerrar); });
        TypeParam d(&this->simbolos, padre);
        EXPECT_EQ(d.ShowModal(), 0);
        EXPECT_TRUE(en_vivo.usado);
    }
    padre->Destroy();
    dejar_correr_eventos();
}

// A field holds 65534 bytes of UTF-8, as the main window's. A paste longer than that keeps what
// fits, where the paste goes, and the area says how long the sentence was; a paste into a full
// field changes nothing and says the same.
TYPED_TEST(ventana, pegar_mas_de_lo_que_cabe_guarda_lo_que_cabe_y_avisa) {
    TypeParam* d = this->dialogo;
    const wxString aviso =
        "Sentencia incompleta: el campo no puede mostrar los %d caracteres de la sentencia; "
        "muestra los primeros %d";
    for (wxTextCtrl* campo : {d->campo_sentencia1, d->campo_sentencia2}) {
        SCOPED_TRACE(campo == d->campo_sentencia1 ? "1" : "2");
        d->agregar_linea("resultado anterior");
        campo->ChangeValue("b.");
        campo->SetInsertionPointEnd();
        pegar(campo, wxString(wxUniChar('a'), 70000));
        const wxString lleno = "b." + wxString(wxUniChar('a'), 65532);
        EXPECT_TRUE(campo->GetValue() == lleno) << campo->GetValue().length();
        EXPECT_EQ(this->lineas(),
                  std::vector<std::string>{wxString::Format(aviso, 70002, 65534).utf8_string()});

        pegar(campo, "|c");
        EXPECT_TRUE(campo->GetValue() == lleno) << campo->GetValue().length();
        EXPECT_EQ(this->lineas(),
                  std::vector<std::string>{wxString::Format(aviso, 65536, 65534).utf8_string()});

        campo->ChangeValue("a");
        campo->SetInsertionPointEnd();
        pegar(campo, "|c");
        EXPECT_EQ(campo->GetValue(), "a|c");
    }
}

// Tab goes from the first sentence to the second, so that the next sentence typed lands there;
// then the lists (once a file has enabled them) and the pickers, the buttons, and the result.
TYPED_TEST(ventana, tab_va_de_una_sentencia_a_la_otra) {
    TypeParam* d = this->dialogo;
    EXPECT_EQ(orden_de_tabulacion(d), mando_comparacion{d}.orden_de_tab());

    elegir_archivo(d->archivo_sentencia1, escribir_archivo(this->carpeta, "uno.vpl", "{a}{b}"));
    elegir_archivo(d->archivo_sentencia2, escribir_archivo(this->carpeta, "dos.vpl", "{a}{b}"));
    const std::vector<wxWindow*> con_listas = {
        d->campo_sentencia1,  d->campo_sentencia2,   d->lista_importadas1, d->archivo_sentencia1,
        d->lista_importadas2, d->archivo_sentencia2, d->boton_borrar,      d->boton_hacer,
        d->boton_cerrar,      d->area_resultado};
    EXPECT_EQ(orden_de_tabulacion(d), con_listas);
}

TYPED_TEST(ventana, los_selectores_de_archivo_se_titulan_en_castellano) {
    for (wxFilePickerCtrl* selector :
         {this->dialogo->archivo_sentencia1, this->dialogo->archivo_sentencia2})
        EXPECT_EQ(titulo_del_selector(selector), "Selecciona un archivo");
}

// Escape closes the dialog as its close box does; other keys go on to the focused control.
TYPED_TEST(ventana, escape_termina_el_bucle_modal) {
    auto* padre = new wxFrame(nullptr, wxID_ANY, "VeritabulA");
    padre->Show();
    // The keys as GTK delivers them: from the focused field, before the field sees them.
    auto tecla = [](TypeParam* d, int codigo) {
        pulsar_tecla_en_la_ventana(d->campo_sentencia1, codigo);
    };
    {
        dialogo_en_vivo<TypeParam> en_vivo([&](TypeParam* d) {
            tecla(d, 'A');
            tecla(d, WXK_RETURN);
            EXPECT_TRUE(d->IsModal());
            tecla(d, WXK_ESCAPE);
            if (d->IsModal()) {
                ADD_FAILURE() << "Escape did not end the dialog";
                d->EndModal(0);
            }
        });
        TypeParam d(&this->simbolos, padre);
        EXPECT_EQ(d.ShowModal(), wxID_CANCEL);
        EXPECT_TRUE(en_vivo.usado);
    }
    padre->Destroy();
    dejar_correr_eventos();
}

TEST(simbolos_del_dialogo, son_una_copia_tomada_al_abrirlo) {
    simbolos_usuario tabla = simbolos_de_prueba();
    auto* d = new eventos_equiva(&tabla, nullptr);
    tabla[6] = "%";
    EXPECT_EQ(d->simbolos[6], "<->");
    d->Destroy();
    dejar_correr_eventos();
}
