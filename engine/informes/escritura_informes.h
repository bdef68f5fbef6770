// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report files of a sentence: the error report and the analysis report (the main window's
// "anafile.html"), the HTML export, which is the analysis report with longer labels, and the
// CSV table.
//
// Each writer builds its whole file in memory (the texto_ function of the same report gives it)
// and writes it in one go through engine/archivos/escritura_archivo.h: when nothing or not all
// of it could be written the result says why, and the file is as it was before (or absent). User
// text (the sentence, sub-expressions in the user's symbols, messages) is HTML-escaped in the HTML
// files and written as it is in the CSV. Texts are 8-bit, as everywhere in the engine.
#include <string>
#include <vector>

#include "engine/archivos/escritura_archivo.h"

class sentencia;

// The error report: "Ocurrieron los siguientes errores al analizar:" and the messages, one a
// line, in the order given. The file is replaced.
std::string texto_informe_de_errores(const std::vector<std::string>& errores);
resultado_escritura escribir_informe_de_errores(const std::string& nombre,
                                                const std::vector<std::string>& errores);

// The analysis report of an analysed record: the lines of contenido_informe.h and the table,
// which stops after row 8000. The file is replaced; it is rewritten at every analysis, so it is
// not flushed to the disk before it takes the name.
std::string texto_informe(const sentencia& s);
resultado_escritura escribir_informe(const std::string& nombre, const sentencia& s);

// The analysis report with the longer labels of the export. The file is replaced, its data on
// the disk before it takes the name.
std::string texto_exportacion_html(const sentencia& s);
resultado_escritura exportar_html(const std::string& nombre, const sentencia& s);

// The table as comma-separated values: the header and every row, no limit, each cell followed
// by a comma. The file is created, and only when nothing has its name (ya_existe otherwise): it
// takes the name once whole, so an export cut short leaves no file that would stand in the way
// of the next one.
std::string texto_csv(const sentencia& s);
resultado_escritura escribir_csv(const std::string& nombre, const sentencia& s);
