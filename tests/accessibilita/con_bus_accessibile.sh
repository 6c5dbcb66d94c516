#!/usr/bin/env bash
# Runs a command where a screen reader meets a program as on a desktop: on a virtual X display of
# its own with a window manager, a private session bus and, on it, the accessibility bus that
# at-spi2-core's launcher starts, all gone when the command ends. The command's exit status is
# passed on, also a test's skip.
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

# A home of the desktop's own, here. The launcher keeps the screen-reader switch in the desktop's
# settings (GSettings, through the dconf-service that the private session bus starts with its
# own environment): the switch is read and written here, never in the person's settings, and
# every test starts from a desktop whose reader is off.
casa=$cartella/casa
export HOME=$casa XDG_CONFIG_HOME=$casa/.config XDG_CACHE_HOME=$casa/.cache \
    XDG_DATA_HOME=$casa/.local/share XDG_STATE_HOME=$casa/.local/state
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"

# A window manager, as on a desktop: it gives the focus to the window that opens, so that the
# X focus is a window and not PointerRoot, and at-spi's key grabs for the screen reader succeed.
# Its settings are the package's own, not the user's.
# Qt only looks for an accessibility bus that is already there: asking the session bus for its
# address starts it first.
stato=0
"$(dirname "$0")/../con_schermo.sh" 1024x768x24 dbus-run-session -- bash -c '
    set -euo pipefail
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null
    # Openbox names its check window on the root window while it is still starting, and a
    # window mapped before it runs is managed without the focus: the command starts once it
    # runs, which it tells by the command it starts then.
    openbox --config-file /etc/xdg/openbox/rc.xml --startup "touch $0/openbox-avviato" \
        >"$0/openbox.log" 2>&1 &
    gestore=$!
    trap "kill $gestore 2>/dev/null || true; wait $gestore 2>/dev/null || true" EXIT
    for _ in $(seq 3000); do
        [ ! -e "$0/openbox-avviato" ] || break
        kill -0 "$gestore" 2>/dev/null || { cat "$0/openbox.log" >&2; exit 1; }
        sleep 0.02
    done
    [ -e "$0/openbox-avviato" ] && xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || {
        echo "openbox did not start" >&2
        exit 1
    }
    stato=0
    "$@" || stato=$?
    exit "$stato"' "$cartella" "$@" || stato=$?
exit "$stato"
