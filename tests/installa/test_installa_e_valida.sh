#!/usr/bin/env bash
# Installs the build into a prefix inside the build folder and checks the installed files: the
# exact list, what the metainfo promises, the icons against the window's own picture, and then
# everything an installed game is checked for (controlla_installato.sh). Then the per-user install
# of the README, stripped, and its removal by the README's own commands.
# Usage: test_installa_e_valida.sh <build folder> <source folder> <work folder> <binary folder>
# (the binary folder relative to the prefix, as configured: bin, or games for Debian).
set -euo pipefail
build=$1
sorgenti=$2
lavoro=$3
binari=$4
qui=$(dirname "$0")
source "$qui/file_installati.sh"

rm -rf "$lavoro"
mkdir -p "$lavoro"
# Under <root>/usr, as a system holds it.
radice=$lavoro/radice
prefisso=$radice/usr
cmake --install "$build" --prefix "$prefisso" >"$lavoro/installa.log"

# Exactly the game's files: nothing of the tests, the benchmarks or the build tools.
diff -u <(printf '%s\n' "${sorvanta_file_installati[@]}" | sed "s|^bin/|$binari/|" | LC_ALL=C sort) \
    <(sorvanta_elenco_file "$prefisso") || sorvanta_fallito "installed files differ from the list"

metainfo=$prefisso/share/metainfo/$sorvanta_id.metainfo.xml
versione=$(sed -n 's/^project(sorvanta VERSION \([0-9.]*\).*/\1/p' "$sorgenti/CMakeLists.txt")
for atteso in "<release version=\"$versione\"" '<content_rating type="oars-1.1"/>' \
    "<launchable type=\"desktop-id\">$sorvanta_id.desktop</launchable>" \
    '<project_license>GPL-3.0-or-later</project_license>' \
    '<metadata_license>CC0-1.0</metadata_license>'; do
    grep -qF "$atteso" "$metainfo" || sorvanta_fallito "the metainfo lacks $atteso"
done
# The screenshot is the README's picture.
grep -q '<image>[^<]*/docs/tavolo\.png</image>' "$metainfo" ||
    sorvanta_fallito "the screenshot is not docs/tavolo.png"
[ -f "$sorgenti/docs/tavolo.png" ] || sorvanta_fallito "docs/tavolo.png is missing"

# The scalable icon is the window's own picture.
cmp "$sorgenti/assets/icona.svg" "$prefisso/share/icons/hicolor/scalable/apps/$sorvanta_id.svg" ||
    sorvanta_fallito "the installed SVG icon is not assets/icona.svg"
grep -qF '":/carte/icona.svg"' "$sorgenti/assets/nomi_figure.h" ||
    sorvanta_fallito "the window no longer shows assets/icona.svg"

SORVANTA_RADICE=$radice SORVANTA_GIOCO=$prefisso/$binari/sorvanta AUTOPKGTEST_TMP=$lavoro/controllo \
    bash "$qui/controlla_installato.sh" >"$lavoro/controllo.log" ||
    sorvanta_fallito "the installed game: $(cat "$lavoro/controllo.log")"

# The README's per-user install, stripped, and its removal with the README's commands, ~/.local
# standing for a folder here: nothing of the game may be left.
utente=$lavoro/utente
cmake --install "$build" --prefix "$utente" --strip >"$lavoro/installa-utente.log"
file -b "$utente/$binari/sorvanta" | grep -q ', stripped' ||
    sorvanta_fallito "cmake --install --strip left $(file -b "$utente/$binari/sorvanta")"
rimozione=$(awk '/^## Install/ { dentro = 1; next } /^## / { dentro = 0 }
    dentro && /^rm .*~\/\.local/' "$sorgenti/README.md")
[ -n "$rimozione" ] || sorvanta_fallito "the README's Install section has no rm line for ~/.local"
# The README speaks of a plain build; the package's build puts the game in games/.
rimozione=${rimozione//\/bin\//\/$binari\/}
(cd "$lavoro" && bash -euo pipefail -c "${rimozione//\~\/.local/$utente}") ||
    sorvanta_fallito "the README's removal failed: $rimozione"
rimasti=$(sorvanta_elenco_file "$utente")
[ -z "$rimasti" ] || sorvanta_fallito "the README's removal leaves: $rimasti"
echo "installed and validated: ${#sorvanta_file_installati[@]} files; per-user install removed"
