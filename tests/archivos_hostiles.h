// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names that are no regular file, made for real in a test's folder: a pipe nobody writes to, a
// pipe held open by a writer that never writes, a link to /dev/zero, a bound Unix socket and a
// folder. A reader that waits on the first two or reads the third to its end hangs or fills
// the memory: sin_colgarse turns such a hang into a failed test instead of a blocked run.
//
// And a file cut at every byte: each prefix must be refused with a message, save the one that
// takes nothing but the final line break, which reads as the whole file.
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iostream>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

struct archivo_hostil {
    std::string nombre; // what it is, for the trace
    std::string ruta;
    bool es_carpeta = false;
};

class archivos_hostiles {
public:
    explicit archivos_hostiles(const std::filesystem::path& carpeta) {
        const std::string sin_escritor = (carpeta / "tuberia_sin_escritor").string();
        const std::string con_escritor = (carpeta / "tuberia_con_escritor_mudo").string();
        EXPECT_EQ(::mkfifo(sin_escritor.c_str(), 0600), 0) << std::strerror(errno);
        EXPECT_EQ(::mkfifo(con_escritor.c_str(), 0600), 0) << std::strerror(errno);
        // Read and write at once, so that opening does not wait for a reader: the pipe then
        // has a writer for as long as the test runs, and it never writes.
        escritor_ = ::open(con_escritor.c_str(), O_RDWR | O_CLOEXEC);
        EXPECT_GE(escritor_, 0) << std::strerror(errno);
        const std::string cero = (carpeta / "enlace_a_dev_zero").string();
        EXPECT_EQ(::symlink("/dev/zero", cero.c_str()), 0) << std::strerror(errno);
        const std::string enchufe = (carpeta / "socket").string();
        socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un direccion{};
        direccion.sun_family = AF_UNIX;
        std::strncpy(direccion.sun_path, enchufe.c_str(), sizeof direccion.sun_path - 1);
        EXPECT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion),
                  0)
            << enchufe << ": " << std::strerror(errno);
        const std::string sub = (carpeta / "carpeta").string();
        std::filesystem::create_directory(sub);
        todos_ = {{"una tuberia sin escritor", sin_escritor},
                  {"una tuberia con un escritor que no escribe", con_escritor},
                  {"un enlace a /dev/zero", cero},
                  {"un socket", enchufe},
                  {"una carpeta", sub, true}};
    }
    ~archivos_hostiles() {
        if (escritor_ >= 0)
            ::close(escritor_);
        if (socket_ >= 0)
            ::close(socket_);
    }
    archivos_hostiles(const archivos_hostiles&) = delete;
    archivos_hostiles& operator=(const archivos_hostiles&) = delete;

    const std::vector<archivo_hostil>& todos() const { return todos_; }

private:
    int escritor_ = -1;
    int socket_ = -1;
    std::vector<archivo_hostil> todos_;
};

// Runs `leer` in this thread (a window's too), ending the whole run with a failure when it has
// not returned in ten seconds: a reader blocked on a pipe would otherwise hold the test until
// CTest gives up on it.
inline void sin_colgarse(const std::string& que, const std::function<void()>& leer) {
    std::mutex m;
    std::condition_variable listo;
    bool hecho = false;
    std::thread vigilante([&] {
        std::unique_lock<std::mutex> cerrado(m);
        if (!listo.wait_for(cerrado, std::chrono::seconds(10), [&] { return hecho; })) {
            std::cerr << "Reading " << que << " did not end in ten seconds\n";
            std::_Exit(1);
        }
    });
    leer();
    {
        std::lock_guard<std::mutex> cerrado(m);
        hecho = true;
    }
    listo.notify_one();
    vigilante.join();
}

// What a reader of the program's line files says of each hostile name, read through `leer`
// (a format's reading of a path): the message, and a reading that holds nothing, as `vacia`
// checks it.
template <class Lectura>
void comprobar_hostiles(const std::filesystem::path& carpeta,
                        Lectura (*leer)(const std::string& ruta),
                        bool (*vacia)(const Lectura& leida)) {
    const archivos_hostiles hostiles(carpeta);
    for (const archivo_hostil& h : hostiles.todos()) {
        SCOPED_TRACE(h.nombre);
        Lectura l;
        sin_colgarse(h.nombre, [&] { l = leer(h.ruta); });
        EXPECT_FALSE(l.ok);
        EXPECT_EQ(l.mensaje, "No se pudo leer el archivo \"" + h.ruta + "\": " +
                                 (h.es_carpeta ? "es una carpeta"
                                               : "no es un archivo normal (es una tuberia, un "
                                                 "dispositivo o un socket)"));
        EXPECT_TRUE(vacia(l));
    }
}
#endif

// Every prefix of `bytes` given to `leer`: refused with a message (`rechazado` gives it, "" for
// a reading that was taken), except the one without the final line break, which `es_el_todo`
// must find equal to the whole. The whole itself must be taken.
template <class Lectura>
void comprobar_cortes(const std::string& bytes, Lectura (*leer)(const std::string&),
                      bool (*es_el_todo)(const Lectura& corta, const Lectura& entera)) {
    const Lectura entera = leer(bytes);
    ASSERT_TRUE(entera.ok) << entera.mensaje;
    ASSERT_FALSE(bytes.empty());
    ASSERT_EQ(bytes.back(), '\n');
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(::testing::Message() << "cut at byte " << n << ": " << bytes.substr(0, n));
        const Lectura corta = leer(bytes.substr(0, n));
        if (n + 1 == bytes.size() || (n + 2 == bytes.size() && bytes[n] == '\r')) {
            EXPECT_TRUE(corta.ok) << corta.mensaje;
            EXPECT_TRUE(es_el_todo(corta, entera));
        } else {
            EXPECT_FALSE(corta.ok);
            EXPECT_FALSE(corta.mensaje.empty());
        }
    }
}
