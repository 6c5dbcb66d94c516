#!/usr/bin/env bash
# Starts the game on a headless Wayland compositor of its own (weston) and checks the app id its
# window announces, which a Wayland desktop matches to the menu entry's file name.
# Usage: finestra_wayland.sh <work folder> <game>
set -euo pipefail
source "$(dirname "$0")/file_installati.sh"
lavoro=$1
gioco=$2
command -v weston >/dev/null || sorvanta_fallito "weston is missing (setup/pacchetti.sh)"
mkdir -p "$lavoro"
# A runtime folder of its own (mode 0700, as Wayland wants), so the socket's name cannot clash.
runtime=$(mktemp -d)
compositore=""
pid=""
ferma() {
    local p
    for p in "$pid" "$compositore"; do
        if [ -n "$p" ]; then
            kill "$p" 2>/dev/null || true
            wait "$p" 2>/dev/null || true
        fi
    done
    rm -rf "$runtime"
}
trap ferma EXIT

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=wayland-sorvanta \
    --idle-time=0 --no-config >"$lavoro/weston.log" 2>&1 &
compositore=$!
for _ in $(seq 100); do
    [ ! -S "$runtime/wayland-sorvanta" ] || break
    kill -0 "$compositore" 2>/dev/null || sorvanta_fallito "weston ended: $(cat "$lavoro/weston.log")"
    sleep 0.1
done
[ -S "$runtime/wayland-sorvanta" ] || sorvanta_fallito "weston made no socket: $(cat "$lavoro/weston.log")"

# The client's side of the protocol, as libwayland prints it, holds the requests the window made:
# the object with its number after "@" (libwayland before 1.23) or "#".
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-sorvanta QT_QPA_PLATFORM=wayland \
    WAYLAND_DEBUG=client "$gioco" >"$lavoro/gioco-wayland.log" 2>&1 &
pid=$!
richiesta=""
for _ in $(seq 200); do
    richiesta=$(grep -o 'xdg_toplevel[@#][0-9]*\.set_app_id(.*)' "$lavoro/gioco-wayland.log" | head -1 || true)
    [ -z "$richiesta" ] || break
    kill -0 "$pid" 2>/dev/null ||
        sorvanta_fallito "the game ended on Wayland: $(tail -20 "$lavoro/gioco-wayland.log")"
    sleep 0.1
done
[ -n "$richiesta" ] ||
    sorvanta_fallito "the window set no app id: $(grep -v '^\[' "$lavoro/gioco-wayland.log" | tail -20)"
[[ $richiesta == *".set_app_id(\"$sorvanta_id\")" ]] ||
    sorvanta_fallito "on Wayland the window announces $richiesta, not $sorvanta_id"
echo "$gioco on Wayland: $richiesta"
