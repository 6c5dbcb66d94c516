#!/usr/bin/env bash
# Builds the Debian package with CPack into a folder inside the build folder, unpacks it, and
# checks its control fields, its files, that Depends covers every library the game links, and
# lintian's errors when lintian is there.
# Usage: test_pacchetto_deb.sh <build folder> <source folder> <work folder>
set -euo pipefail
build=$1
lavoro=$3
source "$(dirname "$0")/file_installati.sh"

rm -rf "$lavoro"
mkdir -p "$lavoro"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$lavoro" >"$lavoro/cpack.log" 2>&1 ||
    sorvanta_fallito "cpack: $(cat "$lavoro/cpack.log")"
deb=$lavoro/sorvanta_2.0.0_$(dpkg --print-architecture).deb
[ -f "$deb" ] || sorvanta_fallito "cpack made no $deb: $(ls "$lavoro")"

campo() { dpkg-deb -f "$deb" "$1"; }
[ "$(campo Package)" = sorvanta ] || sorvanta_fallito "Package is $(campo Package)"
[ "$(campo Version)" = 2.0.0 ] || sorvanta_fallito "Version is $(campo Version)"
[ "$(campo Section)" = games ] || sorvanta_fallito "Section is $(campo Section)"
descrizione=$(campo Description)
[ "$(wc -l <<<"$descrizione")" -ge 3 ] || sorvanta_fallito "no long description: $descrizione"

# The same files as a plain install, with the game where Debian keeps games.
contenuto=$lavoro/contenuto
dpkg-deb -x "$deb" "$contenuto"
diff -u <(printf '%s\n' "${sorvanta_file_installati[@]}" | sed 's|^bin/|games/|; s|^|usr/|' |
    LC_ALL=C sort) <(sorvanta_elenco_file "$contenuto") ||
    sorvanta_fallito "the package's files differ from the list"
if dpkg-deb -c "$deb" | awk '{ print $2 }' | grep -vqx root/root; then
    sorvanta_fallito "files in the package not owned by root: $(dpkg-deb -c "$deb")"
fi

# Depends names the table's font and the package of every library the game links.
dipendenze=$(campo Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
grep -qx fonts-liberation <<<"$dipendenze" || sorvanta_fallito "Depends lacks fonts-liberation"
gioco=$contenuto/usr/games/sorvanta
librerie=$(objdump -p "$gioco" | awk '$1 == "NEEDED" { print $2 }')
[ -n "$librerie" ] || sorvanta_fallito "objdump found no libraries in $gioco"
for libreria in $librerie; do
    percorso=$(ldd "$gioco" | awk -v l="$libreria" '$1 == l { print $3 }')
    [ -n "$percorso" ] || sorvanta_fallito "ldd cannot find $libreria"
    # dpkg knows the file under its real path, which on a merged /usr may be either of two.
    pacchetto=$(dpkg -S "$(realpath "$percorso")" 2>/dev/null || dpkg -S "$percorso" 2>/dev/null ||
        dpkg -S "${percorso#/usr}" 2>/dev/null) || sorvanta_fallito "no package holds $percorso"
    pacchetto=${pacchetto%%:*}
    grep -qx "$pacchetto" <<<"$dipendenze" ||
        sorvanta_fallito "$libreria comes from $pacchetto, which Depends lacks: $(campo Depends)"
done

if command -v lintian >/dev/null; then
    # Only lintian's errors fail; its warnings are shown.
    lintian --fail-on error "$deb" >"$lavoro/lintian.log" 2>&1 ||
        sorvanta_fallito "lintian: $(cat "$lavoro/lintian.log")"
    cat "$lavoro/lintian.log"
else
    echo "lintian is not installed: its checks were skipped"
fi
echo "package $(basename "$deb"): Depends $(campo Depends)"
