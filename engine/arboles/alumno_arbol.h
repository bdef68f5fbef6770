// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The student's own tree ("Hacer yo el arbol"): the student makes every move and the program
// checks each one, refusing a wrong one with its reason in Spanish and changing nothing.
//
// The moves:
//   - desarrollar: the student picks a line and writes what its rule gives, one list of
//     sentences per side (one list for a stacking rule, two for a branching one; the order of
//     the sides and of the sentences within a side is free). The program writes them at the
//     foot of every branch through that line that is neither closed nor marked open, and only
//     then names the rule.
//   - cerrar: the student picks a branch (by the line it ends in) and the two lines that
//     contradict each other on it.
//   - marcar_abierta: the student says a branch stays open: every line on it that is not a
//     literal has been developed and it holds no sentence with its negation.
// "Terminar" says whether the tree is complete and what it shows. The answer is never shown
// unless asked: siguiente_paso gives one correct move (the first line left to develop, in line
// order with stacking rules first, as the program's own tree does; a branch that can close
// before any development), without making it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/arboles/arbol_semantico.h"

struct respuesta_alumno {
    bool aceptada = false;
    std::string mensaje; // the reason for a refusal; for an accepted move what it did
};

enum class clase_movimiento { desarrollar, cerrar, marcar_abierta, ninguno };

struct movimiento_arbol {
    clase_movimiento clase = clase_movimiento::ninguno;
    int linea = 0;                               // desarrollar: the line developed
    std::vector<std::vector<formula>> resultado; // desarrollar: one list per side
    int hoja = 0;                                // cerrar, marcar_abierta: the branch's last line
    int linea_a = 0, linea_b = 0;                // cerrar: the clashing pair
    std::string texto;                           // the move in Spanish
};

struct terminar_alumno {
    bool completo = false;
    std::string mensaje; // what is missing, or what the tree shows
};

// The sentences the student typed for one side of a rule, as the window takes them: separated by
// commas, blanks around them dropped, empty pieces skipped ("p, -r" gives "p" and "-r").
std::vector<std::string> sentencias_de_lado(const std::string& texto);

enum class marca_rama { sin_marcar, cerrada, abierta };

class arbol_del_alumno {
public:
    arbol_del_alumno(clase_arbol clase, const std::vector<raiz_arbol>& raices,
                     const simbolos_usuario& simbolos, bool ceros_y_unos = false);

    respuesta_alumno desarrollar(int linea, const std::vector<std::vector<formula>>& resultado);
    // The same with the sentences typed in the user's symbols (blanks removed first).
    respuesta_alumno desarrollar_texto(int linea,
                                       const std::vector<std::vector<std::string>>& resultado);
    respuesta_alumno cerrar(int hoja, int linea_a, int linea_b);
    respuesta_alumno marcar_abierta(int hoja);
    terminar_alumno terminar() const;
    movimiento_arbol siguiente_paso() const;
    // Makes a move given by siguiente_paso (or built by the window).
    respuesta_alumno aplicar(const movimiento_arbol& m);
    // The same tree, every move kept, its lines and values written from now on in these.
    void poner_simbolos(const simbolos_usuario& simbolos, bool ceros_y_unos);

    // The tree as it stands: lines in order, each with its parent; a closed branch's leaf holds
    // the pair the student chose. justificacion / rule names as in arbol_semantico.
    const std::vector<nodo_arbol>& nodos() const { return nodos_; }
    // The branches' last lines, left to right, and how each is marked.
    std::vector<int> hojas() const;
    marca_rama marca(int hoja) const;
    std::string justificacion(int linea) const;
    // The valuation of a branch's literals, as the program's tree writes it: "p=V; q puede ser
    // V o F".
    std::string texto_de_valuacion(int hoja) const;
    clase_arbol clase() const { return clase_; }
    const std::vector<char>& variables() const { return variables_; }

private:
    bool en_camino(int linea, int hoja) const;
    std::string texto_de(int linea) const;
    std::vector<int> hojas_abiertas_bajo(int linea) const;
    std::vector<int> faltan_en(int hoja) const; // lines on the branch not yet developed
    bool tiene_choque(int hoja, int& a, int& b) const;

    clase_arbol clase_;
    simbolos_usuario simbolos_;
    bool ceros_y_unos_;
    std::vector<nodo_arbol> nodos_;
    std::vector<marca_rama> marcas_; // per node; meaningful for leaves
    std::vector<char> variables_;
    int num_raices_ = 0;
};
