#!/usr/bin/env bash
# KWin's fake input is granted to the one program the session's desktop file names, as Plasma
# grants it, and to no other: the tests' keyboard client (SORVANTA_TASTIERA_KWIN) must be
# offered the protocol and have its keys taken, and the same program copied elsewhere, which
# no desktop file names, must be offered none. Run in KWin's session (con_desktop.sh
# kwin_wayland).
# Usage: kwin_concessione.sh FOLDER
set -euo pipefail
cartella=$1
rm -rf "$cartella"
mkdir -p "$cartella"
errori=0

# Shift, a key that does nothing alone.
stato=0
printf '42 1\n42 0\n' | "$SORVANTA_TASTIERA_KWIN" >"$cartella/concessa.txt" \
    2>"$cartella/concessa.err" || stato=$?
if [ "$stato" -ne 0 ] || [ "$(cat "$cartella/concessa.txt")" != "$(printf 'ready\nok 42 1\nok 42 0')" ]; then
    echo "FAIL: the client the desktop file names ended with status $stato, saying:" >&2
    cat "$cartella/concessa.txt" "$cartella/concessa.err" >&2
    errori=1
fi

# The same file under another name: KWin finds no desktop file for it and hides the protocol,
# which the client tells by its status 3.
cp "$SORVANTA_TASTIERA_KWIN" "$cartella/tastiera_kwin"
stato=0
"$cartella/tastiera_kwin" </dev/null >"$cartella/negata.txt" 2>"$cartella/negata.err" || stato=$?
if [ "$stato" -ne 3 ]; then
    echo "FAIL: a client no desktop file names ended with status $stato, not 3 (no fake" \
        "input offered), saying:" >&2
    cat "$cartella/negata.txt" "$cartella/negata.err" >&2
    errori=1
fi
cat "$cartella/negata.err"
exit "$errori"
