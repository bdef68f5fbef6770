// SPDX-License-Identifier: GPL-3.0-or-later
// The report writers against committed files, byte for byte except the time taken.
#include "engine/informes/escritura_informes.h"
#include "engine/logica/sentencia.h"
#include "tests/motor/simbolos_prueba.h"
#include "tests/motor/utiles_prueba.h"

#include <gtest/gtest.h>

#include "tests/carpeta_temporal.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string texto_de_archivo_con_lf(std::string bytes) {
    std::string r;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            r += bytes[i];
    return r;
}

// The file's text as written on Linux: the expected texts end their lines in LF, and a file
// written on Windows ends them in CR LF (which the program's own tests there check).
std::string leer(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return texto_de_archivo_con_lf(
        std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()));
}

std::string golden(const char* nombre) {
    const fs::path ruta = fs::path(CARPETA_GOLDEN) / nombre;
    EXPECT_TRUE(fs::exists(ruta)) << ruta;
    return leer(ruta);
}

// The milliseconds differ from run to run: their digits become one "#".
std::string sin_tiempo(std::string t) {
    for (const char* etiqueta :
         {"Tiempo de calculo:           ", "Tiempo empleado para calcular: "}) {
        const std::size_t i = t.find(etiqueta);
        if (i == std::string::npos)
            continue;
        const std::size_t desde = i + std::char_traits<char>::length(etiqueta);
        std::size_t hasta = desde;
        while (hasta < t.size() &&
               (std::isdigit(static_cast<unsigned char>(t[hasta])) || t[hasta] == '-'))
            ++hasta;
        t.replace(desde, hasta - desde, "#");
    }
    return t;
}

// The whole chain a caller runs: both checks must pass, then analizar.
sentencia analizada(const std::string& texto, const simbolos_usuario& simbolos,
                    bool ceros_y_unos = false) {
    sentencia s(texto);
    std::vector<std::string> errores;
    EXPECT_FALSE(s.comprobar_simbolos(texto, errores, simbolos)) << texto;
    s.traducir(simbolos);
    EXPECT_TRUE(s.comprobar_sintaxis(errores)) << texto;
    EXPECT_TRUE(s.analizar(ceros_y_unos)) << texto;
    EXPECT_TRUE(errores.empty()) << errores.front();
    return s;
}

std::vector<std::string> errores_de_fase_1(const std::string& texto,
                                           const simbolos_usuario& simbolos) {
    sentencia s(texto);
    std::vector<std::string> errores;
    s.comprobar_simbolos(texto, errores, simbolos);
    return errores;
}

const simbolos_usuario y_tilde = simbolos_con({{0, "&"}, {7, "~"}});

} // namespace

class informe : public prueba_en_carpeta {};

TEST_F(informe, de_errores) {
    const std::vector<std::string> mayuscula_y_numero =
        errores_de_fase_1("aB1.b", simbolos_internos());
    ASSERT_EQ(mayuscula_y_numero.size(), 4u);
    // Characters the user typed, quoted in the messages, must not become markup.
    const std::vector<std::string> con_marcas =
        errores_de_fase_1("a<b\"c&d>e", simbolos_internos());
    ASSERT_EQ(con_marcas,
              (std::vector<std::string>{"Simbolo no valido{ < }", "Simbolo no valido{ \" }",
                                        "Simbolo no valido{ & }"}));
    const struct {
        std::vector<std::string> errores;
        const char* esperado;
    } casos[] = {
        {{}, "errores_vacio.html"},
        {mayuscula_y_numero, "errores_mayuscula_y_numero.html"},
        {con_marcas, "errores_escapados.html"},
    };
    // The error report prints the list it is given, whatever the record holds.
    const sentencia s = analizada("a.b", simbolos_internos());
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.esperado);
        const std::string archivo = ruta("anafile.html");
        std::ofstream(archivo) << std::string(3000, 'x'); // an older, longer report
        EXPECT_TRUE(escribir_informe_de_errores(archivo, caso.errores).ok());
        EXPECT_EQ(leer(archivo), golden(caso.esperado));
    }
}

TEST_F(informe, de_analisis_y_exportacion) {
    const struct {
        const char* texto;
        simbolos_usuario simbolos;
        bool ceros_y_unos;
        bool exportar;
        const char* esperado;
    } casos[] = {
        {"a", simbolos_internos(), false, false, "informe_a.html"},
        {"~(a&b)", y_tilde, false, false, "informe_negacion.html"},
        {"~(a&b)", y_tilde, true, true, "exportacion_negacion_ceros_y_unos.html"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.esperado);
        const sentencia s = analizada(caso.texto, caso.simbolos, caso.ceros_y_unos);
        const std::string archivo = ruta("informe.html");
        std::ofstream(archivo) << std::string(3000, 'x');
        EXPECT_TRUE(caso.exportar ? exportar_html(archivo, s).ok()
                                  : escribir_informe(archivo, s).ok());
        EXPECT_EQ(sin_tiempo(leer(archivo)), sin_tiempo(golden(caso.esperado)));
    }
}

// Past 26 operations the table shows only the first 26 sub-expressions: the class is still the
// whole sentence's, and a line under the others says that the table is not.
TEST_F(informe, mas_de_26_operaciones) {
    // 29 binary operators and 10 negators over three variables.
    std::string tautologia = "(p&q|~r)";
    for (int k = 1; k < 10; ++k)
        tautologia += ">(p&q|~r)";
    const struct {
        std::string texto;
        const char* clase;
    } casos[] = {
        {tautologia, "tautologia"},
        {"~(" + tautologia + ")", "contradiccion"},
        {"p&~p|" + tautologia, "tautologia"},
        {"p&(" + tautologia + ")", "contingencia"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        sentencia s = analizada(caso.texto, y_tilde);
        ASSERT_TRUE(s.desbordada);
        s.tiempo_de_calculo = 3;
        ASSERT_TRUE(escribir_informe(ruta("i.html"), s).ok());
        ASSERT_TRUE(exportar_html(ruta("e.html"), s).ok());
        for (const char* archivo : {"i.html", "e.html"}) {
            SCOPED_TRACE(archivo);
            const std::string t = leer(ruta(archivo));
            EXPECT_NE(t.find(std::string("\nLa proposicion logica es una ") + caso.clase + "\n"),
                      std::string::npos);
            EXPECT_NE(t.find(" 3 milisegundos\nLa tabla muestra solo las primeras 26 "
                             "subexpresiones\n</pre>\n<table"),
                      std::string::npos);
            // The table is as before: the three variables and 26 sub-expressions.
            const std::size_t cabecera = t.find("<table");
            const std::string fila = t.substr(cabecera, t.find("</tr>", cabecera) - cabecera);
            std::size_t celdas = 0;
            for (std::size_t i = 0; (i = fila.find("<td>", i)) != std::string::npos; ++i)
                ++celdas;
            EXPECT_EQ(celdas, 3u + 26u);
        }
    }
    // 26 operations: the last column is the sentence, and no line is added.
    std::string veintiseis = "a";
    for (int k = 0; k < 26; ++k)
        veintiseis += ">a";
    const sentencia justa = analizada(veintiseis, simbolos_internos());
    ASSERT_FALSE(justa.desbordada);
    EXPECT_EQ(texto_informe(justa).find("La tabla muestra"), std::string::npos);
}

// The committed files cannot hold the time; it is written as a plain decimal number.
TEST_F(informe, tiempo_de_calculo) {
    sentencia s = analizada("a", simbolos_internos());
    s.tiempo_de_calculo = 1234;
    ASSERT_TRUE(escribir_informe(ruta("i.html"), s).ok());
    ASSERT_TRUE(exportar_html(ruta("e.html"), s).ok());
    EXPECT_NE(leer(ruta("i.html")).find("\nTiempo de calculo:           1234 milisegundos\n</pre>"),
              std::string::npos);
    EXPECT_NE(leer(ruta("e.html")).find("\nTiempo empleado para calcular: 1234 milisegundos\n"),
              std::string::npos);
}

// Headers not expanded and in the user's symbols, a two-character symbol included; a file of
// that name is never written into.
TEST_F(informe, csv) {
    const sentencia s = analizada("~(a&b)||c", simbolos_con({{0, "&"}, {2, "||"}, {7, "~"}}));
    const std::string archivo = ruta("tabla.csv");
    const std::string esperado = golden("tabla_negacion_disyuncion.csv");
    ASSERT_TRUE(escribir_csv(archivo, s).ok());
    EXPECT_EQ(leer(archivo), esperado);
    const resultado_escritura otra_vez = escribir_csv(archivo, s);
    EXPECT_EQ(otra_vez.fallo, fallo_escritura::ya_existe);
    EXPECT_EQ(motivo_de(otra_vez), "ya existe un archivo con ese nombre");
    EXPECT_EQ(leer(archivo), esperado);
}

TEST_F(informe, trece_variables_cortan_el_informe_y_no_la_tabla) {
    const sentencia s = analizada("a.b.c.d.e.f.g.h.i.j.k.l.m", simbolos_internos());
    ASSERT_EQ(s.num_combinaciones, 8192);
    ASSERT_EQ(s.num_columnas, 25);

    // The last row written is row 8000, read back cell by cell from the table.
    std::string ultima = "<tr align=\"center\" >";
    for (int c = 0; c < s.num_columnas; ++c)
        ultima += std::string(c % 2 == 0 ? "<td >" : "<td BGCOLOR=\"#BDBDBD\">") + "\n" +
                  s.tabla.celda(8000, c) + "</td>";
    ultima += "</tr></table></body></html>\n";
    const std::function<bool(const std::string&)> escritores[] = {
        [&](const std::string& r) { return escribir_informe(r, s).ok(); },
        [&](const std::string& r) { return exportar_html(r, s).ok(); },
    };
    for (const auto& escribir : escritores) {
        ASSERT_TRUE(escribir(ruta("informe.html")));
        const std::string html = leer(ruta("informe.html"));
        EXPECT_NE(html.find("Cantidad de combinaciones: "), std::string::npos);
        EXPECT_NE(html.find("8192\n"), std::string::npos);
        EXPECT_EQ(contar(html, "<tr align=\"center\" >"), 8000u);
        ASSERT_GE(html.size(), ultima.size());
        EXPECT_EQ(html.substr(html.size() - ultima.size()), ultima);
    }

    ASSERT_TRUE(escribir_csv(ruta("tabla.csv"), s).ok());
    const std::string csv = leer(ruta("tabla.csv"));
    EXPECT_EQ(contar(csv, "\n"), 8193u);
    std::string todo_falso;
    for (int c = 0; c < s.num_columnas; ++c)
        todo_falso += "F,";
    EXPECT_EQ(csv.substr(csv.size() - todo_falso.size() - 2), "\n" + todo_falso + "\n");
}

// Symbols from a hand-edited settings file can hold markup characters; so can the sentence.
TEST_F(informe, escapa_lo_que_escribe_el_usuario) {
    const sentencia s =
        analizada("a<>b&c\"d", simbolos_con({{0, "&"}, {2, "\""}, {6, "<>"}, {7, "~"}}));
    ASSERT_EQ(s.forma_interna, "a%b.c|d");
    const std::string cabecera =
        "<tr align=\"center\" BGCOLOR=\"#6E6E6E\"><td>a</td><td>b</td><td>c</td><td>d</td>"
        "<td>b&amp;c</td><td>b&amp;c&quot;d</td><td>a&lt;&gt;b&amp;c&quot;d</td></tr>\n";
    const struct {
        std::function<bool(const std::string&)> escribir;
        const char* sentencia;
    } escritores[] = {
        {[&](const std::string& r) { return escribir_informe(r, s).ok(); },
         "<pre>Sentencia logica:            a&lt;&gt;b&amp;c&quot;d\n"},
        {[&](const std::string& r) { return exportar_html(r, s).ok(); },
         "<pre>Sentencia logica: a&lt;&gt;b&amp;c&quot;d\n"},
    };
    for (const auto& e : escritores) {
        SCOPED_TRACE(e.sentencia);
        ASSERT_TRUE(e.escribir(ruta("informe.html")));
        std::string html = leer(ruta("informe.html"));
        EXPECT_NE(html.find(e.sentencia), std::string::npos);
        EXPECT_NE(html.find(cabecera), std::string::npos);
        // Without the writer's own markup no markup character is left.
        for (const char* marca :
             {"<html>", "<head>", "<title>", "</title>", "</head>", "<body>", "<pre>", "</pre>",
              "<table border=\"0\" >", "<tr align=\"center\" BGCOLOR=\"#6E6E6E\">",
              "<tr align=\"center\" >", "<td BGCOLOR=\"#BDBDBD\">", "<td >", "<td>", "</td>",
              "</tr>", "</table>", "</body>", "</html>"})
            for (std::size_t i; (i = html.find(marca)) != std::string::npos;)
                html.erase(i, std::char_traits<char>::length(marca));
        EXPECT_EQ(html.find_first_of("<>\""), std::string::npos) << html;
    }
    // The CSV is plain text for a spreadsheet: written as typed.
    ASSERT_TRUE(escribir_csv(ruta("tabla.csv"), s).ok());
    const std::string csv = leer(ruta("tabla.csv"));
    EXPECT_EQ(csv.substr(0, csv.find('\n') + 1), "a,b,c,d,b&c,A\"d,a<>B,\n");
}

// The windows tell the reason a writer gives back.
TEST_F(informe, archivo_que_no_se_puede_escribir) {
    const sentencia s = analizada("a.b", simbolos_internos());
    // The CSV is only ever created, so a device is a name that is taken.
    const struct {
        const char* nombre;
        std::function<resultado_escritura(const std::string&)> escribir;
        fallo_escritura en_un_dispositivo;
    } escritores[] = {
        {"errores", [&](const std::string& r) { return escribir_informe_de_errores(r, {"x"}); },
         fallo_escritura::disco_lleno},
        {"analisis", [&](const std::string& r) { return escribir_informe(r, s); },
         fallo_escritura::disco_lleno},
        {"html", [&](const std::string& r) { return exportar_html(r, s); },
         fallo_escritura::disco_lleno},
        {"csv", [&](const std::string& r) { return escribir_csv(r, s); },
         fallo_escritura::ya_existe},
    };
    for (const auto& e : escritores) {
        SCOPED_TRACE(e.nombre);
        // A folder that does not exist, and a folder in place of the file: nothing is written.
        EXPECT_EQ(e.escribir(ruta("no_existe/archivo")).fallo, fallo_escritura::ruta_invalida);
        EXPECT_FALSE(fs::exists(carpeta / "no_existe"));
        EXPECT_EQ(e.escribir(carpeta.string()).fallo, fallo_escritura::es_carpeta);
        EXPECT_TRUE(fs::is_directory(carpeta));
        EXPECT_FALSE(e.escribir("").ok());
#ifndef _WIN32
        // The file opens but the data does not fit: that is a failure too, not a success.
        EXPECT_EQ(e.escribir("/dev/full").fallo, e.en_un_dispositivo);
#endif
    }
    EXPECT_TRUE(fs::is_empty(carpeta));
}
