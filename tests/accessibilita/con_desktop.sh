#!/usr/bin/env bash
# Runs a command where a screen reader meets a program as on a desktop: the desktop named
# (desktop/NAME.sh says what it needs to start and how keys reach it) on a screen of its own,
# with a private session bus and, on it, the accessibility bus that at-spi2-core's launcher
# starts, all gone when the command ends. The command's exit status is passed on, also a test's
# skip; where the desktop is not installed the command does not run and the status is the skip,
# 77.
#
# The desktop's file sets `programmi`, the programs it needs, and defines `desktop_avvia`, which
# starts it on the session bus once the accessibility bus is up and exports what its clients and
# the tests need (DISPLAY or WAYLAND_DISPLAY, SORVANTA_TASTIERA: how keys are pressed,
# SORVANTA_DESKTOP_REGISTRO: its log). It may define `desktop_prima`, run before any bus, and
# `desktop_schermo`, run on the session bus before the accessibility bus (an X server). What a
# hook starts in the background it names with desktop_da_fermare, and it is stopped at the end.
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 desktop command [argument...]" >&2
    exit 2
fi
qui=$(cd "$(dirname "$0")" && pwd)
desktop=$1
shift
if [ ! -f "$qui/desktop/$desktop.sh" ] || [ "$desktop" = comune ]; then
    echo "$0: no desktop $desktop in $qui/desktop" >&2
    exit 2
fi
source "$qui/desktop/comune.sh"
source "$qui/desktop/$desktop.sh"
trap desktop_ferma_tutti EXIT

# On the session bus: the desktop, then the command.
if [ -n "${SORVANTA_DESKTOP_SUL_BUS:-}" ]; then
    unset SORVANTA_DESKTOP_SUL_BUS
    cartella=$SORVANTA_DESKTOP_CARTELLA
    if declare -F desktop_schermo >/dev/null; then
        desktop_schermo
        # The accessibility bus's launcher, which the session bus starts, sees the screen.
        dbus-update-activation-environment DISPLAY
    fi
    # Qt only looks for an accessibility bus that is already there: asking the session bus
    # for its address starts it first.
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null
    desktop_avvia
    stato=0
    "$@" || stato=$?
    exit "$stato"
fi

for programma in "${programmi[@]}"; do
    if ! command -v "$programma" >/dev/null; then
        echo "SKIP: $programma is not installed here"
        exit 77
    fi
done
# Nothing of the person's own desktop: its displays are not this one's.
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY

# The sockets of the accessibility bus, of the speech server and of a compositor go under
# XDG_RUNTIME_DIR: a folder of the session's own, so that nothing lands in the user's home and two
# runs never share it.
cartella=$(mktemp -d)
trap 'desktop_ferma_tutti; rm -rf "$cartella"' EXIT
mkdir -m 700 "$cartella/runtime"
export XDG_RUNTIME_DIR=$cartella/runtime

# A home of the desktop's own, here. The launcher keeps the screen-reader switch in the desktop's
# settings (GSettings, through the dconf-service that the private session bus starts with its
# own environment): the switch is read and written here, never in the person's settings, and
# every test starts from a desktop whose reader is off.
casa=$cartella/casa
export HOME=$casa XDG_CONFIG_HOME=$casa/.config XDG_CACHE_HOME=$casa/.cache \
    XDG_DATA_HOME=$casa/.local/share XDG_STATE_HOME=$casa/.local/state
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"

# The desktop's own preparation, before any bus: it may start the fixture again in a namespace of
# its own (desktop_di_nuovo).
comando=("$@")
if declare -F desktop_prima >/dev/null; then
    desktop_prima
fi

stato=0
SORVANTA_DESKTOP_SUL_BUS=1 SORVANTA_DESKTOP_CARTELLA=$cartella \
    dbus-run-session -- "$0" "$desktop" "$@" || stato=$?
exit "$stato"
