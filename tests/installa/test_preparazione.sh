#!/usr/bin/env bash
# The set-up that ./run and ./test share, as a newcomer meets it: missing packages with and
# without root or sudo, a build folder that root has taken, and a configure that failed
# half-way. The system's id, dpkg-query, sudo, apt-get and cmake are replaced by fakes on a PATH
# this test controls; the fakes write down how they were called.
# Usage: test_preparazione.sh <source folder> <work folder>
set -euo pipefail
sorgenti=$1
lavoro=$2
source "$(dirname "$0")/file_installati.sh"
rm -rf "$lavoro"
mkdir -p "$lavoro"
chiamate=$lavoro/chiamate

# A PATH holding the fakes and only the real tools the set-up uses, so that no real sudo is found.
finti=$lavoro/finti
mkdir -p "$finti"
for reale in bash sh grep find stat dirname env cat; do
    ln -s "$(command -v "$reale")" "$finti/$reale"
done
scrivi_finto() {
    printf '#!/bin/sh\n%s\n' "$2" >"$finti/$1"
    chmod +x "$finti/$1"
}
# id: FINTO_UID for -u, a user name for -un.
scrivi_finto id 'if [ "$1" = -u ]; then echo "$FINTO_UID"; else echo alice; fi'
# dpkg-query: every package installed except those in FINTO_MANCANTI.
scrivi_finto dpkg-query 'for p in "$@"; do :; done
for m in $FINTO_MANCANTI; do [ "$m" = "$p" ] && exit 1; done
printf "install ok installed"'
scrivi_finto apt-get "echo \"apt-get \$*\" >>'$chiamate'"
scrivi_finto cmake "echo \"cmake \$*\" >>'$chiamate'"
con_sudo() { scrivi_finto sudo "echo \"sudo \$*\" >>'$chiamate'; exec \"\$@\""; }
senza_sudo() { rm -f "$finti/sudo"; }

# Runs a shell command with the set-up sourced, on the fake PATH, from the sources; keeps the
# status in $stato, stdout in $lavoro/uscita, stderr in $lavoro/errori.
prepara() {
    rm -f "$chiamate"
    touch "$chiamate"
    stato=0
    (cd "$sorgenti" && env -i PATH="$finti" FINTO_UID="$uid" FINTO_MANCANTI="$mancanti" \
        DISPLAY=:99 SORVANTA_BUILD="$lavoro/build" \
        "$finti/bash" -c "set -euo pipefail; $1") >"$lavoro/uscita" 2>"$lavoro/errori" || stato=$?
}
installa='source setup/pacchetti.sh; sorvanta_installa_mancanti'

# Missing packages, as an ordinary user without sudo, with sudo, as root, and none missing.
uid=1000 mancanti="lintian file"  # reported in the order of the list
senza_sudo
prepara "$installa"
[ "$stato" -ne 0 ] || sorvanta_fallito "no root, no sudo: status 0"
[ ! -s "$chiamate" ] || sorvanta_fallito "no root, no sudo: called $(cat "$chiamate")"
[ "$(wc -l <"$lavoro/errori")" -le 2 ] || sorvanta_fallito "no root, no sudo: $(cat "$lavoro/errori")"
grep -qF "su -c 'apt-get install file lintian'" "$lavoro/errori" ||
    sorvanta_fallito "no root, no sudo: no su command in: $(cat "$lavoro/errori")"

# The same through the two commands a newcomer types: they stop there, before any build.
for comando in ./run ./test; do
    prepara "$comando"
    [ "$stato" -ne 0 ] && grep -qF "su -c 'apt-get install file lintian'" "$lavoro/errori" ||
        sorvanta_fallito "$comando without root and sudo: status $stato: $(cat "$lavoro/errori")"
    [ ! -s "$chiamate" ] || sorvanta_fallito "$comando went on to: $(cat "$chiamate")"
done

uid=1000 mancanti="lintian"
con_sudo
prepara "$installa"
[ "$stato" -eq 0 ] || sorvanta_fallito "sudo: status $stato: $(cat "$lavoro/errori")"
grep -qx "sudo apt-get install -y -qq --no-install-recommends lintian" "$chiamate" &&
    grep -qx "apt-get install -y -qq --no-install-recommends lintian" "$chiamate" ||
    sorvanta_fallito "sudo: calls were $(cat "$chiamate")"

uid=0 mancanti="lintian"
prepara "$installa"
[ "$stato" -eq 0 ] || sorvanta_fallito "root: status $stato: $(cat "$lavoro/errori")"
grep -qx "apt-get install -y -qq --no-install-recommends lintian" "$chiamate" &&
    ! grep -q "^sudo" "$chiamate" || sorvanta_fallito "root: calls were $(cat "$chiamate")"

uid=1000 mancanti=""
senza_sudo
prepara "$installa"
[ "$stato" -eq 0 ] && [ ! -s "$chiamate" ] && [ ! -s "$lavoro/uscita" ] && [ ! -s "$lavoro/errori" ] ||
    sorvanta_fallito "nothing missing: status $stato, calls $(cat "$chiamate")"

# Configure again whenever build.ninja is missing: a new folder, a configure that stopped
# half-way, a ready folder (name:files in it).
uid=1000 mancanti=""
for caso in "nuova:" "a_meta:CMakeCache.txt" "pronta:CMakeCache.txt build.ninja"; do
    nome=${caso%%:*}
    cartella=$lavoro/build_$nome
    mkdir -p "$cartella"
    for file in ${caso#*:}; do touch "$cartella/$file"; done
    [ "$nome" = nuova ] && rmdir "$cartella"
    prepara "source setup/pacchetti.sh; sorvanta_prepara '$cartella' -DX=1; sorvanta_compila '$cartella' sorvanta"
    [ "$stato" -eq 0 ] || sorvanta_fallito "$nome: status $stato: $(cat "$lavoro/errori")"
    configura="cmake -S . -B $cartella -G Ninja -DX=1"
    if [ "$nome" = pronta ]; then
        ! grep -qxF "$configura" "$chiamate" || sorvanta_fallito "$nome: configured again"
    else
        grep -qxF "$configura" "$chiamate" || sorvanta_fallito "$nome: not configured: $(cat "$chiamate")"
    fi
    grep -qxF "cmake --build $cartella --parallel --target sorvanta" "$chiamate" ||
        sorvanta_fallito "$nome: not built: $(cat "$chiamate")"
done

# A build folder that the user cannot write, as after root ran ./test in the user's clone. As
# root, permissions stop nobody, so the check runs as the user nobody; as an ordinary user, on
# a folder made read-only. Both work on a copy of the scripts in a temporary folder that any
# user can reach (the clone may sit in a home folder closed to others) and that is removed at
# the end, so that a read-only folder never stays behind in build/.
altrove=$(mktemp -d "${TMPDIR:-/tmp}/sorvanta-preparazione.XXXXXX")
trap 'chmod -R u+w "$altrove"; rm -rf "$altrove"' EXIT
chmod 755 "$altrove"
cp -r "$sorgenti/run" "$sorgenti/test" "$sorgenti/setup" "$altrove/"
cp -r "$finti" "$altrove/finti"
di_root=$altrove/build
mkdir -p "$di_root/table"
touch "$di_root/.ninja_log" "$di_root/build.ninja"
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "setpriv is missing: cannot act as another user"; exit 77; }
    chmod -R go-w "$di_root"
    come_utente=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
    chmod -R a-w "$di_root"
    come_utente=()
fi
for comando in "source setup/pacchetti.sh; sorvanta_prepara '$di_root'" "./run" "./test"; do
    stato=0
    (cd "$altrove" && "${come_utente[@]}" env -i PATH="$altrove/finti" FINTO_UID=1000 \
        FINTO_MANCANTI= DISPLAY=:99 SORVANTA_BUILD="$di_root" bash -c "$comando") \
        >"$lavoro/uscita" 2>"$lavoro/errori" </dev/null || stato=$?
    [ "$stato" -ne 0 ] || sorvanta_fallito "$comando on a folder of root's: status 0"
    grep -q "build folder $di_root cannot be written" "$lavoro/errori" &&
        grep -qE "chown -R|chmod -R u\+w" "$lavoro/errori" &&
        grep -qF "SORVANTA_BUILD=" "$lavoro/errori" ||
        sorvanta_fallito "$comando on a folder of root's: $(cat "$lavoro/errori")"
    [ "$(wc -l <"$lavoro/errori")" -le 2 ] || sorvanta_fallito "more than two lines: $(cat "$lavoro/errori")"
done
echo "set-up: missing packages, root's build folder and a half-done configure all handled"
