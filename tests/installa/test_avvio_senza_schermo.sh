#!/usr/bin/env bash
# Without a display, or with no X server on DISPLAY, and without a Qt platform chosen, the game
# and ./run say so in one line and exit with status 1, instead of Qt's abort; without a display
# ./run says it before building anything.
# Usage: test_avvio_senza_schermo.sh <game binary> <source folder> <work folder>
set -euo pipefail
gioco=$1
sorgenti=$2
lavoro=$3
source "$(dirname "$0")/file_installati.sh"
rm -rf "$lavoro"
mkdir -p "$lavoro/finti"

messaggio="Sorvanta needs a graphical desktop: "

# Runs a command with the given environment; checks status 1 and the one line on stderr.
senza_schermo() {
    local caso=$1
    shift
    local stato=0
    env "$@" >"$lavoro/uscita" 2>"$lavoro/errori" || stato=$?
    [ "$stato" -eq 1 ] || sorvanta_fallito "$caso: status $stato: $(cat "$lavoro/errori")"
    [ "$(wc -l <"$lavoro/errori")" -eq 1 ] && grep -q "^$messaggio" "$lavoro/errori" ||
        sorvanta_fallito "$caso: stderr is not the one line: $(cat "$lavoro/errori")"
    [ ! -s "$lavoro/uscita" ] || sorvanta_fallito "$caso: printed $(cat "$lavoro/uscita")"
}

# Unset, and set but empty, both mean nothing was chosen.
senza_schermo "the game, variables unset" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$gioco"
senza_schermo "the game, variables empty" DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM= "$gioco"

# DISPLAY set, but no X server answers there (a socket path where none listens): the same, not
# Qt's abort.
nessun_server="$lavoro/nessun-server/x:0"
senza_schermo "the game, no X server" -i DISPLAY="$nessun_server" "$gioco"

# ./run, in a clean environment, stops before the packages and the build: a cmake or dpkg-query
# on its PATH is never run.
for finto in cmake dpkg-query apt-get; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/chiamate"\n' "$finto" "$lavoro" >"$lavoro/finti/$finto"
    chmod +x "$lavoro/finti/$finto"
done
senza_schermo "./run" -i PATH="$lavoro/finti:$PATH" SORVANTA_BUILD="$lavoro/build" "$sorgenti/run"
[ ! -e "$lavoro/chiamate" ] || sorvanta_fallito "./run went on to: $(cat "$lavoro/chiamate")"

# With DISPLAY set, ./run builds and starts the game, which gives the line: every package
# installed, the build done, the game this one.
printf '#!/bin/sh\necho "install ok installed"\n' >"$lavoro/finti/dpkg-query"
mkdir -p "$lavoro/build/table"
ln -s "$(realpath "$gioco")" "$lavoro/build/table/sorvanta"
senza_schermo "./run, no X server" -i PATH="$lavoro/finti:$PATH" SORVANTA_BUILD="$lavoro/build" \
    DISPLAY="$nessun_server" "$sorgenti/run"

# Started with nothing in its environment but the platform, the game prints nothing: it names
# Qt's runtime folder itself, in the temporary folder.
mkdir -p "$lavoro/tmp"
stato=0
env -i TMPDIR="$lavoro/tmp" QT_QPA_PLATFORM=offscreen timeout 2 "$gioco" >"$lavoro/errori" 2>&1 ||
    stato=$?
[ "$stato" -eq 124 ] && [ ! -s "$lavoro/errori" ] ||
    sorvanta_fallito "under env -i: status $stato: $(cat "$lavoro/errori")"
[ "$(stat -c %a "$lavoro/tmp/runtime-$(id -un)")" = 700 ] ||
    sorvanta_fallito "no private runtime folder: $(ls -la "$lavoro/tmp")"

# A font folder that no system cache covers, as a font package installed after fontconfig's
# trigger leaves one: with no home, fontconfig caches it in the game's own cache folder in the
# temporary folder, and says nothing.
mkdir -p "$lavoro/fc/caratteri" "$lavoro/tmp-fc"
cp /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf "$lavoro/fc/caratteri/"
cat >"$lavoro/fc/fonts.conf" <<FINE
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$lavoro/fc/caratteri</dir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>
</fontconfig>
FINE
stato=0
env -i TMPDIR="$lavoro/tmp-fc" FONTCONFIG_FILE="$lavoro/fc/fonts.conf" QT_QPA_PLATFORM=offscreen \
    timeout 2 "$gioco" >"$lavoro/errori" 2>&1 || stato=$?
[ "$stato" -eq 124 ] && [ ! -s "$lavoro/errori" ] ||
    sorvanta_fallito "under env -i, a font folder with no cache: status $stato: $(cat "$lavoro/errori")"
compgen -G "$lavoro/tmp-fc/cache-$(id -un 2>/dev/null || id -u)/fontconfig/*.cache-*" >/dev/null ||
    sorvanta_fallito "no font cache in the game's cache folder: $(ls -laR "$lavoro/tmp-fc")"

# A platform chosen on the command line or in the environment opens the window: the game is
# still running after two seconds.
for caso in "-platform offscreen" "QT_QPA_PLATFORM=offscreen"; do
    stato=0
    if [ "${caso#-}" != "$caso" ]; then
        # shellcheck disable=SC2086
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 2 "$gioco" $caso \
            >"$lavoro/errori" 2>&1 || stato=$?
    else
        env -u DISPLAY -u WAYLAND_DISPLAY "$caso" timeout 2 "$gioco" >"$lavoro/errori" 2>&1 ||
            stato=$?
    fi
    [ "$stato" -eq 124 ] || sorvanta_fallito "$caso: the game ended with $stato: $(cat "$lavoro/errori")"
done

# WAYLAND_DISPLAY alone is a display: the game hands over to Qt, which fails in its own way on a
# socket where no compositor listens (an abort, so no core file is left behind).
stato=0
(
    ulimit -c 0
    exec env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$lavoro/nessun-compositore" \
        timeout 10 "$gioco"
) >"$lavoro/uscita" 2>"$lavoro/errori" || stato=$?
if [ "$stato" -eq 1 ] || grep -q "^$messaggio" "$lavoro/errori"; then
    sorvanta_fallito "WAYLAND_DISPLAY alone: taken for no display: $(cat "$lavoro/errori")"
fi
echo "no display, or no X server: one line and status 1, from the game and from ./run"
