#!/usr/bin/env bash
# Runs a command on a virtual X display of its own. The server picks a free display itself and
# writes its number, so that runs started side by side never race for the same one, as two
# `xvfb-run -a` started together do: both take the first free number, and the command of the one
# whose server failed talks to the other's, which goes away with the other's command.
# Usage: con_schermo.sh <width>x<height>x<depth> command [argument...]
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 <width>x<height>x<depth> command [argument...]" >&2
    exit 2
fi
schermo=$1
shift

cartella=$(mktemp -d)
xvfb=
fine() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$cartella"
}
trap fine EXIT

# -noreset: a server resets when its last client leaves (the accessibility bus's launcher, which
# only writes a property on the root window, is one), and a client connecting meanwhile is refused.
Xvfb -displayfd 3 -screen 0 "$schermo" -nolisten tcp -noreset 3>"$cartella/numero" \
    2>"$cartella/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    if [ -s "$cartella/numero" ] || ! kill -0 "$xvfb" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
if [ ! -s "$cartella/numero" ]; then
    echo "$0: Xvfb did not start:" >&2
    cat "$cartella/xvfb.log" >&2
    exit 1
fi

stato=0
DISPLAY=:$(tr -d '[:space:]' <"$cartella/numero") "$@" || stato=$?
exit "$stato"
