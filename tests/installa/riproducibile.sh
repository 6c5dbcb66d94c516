#!/usr/bin/env bash
# Builds the Debian package of the committed tree twice, side by side, from two clones that differ
# in everything a build must not depend on: the folder and the depth of its path, the files' times,
# the clock (faked some 400 days ahead), the time zone, the umask, the locale and language, the
# home folder and the number of parallel jobs. The .deb files must be byte-identical; otherwise
# it says which files differ. Run by .ci/run; too long for every ./test.
# Usage: riproducibile.sh <source folder, a git clone> <work folder>
set -euo pipefail
sorgenti=$(cd "$1" && pwd)
lavoro=$2
source "$(dirname "$0")/file_installati.sh"
for strumento in git dpkg-buildpackage faketime localedef; do
    command -v "$strumento" >/dev/null ||
        sorvanta_fallito "$strumento is missing: ./test installs it (setup/pacchetti.sh)"
done

rm -rf "$lavoro"
mkdir -p "$lavoro"
lavoro=$(cd "$lavoro" && pwd)
# An Italian locale of our own, so that nothing is written to the system's locales.
mkdir -p "$lavoro/locali"
localedef -i it_IT -f UTF-8 "$lavoro/locali/it_IT.UTF-8" 2>"$lavoro/localedef.log" ||
    sorvanta_fallito "localedef: $(cat "$lavoro/localedef.log")"

primo=$lavoro/a/sorvanta
secondo=$lavoro/b/una-cartella/molto-piu-lunga/sorvanta
# The clones go when the check ends, their logs and packages stay (see test_pacchetto_deb.sh).
trap 'rm -rf "$primo" "$secondo"' EXIT
for clone in "$primo" "$secondo"; do
    git -c safe.directory='*' clone -q --no-local "$sorgenti" "$clone"
    mkdir -p "$(dirname "$clone")/casa"
done
find "$secondo" -exec touch -h -d '2001-02-03 04:05:06' {} +

# Each build in a clean environment of its own; its output goes to a log next to its clone.
costruisci() {
    local clone=$1
    shift
    (cd "$clone" && env -i PATH=/usr/bin:/bin HOME="$(dirname "$clone")/casa" "$@" \
        dpkg-buildpackage -us -uc -b) >"$(dirname "$clone")/build.log" 2>&1
}
(umask 022 && costruisci "$primo" LC_ALL=C.UTF-8 TZ=UTC DEB_BUILD_OPTIONS="nocheck parallel=2") &
primo_pid=$!
(umask 002 && costruisci "$secondo" LOCPATH="$lavoro/locali" LC_ALL=it_IT.UTF-8 LANG=it_IT.UTF-8 \
    LANGUAGE=it TZ=Pacific/Kiritimati DEB_BUILD_OPTIONS="nocheck parallel=3" \
    faketime -f +400d) &
secondo_pid=$!
stato=0
wait "$primo_pid" || stato=$?
[ "$stato" -eq 0 ] || sorvanta_fallito "the first build: $(tail -30 "$lavoro/a/build.log")"
wait "$secondo_pid" || stato=$?
[ "$stato" -eq 0 ] || sorvanta_fallito "the second build: $(tail -30 "$lavoro/b/una-cartella/molto-piu-lunga/build.log")"

confrontati=0
for deb in "$lavoro"/a/*.deb; do
    nome=$(basename "$deb")
    altro=$(dirname "$secondo")/$nome
    [ -f "$altro" ] || sorvanta_fallito "the second build made no $nome"
    if ! cmp -s "$deb" "$altro"; then
        for lato in a b; do
            mkdir -p "$lavoro/confronto/$lato"
        done
        dpkg-deb -R "$deb" "$lavoro/confronto/a/$nome"
        dpkg-deb -R "$altro" "$lavoro/confronto/b/$nome"
        differenze=$(cd "$lavoro/confronto" && diff -rq "a/$nome" "b/$nome" || true)
        sorvanta_fallito "$nome differs between the two builds: ${differenze:-in the archive itself}" \
            "$(dpkg-deb -c "$deb" | diff - <(dpkg-deb -c "$altro") || true)"
    fi
    confrontati=$((confrontati + 1))
done
[ "$confrontati" -gt 0 ] || sorvanta_fallito "the first build made no .deb"
echo "reproducible: $(cd "$lavoro/a" && ls ./*.deb | sed 's|^\./||' | tr '\n' ' ')"
