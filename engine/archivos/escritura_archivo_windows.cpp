// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file writes on Windows. The bytes go to a temporary file of this process in the
// target's folder, which takes the target's name only once it is whole: MoveFileEx replaces
// the old file in one step (or, for crear_entero, refuses a taken name in the same step).
// Paths are UTF-8 in the engine and UTF-16 for the system. A temporary being written is open
// without sharing for deletion, so that clearing abandoned temporaries cannot take it.
#include "engine/archivos/errores_escritura.h"
#include "engine/archivos/escritura_archivo.h"
#include "engine/archivos/nombres_temporales.h"

#include <windows.h>

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

namespace {

std::wstring ancho(const std::string& utf8) {
    if (utf8.empty())
        return {};
    const int n =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
    return w;
}

std::string estrecho(const wchar_t* w) {
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1)
        return {};
    std::string s(static_cast<std::size_t>(n - 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, w, -1, s.data(), n, nullptr, nullptr);
    return s;
}

// The errno closest to a system error, for the same reasons the other platforms give.
int errno_de(DWORD error) {
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE:
        return ENOENT;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    default:
        return EIO;
    }
}

bool es_separador(char c) {
    return c == '/' || c == '\\';
}

bool es_carpeta(const std::wstring& ruta) {
    const DWORD atributos = ::GetFileAttributesW(ruta.c_str());
    return atributos != INVALID_FILE_ATTRIBUTES && (atributos & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool existe(const std::wstring& ruta) {
    return ::GetFileAttributesW(ruta.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A new temporary file of this process for `ruta`, open for writing: its descriptor and name,
// or -1 and the errno in `codigo`.
int crear_temporal(const std::string& ruta, std::wstring& nombre, int& codigo) {
    const std::string prefijo = prefijo_temporal(ruta, static_cast<long>(::GetCurrentProcessId()));
    for (int intento = 0; intento < 100; ++intento) {
        nombre = ancho(prefijo + sufijo_temporal_nuevo());
        int fd = -1;
        codigo = ::_wsopen_s(&fd, nombre.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                             _SH_DENYWR, _S_IREAD | _S_IWRITE);
        if (codigo == 0) {
            ::SetFileAttributesW(nombre.c_str(), FILE_ATTRIBUTE_HIDDEN);
            return fd;
        }
        if (codigo != EEXIST)
            return -1;
    }
    return -1;
}

// The whole temporary file, closed. 0 or the errno; the temporary is gone on failure.
int llenar_temporal(int fd, const std::wstring& nombre, const std::string& contenido,
                    bool sincronizar) {
    int codigo = escribir_todo(fd, contenido);
    if (codigo == 0 && sincronizar && ::_commit(fd) != 0)
        codigo = errno;
    if (::_close(fd) != 0 && codigo == 0)
        codigo = errno;
    if (codigo != 0)
        ::_wunlink(nombre.c_str());
    return codigo;
}

// The attributes the file is to have under its name: an existing file's own, and for a new one
// those of a file written in place. The temporary is hidden only while it is being written.
DWORD atributos_finales(const std::wstring& ruta) {
    const DWORD propios = ::GetFileAttributesW(ruta.c_str());
    if (propios == INVALID_FILE_ATTRIBUTES)
        return FILE_ATTRIBUTE_ARCHIVE;
    const DWORD conservables = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                               FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                               FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD atributos = propios & conservables;
    return atributos == 0 ? FILE_ATTRIBUTE_NORMAL : atributos;
}

int dar_nombre(const std::wstring& temporal, const std::wstring& ruta, bool reemplazar) {
    ::SetFileAttributesW(temporal.c_str(), atributos_finales(ruta));
    DWORD opciones = MOVEFILE_WRITE_THROUGH;
    if (reemplazar)
        opciones |= MOVEFILE_REPLACE_EXISTING;
    if (::MoveFileExW(temporal.c_str(), ruta.c_str(), opciones))
        return 0;
    const int codigo = errno_de(::GetLastError());
    ::SetFileAttributesW(temporal.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::_wunlink(temporal.c_str());
    return codigo;
}

resultado_escritura escribir(const std::string& ruta, const std::string& contenido,
                             bool sincronizar, bool reemplazar) {
    if (ruta.empty() || es_separador(ruta.back()))
        return fallo_por_errno(EISDIR);
    const std::wstring destino = ancho(ruta);
    if (es_carpeta(destino))
        return fallo_por_errno(EISDIR);
    // Checked first so that nothing is written for a name that is plainly taken; the step that
    // gives the name checks again.
    if (!reemplazar && existe(destino))
        return fallo_por_errno(EEXIST);
    std::wstring temporal;
    int codigo = 0;
    const int fd = crear_temporal(ruta, temporal, codigo);
    if (fd < 0)
        return fallo_por_errno(codigo);
    codigo = llenar_temporal(fd, temporal, contenido, sincronizar || !reemplazar);
    if (codigo == 0)
        codigo = dar_nombre(temporal, destino, reemplazar);
    return resultado_por_errno(codigo);
}

bool proceso_vivo(DWORD pid) {
    HANDLE proceso = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (proceso == nullptr)
        // Not there, or not ours to ask about: only the first lets the file go.
        return ::GetLastError() == ERROR_ACCESS_DENIED;
    DWORD salida = 0;
    const bool vivo = ::GetExitCodeProcess(proceso, &salida) && salida == STILL_ACTIVE;
    ::CloseHandle(proceso);
    return vivo;
}

} // namespace

long escribir_trozo(int fd, const char* datos, unsigned cuantos) {
    return ::_write(fd, datos, cuantos);
}

resultado_escritura escribir_entero(const std::string& ruta, const std::string& contenido,
                                    bool sincronizar) {
    return escribir(ruta, contenido, sincronizar, true);
}

resultado_escritura crear_entero(const std::string& ruta, const std::string& contenido) {
    return escribir(ruta, contenido, true, false);
}

resultado_escritura anadir_al_final(const std::string& ruta, const std::string& contenido) {
    const std::wstring destino = ancho(ruta);
    if (es_carpeta(destino))
        return fallo_por_errno(EISDIR);
    const bool existia = existe(destino);
    int fd = -1;
    if (::_wsopen_s(&fd, destino.c_str(), _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY, _SH_DENYWR,
                    _S_IREAD | _S_IWRITE) != 0)
        return fallo_por_errno(errno);
    const long long longitud_previa = ::_filelengthi64(fd);
    int codigo = escribir_todo(fd, contenido);
    if (codigo == 0 && ::_commit(fd) != 0)
        codigo = errno;
    if (codigo != 0 && existia && longitud_previa >= 0)
        ::_chsize_s(fd, longitud_previa);
    if (::_close(fd) != 0 && codigo == 0)
        codigo = errno;
    if (codigo != 0 && !existia)
        ::_wunlink(destino.c_str());
    return resultado_por_errno(codigo);
}

void sobrevivir_al_limite_de_tamano() {
    // Windows has no file size limit signal: a write past a quota fails like a full disk.
}

std::size_t quitar_temporales_abandonados(const std::string& carpeta) {
    const std::string base =
        carpeta.empty() || es_separador(carpeta.back()) ? carpeta : carpeta + "\\";
    WIN32_FIND_DATAW visto;
    HANDLE busqueda = ::FindFirstFileW(ancho(base + ".*").c_str(), &visto);
    if (busqueda == INVALID_HANDLE_VALUE)
        return 0;
    const DWORD yo = ::GetCurrentProcessId();
    std::size_t quitados = 0;
    do {
        if ((visto.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) !=
            0)
            continue;
        const std::string nombre = estrecho(visto.cFileName);
        const long pid = pid_de_temporal(nombre);
        if (pid <= 0 || (static_cast<DWORD>(pid) != yo && proceso_vivo(static_cast<DWORD>(pid))))
            continue;
        // A process still writing it holds it open without sharing for deletion: this fails.
        const std::wstring ruta = ancho(base + nombre);
        ::SetFileAttributesW(ruta.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (::DeleteFileW(ruta.c_str()))
            ++quitados;
        else
            ::SetFileAttributesW(ruta.c_str(), visto.dwFileAttributes);
    } while (::FindNextFileW(busqueda, &visto));
    ::FindClose(busqueda);
    return quitados;
}
