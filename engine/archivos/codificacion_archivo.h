// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How engine text (UTF-8) is kept in the program's files. A file whose text fits Latin-1 is
// written in Latin-1, byte for byte what earlier versions wrote and read; only a file that holds
// a character beyond Latin-1 (a textbook symbol such as "∧") is written in UTF-8, and then it
// starts with the byte order mark, which tells it apart for certain: no Latin-1 file of this
// program begins with "ï»¿".
#include <string>
#include <string_view>

extern const char marca_utf8[]; // "\xEF\xBB\xBF"

// The line ending of text files on this platform: "\r\n" on Windows, "\n" elsewhere. Engine
// text ends its lines with "\n"; the files get the platform's ending, and the readers of
// line-based files ("simbologia" by blank-separated tokens, ".vrz" and ".vdn" by lines) take
// either, whichever platform wrote the file.
extern const char* const fin_de_linea;

// The text with every "\n" written as `fin` (nothing changes when `fin` is "\n").
std::string con_fin_de_linea(std::string_view texto, std::string_view fin = fin_de_linea);

bool empieza_con_marca_utf8(std::string_view bytes);

// Whether a file's bytes are Latin-1 text: they neither start with the mark nor are valid UTF-8
// holding a byte beyond ASCII. A file written by hand in UTF-8 without the mark is told apart
// this way: a Latin-1 text with accented letters is practically never valid UTF-8.
bool se_lee_como_latin1(std::string_view bytes);

// The bytes of a file as engine text: after the mark, UTF-8 as it stands; without it, UTF-8 as
// it stands when the bytes are valid UTF-8, and otherwise Latin-1.
// Its bytes are kept as they are, carriage returns too: the readers of line-based files take
// either ending themselves, and a ".vpl" record keeps every byte it holds.
std::string texto_de_archivo(std::string_view bytes);

// Engine text as the bytes of a file: Latin-1 when every character fits (and the bytes read
// back as Latin-1), or else the mark and the UTF-8 text; lines end with the platform's ending.
// A file without lines (".vpl": records one after another) passes "\n" as `fin`, which keeps
// every byte of its text.
std::string bytes_para_archivo(std::string_view texto, std::string_view fin = fin_de_linea);

// The same for an HTML page, which says its character set instead of carrying the mark: the
// declaration goes right after "<head>".
std::string bytes_para_html(std::string_view pagina);
