#!/usr/bin/env bash
# Builds the Debian source and binary packages with dpkg-buildpackage from a copy of the clone
# inside the build folder (without the tests, which ran already), then checks them as a Debian
# packager does before an upload: lintian with nothing to say that is not overridden, every
# compile hardened and none with -Werror, no mark forced at the link, hardening-check, the
# control fields, Depends and Recommends, the files and their owners, and the autopkgtest's own
# command on the unpacked package.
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

# lintian on the source and the binary packages: no tag, but those overridden with a reason and
# the pedantic ones below. A lintian older than the Policy release the package declares cannot
# check against it, and says only that: that one tag is not asked of it.
zitti=()
conforme=$(sed -n 's/^Standards-Version: *//p' "$copia/debian/control")
politica=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["releases"][0]["version"])' \
    /usr/share/lintian/data/debian-policy/releases.json) ||
    sorvanta_fallito "no Policy release known to lintian"
if dpkg --compare-versions "$conforme" gt "$politica"; then
    zitti=(--suppress-tags newer-standards-version)
fi
# Pedantic tags that one debian/ for every supported release cannot avoid, each accepted by name
# only as the release that reports it says it (Debian unstable today):
# - compat 13, not 14: Debian 12's debhelper (13.11) provides debhelper-compat up to 13 and
#   knows no X-DH-Compat 14, and unstable's debhelper refuses the debian/compat file that would
#   choose 14 otherwise;
# - Priority: optional and Rules-Requires-Root: no, the default values that unstable calls
#   redundant: without them, Debian 12's lintian reports W: recommended-field Priority and
#   P: silent-on-rules-requiring-root.
accettati=(
    'package-uses-old-debhelper-compat-version 13'
    'redundant-priority-optional-field'
    'redundant-rules-requires-root-no-field'
)
lintian -I -E --pedantic "${zitti[@]}" "$lavoro/sorvanta_2.0.0_$architettura.changes" \
    >"$lavoro/lintian.log" 2>"$lavoro/lintian.err" ||
    sorvanta_fallito "lintian: $(cat "$lavoro/lintian.log" "$lavoro/lintian.err")"
detti=$(cat "$lavoro/lintian.log")
for etichetta in "${accettati[@]}"; do
    # The line without lintian's pointer to where it found it, "[debian/control:3]".
    detti=$(awk -v riga="P: sorvanta source: $etichetta" '{ sub(/ \[[^]]*\]$/, "") } $0 != riga' \
        <<<"$detti")
done
[ -z "$detti" ] || sorvanta_fallito "lintian reports: $detti"
for sostituzioni in "$copia"/debian/source/lintian-overrides "$copia"/debian/*.lintian-overrides; do
    [ -e "$sostituzioni" ] || continue
    awk -v file="$sostituzioni" '/^#/ { ragione = 1; next } /^[[:space:]]*$/ { ragione = 0; next }
        !ragione { print file ": no reason written above " $0; esito = 1 } END { exit esito }' \
        "$sostituzioni" >&2 || sorvanta_fallito "a lintian override without its reason"
done

# Every object of ours compiled with the hardening flags (the build log is verbose), since
# hardening-check can only see stack-clash protection where a function allocates by a variable
# size. A compile line is one that ends in "-c <source>.cpp", whatever the compiler's path.
compilazioni=$(awk 'NF > 1 && $(NF - 1) == "-c" && $NF ~ /\.cpp$/ && !/ -E /' "$lavoro/build.log")
[ -n "$compilazioni" ] || sorvanta_fallito "no compile command in the build log"
bandiere=(-fstack-protector-strong '-D_FORTIFY_SOURCE=[1-9]')
if [ "$architettura" = amd64 ]; then
    bandiere+=(-fstack-clash-protection '-fcf-protection(=full)?')
fi
for bandiera in "${bandiere[@]}"; do
    scoperte=$(grep -Ev -e " $bandiera( |$)" <<<"$compilazioni" || true)
    [ -z "$scoperte" ] || sorvanta_fallito "compiled without $bandiera: $scoperte"
done
# Warnings are no errors in a distribution's build (-Werror=format-security, dpkg's own, is one
# chosen error, not all of them).
con_werror=$(grep -E -e ' -Werror( |$)' <<<"$compilazioni" || true)
[ -z "$con_werror" ] || sorvanta_fallito "compiled with -Werror: $con_werror"
# No control-flow mark forced at the link, in whatever spelling (-Wl,-z,ibt, -z ibt, -zshstk);
# the game's link line, with dpkg's -z,relro, is there to be read.
grep -Eq -e ' -o ([^ ]*/)?sorvanta( |$)' "$lavoro/build.log" ||
    sorvanta_fallito "no link of the game in the build log"
forzate=$(grep -E -e '-z[ ,]?(ibt|shstk)' "$lavoro/build.log" || true)
[ -z "$forzate" ] || sorvanta_fallito "a control-flow mark forced at the link: $forzate"

contenuto=$lavoro/contenuto
dpkg-deb -x "$deb" "$contenuto"
gioco=$contenuto/usr/games/sorvanta

# hardening-check, judged by what this toolchain can earn. A control-flow mark (x86 IBT and
# SHSTK, AArch64 BTI and PAC) survives the link only when every object has it, the C library's
# start files included: where they lack it, no program built here can have it, and the check
# of it is skipped. Each line of the report then names one protection: "yes", or skipped.
# Stack-clash protection may be "unknown": the checker looks for the probes of a frame larger
# than a page, and none of our functions has one; the compile lines above carry the flag.
# The compiler as CMake found it: a compile line may start with a launcher such as ccache.
compilatore=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$copia"/obj-*/CMakeCache.txt | head -1)
[ -x "$compilatore" ] || sorvanta_fallito "no C++ compiler in the build's CMake cache: $compilatore"
avvio=()
for oggetto in Scrt1.o crti.o crtn.o; do
    avvio+=("$("$compilatore" -print-file-name="$oggetto")")
done
note_avvio=$(for oggetto in "${avvio[@]}"; do readelf -n "$oggetto"; echo; done) ||
    sorvanta_fallito "readelf cannot read the start files ${avvio[*]}"
marcati() { [ "$(grep -c -e "Properties: $1" <<<"$note_avvio")" -eq ${#avvio[@]} ]; }
hardening-check "$gioco" >"$lavoro/hardening.log" 2>&1 || true
salta=()
while IFS= read -r riga; do
    case "$riga" in
    "$gioco:" | *": yes"*) ;;
    " Stack clash protection: unknown, "*) ;;
    " Control flow integrity: no"*)
        ! marcati "x86 feature: IBT, SHSTK" ||
            sorvanta_fallito "hardening-check: $riga, though the start files have the mark"
        salta+=(--nocfprotection)
        ;;
    " Branch Protection: no"*)
        ! marcati "AArch64 feature: BTI, PAC" ||
            sorvanta_fallito "hardening-check: $riga, though the start files have the mark"
        salta+=(--nobranchprotection)
        ;;
    *) sorvanta_fallito "hardening-check: $riga" ;;
    esac
done <"$lavoro/hardening.log"
hardening-check "${salta[@]}" "$gioco" >"$lavoro/hardening.log" 2>&1 ||
    sorvanta_fallito "hardening-check ${salta[*]}: $(cat "$lavoro/hardening.log")"
[ "$(grep -c ': yes' "$lavoro/hardening.log")" -ge 5 ] ||
    sorvanta_fallito "hardening-check: $(cat "$lavoro/hardening.log")"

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

# A Wayland session gets a native window from Qt's Wayland plugin.
campo Recommends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx qt6-wayland ||
    sorvanta_fallito "Recommends lacks qt6-wayland: $(campo Recommends)"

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
