/*
 * Defines a constant string whose initializer is the included file.
 */
#include "ui/main/pagina_inicial.h"

const char* const pagina_inicial =
#include "ui/main/pagina_inicial.inc"
    ;
