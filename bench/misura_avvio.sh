#!/usr/bin/env bash
# Start-up of the table window against an empty Qt window, N launches of each (default 30),
# interleaved so that the machine's load falls on both alike: the medians of the time from exec
# to the first complete frame and of the peak resident memory, the ratios, and in how many launches
# Qt's bridge had joined an accessibility bus by the first frame.
# Usage: bench/misura_avvio.sh [build folder] [N]; uses the offscreen platform unless DISPLAY is set.
# bench/misura_avvio_bus.sh runs it with an accessibility bus and with none.
set -euo pipefail
cartella=${1:-build}
volte=${2:-30}
programma="$cartella/bench/avvio_finestra"
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
risultati=$(mktemp)
trap 'rm -f "$risultati"' EXIT
lancia() {
    local tipo=$1 riga inizio
    # The clock is read just before exec; the program prints the clock at its first frame.
    riga=$( (date +%s%N >"$risultati.t0" && exec "$programma" "$tipo" 1) 2>/dev/null)
    inizio=$(cat "$risultati.t0")
    awk -v t0="$inizio" '{printf "%s %.3f %s %s\n", $1, ($6 - t0) / 1e6, $4, $7}' <<<"$riga" \
        >>"$risultati"
}
"$programma" vuota 1 >/dev/null 2>&1 # warm caches
for _ in $(seq "$volte"); do
    lancia vuota
    lancia sorvanta
done
rm -f "$risultati.t0"
mediana() { # tipo, colonna
    awk -v t="$1" -v c="$2" '$1 == t {print $c}' "$risultati" | sort -n |
        awk '{v[NR]=$1} END {print v[int((NR + 1) / 2)]}'
}
tv=$(mediana vuota 2)
ts=$(mediana sorvanta 2)
mv=$(mediana vuota 3)
ms=$(mediana sorvanta 3)
echo "empty Qt window:  $tv ms to the first frame, $mv kB peak RSS (medians of $volte)"
echo "Sorvanta window:  $ts ms to the first frame, $ms kB peak RSS (medians of $volte)"
awk -v a="$ts" -v b="$tv" -v c="$ms" -v d="$mv" \
    'BEGIN {printf "ratios:           time %.3f, peak RSS %.3f\n", a / b, c / d}'
unito() { # tipo
    awk -v t="$1" '$1 == t && $4 == 1 {n++} END {print n + 0}' "$risultati"
}
echo "accessibility bus joined by the first frame: empty $(unito vuota) of $volte," \
    "Sorvanta $(unito sorvanta) of $volte"
