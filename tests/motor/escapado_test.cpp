// SPDX-License-Identifier: GPL-3.0-or-later
// Every character an export treats specially, through each way of escaping it: what reaches the
// file must show as typed and open nothing.
#include "engine/logica/escapado.h"

#include <gtest/gtest.h>

#include <string>

TEST(escapado, cada_formato_escribe_sus_caracteres_especiales) {
    const std::string todos = "a<b>&\"c'\\~^`#$%_{}\t\n";
    struct caso {
        const char* formato;
        std::string (*escribir)(const std::string&);
        const char* esperado;
    };
    const caso casos[] = {
        {"html", escapado_html, "a&lt;b&gt;&amp;&quot;c'\\~^`#$%_{}\t\n"},
        {"latex",
         [](const std::string& t) {
             std::string r;
             anadir_escapado_latex(r, t);
             return r;
         },
         "a<b>\\&\"c'\\textbackslash{}\\textasciitilde{}\\textasciicircum{}\\textasciigrave{}"
         "\\#\\$\\%\\_\\{\\}\t\n"},
        {"latex en formula", escapado_latex_en_formula,
         "a<b>\\&\"c'\\textbackslash{}\\~{}\\^{}`\\#\\$\\%\\_\\{\\}\t\n"},
        {"celda tsv",
         [](const std::string& t) {
             std::string r;
             anadir_celda_tsv(r, t);
             return r;
         },
         "a<b>&\"c'\\~^`#$%_{}  "},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.formato);
        EXPECT_EQ(c.escribir(todos), c.esperado);
        EXPECT_EQ(c.escribir(""), "");
    }
}
