// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deduccion/archivo_demostracion.h"
#include "engine/archivos/ruta_archivo.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/archivos/codificacion_archivo.h"
#include "engine/logica/alfabeto.h"

// Turns a proof into the text of its file and back. Saving builds the text in
// texto_archivo_demostracion and hands its encoded bytes to escribir_entero; reading goes from
// leer_archivo_demostracion, which looks at the file itself, to leer_demostracion, which splits
// the lines and leaves each proof line to leer_linea. Both directions share the prefixes and the
// bracket escapes, so a change to what one writes needs the same change in what the other reads.
// The reader stops at the first broken rule and answers through rechazo with a fresh result, so
// lines already read are dropped. Whether the proof is right is not judged here.
const char* const extension_demostracion = ".vdn";
const char* const cabecera_archivo_demostracion = "VeritabulA deduccion 1";

namespace {

const std::string prefijo_conclusion = "Conclusion:";
const std::string prefijo_reglas = "Reglas:";
const std::string prefijo_linea = "Linea:";
// The header without its number, so that primera_linea_ajena can tell a later version of the
// format from a file of another kind. It has to stay the beginning of
// cabecera_archivo_demostracion.
const std::string nombre_del_formato = "VeritabulA deduccion ";

// A carriage return counts as well as a newline: the reader drops one at the end of a line and
// refuses one in the middle, so neither would come back as it was.
bool tiene_salto(const std::string& t) {
    return t.find_first_of("\r\n") != std::string::npos;
}

bool empieza_con(const std::string& t, const std::string& prefijo) {
    // compare cuts the range to the length of t, so a line shorter than the prefix is merely
    // unequal.
    return t.compare(0, prefijo.size(), prefijo) == 0;
}

// What follows a line's prefix, without the one blank after the colon.
std::string despues_de(const std::string& linea, const std::string& prefijo) {
    std::size_t p = prefijo.size();
    // One blank goes and no more, so a conclusion typed with two leading blanks is written with
    // three after the colon and comes back with its two.
    if (p < linea.size() && linea[p] == ' ')
        ++p;
    return linea.substr(p);
}

std::string entre_corchetes(const std::string& t) {
    std::string r = "[";
    for (char c : t) {
        if (c == '\\' || c == ']')
            r += '\\';
        r += c;
    }
    return r + "]";
}

// The text between brackets that starts at p (on the "["), moving p past the "]"; false when
// there is no such text.
bool leer_corchetes(const std::string& t, std::size_t& p, std::string& texto) {
    // On false, p and texto may be left half way through the text, so the caller has to give up
    // the line, as leer_linea does.
    if (p >= t.size() || t[p] != '[')
        return false;
    texto.clear();
    for (++p; p < t.size(); ++p) {
        if (t[p] == ']') {
            ++p;
            return true;
        }
        if (t[p] == '\\') {
            // Only the two pairs that entre_corchetes writes are read; a backslash before any
            // other character, or at the end, makes the line wrong.
            if (p + 1 >= t.size() || (t[p + 1] != '\\' && t[p + 1] != ']'))
                return false;
            ++p;
        }
        texto += t[p];
    }
    return false;
}

std::string demasiado_grande() {
    // The shift by 20 turns bytes into MiB: 16u << 20 is shown as 16.
    return "El archivo es demasiado grande para ser una demostracion (mas de " +
           std::to_string(max_bytes_archivo_demostracion >> 20) + " MiB)";
}

lectura_demostracion rechazo(std::string mensaje) {
    lectura_demostracion r;
    r.mensaje = std::move(mensaje);
    return r;
}

std::string primera_linea_ajena(const std::string& linea) {
    if (empieza_con(linea, nombre_del_formato)) {
        const std::string version = linea.substr(nombre_del_formato.size());
        // Fewer than ten characters, all of them digits, keep std::stoi within an int. "VeritabulA
        // deduccion 2" gets the message about a later version, while a last part such as "1x" or
        // "0" falls through to the general one.
        if (!version.empty() && version.size() < 10 &&
            version.find_first_not_of("0123456789") == std::string::npos && std::stoi(version) > 1)
            return "El archivo es de la version " + version +
                   " del formato de demostraciones, posterior a la que lee este programa (1)";
    }
    return std::string(
               "El archivo no es una demostracion de VeritabulA: su primera linea no es \"") +
           cabecera_archivo_demostracion + "\"";
}

// One "Linea: " line's depth, rule, citations and sentence; "" or what is wrong with it.
std::string leer_linea(const std::string& resto, linea_demostracion& l) {
    std::size_t p = 0;
    const std::size_t inicio = p;
    while (p < resto.size() && alfabeto::es_digito(resto[p]))
        ++p;
    if (p == inicio)
        return "se esperaba la profundidad de la linea, un numero";
    // The length is tested before the value, so std::stoi sees at most four digits. "0007" is read
    // as 7, but "00007" is refused for its length alone.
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
    if (p < resto.size() && resto[p] == ' ')
        ++p;
    // The sentence is the last part and has no closing mark, so brackets and backslashes in it
    // stand for themselves and need no escape.
    l.sentencia = resto.substr(p);
    return "";
}

} // namespace

std::string con_extension_demostracion(const std::string& ruta) {
    const std::string e = extension_demostracion;
    // The comparison minds upper and lower case: "a.VDN" becomes "a.VDN.vdn".
    if (ruta.size() >= e.size() && ruta.compare(ruta.size() - e.size(), e.size(), e) == 0)
        return ruta;
    return ruta + e;
}

// The checks come before any text is built, and `problema` is written only on failure.
// guardar_demostracion relies on that: a message still empty means the text is good.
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
        // The same limit that leer_linea applies, so a depth that reading would refuse is not
        // saved either.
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
    // The rules are written even when they are the default set, so the file does not depend on
    // what that set is when it is read.
    t += prefijo_reglas + " " + d.reglas.texto() + "\n";
    // The blank after the citations is written even before an empty sentence. leer_linea takes off
    // exactly that one, which keeps the leading blanks of a sentence.
    for (const linea_demostracion& l : d.lineas)
        t += prefijo_linea + " " + std::to_string(l.profundidad) + " " + entre_corchetes(l.regla) +
             " " + entre_corchetes(l.citas) + " " + l.sentencia + "\n";
    return t;
}

guardado_demostracion guardar_demostracion(const demostracion& d, const std::string& ruta) {
    guardado_demostracion g;
    const std::string texto = texto_archivo_demostracion(d, &g.mensaje);
    // The message decides, and it does so before the write, so an existing file at `ruta` stays as
    // it was when the proof cannot be kept.
    if (!g.mensaje.empty())
        return g;
    g.escritura = escribir_entero(ruta, bytes_para_archivo(texto));
    if (!g.escritura.ok())
        g.mensaje = "No se pudo guardar la demostracion: " + motivo_de(g.escritura);
    return g;
}

lectura_demostracion leer_demostracion(const std::string& bytes) {
    // Tested here too, since the bytes may come from a caller other than
    // leer_archivo_demostracion, and that one goes on when it cannot learn the size.
    if (bytes.size() > max_bytes_archivo_demostracion)
        return rechazo(demasiado_grande());
    const std::string texto = texto_de_archivo(bytes);
    lectura_demostracion r;
    std::size_t linea_conclusion = 0, linea_reglas = 0, numero = 0;
    // p steps past the newline, so a text that ends in one yields no extra line. numero counts the
    // skipped empty lines as well, so the messages give the number an editor shows.
    for (std::size_t p = 0; p < texto.size();) {
        std::size_t fin = texto.find('\n', p);
        if (fin == std::string::npos)
            fin = texto.size();
        std::string linea = texto.substr(p, fin - p);
        p = fin + 1;
        ++numero;
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        const std::string donde = "Linea " + std::to_string(numero) + ": ";
        if (numero == 1) {
            // The whole line has to match, so neither a blank after the number nor an empty line
            // above the header is accepted.
            if (linea != cabecera_archivo_demostracion)
                return rechazo(primera_linea_ajena(linea));
            continue;
        }
        // Only a line with no characters is skipped; one made of blanks goes on and is refused
        // below for its missing prefix.
        if (linea.empty())
            continue;
        if (linea.find('\r') != std::string::npos)
            return rechazo(donde + "tiene un retorno de carro en medio");
        if (empieza_con(linea, prefijo_linea)) {
            linea_demostracion l;
            const std::string error = leer_linea(despues_de(linea, prefijo_linea), l);
            if (!error.empty())
                return rechazo(donde + error);
            r.prueba.lineas.push_back(std::move(l));
        } else if (empieza_con(linea, prefijo_conclusion)) {
            if (linea_conclusion != 0)
                return rechazo(donde + "la demostracion ya tiene conclusion, en la linea " +
                               std::to_string(linea_conclusion));
            linea_conclusion = numero;
            r.prueba.conclusion = despues_de(linea, prefijo_conclusion);
        } else if (empieza_con(linea, prefijo_reglas)) {
            if (linea_reglas != 0)
                return rechazo(donde + "las reglas permitidas ya se han dicho, en la linea " +
                               std::to_string(linea_reglas));
            linea_reglas = numero;
            std::string desconocida;
            const std::optional<reglas_permitidas> reglas =
                reglas_permitidas::de_texto(despues_de(linea, prefijo_reglas), &desconocida);
            if (!reglas)
                return rechazo(donde + "\"" + desconocida + "\" no es ninguna regla");
            r.prueba.reglas = *reglas;
        } else {
            return rechazo(donde + "se esperaba \"Linea: \", \"Conclusion: \" o \"Reglas: \" al "
                                   "principio");
        }
    }
    if (numero == 0)
        return rechazo(std::string("El archivo esta vacio: una demostracion empieza por \"") +
                       cabecera_archivo_demostracion + "\"");
    // Set only once every line has passed. A header alone gets here as well and gives a proof with
    // no lines.
    r.ok = true;
    return r;
}

lectura_demostracion leer_archivo_demostracion(const std::string& ruta) {
    const std::string no_se_lee = "No se pudo leer el archivo \"" + ruta + "\"";
    std::error_code error;
    // Asked before opening, because on some systems a folder opens as a stream and fails only when
    // read.
    if (std::filesystem::is_directory(ruta_del_sistema(ruta), error))
        return rechazo(no_se_lee + ": es una carpeta");
    const auto tamano = std::filesystem::file_size(ruta_del_sistema(ruta), error);
    // A failure to get the size refuses nothing by itself; opening the file below decides.
    if (!error && tamano > max_bytes_archivo_demostracion)
        return rechazo(demasiado_grande());
    // Binary mode hands over the line ends as they are stored; leer_demostracion deals with "\r\n"
    // itself.
    std::ifstream archivo(ruta_del_sistema(ruta), std::ios::binary);
    if (!archivo)
        return rechazo(no_se_lee);
    std::ostringstream contenido;
    contenido << archivo.rdbuf();
    // For an empty file the insertion sets the fail bit of `contenido`, not of `archivo`, so it is
    // not taken for a read error and goes on as an empty text.
    if (archivo.bad())
        return rechazo(no_se_lee);
    return leer_demostracion(contenido.str());
}
