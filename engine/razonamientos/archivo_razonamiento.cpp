// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/razonamientos/archivo_razonamiento.h"

#include "engine/archivos/archivo_vpl.h"

// Turns an argument into a text file and back, one sentence to a line between a header and a final
// line. Saving and loading hand formato, together with the writer or the reader defined here, to
// line-file functions that take them as parameters. The reader supplies the rule for each line and
// gathers premises and conclusion as the lines arrive. Premises can also be imported from the
// bytes of a VPL file.
const char* const extension_razonamiento = ".vrz";
const char* const cabecera_archivo_razonamiento = "VeritabulA razonamiento 2";

namespace {

const std::string prefijo_premisa = "Premisa:";
const std::string prefijo_conclusion = "Conclusion:";

// The one description that naming, saving and reading share, so the extension, header and size
// limit cannot differ between them.
const formato_de_lineas formato = {
    extension_razonamiento,
    cabecera_archivo_razonamiento,
    "un razonamiento",
    "el razonamiento",
    "razonamientos",
    "tiene un retorno de carro dentro de la sentencia",
    max_bytes_archivo_razonamiento,
};

} // namespace

std::string con_extension_razonamiento(const std::string& ruta) {
    return con_extension(formato, ruta);
}

// An empty result means refusal, since a written text holds at least its header. problema may be
// null, and is set only on refusal.
std::string texto_archivo_razonamiento(const razonamiento& r, std::string* problema) {
    // Checked before anything is written: a line break inside a sentence would split it into two
    // lines of the file. The number reported counts blank premises too, from 1.
    for (std::size_t i = 0; i < r.premisas.size(); ++i)
        if (tiene_salto(r.premisas[i])) {
            if (problema)
                *problema = "La premisa " + std::to_string(i + 1) +
                            " tiene un salto de linea, y el archivo guarda cada sentencia en una "
                            "linea: no se ha guardado";
            return "";
        }
    if (tiene_salto(r.conclusion)) {
        if (problema)
            *problema = "La conclusion tiene un salto de linea, y el archivo guarda cada sentencia "
                        "en una linea: no se ha guardado";
        return "";
    }
    // Written in place, once its size is known: the windows write it again at every edit of an
    // argument that may have thousands of premises.
    std::size_t bytes = std::string(cabecera_archivo_razonamiento).size() + 1;
    // The 2 is the space after the prefix and the newline. Blank premises are counted here though
    // they are not written, so the sum is an upper bound and the appends below need no
    // reallocation.
    for (const std::string& p : r.premisas)
        bytes += prefijo_premisa.size() + p.size() + 2;
    bytes +=
        prefijo_conclusion.size() + r.conclusion.size() + 2 + std::string(linea_final).size() + 1;
    std::string t;
    t.reserve(bytes);
    t += cabecera_archivo_razonamiento;
    t += '\n';
    const auto linea = [&t](const std::string& prefijo, const std::string& texto) {
        t += prefijo;
        t += ' ';
        t += texto;
        t += '\n';
    };
    // Blank premises are dropped, so those after them move up one place when the file is read
    // back.
    for (const std::string& p : r.premisas)
        if (!fila_en_blanco(p))
            linea(prefijo_premisa, p);
    if (!fila_en_blanco(r.conclusion))
        linea(prefijo_conclusion, r.conclusion);
    t += linea_final;
    t += '\n';
    return t;
}

guardado_razonamiento guardar_razonamiento(const razonamiento& r, const std::string& ruta,
                                           const simbolos_usuario* simbolos) {
    return guardar_lineas(formato, ruta, r, texto_archivo_razonamiento, simbolos);
}

lectura_razonamiento leer_razonamiento(const std::string& bytes) {
    lectura_razonamiento r;
    // 0 until a conclusion is accepted; then its line number, quoted if a second one turns up.
    std::size_t linea_de_conclusion = 0;
    // For each line the function returns an empty text to accept it or the problem found. Premises
    // may stand before or after the conclusion, as no order is checked.
    const std::string problema = leer_lineas(
        formato, bytes,
        [&](const std::string& linea, std::size_t numero) {
            if (empieza_con(linea, prefijo_premisa)) {
                std::string premisa = despues_de(linea, prefijo_premisa);
                if (!fila_en_blanco(premisa))
                    r.argumento.premisas.push_back(std::move(premisa));
                return std::string();
            }
            if (!empieza_con(linea, prefijo_conclusion))
                return std::string("se esperaba \"Premisa: \" o \"Conclusion: \" al principio");
            std::string conclusion = despues_de(linea, prefijo_conclusion);
            // A blank conclusion returns before it is recorded, so one with text may still follow
            // it.
            if (fila_en_blanco(conclusion))
                return std::string();
            if (linea_de_conclusion != 0)
                return "el razonamiento ya tiene conclusion, en la linea " +
                       std::to_string(linea_de_conclusion);
            linea_de_conclusion = numero;
            r.argumento.conclusion = std::move(conclusion);
            return std::string();
        },
        &r.simbolos);
    return lectura_terminada(std::move(r), problema);
}

lectura_razonamiento leer_archivo_razonamiento(const std::string& ruta) {
    return leer_archivo_de_lineas(formato, ruta, leer_razonamiento);
}

premisas_de_vpl leer_premisas_de_vpl(const std::string& bytes) {
    lectura_vpl leido = leer_vpl(bytes);
    premisas_de_vpl r;
    // The sentences are moved out of leido, which is why the notice below counts r.premisas. A
    // damaged ending does not discard the complete sentences; it only adds the notice.
    r.premisas = std::move(leido.registros);
    if (leido.danada)
        r.aviso = "El archivo termina en una sentencia danada (\"" + leido.resto +
                  "\"), que no se ha importado: se importaron sus " +
                  std::to_string(r.premisas.size()) + " sentencias completas";
    return r;
}
