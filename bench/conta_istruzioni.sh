#!/usr/bin/env bash
# Instructions from exec to the first complete frame of the table window and of an empty Qt
# window, counted by callgrind on the offscreen platform in a fixed environment (no address-space
# randomisation, a fixed hash seed, a fixed deal), and their ratio. Dynamic linking and static
# initialisers count: callgrind starts at the first instruction of the process.
# Usage: bench/conta_istruzioni.sh [build folder]
set -euo pipefail
cartella=${1:-build}
programma="$cartella/bench/avvio_finestra"
command -v valgrind >/dev/null || {
    echo "bench/conta_istruzioni.sh needs valgrind: apt-get install valgrind" >&2
    exit 1
}
cartella_out=$(mktemp -d)
trap 'rm -rf "$cartella_out"' EXIT
ambiente=(env -i "PATH=$PATH" "HOME=${HOME:-/root}" "XDG_RUNTIME_DIR=$cartella_out"
          LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0)
conta() {
    local tipo=$1
    # One run outside valgrind first, so that font and shader caches are warm for both.
    "${ambiente[@]}" "$programma" "$tipo" 1 >/dev/null 2>&1
    "${ambiente[@]}" setarch "$(uname -m)" -R valgrind --tool=callgrind --trace-children=no \
        --callgrind-out-file="$cartella_out/$tipo.out" "$programma" "$tipo" 1 >/dev/null 2>&1
    awk '/^summary:/ {print $2}' "$cartella_out/$tipo.out"
}
vuota=$(conta vuota)
sorvanta=$(conta sorvanta)
echo "empty Qt window:  $vuota instructions"
echo "Sorvanta window:  $sorvanta instructions"
awk -v a="$sorvanta" -v b="$vuota" 'BEGIN {printf "ratio:            %.3f\n", a / b}'
