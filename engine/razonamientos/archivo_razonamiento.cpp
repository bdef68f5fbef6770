// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/razonamientos/archivo_razonamiento.h"
#include "engine/archivos/ruta_archivo.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/archivos/archivo_vpl.h"
#include "engine/archivos/codificacion_archivo.h"

// Turns an argument, its premises and conclusion, into line-based text and back, and imports
// premises from the bytes of a ".vpl" file. Saving builds the text, encodes it and writes it in
// one go; loading checks the path and size, reads the bytes and passes them to leer_razonamiento,
// which decodes them and parses line by line. Both directions share the header and prefix
// constants, so what is written can be read again. Failures travel as Spanish messages inside the
// returned structs.
const char* const extension_razonamiento = ".vrz";
const char* const cabecera_archivo_razonamiento = "VeritabulA razonamiento 1";

namespace {

const std::string prefijo_premisa = "Premisa:";
const std::string prefijo_conclusion = "Conclusion:";
// Must stay equal to the header without its number, final blank included: primera_linea_ajena
// takes what follows it as the version.
const std::string nombre_del_formato = "VeritabulA razonamiento ";

bool tiene_salto(const std::string& t) {
    return t.find_first_of("\r\n") != std::string::npos;
}

bool empieza_con(const std::string& t, const std::string& prefijo) {
    return t.compare(0, prefijo.size(), prefijo) == 0;
}

// The sentence after a line's prefix, without the one blank that follows the colon.
std::string despues_de(const std::string& linea, const std::string& prefijo) {
    // The line must already start with the prefix, since a shorter one would make substr throw. A
    // bare "Premisa:" gives "", and of two blanks after the colon the second belongs to the
    // sentence.
    std::size_t p = prefijo.size();
    if (p < linea.size() && linea[p] == ' ')
        ++p;
    return linea.substr(p);
}

std::string demasiado_grande() {
    // The shift turns bytes into MiB, so the limit of 16 << 20 is shown as 16.
    return "El archivo es demasiado grande para ser un razonamiento (mas de " +
           std::to_string(max_bytes_archivo_razonamiento >> 20) + " MiB)";
}

lectura_razonamiento rechazo(std::string mensaje) {
    lectura_razonamiento r;
    r.mensaje = std::move(mensaje);
    return r;
}

// Why a first line is not ours: a later version of the format, or no argument file at all.
std::string primera_linea_ajena(const std::string& linea) {
    if (empieza_con(linea, nombre_del_formato)) {
        const std::string version = linea.substr(nombre_del_formato.size());
        // At most nine digits reach std::stoi, so it cannot overflow. Version "2" gets the message
        // about a later format; "1 ", "01" or "abc" fall through to the general one.
        if (!version.empty() && version.size() < 10 &&
            version.find_first_not_of("0123456789") == std::string::npos && std::stoi(version) > 1)
            return "El archivo es de la version " + version +
                   " del formato de razonamientos, posterior a la que lee este programa (1)";
    }
    return std::string(
               "El archivo no es un razonamiento de VeritabulA: su primera linea no es \"") +
           cabecera_archivo_razonamiento + "\"";
}

} // namespace

std::string con_extension_razonamiento(const std::string& ruta) {
    const std::string e = extension_razonamiento;
    // The size test comes first because the unsigned subtraction would wrap on a short path. Case
    // counts: "a.VRZ" becomes "a.VRZ.vrz".
    if (ruta.size() >= e.size() && ruta.compare(ruta.size() - e.size(), e.size(), e) == 0)
        return ruta;
    return ruta + e;
}

std::string texto_archivo_razonamiento(const razonamiento& r, std::string* problema) {
    // Line breaks are looked for before any text is built. The number reported is the position in
    // r.premisas, so blank premises count although they are not written.
    for (std::size_t i = 0; i < r.premisas.size(); ++i)
        if (tiene_salto(r.premisas[i])) {
            if (problema)
                *problema = "La premisa " + std::to_string(i + 1) +
                            " tiene un salto de linea, y el archivo guarda cada sentencia en una "
                            "linea: no se ha guardado";
            // A successful text starts with the header, so "" signals failure even to a caller
            // that passed no `problema`.
            return "";
        }
    if (tiene_salto(r.conclusion)) {
        if (problema)
            *problema = "La conclusion tiene un salto de linea, y el archivo guarda cada sentencia "
                        "en una linea: no se ha guardado";
        return "";
    }
    std::string t = cabecera_archivo_razonamiento;
    t += '\n';
    // An argument with nothing but blank sentences yields the header alone, which
    // leer_razonamiento accepts as an empty argument.
    for (const std::string& p : r.premisas)
        if (!fila_en_blanco(p))
            t += prefijo_premisa + " " + p + "\n";
    if (!fila_en_blanco(r.conclusion))
        t += prefijo_conclusion + " " + r.conclusion + "\n";
    return t;
}

guardado_razonamiento guardar_razonamiento(const razonamiento& r, const std::string& ruta) {
    guardado_razonamiento g;
    const std::string texto = texto_archivo_razonamiento(r, &g.mensaje);
    // The message is the only failure signal here; returning now leaves the file untouched and
    // g.escritura at its default.
    if (!g.mensaje.empty())
        return g;
    g.escritura = escribir_entero(ruta, bytes_para_archivo(texto));
    if (!g.escritura.ok())
        g.mensaje = "No se pudo guardar el razonamiento: " + motivo_de(g.escritura);
    return g;
}

lectura_razonamiento leer_razonamiento(const std::string& bytes) {
    // Checked here too, because the bytes may come from a caller that did not look at a file's
    // size.
    if (bytes.size() > max_bytes_archivo_razonamiento)
        return rechazo(demasiado_grande());
    const std::string texto = texto_de_archivo(bytes);
    lectura_razonamiento r;
    // Lines count from 1, so 0 means no conclusion has been seen yet.
    std::size_t linea_de_conclusion = 0;
    std::size_t numero = 0;
    for (std::size_t p = 0; p < texto.size();) {
        // A last line without "\n" is still read: fin becomes the size and p passes it, which ends
        // the loop. A final "\n" adds no empty line.
        std::size_t fin = texto.find('\n', p);
        if (fin == std::string::npos)
            fin = texto.size();
        std::string linea = texto.substr(p, fin - p);
        p = fin + 1;
        ++numero;
        // One '\r' is dropped, the one of "\r\n"; any other left in a sentence line is refused
        // below.
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        const std::string donde = "Linea " + std::to_string(numero) + ": ";
        if (numero == 1) {
            if (linea != cabecera_archivo_razonamiento)
                return rechazo(primera_linea_ajena(linea));
            continue;
        }
        if (linea.empty())
            continue;
        if (linea.find('\r') != std::string::npos)
            return rechazo(donde + "tiene un retorno de carro dentro de la sentencia");
        if (empieza_con(linea, prefijo_premisa)) {
            std::string premisa = despues_de(linea, prefijo_premisa);
            if (!fila_en_blanco(premisa))
                r.argumento.premisas.push_back(std::move(premisa));
        } else if (empieza_con(linea, prefijo_conclusion)) {
            std::string conclusion = despues_de(linea, prefijo_conclusion);
            // Tested before the duplicate check, so a blank conclusion neither counts as the
            // conclusion nor clashes with one.
            if (fila_en_blanco(conclusion))
                continue;
            if (linea_de_conclusion != 0)
                return rechazo(donde + "el razonamiento ya tiene conclusion, en la linea " +
                               std::to_string(linea_de_conclusion));
            linea_de_conclusion = numero;
            r.argumento.conclusion = std::move(conclusion);
        } else {
            return rechazo(donde + "se esperaba \"Premisa: \" o \"Conclusion: \" al principio");
        }
    }
    // With no text the loop never ran, so the header has not been checked.
    if (numero == 0)
        return rechazo(std::string("El archivo esta vacio: un razonamiento empieza por \"") +
                       cabecera_archivo_razonamiento + "\"");
    r.ok = true;
    return r;
}

lectura_razonamiento leer_archivo_razonamiento(const std::string& ruta) {
    const std::string no_se_lee = "No se pudo leer el archivo \"" + ruta + "\"";
    std::error_code error;
    // A missing path gives false here and is refused later, when the open fails.
    if (std::filesystem::is_directory(ruta_del_sistema(ruta), error))
        return rechazo(no_se_lee + ": es una carpeta");
    const auto tamano = std::filesystem::file_size(ruta_del_sistema(ruta), error);
    // Failing to get the size is no refusal: the open decides, and leer_razonamiento measures the
    // bytes again.
    if (!error && tamano > max_bytes_archivo_razonamiento)
        return rechazo(demasiado_grande());
    std::ifstream archivo(ruta_del_sistema(ruta), std::ios::binary);
    if (!archivo)
        return rechazo(no_se_lee);
    std::ostringstream contenido;
    // An empty file sets the fail bit on contenido, not on archivo, so it goes on as "" and gets
    // the message for an empty file.
    contenido << archivo.rdbuf();
    if (archivo.bad())
        return rechazo(no_se_lee);
    return leer_razonamiento(contenido.str());
}

premisas_de_vpl leer_premisas_de_vpl(const std::string& bytes) {
    lectura_vpl leido = leer_vpl(bytes);
    premisas_de_vpl r;
    // The records are moved out first, so the count in the notice must come from r.premisas.
    r.premisas = std::move(leido.registros);
    if (leido.danada)
        r.aviso = "El archivo termina en una sentencia danada (\"" + leido.resto +
                  "\"), que no se ha importado: se importaron sus " +
                  std::to_string(r.premisas.size()) + " sentencias completas";
    return r;
}
