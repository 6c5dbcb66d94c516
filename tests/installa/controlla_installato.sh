#!/usr/bin/env bash
# Checks an installed game as a desktop and a software centre meet it: the validators with
# nothing to report, on the entry and the metainfo alone and on a tree of them with the icons;
# the contents where a slip passes the validators; and the game started on a virtual X display
# and on a headless Wayland compositor, announcing the menu entry it belongs to. The Debian
# package's autopkgtest runs it on the system; the tests run it on an unpacked package and on a
# plain install.
# Environment: SORVANTA_RADICE, the root holding usr/ (/ unless set); SORVANTA_GIOCO, the game
# (<root>/usr/games/sorvanta unless set); AUTOPKGTEST_TMP, a scratch folder (a new one unless set).
set -euo pipefail
qui=$(cd "$(dirname "$0")" && pwd)
source "$qui/file_installati.sh"
radice=${SORVANTA_RADICE:-/}
radice=${radice%/}
prefisso=$radice/usr
gioco=${SORVANTA_GIOCO:-$prefisso/games/sorvanta}
if [ -n "${AUTOPKGTEST_TMP:-}" ]; then
    lavoro=$AUTOPKGTEST_TMP
    mkdir -p "$lavoro"
else
    lavoro=$(mktemp -d)
    trap 'rm -rf "$lavoro"' EXIT
fi

desktop=$prefisso/share/applications/$sorvanta_id.desktop
metainfo=$prefisso/share/metainfo/$sorvanta_id.metainfo.xml
[ -x "$gioco" ] || sorvanta_fallito "no game at $gioco"
sorvanta_valida_desktop "$desktop"
sorvanta_valida_appstream validate --no-net --pedantic "$metainfo"

# The tree as a software centre reads it (the launchable entry and the icons it names), with the
# game's files only: on a system, usr/share holds every other package's too.
albero=$lavoro/albero
rm -rf "$albero"
for file in "$desktop" "$metainfo" "$prefisso"/share/icons/hicolor/*/apps/"$sorvanta_id".*; do
    relativo=${file#"$prefisso"/}
    mkdir -p "$albero/usr/$(dirname "$relativo")"
    cp "$file" "$albero/usr/$relativo"
done
sorvanta_valida_appstream validate-tree --no-net --pedantic "$albero"

sorvanta_controlla_contenuti "$prefisso"

# The window, on a virtual display of its own: by the installed name, and through a link with
# another name, which must not change the class the entry's StartupWMClass names.
ln -sfn "$gioco" "$lavoro/un-altro-nome"
"$qui/../con_schermo.sh" 1280x1024x24 \
    bash "$qui/finestra_annunciata.sh" "$desktop" "$lavoro" "$gioco" "$lavoro/un-altro-nome"
bash "$qui/finestra_wayland.sh" "$lavoro" "$gioco"
echo "installed game checked: $gioco"
