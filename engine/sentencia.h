#pragma once
#include <array>
#include <string>

// The eight operator symbols as the user wrote them, in slot order: Conjuncion, Conjuncion
// Negativa, Disjuncion, Disjuncion Negativa, Disjuncion Exclusiva, Implicacion, Bicondicional,
// Negacion.
using simbolos_usuario = std::array<std::string, 8>;

// One sentence and its whole analysis.
class sentencia {
public:
    sentencia();
    explicit sentencia(const std::string& texto);

    std::string texto;
    bool analizada = false;
};
