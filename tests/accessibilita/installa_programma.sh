#!/usr/bin/env bash
# Installs the build under <folder>/usr, as the package puts the game on a system, for the Orca
# tests that start what its menu entry starts: the installed entry and the installed program, not
# the build's. The folder is emptied first, so that a file the build no longer installs is gone.
# Usage: installa_programma.sh <build folder> <folder>
set -euo pipefail
build=$1
cartella=$2

rm -rf "$cartella"
mkdir -p "$cartella"
# A DESTDIR of the caller's, a package's install step, would move the prefix under it.
env -u DESTDIR cmake --install "$build" --prefix "$cartella/usr" >"$cartella/installa.log"
voce=$cartella/usr/share/applications/io.github.sorvanta.sorvanta.desktop
[ -f "$voce" ] || {
    echo "the install put no menu entry at $voce" >&2
    exit 1
}
echo "installed under $cartella/usr"
