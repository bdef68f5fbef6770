/*
 * Reads and writes the symbols file, and checks a set of symbols before it is stored. Both readers
 * extract tokens with the stream operator and differ in what a short file leaves behind: one keeps
 * the caller's symbols, the other repeats the last token. The writer emits the same order they
 * expect, symbols first and option last.
 */
#include "ui/symbols/archivo_simbologia.h"

#include <cstdio>
#include <fstream>
#include <random>

const char* const nombre_archivo_simbologia = "simbologia";

bool cargar_tokens_simbologia(const std::string& ruta, simbolos_usuario& simbolos,
                              std::string& opcion) {
    opcion = "1";
    std::ifstream archivo(ruta);
    if (!archivo)
        return false;
    // After one failed extraction the stream stays failed, so all later slots are kept too: with
    // three tokens, slots 0 to 2 change, 3 to 7 stay and the option remains "1".
    for (std::string& simbolo : simbolos) {
        std::string token;
        if (archivo >> token)
            simbolo = token;
    }
    std::string token;
    if (archivo >> token)
        opcion = token;
    return true;
}

std::array<std::string, 9> leer_para_selector(const std::string& ruta) {
    std::array<std::string, 9> textos;
    std::ifstream archivo(ruta);
    if (!archivo)
        return textos;
    std::string de_trabajo;
    // A file holding "a b" gives a, then b eight times.
    for (std::string& texto : textos) {
        std::string token;
        if (archivo >> token)
            de_trabajo = token;
        texto = de_trabajo;
    }
    return textos;
}

bool guardar_simbologia(const std::string& ruta, const simbolos_usuario& simbolos,
                        const std::string& opcion) {
    // The random suffix, below 1000000, makes it unlikely that two running instances write to the
    // same temporary file.
    const std::string temporal =
        ruta + ".nuevo-" + std::to_string(std::random_device{}() % 1000000);
    {
        std::ofstream archivo(temporal, std::ios::trunc);
        if (!archivo)
            return false;
        for (const std::string& simbolo : simbolos)
            archivo << simbolo << '\n';
        archivo << opcion << '\n';
        // Forces buffered text out so that a full disk shows in the stream state before the old
        // file is replaced.
        archivo.flush();
        if (!archivo) {
            archivo.close();
            std::remove(temporal.c_str());
            return false;
        }
    }
    if (std::rename(temporal.c_str(), ruta.c_str()) != 0) {
        std::remove(temporal.c_str());
        return false;
    }
    return true;
}

std::string revisar_simbolos(const simbolos_usuario& simbolos) {
    // Runs first, so two empty slots are reported as missing rather than as equal.
    for (const std::string& s : simbolos)
        if (s.empty())
            return "Otorgue un caracter a cada operador logico";
    for (size_t i = 0; i < simbolos.size(); ++i)
        for (size_t j = i + 1; j < simbolos.size(); ++j)
            if (simbolos[i] == simbolos[j])
                return "Otorgue simbolos diferentes para cada operador logico";
    // Slot 7 is the negation. size() counts bytes, so a sign encoded in several bytes does not
    // pass.
    if (simbolos[7].size() != 1)
        return "Solo un caracter para el negador logico";
    return "";
}
