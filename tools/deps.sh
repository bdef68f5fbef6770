#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the program and the tests need, when any is missing,
# and makes the Spanish UTF-8 locale the tests run the program under.
set -eu
packages="cmake ninja-build ccache g++ pkg-config libwxgtk3.2-dev libgtest-dev libgmock-dev libbenchmark-dev \
clang-format xvfb xauth x11-utils xdotool xdg-utils shared-mime-info fonts-dejavu-core clang libclang-rt-14-dev imagemagick desktop-file-utils dpkg-dev file libglib2.0-bin \
python3-sympy python3-pyatspi at-spi2-core dbus-daemon git gzip lintian appstream man-db groff-base python3 python3-debian openbox locales wx3.2-i18n libgtk-3-dev libcairo2-dev"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
fi
if ! locale -a 2>/dev/null | grep -qix 'es_ES\.utf-\?8'; then
    echo "Making the locale es_ES.UTF-8"
    $sudo localedef -i es_ES -f UTF-8 es_ES.UTF-8
fi
