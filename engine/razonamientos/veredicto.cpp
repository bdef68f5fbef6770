// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/razonamientos/veredicto.h"

// Constant texts for the lines of a verdict. The extern declarations in the header give these
// const pointers external linkage; without them each would be local to this file and other files
// could not link to it.
const char* const texto_valido = "El razonamiento es valido";
const char* const texto_no_valido = "El razonamiento no es valido";
const char* const texto_premisas_inconsistentes =
    "las premisas son inconsistentes: el razonamiento es valido, pero no por su conclusion";
const char* const texto_consistentes = "Las premisas son consistentes";
const char* const texto_inconsistentes = "Las premisas son inconsistentes";
const char* const texto_por_tabla = "Metodo: por la tabla de verdad";
const char* const texto_por_tabla_abreviada =
    "Metodo: por la tabla abreviada (reduccion al absurdo)";
