#!/usr/bin/env bash
# The person's own desktop settings, dconf's database where GNOME keeps them, as the suite found
# them: "registra" writes their state (absent, or the checksum of their bytes) to the file given,
# before every other test; "confronta" fails if they are not in that state once every other test
# has run. A desktop that the person uses meanwhile may change them too: then run it again.
# Usage: impostazioni_utente.sh registra|confronta FILE
set -euo pipefail

if [ $# -ne 2 ] || { [ "$1" != registra ] && [ "$1" != confronta ]; }; then
    echo "usage: $0 registra|confronta FILE" >&2
    exit 2
fi
# Where GLib finds it: the configuration folder named, or .config in the home, which without HOME
# (a start under env -i) is the one the password database gives.
casa=${HOME:-}
[ -n "$casa" ] || casa=$(getent passwd "$(id -u)" | cut -d: -f6)
database=${XDG_CONFIG_HOME:-$casa/.config}/dconf/user

stato() {
    if [ -e "$database" ]; then
        echo "$database: sha256 $(sha256sum <"$database" | cut -d' ' -f1)"
    else
        echo "$database: absent"
    fi
}

if [ "$1" = registra ]; then
    stato >"$2"
    cat "$2"
    exit 0
fi
prima=$(cat "$2")
adesso=$(stato)
if [ "$adesso" != "$prima" ]; then
    echo "FAIL: the tests changed the person's own settings: before them $prima," \
        "after them $adesso" >&2
    exit 1
fi
echo "$adesso, as before the tests"
