#!/usr/bin/env bash
# Builds the Debian source and binary packages with dpkg-buildpackage from a copy of the clone
# inside the build folder (without the tests, which ran already), then checks them as a Debian
# packager does before an upload: lintian with nothing to say that is not overridden, every
# compile hardened, hardening-check, the control fields and Depends, the files and their owners,
# and the autopkgtest's own command on the unpacked package.
# Usage: test_pacchetto_deb.sh <source folder> <work folder>
set -euo pipefail
sorgenti=$1
lavoro=$2
qui=$(cd "$(dirname "$0")" && pwd)
source "$qui/file_installati.sh"

for strumento in dpkg-buildpackage dh lintian hardening-check git; do
    command -v "$strumento" >/dev/null ||
        sorvanta_fallito "$strumento is missing: ./test installs it (setup/pacchetti.sh)"
done

rm -rf "$lavoro"
copia=$lavoro/sorvanta
mkdir -p "$copia"
# The copy goes when the test ends, its logs and packages stay: a built tree holds links that
# dangle until the package is unpacked, which the set-up's check of the build folder would take
# for files it cannot write.
trap 'rm -rf "$copia"' EXIT
# What a clean clone holds: the committed files and the new ones not ignored, as they are now,
# without the build folder when it lies in the clone unignored.
dentro=$(realpath -m --relative-to="$sorgenti" "$lavoro")
case "$dentro" in
../* | /*) dentro="" ;;
*) dentro=${dentro%%/*}/ ;;
esac
git -c safe.directory='*' -C "$sorgenti" ls-files -z --cached --others --exclude-standard |
    (cd "$sorgenti" && while IFS= read -r -d '' file; do
        if [ -e "$file" ] && { [ -z "$dentro" ] || [[ $file != "$dentro"* ]]; }; then
            printf '%s\0' "$file"
        fi
    done) | tar -C "$sorgenti" --null -T - -cf - | tar -C "$copia" -xf -
# Files of a checkout older than the changelog, which dpkg-deb would keep as they are.
find "$copia" -exec touch -h -d '2001-02-03 04:05:06 UTC' {} +

(cd "$copia" && env DEB_BUILD_OPTIONS="nocheck parallel=4" dpkg-buildpackage -us -uc) \
    >"$lavoro/build.log" 2>&1 || sorvanta_fallito "dpkg-buildpackage: $(tail -40 "$lavoro/build.log")"
architettura=$(dpkg --print-architecture)
deb=$lavoro/sorvanta_2.0.0_$architettura.deb
for file in "$deb" "$lavoro/sorvanta_2.0.0.dsc" "$lavoro/sorvanta_2.0.0.tar.xz"; do
    [ -f "$file" ] || sorvanta_fallito "dpkg-buildpackage made no $file: $(ls "$lavoro")"
done

# lintian on the source and the binary packages: no tag, but those overridden with a reason.
lintian -I -E --pedantic "$lavoro/sorvanta_2.0.0_$architettura.changes" >"$lavoro/lintian.log" \
    2>"$lavoro/lintian.err" || sorvanta_fallito "lintian: $(cat "$lavoro/lintian.log" "$lavoro/lintian.err")"
[ ! -s "$lavoro/lintian.log" ] || sorvanta_fallito "lintian reports: $(cat "$lavoro/lintian.log")"
for sostituzioni in "$copia"/debian/source/lintian-overrides "$copia"/debian/*.lintian-overrides; do
    [ -e "$sostituzioni" ] || continue
    awk -v file="$sostituzioni" '/^#/ { ragione = 1; next } /^[[:space:]]*$/ { ragione = 0; next }
        !ragione { print file ": no reason written above " $0; esito = 1 } END { exit esito }' \
        "$sostituzioni" >&2 || sorvanta_fallito "a lintian override without its reason"
done

# Every object of ours compiled with the hardening flags (the build log is verbose), since
# hardening-check can only see stack-clash protection where a function allocates by a variable size.
compilazioni=$(grep -E '^[^ ]*c\+\+ .* -c [^ ]*\.cpp$' "$lavoro/build.log" | grep -v -- ' -E ' || true)
[ -n "$compilazioni" ] || sorvanta_fallito "no compile command in the build log"
if [ "$architettura" = amd64 ]; then
    bandiere=(-fstack-protector-strong -D_FORTIFY_SOURCE=2 -fstack-clash-protection -fcf-protection=full)
else
    bandiere=(-fstack-protector-strong -D_FORTIFY_SOURCE=2)
fi
for bandiera in "${bandiere[@]}"; do
    scoperte=$(grep -v -e " $bandiera " <<<"$compilazioni" || true)
    [ -z "$scoperte" ] || sorvanta_fallito "compiled without $bandiera: $scoperte"
done

contenuto=$lavoro/contenuto
dpkg-deb -x "$deb" "$contenuto"
gioco=$contenuto/usr/games/sorvanta
hardening-check "$gioco" >"$lavoro/hardening.log" 2>&1 ||
    sorvanta_fallito "hardening-check: $(cat "$lavoro/hardening.log")"
while IFS= read -r riga; do
    case "$riga" in
    *": yes"* | *"$gioco:") ;;
    " Stack clash protection: unknown, no -fstack-clash-protection instructions found") ;;
    *) sorvanta_fallito "hardening-check: $riga" ;;
    esac
done <"$lavoro/hardening.log"
[ "$(grep -c ': yes' "$lavoro/hardening.log")" -ge 6 ] ||
    sorvanta_fallito "hardening-check: $(cat "$lavoro/hardening.log")"
if [ "$architettura" = amd64 ]; then
    grep -qx ' Control flow integrity: yes' "$lavoro/hardening.log" ||
        sorvanta_fallito "no control-flow protection: $(cat "$lavoro/hardening.log")"
fi

# Every file of the package, its control files too, bears the changelog's time, not the checkout's.
epoca=$(dpkg-parsechangelog -l "$copia/debian/changelog" -STimestamp)
ora=$(date -u -d "@$epoca" '+%Y-%m-%d %H:%M:%S')
for parte in --fsys-tarfile --ctrl-tarfile; do
    altre=$(dpkg-deb "$parte" "$deb" | TZ=UTC tar -tv --full-time | grep -vF " $ora ./" || true)
    [ -z "$altre" ] || sorvanta_fallito "files of the package not at the changelog's $ora: $altre"
done

campo() { dpkg-deb -f "$deb" "$1"; }
[ "$(campo Package)" = sorvanta ] || sorvanta_fallito "Package is $(campo Package)"
[ "$(campo Version)" = 2.0.0 ] || sorvanta_fallito "Version is $(campo Version)"
[ "$(campo Section)" = games ] || sorvanta_fallito "Section is $(campo Section)"
descrizione=$(campo Description)
[ "$(wc -l <<<"$descrizione")" -ge 3 ] || sorvanta_fallito "no long description: $descrizione"

# The files of a plain install with the game where Debian keeps games, and Debian's documents.
diff -u <(printf '%s\n' "${sorvanta_file_installati[@]}" "${sorvanta_file_documenti_debian[@]}" |
    sed 's|^bin/|games/|; s|^|usr/|' | LC_ALL=C sort) <(sorvanta_elenco_file "$contenuto") ||
    sorvanta_fallito "the package's files differ from the list"
if dpkg-deb -c "$deb" | awk '{ print $2 }' | grep -vqx root/root; then
    sorvanta_fallito "files in the package not owned by root: $(dpkg-deb -c "$deb")"
fi
# No empty folder (dpkg-deb -c lists folders with a trailing slash).
vuote=$(cd "$contenuto" && find . -mindepth 1 -type d -empty)
[ -z "$vuote" ] || sorvanta_fallito "empty folders in the package: $vuote"
cmp "$copia/debian/copyright" "$contenuto/usr/share/doc/sorvanta/copyright" ||
    sorvanta_fallito "the installed copyright is not debian/copyright"

# Depends names the table's font and the package of every library the game links.
dipendenze=$(campo Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
grep -qx fonts-liberation <<<"$dipendenze" || sorvanta_fallito "Depends lacks fonts-liberation"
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

# The autopkgtest's command, as autopkgtest runs it from the unpacked source, on the unpacked
# package instead of the system.
comando=$(sed -n 's/^Test-Command: //p' "$copia/debian/tests/control")
[ -n "$comando" ] || sorvanta_fallito "debian/tests/control has no Test-Command"
(cd "$copia" && SORVANTA_RADICE=$contenuto AUTOPKGTEST_TMP=$lavoro/autopkgtest sh -c "$comando") \
    >"$lavoro/autopkgtest.log" 2>&1 || sorvanta_fallito "the autopkgtest: $(cat "$lavoro/autopkgtest.log")"
cat "$lavoro/hardening.log"
echo "package $(basename "$deb"): Depends $(campo Depends)"
