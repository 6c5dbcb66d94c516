#!/usr/bin/env bash
# Runs a command where Qt's bridge to assistive technology comes up: on a virtual X display of
# its own, with a private session bus and, on it, the accessibility bus that at-spi2-core's
# launcher starts, all gone when the command ends.
set -euo pipefail

if [ $# -eq 0 ]; then
    echo "usage: $0 command [argument...]" >&2
    exit 2
fi

# The launcher puts the accessibility bus's socket under XDG_RUNTIME_DIR: a folder of our own,
# so that nothing lands in the user's home and two runs never share it.
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT

mkdir -m 700 "$cartella/runtime"
export XDG_RUNTIME_DIR=$cartella/runtime
export QT_QPA_PLATFORM=xcb

# Qt only looks for an accessibility bus that is already there: asking the session bus for its
# address starts it first.
stato=0
"$(dirname "$0")/../con_schermo.sh" 1024x768x24 dbus-run-session -- bash -c '
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null
    "$@"' bash "$@" || stato=$?
exit "$stato"
