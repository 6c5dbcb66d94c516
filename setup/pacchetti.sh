# Installs the Debian packages that the build, the tests and the game need, only those missing,
# and prepares and builds a build folder. Sourced by ./run, ./test and .ci/run.

# What building and playing the game needs: ./run installs these alone.
sorvanta_pacchetti_gioco=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation)
# What ./test needs besides: the test and benchmark libraries, the virtual display, the checks
# of the art, of the installed files and of the package.
sorvanta_pacchetti_test=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth python3
    desktop-file-utils appstream dpkg-dev fakeroot file lintian
    at-spi2-core dbus-daemon dbus-bin python3-pyatspi)
# Both lists, for ./test (the installer below still takes this one until ./run gets its own).
sorvanta_pacchetti=("${sorvanta_pacchetti_gioco[@]}" "${sorvanta_pacchetti_test[@]}")

# The build folder of ./run and ./test: build/ in the clone, unless SORVANTA_BUILD names another.
sorvanta_cartella_build() {
    echo "${SORVANTA_BUILD:-build}"
}

sorvanta_installa_mancanti() {
    local mancanti=()
    local p
    for p in "${sorvanta_pacchetti[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            mancanti+=("$p")
        fi
    done
    if [ ${#mancanti[@]} -eq 0 ]; then
        return 0
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            # An ordinary user without sudo: say what root has to run, and stop.
            echo "setup/pacchetti.sh: these Debian packages are missing: ${mancanti[*]}" >&2
            echo "Install them as root, then run this again: su -c 'apt-get install ${mancanti[*]}'" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing missing packages: ${mancanti[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${mancanti[@]}"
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
# after root has built in an ordinary user's clone.
sorvanta_cartella_scrivibile() {
    local cartella=$1
    if [ ! -e "$cartella" ]; then
        local madre
        madre=$(dirname "$cartella")
        if [ -w "$madre" ]; then
            return 0
        fi
        echo "setup/pacchetti.sh: cannot create the build folder $cartella: $madre is not writable." >&2
        echo "Build elsewhere, e.g.: SORVANTA_BUILD=\$HOME/sorvanta-build $0" >&2
        return 1
    fi
    local primo
    primo=$(find "$cartella" ! -writable -print -quit 2>/dev/null || true)
    if [ -z "$primo" ] && [ -w "$cartella" ]; then
        return 0
    fi
    local assoluta utente padrone rimedio
    assoluta=$(cd "$cartella" && pwd)
    utente=$(id -un)
    padrone=$(stat -c %U "${primo:-$cartella}")
    if [ "$padrone" = "$utente" ]; then
        rimedio="Make it writable again with: chmod -R u+w $assoluta"
    else
        rimedio="Give it back as root with: su -c 'chown -R $utente: $assoluta'"
    fi
    echo "setup/pacchetti.sh: the build folder $cartella cannot be written by $utente" \
        "(${primo:-$cartella} belongs to $padrone)." >&2
    echo "$rimedio or build elsewhere, e.g.: SORVANTA_BUILD=\$HOME/sorvanta-build $0" >&2
    return 1
}

# Configures the given folder with the given extra CMake arguments, whenever it has no
# build.ninja yet: a first run, or a configure that failed half-way.
sorvanta_prepara() {
    local cartella=$1
    shift
    sorvanta_cartella_scrivibile "$cartella" || return 1
    if [ ! -f "$cartella/build.ninja" ]; then
        cmake -S . -B "$cartella" -G Ninja "$@" || return 1
    fi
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
