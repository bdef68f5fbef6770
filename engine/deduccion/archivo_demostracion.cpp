// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deduccion/archivo_demostracion.h"

#include "engine/logica/alfabeto.h"

// Turns a proof into labelled lines of text and back again. Writing checks the conclusion and all
// the proof lines before building any text, and saving hands that text function to the common
// line-file code. Reading goes the other way: the common code passes lines to a callback, which
// tells them apart by prefix, fills in the proof and answers "" or what is wrong. Both directions
// use the same prefixes, bracket quoting and depth limit, so a change to one needs the matching
// change to the other.
const char* const extension_demostracion = ".vdn";
const char* const cabecera_archivo_demostracion = "VeritabulA deduccion 2";

namespace {

// The prefixes end at the colon because the blank after it is optional when reading; the writer
// adds that blank itself.
const std::string prefijo_conclusion = "Conclusion:";
const std::string prefijo_reglas = "Reglas:";
const std::string prefijo_linea = "Linea:";
const formato_de_lineas formato = {
    extension_demostracion,
    cabecera_archivo_demostracion,
    "una demostracion",
    "la demostracion",
    "demostraciones",
    "tiene un retorno de carro en medio",
    max_bytes_archivo_demostracion,
};

// One "Linea: " line's depth, rule, citations and sentence; "" or what is wrong with it.
std::string leer_linea(const std::string& resto, linea_demostracion& l) {
    std::size_t p = 0;
    const std::size_t inicio = p;
    while (p < resto.size() && alfabeto::es_digito(resto[p]))
        ++p;
    // A sign is not a digit, so "-1" stops here and no negative depth gets through.
    if (p == inicio)
        return "se esperaba la profundidad de la linea, un numero";
    // The digit count is tested first so that std::stoi never meets a number too big for an int.
    // "0012" passes as 12, while "00012" is refused for its five digits alone.
    if (p - inicio > 4 ||
        std::stoi(resto.substr(inicio, p - inicio)) > max_profundidad_demostracion)
        return "la profundidad pasa de " + std::to_string(max_profundidad_demostracion);
    l.profundidad = std::stoi(resto.substr(inicio, p - inicio));
    if (p < resto.size() && resto[p] == ' ')
        ++p;
    if (!leer_corchetes(resto, p, l.regla))
        return "se esperaba la regla entre corchetes despues de la profundidad";
    if (p < resto.size() && resto[p] == ' ')
        ++p;
    if (!leer_corchetes(resto, p, l.citas))
        return "se esperaban las citas entre corchetes despues de la regla";
    // At most one blank is dropped: any further ones belong to the sentence and must survive a
    // round trip.
    if (p < resto.size() && resto[p] == ' ')
        ++p;
    l.sentencia = resto.substr(p);
    return "";
}

} // namespace

std::string con_extension_demostracion(const std::string& ruta) {
    return con_extension(formato, ruta);
}

// An empty result can only mean failure, since even an empty proof yields the heading, the rules
// and the closing line.
std::string texto_archivo_demostracion(const demostracion& d, std::string* problema) {
    auto no = [&](const std::string& que) {
        if (problema)
            *problema = que + " tiene un salto de linea, y el archivo guarda cada linea de la "
                              "demostracion en una linea: no se ha guardado";
        return std::string();
    };
    if (tiene_salto(d.conclusion))
        return no("La conclusion");
    for (std::size_t i = 0; i < d.lineas.size(); ++i) {
        const linea_demostracion& l = d.lineas[i];
        if (tiene_salto(l.sentencia) || tiene_salto(l.regla) || tiene_salto(l.citas))
            return no("La linea " + std::to_string(i + 1));
        // The same range leer_linea accepts, so a depth that could not be read back is never
        // written.
        if (l.profundidad < 0 || l.profundidad > max_profundidad_demostracion) {
            if (problema)
                *problema = "La linea " + std::to_string(i + 1) +
                            " tiene una profundidad que el archivo no admite: no se ha guardado";
            return "";
        }
    }
    std::string t = cabecera_archivo_demostracion;
    t += '\n';
    if (!d.conclusion.empty())
        t += prefijo_conclusion + " " + d.conclusion + "\n";
    // Written even for the default set, so the rules read back do not depend on what the default
    // is.
    t += prefijo_reglas + " " + d.reglas.texto() + "\n";
    // Appended piece by piece: the window writes the whole text after every keystroke, to tell
    // whether the work is saved, and a long proof is thousands of lines.
    for (const linea_demostracion& l : d.lineas) {
        t += prefijo_linea;
        t += ' ';
        t += std::to_string(l.profundidad);
        t += ' ';
        t += entre_corchetes(l.regla);
        t += ' ';
        t += entre_corchetes(l.citas);
        t += ' ';
        t += l.sentencia;
        t += '\n';
    }
    return t + linea_final + "\n";
}

guardado_demostracion guardar_demostracion(const demostracion& d, const std::string& ruta,
                                           const simbolos_usuario* simbolos) {
    return guardar_lineas(formato, ruta, d, texto_archivo_demostracion, simbolos);
}

lectura_demostracion leer_demostracion(const std::string& bytes) {
    lectura_demostracion r;
    std::size_t linea_conclusion = 0, linea_reglas = 0;
    const std::string problema = leer_lineas(
        formato, bytes,
        [&](const std::string& linea, std::size_t numero) {
            if (empieza_con(linea, prefijo_linea)) {
                linea_demostracion l;
                const std::string error = leer_linea(despues_de(linea, prefijo_linea), l);
                // Lines join the proof in file order, which citations such as "[1, 3]" count by.
                if (error.empty())
                    r.prueba.lineas.push_back(std::move(l));
                return error;
            }
            if (empieza_con(linea, prefijo_conclusion)) {
                if (linea_conclusion != 0)
                    return "la demostracion ya tiene conclusion, en la linea " +
                           std::to_string(linea_conclusion);
                linea_conclusion = numero;
                r.prueba.conclusion = despues_de(linea, prefijo_conclusion);
                // Spelled as std::string because the lambda declares no return type, so its
                // returns must all deduce the same one.
                return std::string();
            }
            if (!empieza_con(linea, prefijo_reglas))
                return std::string("se esperaba \"Linea: \", \"Conclusion: \" o \"Reglas: \" al "
                                   "principio");
            if (linea_reglas != 0)
                return "las reglas permitidas ya se han dicho, en la linea " +
                       std::to_string(linea_reglas);
            linea_reglas = numero;
            std::string desconocida;
            // One unknown abbreviation rejects the whole list, and the message quotes it.
            const std::optional<reglas_permitidas> reglas =
                reglas_permitidas::de_texto(despues_de(linea, prefijo_reglas), &desconocida);
            if (!reglas)
                return "\"" + desconocida + "\" no es ninguna regla";
            r.prueba.reglas = *reglas;
            return std::string();
        },
        &r.simbolos);
    // After an error r may still hold the lines read before it, so it goes out through
    // lectura_terminada together with the problem.
    return lectura_terminada(std::move(r), problema);
}

lectura_demostracion leer_archivo_demostracion(const std::string& ruta) {
    return leer_archivo_de_lineas(formato, ruta, leer_demostracion);
}
