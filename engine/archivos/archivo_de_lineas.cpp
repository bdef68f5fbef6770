// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/archivos/archivo_de_lineas.h"
#include "engine/archivos/archivo_completo.h"
#include "engine/archivos/archivo_simbologia.h"
#include "engine/archivos/codificacion_archivo.h"

// Reads and writes text files made of lines, whose header, wording and size limit come from a
// format description, so that different kinds of file share one frame. Reading decodes the bytes,
// checks the first line and the ending, then hands the remaining content lines to a callback and
// stops at the first problem. Saving may add a line of symbols and refuses an oversized result
// before anything is written. Problems travel as message strings, where an empty one means there
// is none.
const char* const linea_final = "Fin";

namespace {

const std::string prefijo_simbolos = "Simbolos:";

// The eight symbols of a symbols line, after its prefix: "" or what is wrong with them.
std::string leer_simbolos(const std::string& linea, simbolos_usuario& simbolos) {
    const std::string resto = despues_de(linea, prefijo_simbolos);
    std::size_t p = 0;
    for (std::size_t k = 0; k < simbolos.size(); ++k) {
        // One blank between symbols is optional: "[a][b]" and "[a] [b]" read alike. Two blanks
        // fail, because the next character must then be "[".
        if (k > 0 && p < resto.size() && resto[p] == ' ')
            ++p;
        if (!leer_corchetes(resto, p, simbolos[k]))
            return "los simbolos del archivo no se entienden: se esperaban ocho, cada uno entre "
                   "corchetes";
    }
    if (p != resto.size())
        return "los simbolos del archivo no se entienden: hay algo despues del octavo";
    const std::string problema = problema_de_simbologia(simbolos);
    if (!problema.empty())
        return "los simbolos del archivo no sirven: " + problema;
    return "";
}

std::string demasiado_grande(const formato_de_lineas& f) {
    return std::string("El archivo es demasiado grande para ser ") + f.uno + " (mas de " +
           std::to_string(f.max_bytes >> 20) + " MiB)";
}

std::string cortado(const formato_de_lineas& f) {
    return std::string("El archivo esta cortado o danado: le falta la linea \"") + linea_final +
           "\" con que termina " + f.uno;
}

// The version a first line names, when it is the format's name and a version this program reads
// (1 up to the format's own); 0 otherwise.
int version_leida(const formato_de_lineas& f, const std::string& linea) {
    const std::string cabecera = f.cabecera;
    const std::size_t fin_del_nombre = cabecera.rfind(' ') + 1;
    // The header must end in a blank and a number, or std::stoi throws. With "Abc 2" the name
    // compared is "Abc ", blank included, and the version is 2.
    const int propia = std::stoi(cabecera.substr(fin_del_nombre));
    if (linea.compare(0, fin_del_nombre, cabecera, 0, fin_del_nombre) != 0)
        return 0;
    // Comparing with the number written out accepts only its exact form: "2" passes, "02" and "2 "
    // do not.
    for (int v = 1; v <= propia; ++v)
        if (linea.compare(fin_del_nombre, std::string::npos, std::to_string(v)) == 0)
            return v;
    return 0;
}

// Whether the text ends with the end line, with or without its line end: a cut that takes only
// the last line break leaves the whole file.
bool termina_con_linea_final(const std::string& texto) {
    // At most one line end is dropped, "\n" or "\r\n", so a blank line after the end line makes
    // the check fail.
    std::size_t fin = texto.size();
    if (fin > 0 && texto[fin - 1] == '\n')
        --fin;
    if (fin > 0 && texto[fin - 1] == '\r')
        --fin;
    // The break before the end line is part of the search, so that a last line such as "xFin" does
    // not pass.
    const std::string final = std::string("\n") + linea_final;
    return fin >= final.size() && texto.compare(fin - final.size(), final.size(), final) == 0;
}

// Why a first line is not the format's: a later version of it, or another kind of file.
std::string primera_linea_ajena(const formato_de_lineas& f, const std::string& linea,
                                bool es_todo) {
    const std::string cabecera = f.cabecera;
    // A file that is nothing but the start of the first line was cut in it.
    if (es_todo && cabecera.compare(0, linea.size(), linea) == 0)
        return cortado(f);
    const std::size_t fin_del_nombre = cabecera.rfind(' ') + 1;
    const std::string leida = cabecera.substr(fin_del_nombre);
    if (linea.compare(0, fin_del_nombre, cabecera, 0, fin_del_nombre) == 0) {
        const std::string version = linea.substr(fin_del_nombre);
        // Fewer than ten digits keeps std::stoi within the range of int. With a header of version
        // 2, "3" is reported as a later version, while "0" or "3b" falls through to the general
        // message.
        if (!version.empty() && version.size() < 10 &&
            version.find_first_not_of("0123456789") == std::string::npos &&
            std::stoi(version) > std::stoi(leida))
            return "El archivo es de la version " + version + " del formato de " + f.plural +
                   ", posterior a la que lee este programa (" + leida + ")";
    }
    return std::string("El archivo no es ") + f.uno + " de VeritabulA: su primera linea no es \"" +
           cabecera + "\"";
}

} // namespace

// The extension is compared byte by byte, so one that differs only in case counts as absent and
// the right one is added after it.
std::string con_extension(const formato_de_lineas& f, const std::string& ruta) {
    const std::string e = f.extension;
    if (ruta.size() >= e.size() && ruta.compare(ruta.size() - e.size(), e.size(), e) == 0)
        return ruta;
    return ruta + e;
}

bool tiene_salto(const std::string& texto) {
    return texto.find_first_of("\r\n") != std::string::npos;
}

bool empieza_con(const std::string& linea, const std::string& prefijo) {
    return linea.compare(0, prefijo.size(), prefijo) == 0;
}

// Uses only the length of the prefix, so the caller must have checked that the line starts with
// it: substr throws on a shorter line. Just one blank is dropped; further ones stay in the text.
std::string despues_de(const std::string& linea, const std::string& prefijo) {
    std::size_t p = prefijo.size();
    if (p < linea.size() && linea[p] == ' ')
        ++p;
    return linea.substr(p);
}

// Escapes the two characters that would confuse leer_corchetes: the text a]b becomes [a\]b], and a
// backslash is doubled.
std::string entre_corchetes(const std::string& t) {
    std::string r = "[";
    for (char c : t) {
        if (c == '\\' || c == ']')
            r += '\\';
        r += c;
    }
    return r + "]";
}

// Undoes entre_corchetes from position p. On success p is left just past the closing bracket, so
// calls can be chained along one line; on failure p and the text may be left part-way.
bool leer_corchetes(const std::string& t, std::size_t& p, std::string& texto) {
    if (p >= t.size() || t[p] != '[')
        return false;
    texto.clear();
    for (++p; p < t.size(); ++p) {
        if (t[p] == ']') {
            ++p;
            return true;
        }
        // Only the two escapes that entre_corchetes writes are accepted. Stepping over the
        // backslash here makes the "]" after it join the text instead of ending it.
        if (t[p] == '\\') {
            if (p + 1 >= t.size() || (t[p + 1] != '\\' && t[p + 1] != ']'))
                return false;
            ++p;
        }
        texto += t[p];
    }
    return false;
}

// Puts the symbols right after the first line, the only place where leer_lineas takes them.
// Symbols with a problem are left out, because the reader applies the same check and would refuse
// the whole file.
std::string con_linea_de_simbolos(const std::string& texto, const simbolos_usuario& simbolos) {
    if (!problema_de_simbologia(simbolos).empty())
        return texto;
    std::string linea = prefijo_simbolos;
    for (const std::string& s : simbolos)
        linea += " " + entre_corchetes(s);
    const std::size_t fin = texto.find('\n');
    if (fin == std::string::npos)
        return texto + "\n" + linea + "\n";
    return texto.substr(0, fin + 1) + linea + "\n" + texto.substr(fin + 1);
}

std::string
leer_lineas(const formato_de_lineas& f, const std::string& bytes,
            const std::function<std::string(const std::string& linea, std::size_t numero)>& cada,
            std::optional<simbolos_usuario>* simbolos) {
    if (bytes.size() > f.max_bytes)
        return demasiado_grande(f);
    const std::string texto = texto_de_archivo(bytes);
    std::size_t numero = 0;
    bool con_final = false;
    for (std::size_t p = 0; p < texto.size();) {
        std::size_t fin = texto.find('\n', p);
        // A last line without a break ends at the end of the text; p then becomes one past it,
        // which stops the loop.
        if (fin == std::string::npos)
            fin = texto.size();
        std::string linea = texto.substr(p, fin - p);
        p = fin + 1;
        ++numero;
        // Takes off the "\r" of a "\r\n" ending. One left elsewhere in a content line is refused
        // further down.
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        if (numero == 1) {
            const int version = version_leida(f, linea);
            if (version == 0)
                return primera_linea_ajena(f, linea, fin == texto.size());
            // Files of the first version have no end line: they are read as they always were.
            con_final = version >= 2;
            // Checked before the callback has seen a single line, so a cut file is refused without
            // handing over part of its content.
            if (con_final && !termina_con_linea_final(texto))
                return cortado(f);
            continue;
        }
        if (linea.empty())
            continue;
        const std::string donde = "Linea " + std::to_string(numero) + ": ";
        if (con_final && linea == linea_final) {
            // The text is already known to finish with the end line, so this catches an earlier
            // copy of it: in "a", "Fin", "b", "Fin" the first one is met with text still to come.
            if (p < texto.size())
                return donde + "el archivo sigue despues de \"" + linea_final +
                       "\", que lo termina: esta danado";
            break;
        }
        if (linea.find('\r') != std::string::npos)
            return donde + f.retorno_de_carro;
        // When the caller passes no place for symbols, such a line goes to the callback like any
        // other. When the file has none, the caller's value is left as it was.
        if (simbolos && empieza_con(linea, prefijo_simbolos)) {
            if (numero != 2)
                return donde + "los simbolos del archivo van en la linea 2, justo despues de la "
                               "primera";
            simbolos_usuario leidos;
            const std::string error = leer_simbolos(linea, leidos);
            if (!error.empty())
                return donde + error;
            *simbolos = leidos;
            continue;
        }
        const std::string error = cada(linea, numero);
        if (!error.empty())
            return donde + error;
    }
    // No line was counted, so the decoded text was empty and the header check never ran.
    if (numero == 0)
        return std::string("El archivo esta vacio: ") + f.uno + " empieza por \"" + f.cabecera +
               "\"";
    return "";
}

std::string leer_bytes_de_lineas(const formato_de_lineas& f, const std::string& ruta,
                                 std::string& bytes) {
    const lectura_archivo leida = leer_archivo_completo(ruta, bytes, f.max_bytes);
    if (leida)
        return "";
    // Told apart so that the message is the same one leer_lineas gives for bytes over the limit.
    if (leida.fallo == fallo_lectura::demasiado_grande)
        return demasiado_grande(f);
    const std::string motivo = motivo_de(leida.fallo, f.max_bytes);
    return "No se pudo leer el archivo \"" + ruta + "\"" + (motivo.empty() ? "" : ": " + motivo);
}

guardado_archivo guardar_lineas(const formato_de_lineas& f, const std::string& ruta,
                                const std::string& texto, const std::string& problema,
                                const simbolos_usuario* simbolos) {
    guardado_archivo g;
    // A problem the caller already found is passed straight back and nothing is written.
    g.mensaje = problema;
    if (!g.mensaje.empty())
        return g;
    // The symbols line and the encoding come before the size check, so the limit applies to the
    // exact bytes that would be stored.
    const std::string bytes =
        bytes_para_archivo(simbolos ? con_linea_de_simbolos(texto, *simbolos) : texto);
    // A file the readers would refuse is not written: the old one stays.
    if (bytes.size() > f.max_bytes) {
        g.mensaje =
            std::string("No se pudo guardar ") + f.el + ": " + pasaria_del_limite(f.max_bytes);
        return g;
    }
    g.escritura = escribir_entero(ruta, bytes);
    if (!g.escritura.ok())
        g.mensaje = std::string("No se pudo guardar ") + f.el + ": " + motivo_de(g.escritura);
    return g;
}
