#!/usr/bin/env bash
# Median start-up time, over N runs (default 30), of the table window and of an empty Qt window.
# Usage: bench/misura_avvio.sh [build folder] [N]; uses the offscreen platform unless DISPLAY is set.
set -euo pipefail
cartella=${1:-build}
volte=${2:-30}
programma="$cartella/bench/avvio_finestra"
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
mediana() {
    local tipo=$1
    for _ in $(seq "$volte"); do
        "$programma" "$tipo" 2>/dev/null | awk '{print $2}'
    done | sort -n | awk '{v[NR]=$1} END {print v[int((NR + 1) / 2)]}'
}
echo "empty Qt window:  $(mediana vuota) ms (median of $volte)"
echo "Sorvanta window:  $(mediana sorvanta) ms (median of $volte)"
