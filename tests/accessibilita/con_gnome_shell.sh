#!/usr/bin/env bash
# Runs a command on a GNOME desktop on Wayland without a screen, as a blind player's Debian
# desktop is: GNOME Shell headless on a virtual monitor, with Xwayland for X11 clients, on a
# private session bus on which the accessibility bus is started first, and a private system bus,
# all gone when the command ends. The Activities overview, which the shell opens on and which
# holds the keyboard, is left with Escape first. The command gets WAYLAND_DISPLAY, DISPLAY (the
# shell's Xwayland) and SORVANTA_GNOME_REGISTRO, the shell's log. Its exit status is passed on,
# also a test's skip; where GNOME Shell is not installed the command does not run and the status
# is the skip, 77.
set -euo pipefail

if [ $# -eq 0 ]; then
    echo "usage: $0 command [argument...]" >&2
    exit 2
fi
for programma in gnome-shell Xwayland; do
    if ! command -v "$programma" >/dev/null; then
        echo "SKIP: $programma is not installed here"
        exit 77
    fi
done

# The folder of X11's sockets, which a booted Debian has (systemd-tmpfiles makes it, root's, mode
# 1777) and a build root or a container may not. GNOME Shell 48 makes it under the umask (1755)
# and then stops, and refuses one that others cannot write or that is neither root's nor the
# user's. Root makes it as the system does, and root or the user opens its own again; one of
# another user's, as an X server of that user's leaves it, the shell refuses, and the test fails
# saying so. Done before any namespace, whose root is not the real one.
x11=/tmp/.X11-unix
if [ -z "${SORVANTA_GNOME_SEPARATO:-}" ]; then
    if [ ! -e "$x11" ]; then
        if [ "$(id -u)" -ne 0 ]; then
            echo "SKIP: $x11 is missing, which GNOME Shell's Xwayland needs: made by root" \
                "(mkdir -m 1777 $x11), as systemd-tmpfiles makes it at boot"
            exit 77
        fi
        mkdir -m 1777 "$x11"
    fi
    if [ -d "$x11" ] && [ ! -L "$x11" ] && [ "$(stat -c %u "$x11")" = "$(id -u)" ]; then
        chmod 1777 "$x11"
    fi
    if [ "$(stat -c %a "$x11")" != 1777 ] ||
        { [ "$(stat -c %u "$x11")" != 0 ] && [ "$(stat -c %u "$x11")" != "$(id -u)" ]; }; then
        echo "$0: $x11 is $(stat -c '%U'"'"'s, of mode %a' "$x11"): GNOME Shell's Xwayland" \
            "needs it root's or this user's, open to all with the sticky bit (as root:" \
            "chown root:root $x11 && chmod 1777 $x11)" >&2
        exit 1
    fi
fi

# Where systemd's runtime folder is there, GNOME Shell may take it that a login manager runs, and
# with none answering (a container, a build root) not start. Over an empty folder of its own, in
# a mount namespace of this script's, it takes its stand-in for one. Where no mount namespace can
# be made (an ordinary user in a chroot) the shell starts with the folder as it is, as it does
# where no login manager's session folders are in it.
if [ -d /run/systemd ] && [ -z "${SORVANTA_GNOME_SEPARATO:-}" ]; then
    separati=("unshare --mount" "unshare --user --map-root-user --mount")
    for separato in "${separati[@]}"; do
        if $separato true 2>/dev/null; then
            SORVANTA_GNOME_SEPARATO=1 exec $separato "$0" "$@"
        fi
    done
    echo "no mount namespace can be made here: GNOME Shell sees /run/systemd as it is"
fi
if [ -n "${SORVANTA_GNOME_SEPARATO:-}" ]; then
    mount -t tmpfs -o mode=755 sorvanta /run/systemd
fi

# Nothing of the person's own desktop: its displays are not this one's.
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY

cartella=$(mktemp -d)
sistema=
fine() {
    if [ -n "$sistema" ]; then
        kill "$sistema" 2>/dev/null || true
        wait "$sistema" 2>/dev/null || true
    fi
    rm -rf "$cartella"
}
trap fine EXIT

# The accessibility bus's socket and the shell's Wayland socket go under XDG_RUNTIME_DIR. A home
# of the desktop's own, here: the bus's launcher keeps the screen-reader switch in the desktop's
# settings (GSettings, through the dconf-service that the private session bus starts with its
# own environment), so the switch is read and written here, never in the person's settings, and
# every test starts from a desktop whose reader is off. The shell's own settings stay in memory,
# so that it never acts on the switch itself.
mkdir -m 700 "$cartella/runtime"
export XDG_RUNTIME_DIR=$cartella/runtime
casa=$cartella/casa
export HOME=$casa XDG_CONFIG_HOME=$casa/.config XDG_CACHE_HOME=$casa/.cache \
    XDG_DATA_HOME=$casa/.local/share XDG_STATE_HOME=$casa/.local/state
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"
# Without a display manager GNOME Shell tells once a user that the screen cannot be locked, in a
# banner that flat review may read, whenever it comes, as the first line: as for a person who has
# seen it already, its mark that it was shown is there.
mkdir -p "$XDG_DATA_HOME/gnome-shell"
touch "$XDG_DATA_HOME/gnome-shell/lock-warning-shown"

dbus-daemon --session --nofork --address="unix:path=$cartella/sistema" --print-address=3 \
    3>"$cartella/sistema.indirizzo" >"$cartella/sistema.log" 2>&1 &
sistema=$!
for _ in $(seq 600); do
    if [ -s "$cartella/sistema.indirizzo" ] || ! kill -0 "$sistema" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
if [ ! -s "$cartella/sistema.indirizzo" ]; then
    echo "$0: the private system bus did not start:" >&2
    cat "$cartella/sistema.log" >&2
    exit 1
fi
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$cartella/sistema

stato=0
dbus-run-session -- bash -c '
    set -euo pipefail
    cartella=$0
    qui=$1
    shift
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null
    export SORVANTA_GNOME_REGISTRO=$cartella/gnome-shell.log
    shell=
    # The shell asked to end, and killed with what it started if it has not ended in ten
    # seconds: a shell whose start hung may not end when asked. It may crash as its buses go
    # away, which is not the command'"'"'s fault.
    ferma_shell() {
        [ -n "$shell" ] || return 0
        kill "$shell" 2>/dev/null || true
        for _ in $(seq 100); do
            case $(ps -o stat= -p "$shell" 2>/dev/null) in "" | Z*) break ;; esac
            sleep 0.1
        done
        pkill -KILL -P "$shell" 2>/dev/null || true
        kill -KILL "$shell" 2>/dev/null || true
        wait "$shell" 2>/dev/null || true
        shell=
    }
    trap ferma_shell EXIT
    # Ready once its log says so, in about two seconds; half a minute for a loaded machine. At
    # times GNOME Shell 43 hangs as it starts, never saying so: stopped, and started afresh,
    # up to three times, each try that failed shown with its log.
    for tentativo in 1 2 3; do
        schermo=sorvanta-$(basename "$cartella")-$tentativo
        rm -f "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*
        GSETTINGS_BACKEND=memory gnome-shell --headless --wayland --wayland-display "$schermo" \
            --virtual-monitor 1024x768 >"$SORVANTA_GNOME_REGISTRO" 2>&1 &
        shell=$!
        for _ in $(seq 300); do
            if grep -q "GNOME Shell started" "$SORVANTA_GNOME_REGISTRO"; then
                break
            fi
            kill -0 "$shell" 2>/dev/null || break
            sleep 0.1
        done
        if grep -q "GNOME Shell started" "$SORVANTA_GNOME_REGISTRO"; then
            break
        fi
        echo "GNOME Shell did not start (try $tentativo of 3):" >&2
        cat "$SORVANTA_GNOME_REGISTRO" >&2
        ferma_shell
    done
    if [ -z "$shell" ]; then
        exit 1
    fi
    # Xwayland takes the first free display number, which the log names.
    numero=$(sed -n "s/.*Using public X11 display \(:[0-9]*\).*/\1/p" "$SORVANTA_GNOME_REGISTRO")
    if [ -z "$numero" ]; then
        echo "GNOME Shell names no X11 display for Xwayland:" >&2
        cat "$SORVANTA_GNOME_REGISTRO" >&2
        exit 1
    fi
    # X11 clients are let in with the key the shell wrote beside its sockets.
    chiavi=("$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)
    if [ ! -f "${chiavi[0]}" ]; then
        echo "GNOME Shell wrote no key for Xwayland in $XDG_RUNTIME_DIR" >&2
        exit 1
    fi
    export WAYLAND_DISPLAY=$schermo DISPLAY=$numero XAUTHORITY=${chiavi[0]} \
        XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
    /usr/bin/python3 "$qui/tastiera_gnome.py" --panoramica-chiusa
    stato=0
    "$@" || stato=$?
    exit "$stato"' "$cartella" "$(cd "$(dirname "$0")" && pwd)" "$@" || stato=$?
exit "$stato"
