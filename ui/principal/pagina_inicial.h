// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start page shown in the report view: the logo drawn in grey asterisks and the version line.
extern const char* const pagina_inicial;
