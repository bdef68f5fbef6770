// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads on Windows: by the file's UTF-16 name, and only from a file on a disk (a
// named pipe or a device such as "CON" is refused once open, before anything is read).
#include "engine/archivos/archivo_completo.h"
#include "engine/archivos/lectura_por_trozos.h"
#include "engine/archivos/ruta_archivo.h"

#include <windows.h>

namespace {

fallo_lectura leer_abierto(HANDLE archivo, std::size_t limite, std::string& bytes) {
    if (::GetFileType(archivo) != FILE_TYPE_DISK)
        return fallo_lectura::no_es_normal;
    BY_HANDLE_FILE_INFORMATION datos;
    if (!::GetFileInformationByHandle(archivo, &datos))
        return fallo_lectura::error_al_leer;
    if ((datos.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return fallo_lectura::es_carpeta;
    const unsigned long long tamano =
        (static_cast<unsigned long long>(datos.nFileSizeHigh) << 32) | datos.nFileSizeLow;
    if (tamano > limite)
        return fallo_lectura::demasiado_grande;
    return leer_hasta_el_limite(limite, bytes, [archivo](char* destino, std::size_t cuantos) {
        DWORD leidos = 0;
        if (!::ReadFile(archivo, destino, static_cast<DWORD>(cuantos), &leidos, nullptr))
            return -1LL;
        return static_cast<long long>(leidos);
    });
}

} // namespace

lectura_archivo leer_archivo_completo(const std::string& ruta, std::string& bytes,
                                      std::size_t limite) {
    bytes.clear();
    const std::wstring nombre = ruta_del_sistema(ruta).wstring();
    const DWORD atributos = ::GetFileAttributesW(nombre.c_str());
    if (atributos != INVALID_FILE_ATTRIBUTES && (atributos & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return {fallo_lectura::es_carpeta};
    // Others may go on reading, writing and renaming it meanwhile, as they could before.
    HANDLE archivo = ::CreateFileW(nombre.c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (archivo == INVALID_HANDLE_VALUE)
        return {fallo_lectura::no_se_abre};
    const fallo_lectura fallo = leer_abierto(archivo, limite, bytes);
    ::CloseHandle(archivo);
    if (fallo != fallo_lectura::ninguno)
        bytes.clear();
    return {fallo};
}
