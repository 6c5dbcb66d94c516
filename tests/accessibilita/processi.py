"""The processes of the machine as /proc shows them, for the Orca tests: another Orca of this
user, described so that a skip names it, and all that a test started, its programs' children and
their children, so that none of it outlives the test.

A process is known by its number and its start time together, so that a number the system has
given again to another process is not taken for it.

A process whose parent ends is given to the machine's init, or to the first process of its PID
namespace, which may reap nothing (a namespace whose first process is timeout): a test made the
reaper of its descendants (diventa_raccoglitore) gets them instead, and reaps them itself
(raccogli_orfani).
"""

import ctypes
import os
import subprocess
import time

# prctl's option that makes a process the reaper of its descendants' orphans (Linux 3.4).
PR_SET_CHILD_SUBREAPER = 36


def campi(pid):
    """The fields of /proc/PID/stat after the name, from the state on; None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat", encoding="utf-8", errors="replace") as f:
            return f.read().rsplit(")", 1)[1].split()
    except (OSError, IndexError):
        return None


def stato(pid):
    """The state letter: "Z" ended but not yet reaped by its parent, "X" gone."""
    righe = campi(pid)
    return righe[0] if righe else "X"


def identita(pid):
    """The process's number and start time, or None once it is gone."""
    righe = campi(pid)
    return (int(pid), int(righe[19])) if righe else None


def vivo(processo):
    """Whether a process known by identita() is still there, also ended and not yet reaped."""
    return identita(processo[0]) == processo


def discendenti(pid):
    """Every process that the given one started, their children and so on, as they are now."""
    figli = {}
    for voce in os.listdir("/proc"):
        if voce.isdigit():
            righe = campi(voce)
            if righe:
                figli.setdefault(int(righe[1]), []).append(int(voce))
    trovati = []
    da_vedere = list(figli.get(int(pid), []))
    while da_vedere:
        figlio = da_vedere.pop()
        processo = identita(figlio)
        if processo:
            trovati.append(processo)
            da_vedere += figli.get(figlio, [])
    return trovati


def di_sessioni(sessioni):
    """Every process of this user in the given sessions, also one whose parent has ended: it
    stays in its session when the machine's init takes it."""
    trovati = []
    for voce in os.listdir("/proc"):
        if voce.isdigit():
            righe = campi(voce)
            try:
                mio = os.stat(f"/proc/{voce}").st_uid == os.getuid()
            except OSError:
                mio = False
            if righe and mio and int(righe[3]) in sessioni:
                trovati.append((int(voce), int(righe[19])))
    return trovati


def attendi_fine(processi, limite, raccogli=lambda: None):
    """Waits until none of the processes is there any more, not even unreaped, reaping with
    raccogli those that are this process's to reap; those still there at the limit."""
    fine = time.monotonic() + limite
    raccogli()
    restano = [p for p in processi if vivo(p)]
    while restano and time.monotonic() < fine:
        time.sleep(0.02)
        raccogli()
        restano = [p for p in restano if vivo(p)]
    return restano


def diventa_raccoglitore():
    """Makes this process the reaper of the orphans of all that it starts, their children's
    too, in place of the machine's init: None once it is, or why it cannot be, in words."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) == 0:
            return None
        return f"prctl PR_SET_CHILD_SUBREAPER failed: {os.strerror(ctypes.get_errno())}"
    except (OSError, AttributeError) as errore:
        return f"no prctl to make it: {errore}"


def figli(pid):
    """The children of a process, as they are now."""
    trovati = []
    for voce in os.listdir("/proc"):
        if voce.isdigit():
            righe = campi(voce)
            if righe and int(righe[1]) == int(pid):
                trovati.append((int(voce), int(righe[19])))
    return trovati


def orfani(propri):
    """The children of this process that it was given as their reaper, not started by it. It
    starts each of its programs in a session of its own, whose leaders are propri (the numbers
    of those not yet waited for): what they start stays in their sessions, or in new ones, and
    is never in this process's own session, where its helpers run (a keyboard's client, a
    command it waits for at once). Both are left to their subprocess.Popen, whose wait takes
    their exit status: a wait for any child would take it instead, and Popen would say 0."""
    mia = os.getsid(0)
    trovati = []
    for processo in figli(os.getpid()):
        righe = campi(processo[0])
        if righe and processo[0] not in propri and int(righe[3]) != mia:
            trovati.append(processo)
    return trovati


def raccogli_orfani(propri):
    """Reaps the orphans given to this process (orfani) that have ended: the numbers reaped."""
    raccolti = []
    for pid, _ in orfani(propri):
        if stato(pid) != "Z":
            continue
        try:
            if os.waitpid(pid, os.WNOHANG)[0] == pid:
                raccolti.append(pid)
        except ChildProcessError:
            pass
    return raccolti


def comando(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            return f.read().rstrip(b"\0").replace(b"\0", b" ").decode(errors="replace")
    except OSError:
        return ""


def nome(pid):
    try:
        with open(f"/proc/{pid}/comm", encoding="utf-8", errors="replace") as f:
            return f.read().strip()
    except OSError:
        return "?"


def radice(pid):
    """Whether the process sees the same root as this one: a chroot's processes see those of
    the whole machine, its other chroots' too."""
    try:
        sua = os.stat(f"/proc/{pid}/root/")
    except OSError:
        return "its root unknown"
    nostra = os.stat("/")
    if (sua.st_dev, sua.st_ino) == (nostra.st_dev, nostra.st_ino):
        return "in this root"
    try:
        return f"in another root, {os.readlink(f'/proc/{pid}/root')}"
    except OSError:
        return "in another root"


def descrivi(pid):
    """A process as a skip names it: its parent, state, age, root and command line."""
    righe = campi(pid)
    if not righe:
        return f"process {pid}, gone"
    # An ended process has no command line left: its name, as ps shows it.
    riga = comando(pid) or f"[{nome(pid)}]"
    with open("/proc/uptime", encoding="utf-8") as f:
        acceso = float(f.read().split()[0])
    eta = acceso - int(righe[19]) / os.sysconf("SC_CLK_TCK")
    padre = int(righe[1])
    stato_ = "ended, not yet reaped" if righe[0] == "Z" else f"state {righe[0]}"
    return (f"process {pid}, child of {padre} ({nome(padre)}: {comando(padre)[:200]}), "
            f"{stato_}, started {eta:.1f} s ago, {radice(pid)}: {riga[:200]}")


def altre_orca(attesa=0.0):
    """The other Orca processes of this user, as Orca itself finds them, which counts also one
    that has ended and is not yet reaped: while those are all there are, they are waited for, up
    to attesa seconds, since a machine's init may reap an orphan a second or two late."""
    fine = time.monotonic() + attesa
    while True:
        trovate = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                 capture_output=True, text=True).stdout.split()
        stati = {p: stato(p) for p in trovate}
        trovate = [p for p in trovate if stati[p] != "X"]
        if any(stati[p] != "Z" for p in trovate) or not trovate or time.monotonic() > fine:
            return trovate
        time.sleep(0.05)
