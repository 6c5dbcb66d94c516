# Installs the Debian packages that the build, the tests and the game need, only those missing.
# Sourced by ./run and ./test.

sorvanta_pacchetti=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation xvfb xauth python3)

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
    echo "Installing missing packages: ${mancanti[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${mancanti[@]}"
}

# Configures (once) and builds the given folder with the given extra CMake arguments.
sorvanta_compila() {
    local cartella=$1
    shift
    if [ ! -f "$cartella/CMakeCache.txt" ]; then
        cmake -S . -B "$cartella" -G Ninja "$@"
    fi
    cmake --build "$cartella" --parallel
}
