#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What building for Windows and testing it under Wine needs from Debian: the MinGW-w64 cross
# compiler, NSIS, Wine, and apt's knowledge of Debian's source packages (a deb-src entry for the
# suites the machine already uses), from which the libraries are built.
set -eu
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi

paquetes="g++-mingw-w64-x86-64-posix ccache nsis wine wine64 dpkg-dev cmake ninja-build make imagemagick xvfb xauth x11-utils libgtest-dev fonts-dejavu-core"
faltan=""
for p in $paquetes; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || faltan="$faltan $p"
done

fuentes=/etc/apt/sources.list.d/veritabula-fuentes.sources
actualizar=""
if ! apt-cache showsrc wxwidgets3.2 2>/dev/null | grep -q '^Version:'; then
    # The same archive and suites as the machine's own packages.
    suites=$(. /etc/os-release && echo "$VERSION_CODENAME $VERSION_CODENAME-updates")
    printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" "Suites: $suites" \
        "Components: main" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
        $sudo tee "$fuentes" >/dev/null
    actualizar=1
fi
if [ -n "$faltan" ] || [ -n "$actualizar" ]; then
    $sudo apt-get update -qq
fi
if [ -n "$faltan" ]; then
    echo "Installing:$faltan"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $faltan
fi
