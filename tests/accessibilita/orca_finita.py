#!/usr/bin/python3
"""An Orca that has ended but is not yet reaped, as Orca's own check still counts it: the Orca
tests wait for it to be reaped before they take it for another Orca running, and only for a
while; a skip names it as ended.

Run as `orca_finita.py FOLDER`. The ended Orca is a program named orca, here a link to `true`,
that this script starts and reaps late. Where other Orcas of this user run beside it (the Orca
tests side by side, each in a process namespace of its own), a wait cut short by one of them is
no fault, and is said.
"""

import os
import shutil
import subprocess
import sys
import threading
import time

import processi

# The ended Orca's wait to be reaped, and the longest one the first case allows.
RITARDO = 1.0
ATTESA = 30.0


def finita(cartella):
    """A program named orca that has ended and waits to be reaped, with the means to reap it."""
    orca = os.path.join(cartella, "bin", "orca")
    processo = subprocess.Popen([orca])
    while processi.stato(processo.pid) != "Z":
        time.sleep(0.01)
    return processo


def altre_vive(trovate, finita):
    return [p for p in trovate if int(p) != finita.pid and processi.stato(p) != "Z"]


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    cartella = sys.argv[1]
    shutil.rmtree(cartella, ignore_errors=True)
    os.makedirs(os.path.join(cartella, "bin"))
    os.symlink(shutil.which("true"), os.path.join(cartella, "bin", "orca"))
    errori = []

    # Reaped a second late: waited for, and not named.
    prima = finita(cartella)
    threading.Timer(RITARDO, prima.wait).start()
    inizio = time.monotonic()
    trovate = processi.altre_orca(ATTESA)
    durata = time.monotonic() - inizio
    vive = altre_vive(trovate, prima)
    if str(prima.pid) in trovate and not vive:
        errori.append(f"the ended Orca {prima.pid}, reaped {RITARDO} s late, was named after "
                      f"{durata:.2f} s, not waited for: {trovate}")
    elif vive:
        print(f"other Orcas of this user run ({', '.join(vive)}): the wait was cut short")
    else:
        print(f"the ended Orca {prima.pid} waited for until reaped: {durata:.2f} s")
    prima.wait()

    # Never reaped in time: named, once the wait is over, as ended.
    seconda = finita(cartella)
    inizio = time.monotonic()
    trovate = processi.altre_orca(RITARDO)
    durata = time.monotonic() - inizio
    if str(seconda.pid) not in trovate:
        errori.append(f"the ended Orca {seconda.pid}, not reaped, is not named: {trovate}")
    elif not altre_vive(trovate, seconda) and durata < RITARDO:
        errori.append(f"the ended Orca {seconda.pid} was named after {durata:.2f} s, before "
                      f"the wait of {RITARDO} s was over")
    descritta = processi.descrivi(seconda.pid)
    print(descritta)
    attesa = f"process {seconda.pid}, child of {os.getpid()} ("
    if not descritta.startswith(attesa) or "ended, not yet reaped" not in descritta or \
            not descritta.endswith(": [orca]"):
        errori.append(f"the ended Orca is described as {descritta!r}, not as {attesa}…), "
                      f"ended, not yet reaped, …: [orca]")
    seconda.wait()

    for errore in errori:
        print(errore, file=sys.stderr)
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
