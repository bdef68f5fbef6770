// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's HTML view showing the analysis report "anafile.html" as quickly for 8000
// rows as for eight: the report's truth table becomes one cell that draws only its visible
// rows (tabla_informe_celda.h), while the view keeps loading the file with LoadPage.
#include <string>

class wxHtmlWindow;

// Readies `vista` for the report. Call once, right after creating the view and before loading
// a report into it. The first call also registers, for the whole program, the wxFileSystem
// handler that opens report pages with their table compacted (tabla_informe_compacta.h); only a
// readied view can show such a page's table. Other pages and other tables keep the stock HTML
// handling.
void preparar_vista_informe(wxHtmlWindow* vista);

// Shows a report page held in memory (the bytes a report writer made, Latin-1) in a readied
// view, its table compacted as when it is loaded from disk. The window shows what it analysed
// even when the file could not be written, or was rewritten meanwhile by another program.
void mostrar_pagina_informe(wxHtmlWindow* vista, const std::string& bytes);
