#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the program in the current folder.
set -eu
here="$(cd "$(dirname "$0")/.." && pwd)"
sh "$here/tools/deps.sh"
sh "$here/tools/build.sh"
exec "$here/build/veritabula"
