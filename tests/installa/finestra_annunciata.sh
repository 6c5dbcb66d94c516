#!/usr/bin/env bash
# Starts the game on the X display of DISPLAY, once for each given path, and checks what its
# window announces to the desktop: the class that ties it to its menu entry (StartupWMClass),
# the instance named by the path it was started by, and the entry's id in the two properties by
# which X11 desktops find a window's entry, there already when the window was mapped, the moment
# a desktop reads them.
# Usage: finestra_annunciata.sh <desktop entry> <work folder> <game>...
set -euo pipefail
source "$(dirname "$0")/file_installati.sh"
desktop=$1
lavoro=$2
shift 2
[ -n "${DISPLAY:-}" ] || sorvanta_fallito "no DISPLAY"
classe=$(sorvanta_valore_desktop "$desktop" StartupWMClass)
[ -n "$classe" ] || sorvanta_fallito "the desktop entry has no StartupWMClass"

pid=""
ferma() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        pid=""
    fi
}
# Watches the display from before the game starts, as a desktop's window manager does, and
# writes down what each window carries when it asks to be mapped.
osservatore=""
fine() {
    ferma
    if [ -n "$osservatore" ]; then
        kill "$osservatore" 2>/dev/null || true
        wait "$osservatore" 2>/dev/null || true
    fi
}
trap fine EXIT
: >"$lavoro/mappe"
python3 "$(dirname "$0")/osserva_mappa.py" _KDE_NET_WM_DESKTOP_FILE _GTK_APPLICATION_ID \
    >>"$lavoro/mappe" 2>&1 &
osservatore=$!
for _ in $(seq 100); do
    if grep -qx pronto "$lavoro/mappe" || ! kill -0 "$osservatore" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
grep -qx pronto "$lavoro/mappe" || sorvanta_fallito "the watcher of the display: $(cat "$lavoro/mappe")"

# Prints the id of the game's mapped top-level window once there is one, waiting for it at most
# about twenty seconds; fails if the game ends first.
finestra_del_gioco() {
    local tentativo finestra
    for tentativo in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || sorvanta_fallito "the game ended: $(cat "$lavoro/gioco.log")"
        for finestra in $(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }'); do
            if xprop -id "$finestra" _NET_WM_PID 2>/dev/null | grep -qx "_NET_WM_PID(CARDINAL) = $pid" &&
                xwininfo -id "$finestra" | grep -q 'Map State: IsViewable'; then
                echo "$finestra"
                return 0
            fi
        done
        sleep 0.1
    done
    sorvanta_fallito "no window of the game after $tentativo tries: $(cat "$lavoro/gioco.log")"
}

for gioco in "$@"; do
    # The server may give the next game's window the id of the one before: only later lines count.
    righe_prima=$(wc -l <"$lavoro/mappe")
    QT_QPA_PLATFORM=xcb "$gioco" >"$lavoro/gioco.log" 2>&1 &
    pid=$!
    finestra=$(finestra_del_gioco)
    wm_class=$(xprop -id "$finestra" WM_CLASS)
    atteso="WM_CLASS(STRING) = \"$(basename "$gioco")\", \"$classe\""
    [ "$wm_class" = "$atteso" ] ||
        sorvanta_fallito "$gioco: the window announces $wm_class, not $atteso"
    for proprieta in _KDE_NET_WM_DESKTOP_FILE _GTK_APPLICATION_ID; do
        valore=$(xprop -id "$finestra" "$proprieta")
        [ "$valore" = "$proprieta(UTF8_STRING) = \"$sorvanta_id\"" ] ||
            sorvanta_fallito "$gioco: the window announces $valore"
    done
    alla_mappa=""
    for _ in $(seq 50); do
        alla_mappa=$(tail -n "+$((righe_prima + 1))" "$lavoro/mappe" | awk -v f="$((finestra))" '$1 == f')
        [ -z "$alla_mappa" ] || break
        sleep 0.1
    done
    [ "$alla_mappa" = "$((finestra)) _KDE_NET_WM_DESKTOP_FILE=1 _GTK_APPLICATION_ID=1" ] ||
        sorvanta_fallito "$gioco: the window was mapped before it announced its entry (1 set," \
            "0 not yet): ${alla_mappa:-no map seen}; $(cat "$lavoro/mappe")"
    echo "$gioco: $wm_class"
    ferma
done
