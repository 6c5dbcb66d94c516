# What every desktop of the screen-reader tests shares, sourced by con_desktop.sh before the
# desktop's own file: starting an X server, waiting for a state, and stopping what was started.

# The processes the desktop's hooks started, stopped when the session ends.
desktop_processi=()

desktop_da_fermare() {
    desktop_processi+=("$1")
}

# Asks a process to end, and kills it with its children if it has not ended in ten seconds: a
# compositor whose start hung may not end when asked. It may crash as its buses go away, which
# is not the test's fault.
desktop_ferma() {
    local pid=$1
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 100); do
        case $(ps -o stat= -p "$pid" 2>/dev/null) in "" | Z*) break ;; esac
        sleep 0.1
    done
    pkill -KILL -P "$pid" 2>/dev/null || true
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# The last started first: a window manager before its X server.
desktop_ferma_tutti() {
    local i
    for ((i = ${#desktop_processi[@]} - 1; i >= 0; i--)); do
        desktop_ferma "${desktop_processi[$i]}"
    done
    desktop_processi=()
}

# Starts this session again from the start, through the command given (a namespace of its own):
# the folder made for this start is removed first, as exec skips the exit trap.
desktop_di_nuovo() {
    desktop_ferma_tutti
    rm -rf "$cartella"
    exec "$@" "$0" "$desktop" "${comando[@]}"
}

# The folder of X11's sockets, which a booted Debian has (systemd-tmpfiles makes it, root's, mode
# 1777) and a build root or a container may not, and which Xwayland needs. GNOME Shell 48 makes it
# under the umask (1755) and then stops, and refuses one that others cannot write or that is
# neither root's nor the user's. Root makes it as the system does, and root or the user opens its
# own again; an ordinary user skips, since one of the user's own would be refused to root and
# every other user afterwards. One of another user's, as an X server of that user's leaves it, is
# refused, and the test fails saying so.
desktop_cartella_x11() {
    local x11=/tmp/.X11-unix
    if [ ! -e "$x11" ]; then
        if [ "$(id -u)" -ne 0 ]; then
            echo "SKIP: $x11 is missing, which Xwayland needs: made by root" \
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
        echo "$0: $x11 is $(stat -c '%U'"'"'s, of mode %a' "$x11"): Xwayland needs it" \
            "root's or this user's, open to all with the sticky bit (as root:" \
            "chown root:root $x11 && chmod 1777 $x11)" >&2
        exit 1
    fi
}

# Polls a command every tenth of a second until it succeeds, for at most the seconds given.
desktop_attendi() {
    local secondi=$1 i
    shift
    for ((i = 0; i < secondi * 10; i++)); do
        if "$@"; then
            return 0
        fi
        sleep 0.1
    done
    "$@"
}

# A virtual X server of the session's own, exporting DISPLAY. The server picks a free display
# itself and writes its number, so that runs started side by side never race for the same one.
# -noreset: a server resets when its last client leaves (the accessibility bus's launcher, which
# only writes a property on the root window, is one), and a client connecting meanwhile is
# refused.
desktop_xvfb() {
    local numero=$cartella/xvfb.numero xvfb
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$numero" \
        2>"$cartella/xvfb.log" &
    xvfb=$!
    desktop_da_fermare "$xvfb"
    for _ in $(seq 100); do
        if [ -s "$numero" ] || ! kill -0 "$xvfb" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    if [ ! -s "$numero" ]; then
        echo "Xvfb did not start:" >&2
        cat "$cartella/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=:$(tr -d '[:space:]' <"$numero")
}
