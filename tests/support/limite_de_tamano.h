// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A full disk made real for a test: while one of these lives, writing a file past `bytes`
// fails with EFBIG, as a full disk fails it with ENOSPC. The signal the kernel would send is
// ignored, as it is in the program.
#include <csignal>
#include <sys/resource.h>

class limite_de_tamano {
public:
    explicit limite_de_tamano(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &anterior_);
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = anterior_;
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~limite_de_tamano() {
        setrlimit(RLIMIT_FSIZE, &anterior_);
        std::signal(SIGXFSZ, senal_);
    }
    limite_de_tamano(const limite_de_tamano&) = delete;
    limite_de_tamano& operator=(const limite_de_tamano&) = delete;

private:
    rlimit anterior_{};
    void (*senal_)(int) = nullptr;
};
