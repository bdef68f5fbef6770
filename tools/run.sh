#!/bin/sh
# Installs what is missing, builds, and starts the program in the current folder.
set -eu
here="$(cd "$(dirname "$0")/.." && pwd)"
sh "$here/tools/deps.sh"
sh "$here/tools/build.sh"
exec "$here/build/veritabula"
