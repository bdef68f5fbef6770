// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/principal/pagina_inicial.h"

#include "ui/comun/version.h"

// Defines the start page's HTML; the included file supplies its initializer.
const char* const pagina_inicial =
#include "ui/principal/pagina_inicial.inc"
    ;
