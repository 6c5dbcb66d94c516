# Installs the Debian packages that ./run and ./test need, only those missing, and prepares and
# builds a build folder. Sourced by ./run, ./test and .ci/run.

# Under env -i, PATH is bash's own default, which the commands it starts do not see: cmake would
# not find its own files.
export PATH

# What building and playing the game needs: ./run installs these alone.
sorvanta_pacchetti_gioco=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev
    fonts-liberation)
# What ./test needs besides: the test and benchmark libraries, the virtual display, the checks
# of the art, of the installed files, of the package (build-essential, which every package's
# build requires) and of what a screen reader finds and says: Orca, speaking through
# speech-dispatcher, played with xdotool's clicks and keys sent through python3-xlib, beside a
# window manager (openbox), on GNOME Shell on Wayland, Debian's default desktop, with its
# Xwayland, on KDE Plasma's KWin on Wayland, whose keys a client of its fake input protocol
# sends (built from the protocol's description with libwayland-client, found by pkg-config), and
# beside the window managers of Plasma on X11, MATE (marco, which stops at its start without the
# mouse's settings of mate-settings-daemon-common, which its package does not require) and Xfce.
sorvanta_pacchetti_test=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth python3
    desktop-file-utils appstream build-essential dpkg-dev fakeroot file lintian
    debhelper devscripts git x11-utils weston qt6-wayland locales faketime
    at-spi2-core dbus-daemon dbus-bin python3-pyatspi orca speech-dispatcher xdotool
    openbox python3-xlib procps gnome-shell xwayland kwin-wayland plasma-wayland-protocols
    libwayland-dev pkgconf kwin-x11 marco mate-settings-daemon-common xfwm4)
# What .ci/run needs besides: clang with its sanitizer runtimes, and mmdebstrap for the roots of
# fresh machines.
sorvanta_pacchetti_ci=(clang libclang-rt-dev mmdebstrap)

# The build folder of ./run and ./test: build/ in the clone, unless SORVANTA_BUILD names another.
sorvanta_cartella_build() {
    echo "${SORVANTA_BUILD:-build}"
}

# Prints, one a line, those of the given packages that are not installed: never installed, or
# removed with only their configuration files left ("deinstall ok config-files").
sorvanta_pacchetti_mancanti() {
    local p stato
    for p in "$@"; do
        stato=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
        case $stato in
            *" installed") ;;
            *) echo "$p" ;;
        esac
    done
}

# Installs those of the given packages that are missing: as root, or through sudo. Without
# either, prints the line for root to run, and fails. apt-get's own lines go to a log, shown only
# when it fails, so that a first run shows the packages, then the build.
sorvanta_installa_mancanti() {
    local mancanti=()
    mapfile -t mancanti < <(sorvanta_pacchetti_mancanti "$@")
    if [ ${#mancanti[@]} -eq 0 ]; then
        return 0
    fi
    # A machine fresh from its installer may have no package lists yet: update first.
    local per_root="su -c 'apt-get update && apt-get install -y --no-install-recommends ${mancanti[*]}'"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "setup/pacchetti.sh: these Debian packages are missing: ${mancanti[*]}" >&2
            echo "Install them as root, then run this again: $per_root" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing the missing Debian packages and what they need: ${mancanti[*]}"
    local registro
    registro=$(mktemp "${TMPDIR:-/tmp}/sorvanta-apt.XXXXXX") || return 1
    # sudo clears the environment, so the front end is set by env on the far side of it.
    if "${sudo[@]}" apt-get update -q >"$registro" 2>&1 &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
            --no-install-recommends "${mancanti[@]}" >>"$registro" 2>&1; then
        rm -f "$registro"
        return 0
    fi
    cat "$registro" >&2
    rm -f "$registro"
    echo "setup/pacchetti.sh: apt-get could not install: ${mancanti[*]}" >&2
    if [ ${#sudo[@]} -gt 0 ]; then
        echo "Install them as root, then run this again: $per_root" >&2
    fi
    return 1
}

# Succeeds when the window can open: a display, or a Qt platform chosen by the environment or by
# -platform among the given arguments. Otherwise prints the game's own one-line message.
sorvanta_schermo_presente() {
    if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
        return 0
    fi
    local a
    for a in "$@"; do
        if [ "$a" = -platform ] || [ "$a" = --platform ]; then
            return 0
        fi
    done
    echo "Sorvanta needs a graphical desktop: neither DISPLAY nor WAYLAND_DISPLAY is set." \
        "Start it from a desktop session, or choose a Qt platform with QT_QPA_PLATFORM." >&2
    return 1
}

# Fails, saying how to recover, when the build folder or anything in it cannot be written, as
# after root has built in an ordinary user's clone. Links are not followed: the build replaces a
# link, it never writes through one, so a link to a file of root's is no obstacle.
sorvanta_cartella_scrivibile() {
    local cartella=$1
    local utente gruppo
    # A user with no entry in the password database has a number only.
    utente=$(id -un 2>/dev/null) || utente=$(id -u)
    gruppo=$(id -gn 2>/dev/null) || gruppo=$(id -g)
    local altrove="SORVANTA_BUILD=\$HOME/sorvanta-build $0"
    if [ ! -e "$cartella" ]; then
        # cmake makes the missing folders from the nearest one that exists.
        local madre=$cartella
        while [ ! -e "$madre" ]; do
            madre=$(dirname "$madre")
        done
        if [ -d "$madre" ] && [ -w "$madre" ] && [ -x "$madre" ]; then
            return 0
        fi
        echo "setup/pacchetti.sh: cannot create the build folder $cartella:" \
            "$madre cannot be written by $utente." >&2
        echo "Build elsewhere, e.g.: $altrove" >&2
        return 1
    fi
    local primo
    primo=$(find -H "$cartella" ! -type l ! -writable -print -quit 2>/dev/null || true)
    if [ -z "$primo" ]; then
        return 0
    fi
    local assoluta rimedio
    # Not through cd: a folder of root's may be closed to the user.
    assoluta=$(realpath -- "$cartella")
    if [ "$(stat -c %u "$primo")" = "$(id -u)" ]; then
        rimedio="Make it writable again with: chmod -R u+w $assoluta"
    else
        rimedio="Give it back as root with: su -c 'chown -R $utente:$gruppo $assoluta'"
    fi
    local padrone
    padrone=$(stat -c %U "$primo")
    [ "$padrone" != UNKNOWN ] || padrone=$(stat -c %u "$primo")
    echo "setup/pacchetti.sh: the build folder $cartella cannot be written by $utente" \
        "($primo belongs to $padrone)." >&2
    echo "$rimedio or build elsewhere, e.g.: $altrove" >&2
    return 1
}

# Succeeds when every -DNAME=VALUE among the given arguments is already set so in the folder's
# cache.
sorvanta_come_in_cache() {
    local cartella=$1
    shift
    local a nome valore riga
    for a in "$@"; do
        case $a in
            -D*=*) ;;
            *) continue ;;
        esac
        nome=${a#-D}
        valore=${nome#*=}
        nome=${nome%%=*}
        nome=${nome%%:*}
        riga=$(grep -m 1 "^$nome:[A-Z]*=" "$cartella/CMakeCache.txt" 2>/dev/null) || return 1
        [ "${riga#*=}" = "$valore" ] || return 1
    done
}

# Configures the given folder with the given extra CMake arguments whenever it has no
# build.ninja yet (a first run, or a configure that failed half-way) or one of the settings
# differs, as when ./test follows ./run on the same folder.
sorvanta_prepara() {
    local cartella=$1
    shift
    sorvanta_cartella_scrivibile "$cartella" || return 1
    if [ -f "$cartella/build.ninja" ] && sorvanta_come_in_cache "$cartella" "$@"; then
        return 0
    fi
    # Only warnings and errors: Qt's search for optional parts says "Could NOT find" of what
    # the game never uses.
    cmake -S . -B "$cartella" -G Ninja "$@" --log-level=WARNING || return 1
}

# Builds the given targets of a prepared folder, or all of them when none is named.
sorvanta_compila() {
    local cartella=$1
    shift
    local obiettivi=()
    if [ $# -gt 0 ]; then
        obiettivi=(--target "$@")
    fi
    cmake --build "$cartella" --parallel "${obiettivi[@]}"
}
