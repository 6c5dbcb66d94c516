#!/usr/bin/env bash
# Start-up of the table window against an empty Qt window on a virtual X display, measured twice
# by bench/misura_avvio.sh: with an accessibility bus present (a private session bus on which
# at-spi2-core's launcher runs), which both windows join from the start as the game does, and
# with no session bus and so no accessibility bus.
# Usage: bench/misura_avvio_bus.sh [build folder] [N]
set -euo pipefail
cartella=${1:-build}
volte=${2:-30}
radice=$(cd "$(dirname "$0")/.." && pwd)
misura=$radice/bench/misura_avvio.sh

echo "With an accessibility bus:"
# The launcher's and the buses' own messages are not the measure's.
"$radice/tests/accessibilita/con_desktop.sh" openbox "$misura" "$cartella" "$volte" 2>/dev/null

echo "With no accessibility bus:"
# Qt's runtime folder, which a session would give, so that Qt warns of nothing.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
XDG_RUNTIME_DIR=$runtime "$radice/tests/con_schermo.sh" 1024x768x24 \
    env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS "$misura" "$cartella" "$volte"
