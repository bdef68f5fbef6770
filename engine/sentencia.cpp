/*
 * Default construction takes all its starting values from the member initialisers.
 */
#include "engine/sentencia.h"

sentencia::sentencia() = default;
sentencia::sentencia(const std::string& t) : texto(t) {}
