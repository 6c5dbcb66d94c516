#!/usr/bin/python3
"""The Orca tests' stop (orca_tavolo's ferma_tutto) where the first process of the PID namespace
reaps nothing, as in a namespace whose first process is timeout: the processes it starts leave
orphans, as speech-dispatcher's output module does when it is stopped mid-word, and the test,
their reaper, must reap them all, stop the one that left its session, and leave to each of its
own children, also a helper in its own session (a keyboard's client), its exit status. Where
the test cannot be their reaper, the ended ones left to the init are said in one line naming
the init: a skip, and a failure where one is an Orca.

Run as `raccolta_orfani.py FOLDER`: it runs itself again in a PID namespace of its own under
`timeout` (or, where timeout will not be a namespace's first process, a stand-in that reaps
nothing but its child), each case in a process of its own, so that one case's reaper is not another's. 77
where no PID namespace can be made here (an ordinary user in a chroot).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import orca_tavolo
import processi
from namespace_orca import namespace

SALTATO = 77
# The wait for a process to end: generous, for a loaded machine.
ATTESA = 60.0


def attendi(condizione, descrizione):
    fine = time.monotonic() + ATTESA
    while not condizione():
        if time.monotonic() > fine:
            raise SystemExit(f"not within {ATTESA:.0f} s: {descrizione}")
        time.sleep(0.02)


def partita(cartella):
    """The Orca tests' driver, with nothing of Orca started: only the processes below."""
    shutil.rmtree(cartella, ignore_errors=True)
    os.makedirs(os.path.join(cartella, "bin"))
    # An ended process named orca, as a forked Orca left unreaped is.
    os.symlink(shutil.which("true"), os.path.join(cartella, "bin", "orca"))
    return orca_tavolo.Partita("true", cartella, "dopo", "sola")


def orfano_finito(gioco):
    """A server whose child has ended and which never reaps it (a sleep it became), as a
    module's shell stopped with it: once the server is stopped, the ended child is an orphan."""
    orca = os.path.join(gioco.cartella, "bin", "orca")
    server = gioco.avvia(["sh", "-c", '"$0" & exec sleep 600', orca])
    attendi(lambda: any(processi.stato(p) == "Z" for p, _ in processi.figli(server.pid)),
            "the server's child ended")
    return server


def caso_raccolta(cartella):
    errori = []
    gioco = partita(cartella)
    if gioco.senza_raccoglitore:
        return [f"the test could not be the reaper here: {gioco.senza_raccoglitore}"]
    # A program that ends at once with its own status, left unwaited for now.
    proprio = gioco.avvia(["sh", "-c", "exit 7"])
    # One that leaves a child behind as it ends: an orphan, given to the test, that ends too.
    gioco.avvia(["sh", "-c", "(exit 3) & exit 0"])
    # A daemon: it leaves the session and outlives its parent.
    demone = gioco.avvia(["sh", "-c", "setsid sleep 600 & echo $!"], stdout=subprocess.PIPE)
    lontano = int(demone.stdout.readline())
    demone.stdout.close()
    lontano = processi.identita(lontano)
    server = orfano_finito(gioco)
    finito = processi.figli(server.pid)
    # The test's helpers, started in its own session and waited for by their Popen, as a
    # keyboard's client closed after the stop: one ended, one running through the stop.
    aiutante = subprocess.Popen(["sh", "-c", "exit 5"])
    tastiera = subprocess.Popen(["sleep", "600"])

    # Before the stop: the orphans given to the test, and reaped, the own children left to
    # their Popen.
    attendi(lambda: processi.stato(proprio.pid) == "Z", "the program ending with 7 ended")
    attendi(lambda: processi.stato(aiutante.pid) == "Z", "the helper ending with 5 ended")
    attendi(lambda: processi.stato(demone.pid) == "Z", "the daemon's parent ended")
    raccolti = []
    if lontano is None or not processi.vivo(lontano):
        errori.append(f"the daemon {lontano} did not start")
    elif int(processi.campi(lontano[0])[1]) != os.getpid():
        padre = int(processi.campi(lontano[0])[1])
        errori.append(f"the daemon {lontano[0]}, whose parent ended, was given to process "
                      f"{padre} ({processi.nome(padre)}), not to the test, its reaper")
    else:
        attendi(lambda: any(processi.stato(p) == "Z" for p, _ in processi.figli(os.getpid())
                            if p not in gioco.propri()), "an orphan given to the test ended")
        raccolti = gioco.raccogli()
        if not raccolti:
            errori.append("the ended orphan given to the test was not reaped")
    for nome, figlio in (("own child", proprio), ("helper", aiutante)):
        if processi.stato(figlio.pid) != "Z":
            errori.append(f"the test's {nome} {figlio.pid} was reaped with the orphans")

    gioco.ferma_tutto()
    errori += gioco.errori
    if tastiera.poll() is not None:
        errori.append(f"the test's helper running through the stop was stopped with the "
                      f"orphans (its Popen says {tastiera.returncode})")
    tastiera.kill()
    tastiera.wait()
    for nome, figlio, atteso in (("own child", proprio, 7), ("helper", aiutante, 5)):
        if figlio.wait() != atteso:
            errori.append(f"the test's {nome} ended with {atteso}, and its Popen says "
                          f"{figlio.returncode}: its exit status was taken")
    for nome, processo in (("daemon", lontano), ("ended orphan [orca]", finito[0])):
        if processo and processi.vivo(processo):
            errori.append(f"the {nome} is still there after the stop: "
                          f"{processi.descrivi(processo[0])}")
    if gioco.saltato:
        errori.append(f"the test would be skipped: {gioco.saltato}")
    if not errori:
        print(f"reaper: orphans {raccolti} reaped before the stop, the own child's and the "
              f"helper's statuses kept, the running helper left to its Popen, the daemon "
              f"{lontano[0]} stopped, the server's ended child reaped")
    return errori


def caso_senza(cartella):
    """Where the test cannot be the reaper, as on a kernel without PR_SET_CHILD_SUBREAPER:
    the ended orphans stay with the init, which reaps nothing. Named in one line: a skip, and
    a failure that says what it blocks where one of them is an Orca."""
    errori = []
    # What stays with the init stays for good: no need to wait long for it.
    orca_tavolo.TEMPO_AVVIO = 3.0
    processi.diventa_raccoglitore = lambda: "a stand-in for a kernel without it"
    for orca, atteso in ((False, "skip"), (True, "failure")):
        gioco = partita(os.path.join(cartella, atteso))
        if orca:
            server = orfano_finito(gioco)
        else:
            server = gioco.avvia(["sh", "-c", "(exit 3) & exec sleep 600"])
            attendi(lambda: any(processi.stato(p) == "Z" for p, _ in
                                processi.figli(server.pid)), "the server's child ended")
        finito = processi.figli(server.pid)[0][0]
        gioco.ferma_tutto()
        detto = gioco.errori if orca else [gioco.saltato]
        if len(detto) != 1 or not detto[0] or (gioco.errori if not orca else gioco.saltato):
            errori.append(f"{atteso}: one line expected, the test said {gioco.errori} and "
                          f"skipped with {gioco.saltato!r}")
            continue
        riga = detto[0]
        primo = os.environ.get("SORVANTA_PRIMO_PROCESSO", "timeout")
        cercate = [f"] {finito}", f"its init (pid 1, {primo})", "reaps no ended orphans",
                   "a stand-in for a kernel without it"]
        if orca:
            cercate += ["counted by Orca as running", "blocks the next Orca test"]
        mancano = [c for c in cercate if c not in riga]
        if mancano or "\n" in riga:
            errori.append(f"{atteso}: the line {riga!r} does not say {mancano}")
        else:
            print(f"{atteso}: {riga}")
    return errori


CASI = {"raccolta": caso_raccolta, "senza": caso_senza}


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--caso":
        errori = CASI[sys.argv[2]](sys.argv[3])
        for errore in errori:
            print(f"{sys.argv[2]}: {errore}", file=sys.stderr)
        return 1 if errori else 0
    if len(sys.argv) > 2 and sys.argv[1] == "--init":
        # A first process that waits for its one child alone and reaps nothing else.
        figlio = os.fork()
        if figlio == 0:
            os.execv(sys.argv[2], sys.argv[2:])
        _, stato = os.waitpid(figlio, 0)
        return os.waitstatus_to_exitcode(stato)
    if len(sys.argv) == 3 and sys.argv[1] == "--dentro":
        # Begun: the namespace could be started.
        os.makedirs(sys.argv[2], exist_ok=True)
        open(os.path.join(sys.argv[2], "dentro"), "w").close()
        # The namespace's first process must be the one that reaps nothing.
        primo = os.environ["SORVANTA_PRIMO_PROCESSO"]
        if processi.nome(1) != primo:
            print(f"the namespace's first process is {processi.descrivi(1)}, not {primo}",
                  file=sys.stderr)
            return 1
        stati = [subprocess.run([sys.executable, __file__, "--caso", caso,
                                 os.path.join(sys.argv[2], caso)]).returncode for caso in CASI]
        return 1 if any(stati) else 0
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    cartella = os.path.abspath(sys.argv[1])
    separata = namespace()
    if not separata:
        print("SKIP: no PID namespace can be made here (unshare refuses one), so none whose "
              "first process reaps nothing")
        return SALTATO
    # timeout first, as a machine may start a test; where timeout will not run as the first
    # process (coreutils 9.10 ends at once with 125 there, its parent being none), a stand-in of
    # this file's, named as no other program, which reaps nothing but its child.
    pigro = tempfile.mkdtemp()
    try:
        os.symlink(sys.executable, os.path.join(pigro, "init_pigro"))
        primi = [("timeout", ["timeout", "600"]),
                 ("init_pigro", [os.path.join(pigro, "init_pigro"), os.path.abspath(__file__),
                                 "--init"])]
        for nome, primo in primi:
            shutil.rmtree(cartella, ignore_errors=True)
            stato = subprocess.run(
                separata + primo + [sys.executable, os.path.abspath(__file__), "--dentro",
                                    cartella],
                env=dict(os.environ, SORVANTA_PRIMO_PROCESSO=nome)).returncode
            if os.path.exists(os.path.join(cartella, "dentro")):
                print(f"the namespace's first process: {nome}")
                return stato
            print(f"a PID namespace whose first process is {nome} did not begin the test "
                  f"(status {stato})")
    finally:
        shutil.rmtree(pigro, ignore_errors=True)
    print(f"SKIP: no PID namespace whose first process reaps nothing began the test here: "
          f"{' '.join(separata)}")
    return SALTATO

if __name__ == "__main__":
    sys.exit(main())
