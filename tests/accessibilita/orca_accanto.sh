#!/usr/bin/env bash
# A person's own Orca beside the suite, where no process namespace can be made (as in a chroot
# that refuses them): the Orca test must be skipped, with that reason, and the other Orca left
# running untouched. The other Orca is a process named orca, as Orca itself looks for one; the
# namespace is refused by an unshare that fails as a chroot's does.
# Usage: orca_accanto.sh WINDOW_PROGRAM FOLDER
set -euo pipefail
cd "$(dirname "$0")"
programma=$1
cartella=$2
rm -rf "$cartella"
mkdir -p "$cartella/bin"
printf '#!/bin/sh\necho "unshare: unshare failed: Operation not permitted" >&2\nexit 1\n' \
    >"$cartella/bin/unshare"
chmod +x "$cartella/bin/unshare"
ln -s "$(command -v sleep)" "$cartella/bin/orca"
"$cartella/bin/orca" 600 &
altra=$!
# Ended and waited for, so that no process of that name outlives the test, not even as a zombie
# that a machine's init is slow to reap: the Orca tests that follow would take it for a person's.
trap 'kill "$altra" 2>/dev/null || true; wait "$altra" 2>/dev/null || true' EXIT

stato=0
PATH=$cartella/bin:$PATH ./con_desktop.sh openbox /usr/bin/python3 orca_tavolo.py "$programma" \
    "$cartella/orca" dopo sola >"$cartella/uscita.txt" 2>&1 || stato=$?
cat "$cartella/uscita.txt"
errori=0
if [ "$stato" -ne 77 ]; then
    echo "FAIL: the Orca test ended with status $stato, not the skip (77)" >&2
    errori=1
fi
if ! grep -q "^SKIP: no process namespace can be made here, and another Orca of this user runs (process .*\b$altra\b" \
    "$cartella/uscita.txt"; then
    echo "FAIL: the skip does not give its reason and the other Orca's process $altra" >&2
    errori=1
fi
# And what the other Orca is, so that a skip explains itself: its parent, this script, and its
# command line, in this root.
if ! grep -qF "process $altra, child of $$ (bash: " "$cartella/uscita.txt" ||
    ! grep -qF "in this root: $cartella/bin/orca 600" "$cartella/uscita.txt"; then
    echo "FAIL: the skip does not name the other Orca's parent ($$), root and command line" >&2
    errori=1
fi
if [ "$(ps -o comm= -p "$altra" 2>/dev/null)" != orca ]; then
    echo "FAIL: the other Orca (process $altra) was touched" >&2
    errori=1
fi
exit "$errori"
