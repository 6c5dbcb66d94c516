#!/usr/bin/env bash
# Installs the build into a prefix inside the build folder, then checks the installed files as a
# desktop and a software centre read them: the exact file list, the validators with nothing to
# report, the icon renders, and that the installed game starts.
# Usage: test_installa_e_valida.sh <build folder> <source folder> <work folder>
set -euo pipefail
build=$1
sorgenti=$2
lavoro=$3
source "$(dirname "$0")/file_installati.sh"

rm -rf "$lavoro"
mkdir -p "$lavoro"
# Under <root>/usr, so that appstreamcli can also check the tree as a system would hold it.
radice=$lavoro/radice
prefisso=$radice/usr
cmake --install "$build" --prefix "$prefisso" >"$lavoro/installa.log"

# Exactly the game's files: nothing of the tests, the benchmarks or the build tools.
diff -u <(printf '%s\n' "${sorvanta_file_installati[@]}" | LC_ALL=C sort) \
    <(sorvanta_elenco_file "$prefisso") || sorvanta_fallito "installed files differ from the list"

desktop=$prefisso/share/applications/$sorvanta_id.desktop
metainfo=$prefisso/share/metainfo/$sorvanta_id.metainfo.xml

esito=$(desktop-file-validate "$desktop" 2>&1) || sorvanta_fallito "desktop-file-validate: $esito"
[ -z "$esito" ] || sorvanta_fallito "desktop-file-validate reports: $esito"
for riga in "Type=Application" "Name=Sorvanta" "Exec=sorvanta" "Icon=$sorvanta_id" \
    "Categories=Game;CardGame;"; do
    grep -qxF "$riga" "$desktop" || sorvanta_fallito "the desktop entry lacks $riga"
done
for chiave in GenericName Comment Keywords; do
    grep -q "^$chiave=." "$desktop" || sorvanta_fallito "the desktop entry lacks $chiave"
done

# Clean means no error, warning, info or pedantic hint, for the file and for the whole tree
# (the launchable desktop entry and the icons it names).
for comando in "validate --no-net --pedantic --explain $metainfo" \
    "validate-tree --no-net --pedantic --explain $radice"; do
    # shellcheck disable=SC2086
    esito=$(appstreamcli $comando 2>&1) || sorvanta_fallito "appstreamcli $comando: $esito"
    [ "$esito" = "✔ Validation was successful." ] ||
        sorvanta_fallito "appstreamcli $comando reports: $esito"
done
for atteso in '<release version="2.0.0"' '<content_rating type="oars-1.1"/>' \
    "<launchable type=\"desktop-id\">$sorvanta_id.desktop</launchable>" \
    '<project_license>GPL-3.0-or-later</project_license>' \
    '<metadata_license>CC0-1.0</metadata_license>'; do
    grep -qF "$atteso" "$metainfo" || sorvanta_fallito "the metainfo lacks $atteso"
done
[ "$(grep -c '<p>' "$metainfo")" -ge 3 ] || sorvanta_fallito "the description has fewer than 3 paragraphs"
# The screenshot is the README's picture.
grep -q '<image>[^<]*/docs/tavolo\.png</image>' "$metainfo" ||
    sorvanta_fallito "the screenshot is not docs/tavolo.png"
[ -f "$sorgenti/docs/tavolo.png" ] || sorvanta_fallito "docs/tavolo.png is missing"

# The scalable icon is the window's own picture, and each PNG is rendered at its size.
cmp "$sorgenti/assets/icona.svg" "$prefisso/share/icons/hicolor/scalable/apps/$sorvanta_id.svg" ||
    sorvanta_fallito "the installed SVG icon is not assets/icona.svg"
grep -qF '":/carte/icona.svg"' "$sorgenti/assets/nomi_figure.h" ||
    sorvanta_fallito "the window no longer shows assets/icona.svg"
for lato in "${sorvanta_lati_icone[@]}"; do
    png=$prefisso/share/icons/hicolor/${lato}x${lato}/apps/$sorvanta_id.png
    file -b "$png" | grep -q "^PNG image data, $lato x $lato, 8-bit/color RGBA" ||
        sorvanta_fallito "$png is not a $lato x $lato RGBA PNG: $(file -b "$png")"
done

gzip -t "$prefisso/share/man/man6/sorvanta.6.gz" || sorvanta_fallito "the manual page is not gzip"

# The installed game starts: still running after two seconds on the offscreen platform.
stato=0
QT_QPA_PLATFORM=offscreen timeout 2 "$prefisso/bin/sorvanta" >"$lavoro/avvio.log" 2>&1 || stato=$?
[ "$stato" -eq 124 ] || sorvanta_fallito "the installed game ended with status $stato: $(cat "$lavoro/avvio.log")"
echo "installed and validated: ${#sorvanta_file_installati[@]} files"
