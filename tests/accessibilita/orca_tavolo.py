#!/usr/bin/python3
"""The table as a blind player meets it: with Orca, the screen reader of Debian's desktops.

Run as `orca_tavolo.py PROGRAM FOLDER AVVIO ACCENSIONE`, on a display with a window
manager, a session bus and an accessibility bus (con_desktop.sh openbox), it starts
speech-dispatcher with an output module that writes each text it is given to speak to a file
instead of a sound card, Orca speaking through it, and the game, all with their home and own
settings in FOLDER, which it empties first, and the desktop's settings (GSettings) those of the
session's own home. PROGRAM is the test window's program, started on a seeded game, or
`--voce-desktop DESKTOP_FILE`: the program an installed menu entry starts, as a desktop's
launcher starts it (voce_desktop.py), found in the session's PATH, with no argument and the
session's own environment, on a game it seeds itself from the clock; every step below decides
from what it reads, never from a known deal. Orca starts before the game (AVVIO "prima") or
after it ("dopo"), turned on as a desktop's screen-reader switch does (ACCENSIONE
"interruttore": ScreenReaderEnabled set true first) or alone ("sola"); either way it must say the
window's title. No Qt accessibility variable is set: the game joins the bus itself, and after
the game the desktop's switch must still be off as the game starts.
Keys go by key code through the X server's test extension, held as a person holds them, and what
the server received is checked (tastiera_x). Then it plays as a person at the screen does, with the mouse and the
keyboard, never moving Orca: one trick, the taken-cards view, and a new deal with F2. After
every play Orca must have said (within TEMPO_VOCE) the card played, and of the trick's end who took
it and the cards drawn, and of F2 the new trump card and hand. In the middle of the trick, after
the refill and in the taken-cards view Orca's flat review, driven by its own keys, must read
every named place that a fresh AT-SPI client finds shown.

FOLDER keeps what Orca said (detto.txt), line by line, the game's news as AT-SPI carried them to
Orca (annunci.txt, from annunci_atspi.py), and the transcript of the trick (trascrizione.txt).
Orca stops speaking at a mouse press, also the late one of a click: news that Orca cut short so,
having said their start, count as said where what the game sent holds what was expected, and the
transcript says so. With SORVANTA_ORCA_DEBUG set, Orca's own debug log too (orca.debug).

Where no process namespace can be made for Orca and another Orca of this user runs, Orca would
refuse to start: the test is skipped (exit status 77), naming each other Orca with its parent,
age, root and command line, and the other Orca is left alone; one that has ended is waited for,
for a while, until it is reaped. When the test ends, whatever it started, and what that started,
has ended and been reaped: a test that leaves a process behind fails. The test is the reaper of
all it starts: what outlives its parent is given to it, not to the machine's init, which may reap
nothing. Where it cannot be (no PR_SET_CHILD_SUBREAPER) and the init leaves an ended process
unreaped, one line says so, naming the init: the test is skipped, or fails where that process is
an Orca, which Orca counts as running.
"""

import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402,F401

import processi  # noqa: E402
import pyatspi  # noqa: E402
from namespace_orca import namespace  # noqa: E402
import tastiere  # noqa: E402
from tavolo_atspi import CARTA, NOME_APPLICAZIONE, SEME, applicazione  # noqa: E402
from voce_desktop import VoceDesktop  # noqa: E402

# Orca must have spoken a change within this time: a bound for a loaded machine, not a measure
# of speed (the transcript gives each step's time).
TEMPO_VOCE = 20.0
# Longer waits, for programs starting on a busy machine.
TEMPO_AVVIO = 60.0
# Seconds within which a move of the pointer reaches its point, on a loaded machine too.
ATTESA_PUNTATORE = 2.0
# What some releases of Orca say of its modifier before what a key with it does (Orca 48).
ECO_MODIFICATORE = "insert"
# How long an Orca that has ended may wait to be reaped: Orca counts it as running until then,
# and a machine's init may reap an orphan a second or two late.
ATTESA_RACCOLTA = 10.0
# The exit status of a test that cannot run here: CTest's skip.
SALTATO = 77
# The variables that would join the game to the accessibility bus, or keep it off, whatever
# the desktop's switch says: with one set, a game that no longer joins by itself passes unseen.
VARIABILI_ACCESSIBILITA = ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY", "NO_AT_BRIDGE",
                           "AT_SPI_BUS_ADDRESS")


class FinestraDiProva:
    """The test window's program, on the seeded game, known on the bus by its name."""

    def __init__(self, percorso):
        self.percorso = percorso
        self.descrizione = NOME_APPLICAZIONE

    def ambiente(self, ambiente):
        return ambiente

    def comando(self, ambiente):
        return [self.percorso, SEME]

    def sua(self, app, pid):
        return app.name == NOME_APPLICAZIONE


class ProgrammaInstallato:
    """The program an installed menu entry starts, as a launcher starts it: its Exec line alone,
    in the session's environment. A Qt platform named for the test window is left out, as a
    desktop session names none: the game takes it from the session, as it does for a player;
    so are the fixture's own variables. Known on the bus by its process, or one it started."""

    def __init__(self, file):
        self.voce = VoceDesktop(file)
        self.descrizione = f"the program of {self.voce.file}"

    def ambiente(self, ambiente):
        return {nome: valore for nome, valore in ambiente.items()
                if nome != "QT_QPA_PLATFORM" and not nome.startswith("SORVANTA_")}

    def comando(self, ambiente):
        comando = self.voce.comando(ambiente.get("PATH", os.defpath))
        print(f"{self.voce.file}: Exec={self.voce.chiavi['Exec']} starts {comando}")
        return comando

    def sua(self, app, pid):
        try:
            processo = app.get_process_id()
        except GLib.Error:
            return False
        return processo == pid or processo in [p for p, _ in processi.discendenti(pid)]


def programma(argomenti):
    """The program given at the head of the arguments, and the rest of them: the test window's
    path, or --voce-desktop and an installed menu entry."""
    if argomenti[:1] == ["--voce-desktop"] and len(argomenti) >= 2:
        return ProgrammaInstallato(argomenti[1]), argomenti[2:]
    if argomenti and not argomenti[0].startswith("-"):
        return FinestraDiProva(argomenti[0]), argomenti[1:]
    return None, argomenti


def piattaforme_caricate(pid):
    """The Qt platform plugins the process has loaded: "xcb", "wayland", ..."""
    caricate = set()
    try:
        with open(f"/proc/{pid}/maps", encoding="utf-8", errors="replace") as f:
            for riga in f:
                trovata = re.search(r"/platforms/libq([a-z]+)[^/]*\.so", riga)
                if trovata:
                    caricate.add(trovata.group(1))
    except OSError:
        pass
    return caricate


def parole(testo):
    """The words of a text, as a comparison of what is said with what is written needs them:
    speech drops punctuation, and Orca says a long run of one sign as a count of it."""
    return re.findall(r"\w+", testo)


class Voce:
    """What Orca has said so far, one line per text it gave the speech server."""

    def __init__(self, file):
        self.file = file
        self.letto = 0

    def righe(self):
        try:
            with open(self.file, encoding="utf-8", errors="replace") as f:
                return [r.rstrip("\n") for r in f]
        except FileNotFoundError:
            return []

    def nuove(self):
        """The lines said since the last call."""
        tutte = self.righe()
        nuove = tutte[self.letto :]
        self.letto = len(tutte)
        return nuove

    def attendi(self, condizione, limite):
        """The lines said from now until condizione holds of them all, or until the limit;
        whether it held, and the lines."""
        dette = []
        fine = time.monotonic() + limite
        while True:
            dette += self.nuove()
            if condizione(dette):
                return True, dette
            if time.monotonic() > fine:
                return False, dette
            time.sleep(0.02)

    def quiete(self, calma=0.5, limite=10.0):
        """Waits until nothing has been said for a while, so that what a step set off has been
        said; the lines said meanwhile."""
        fine = time.monotonic() + limite
        ultima = time.monotonic()
        dette = []
        while time.monotonic() < fine:
            nuove = self.nuove()
            if nuove:
                dette += nuove
                ultima = time.monotonic()
            elif time.monotonic() - ultima >= calma:
                break
            time.sleep(0.02)
        return dette


def contiene(dette, nomi):
    """Whether every name is among the words said, each as a whole run of words."""
    testo = " " + " ".join(" ".join(parole(r)) for r in dette) + " "
    return all(" " + " ".join(parole(n)) + " " in testo for n in nomi)


def posti(app):
    """A fresh reading of the window (this client keeps no cache: it runs no event loop):
    every object with its name, role, showing and visible states, and its centre."""
    trovati = []

    def visita(oggetto, dentro):
        stati = oggetto.getState()
        mostrato = stati.contains(pyatspi.STATE_SHOWING) and stati.contains(
            pyatspi.STATE_VISIBLE
        )
        figli = [oggetto.getChildAtIndex(i) for i in range(oggetto.childCount)]
        figli = [f for f in figli if f is not None]
        riga = {
            "oggetto": oggetto,
            "nome": oggetto.name,
            # By the role itself: at-spi2's names of the roles change between releases.
            "ruolo": oggetto.getRole(),
            "mostrato": mostrato and dentro,
            "figli_mostrati": 0,
        }
        trovati.append(riga)
        for figlio in figli:
            prima = len(trovati)
            visita(figlio, mostrato and dentro)
            if trovati[prima]["mostrato"]:
                riga["figli_mostrati"] += 1

    visita(app, True)
    return trovati


def luoghi(righe):
    """The named places a reader is shown: shown objects with a name and nothing shown inside,
    the window's frame apart, which is the title and not a place."""
    return [
        r["nome"]
        for r in righe
        if r["mostrato"] and r["nome"] and r["figli_mostrati"] == 0 and r["ruolo"] != pyatspi.ROLE_FRAME
    ]


def premibile(riga):
    try:
        azione = riga["oggetto"].queryAction()
    except NotImplementedError:
        return False
    return "Press" in [azione.getName(i) for i in range(azione.nActions)]


def puntatore():
    """Where the X server has the pointer."""
    uscita = subprocess.run(["xdotool", "getmouselocation", "--shell"], capture_output=True,
                            text=True, check=True).stdout
    valori = dict(r.split("=", 1) for r in uscita.split())
    x, y = (int(valori[asse]) for asse in ("X", "Y"))
    return x, y


def clic(riga):
    """A click of the mouse at the centre of the place, as a person makes it: the pointer
    brought there, and the button pressed once the pointer is there; the point. A move that
    has not brought the pointer there in a while is made again, and said."""
    estensione = riga["oggetto"].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x = estensione.x + estensione.width // 2
    y = estensione.y + estensione.height // 2
    for _ in range(3):
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
        fine = time.monotonic() + ATTESA_PUNTATORE
        while (dove := puntatore()) != (x, y) and time.monotonic() < fine:
            time.sleep(0.02)
        if dove == (x, y):
            break
        print(f"the pointer at {dove[0]},{dove[1]}, {ATTESA_PUNTATORE} s after its move to "
              f"{x},{y} for {riga['nome']!r}: moved again")
    else:
        raise SystemExit(f"the pointer never reached {x},{y} for {riga['nome']!r}")
    subprocess.run(["xdotool", "click", "1"], check=True)
    return x, y


def dopo_il_clic(riga, punto, finestra):
    """How a place stands after a click on it that changed nothing, for the failure's message:
    its extents and showing as the reader saw them and as the window tells them asked anew,
    whether the window is active, and where the pointer is beside the click."""
    oggetto = riga["oggetto"]

    def come():
        e = oggetto.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (f"{e.x},{e.y} {e.width}x{e.height}, shown "
                f"{oggetto.getState().contains(pyatspi.STATE_SHOWING)}")

    visto = come()
    oggetto.clear_cache()
    finestra.clear_cache()
    attiva = finestra.getState().contains(pyatspi.STATE_ACTIVE)
    x, y = puntatore()
    return (f"({riga['nome']} at {visto} as the reader saw it, at {come()} asked anew; the window"
            f" active {attiva}; the click at {punto[0]},{punto[1]}, the pointer at {x},{y})")


def ferma(*numeri, attesa=10.0):
    """Asks processes to end, all at once, and kills those that have not ended in time: each
    known by its start time too, so that a number given meanwhile to another is left alone."""
    restano = []
    for pid in numeri:
        processo = processi.identita(pid)
        if processo is None:
            continue
        try:
            os.kill(pid, signal.SIGTERM)
            restano.append(processo)
        except (ProcessLookupError, PermissionError):
            pass
    fine = time.monotonic() + attesa
    while restano and time.monotonic() < fine:
        restano = [p for p in restano if processi.vivo(p) and processi.stato(p[0]) != "Z"]
        if restano:
            time.sleep(0.02)
    for pid, _ in restano:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


# The properties of a desktop's screen-reader switch on the accessibility bus, those this
# at-spi2-core has: 2.62 has only IsEnabled.
INTERRUTTORE = ("ScreenReaderEnabled", "IsEnabled")


def proprieta_bus(metodo, nome, *valore):
    """Gets or sets a property of org.a11y.Status on the session's accessibility bus launcher:
    the answer, or None where this at-spi2-core has no such property."""
    fatto = subprocess.run(
        ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
         "/org/a11y/bus", f"org.freedesktop.DBus.Properties.{metodo}",
         "string:org.a11y.Status", f"string:{nome}", *valore],
        capture_output=True, text=True,
    )
    if fatto.returncode == 0:
        return fatto.stdout
    if "InvalidArgs" in fatto.stderr or "UnknownProperty" in fatto.stderr:
        return None
    raise SystemExit(f"org.a11y.Status {nome}: {metodo} failed: {fatto.stderr}")


def interruttore():
    """The switch's properties that this at-spi2-core has, each with whether it is on."""
    stati = {}
    for nome in INTERRUTTORE:
        detto = proprieta_bus("Get", nome)
        if detto is not None:
            stati[nome] = detto.split()[-1] == "true"
    if not stati:
        raise SystemExit("org.a11y.Status has no screen-reader switch")
    return stati


def mancanti(attesi, linee):
    """The expected names that the lines of flat review do not read: each name must be a
    whole run of words of one line, and each run reads only one place, the longest names
    taken first, so that "computer" is not found inside "Carta del computer"."""
    linee = [parole(linea) for linea in linee]
    restano = []
    for nome in sorted(attesi, key=lambda n: -len(parole(n))):
        cercate = parole(nome)
        trovato = False
        for linea in linee:
            for i in range(len(linea) - len(cercate) + 1):
                if linea[i : i + len(cercate)] == cercate:
                    linea[i : i + len(cercate)] = [None] * len(cercate)
                    trovato = True
                    break
            if trovato:
                break
        if not trovato:
            restano.append(nome)
    return restano


# The keys of flat review that go to the window's first line.
PRIMA_LINEA = ("Insert+KP_7", "Insert+KP_Home")


class RevisioneRipartita(Exception):
    """Orca made a new flat-review context at the window's frame in the middle of a walk, as it
    does at times on a loaded machine or in a burst of AT-SPI events: it said the window's title
    where a line or a word of the table was due."""


class Partita:
    def __init__(self, programma, cartella, avvio, accensione):
        self.programma = programma
        self.cartella = cartella
        self.avvio = avvio
        self.accensione = accensione
        self.errori = []
        self.trascrizione = []
        self.processi = []
        # Before anything starts: a process is given to its reaper as its parent ends.
        self.senza_raccoglitore = processi.diventa_raccoglitore()
        self.saltato = None
        self.orca = None
        # The Qt platform the game must have taken, where the driver knows it.
        self.piattaforma_attesa = None
        # The window's title, which no line of the table reads: heard in a walk, flat review
        # started again at the frame.
        self.titolo = None
        # How many times flat review started again in the step under way.
        self.ripartenze = 0
        self.voce = Voce(os.path.join(cartella, "detto.txt"))
        # The game's news as AT-SPI carries them (annunci_atspi.py), what Orca was given to say.
        self.annunci = Voce(os.path.join(cartella, "annunci.txt"))
        # The speech server's socket, in the session's runtime folder: a socket's path is
        # short, a build folder's may not be.
        self.presa = os.path.join(os.environ.get("XDG_RUNTIME_DIR", cartella), "speechd.sock")

    def verifica(self, condizione, messaggio):
        if not condizione:
            self.errori.append(messaggio)

    # The programs.

    def ambiente(self):
        casa = os.path.join(self.cartella, "casa")
        ambiente = dict(os.environ)
        ambiente.update(
            {
                # Orca's own settings, here; the desktop's (GSettings, where the screen-reader
                # switch is kept) stay those of the session, con_desktop.sh's own, so
                # that Orca reads the switch where the bus's launcher and dconf-service write it.
                "HOME": casa,
                "XDG_DATA_HOME": os.path.join(casa, ".local", "share"),
                "XDG_CACHE_HOME": os.path.join(casa, ".cache"),
                "XDG_STATE_HOME": os.path.join(casa, ".local", "state"),
                "SPEECHD_ADDRESS": "unix_socket:" + self.presa,
                # Orca speaks its own messages in English, whatever the machine's language.
                "LANG": "C.UTF-8",
                "LANGUAGE": "",
                "LC_ALL": "C.UTF-8",
            }
        )
        return ambiente

    def configura_voce(self):
        """speech-dispatcher with one output module, the generic one, whose command appends
        the text to speak to detto.txt; no sound card, no text preprocessing, so that the
        file holds the words Orca asked for."""
        sd = os.path.join(self.cartella, "sd")
        shutil.rmtree(sd, ignore_errors=True)
        os.makedirs(os.path.join(sd, "modules"))
        os.makedirs(os.path.join(sd, "log"))
        with open(os.path.join(sd, "speechd.conf"), "w", encoding="utf-8") as f:
            f.write(
                f'CommunicationMethod "unix_socket"\n'
                f'SocketPath "{self.presa}"\n'
                f'LogDir "{sd}/log"\n'
                f"LogLevel 3\n"
                f'AudioOutputMethod "alsa"\n'
                f'AudioALSADevice "null"\n'
                f'AddModule "registro" "sd_generic" "registro.conf"\n'
                f"DefaultModule registro\n"
            )
        with open(os.path.join(sd, "modules", "registro.conf"), "w", encoding="utf-8") as f:
            # The module quotes the text for the shell itself; one line per text.
            f.write(
                "GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> "
                + self.voce.file
                + '"\n'
                'GenericDefaultCharset "utf-8"\n'
                "GenericMaxChunkLength 100000\n"
            )
            # The languages Orca asks for, by its locale: "c" for C.UTF-8 from Orca 48.
            for lingua in ("c", "en", "en-US", "it", "it-IT"):
                f.write(f'GenericLanguage "{lingua}" "{lingua}" "utf-8"\n')
                f.write(f'AddVoice "{lingua}" "MALE1" "registro"\n')
        return sd

    def propri(self):
        """The numbers of the processes started here and not yet waited for: their Popen
        waits for them, and takes their exit status."""
        return {processo.pid for processo in self.processi if processo.returncode is None}

    def raccogli(self):
        """Reaps the orphans given to the test, leaving its own children to their Popen."""
        return processi.raccogli_orfani(self.propri())

    def avvia(self, comando, aggiunte=None, **opzioni):
        # Each in a session of its own, which what it starts keeps when it outlives it.
        ambiente = opzioni.pop("env", None) or self.ambiente()
        ambiente.update(aggiunte or {})
        processo = subprocess.Popen(comando, env=ambiente, start_new_session=True, **opzioni)
        self.processi.append(processo)
        return processo

    def avvia_orca(self, log):
        # Orca refuses to start while another Orca of the same user runs anywhere on the
        # machine, and --replace would kill that one, a person's screen reader perhaps. In a
        # process namespace of its own it sees only itself; where there is none and another
        # runs, the test cannot run, and says so.
        orca = ["orca"]
        separata = namespace()
        if separata:
            orca = separata + orca
        else:
            altre = processi.altre_orca(ATTESA_RACCOLTA)
            if altre:
                print(f"SKIP: no process namespace can be made here, and another Orca of this "
                      f"user runs ({'; '.join(processi.descrivi(p) for p in altre)}): Orca "
                      f"would refuse to start")
                raise SystemExit(SALTATO)
            print("no process namespace for Orca: it starts only while no other Orca runs")
        if os.environ.get("SORVANTA_ORCA_DEBUG"):
            orca += ["--debug-file", os.path.join(self.cartella, "orca.debug")]
        # What Orca needs in its environment on this desktop, as a player there sets it for
        # Orca alone (the desktop's SORVANTA_AMBIENTE_ORCA, NAME=VALUE words): not for the game,
        # whose own faults it could hide.
        aggiunte = dict(voce.split("=", 1) for voce in
                        shlex.split(os.environ.get("SORVANTA_AMBIENTE_ORCA", "")))
        processo = self.orca = self.avvia(orca, aggiunte, stdout=log, stderr=subprocess.STDOUT)
        # Orca says it is on once it is ready.
        pronta, _ = self.voce.attendi(lambda d: len(d) > 0 or processo.poll() is not None,
                                      TEMPO_AVVIO)
        if not pronta or processo.poll() is not None:
            log.flush()
            with open(log.name, encoding="utf-8", errors="replace") as f:
                uscita = f.read()
            if not separata and "Another screen reader process is already running" in uscita:
                # One started meanwhile.
                altre = processi.altre_orca()
                print(f"SKIP: no process namespace can be made here, and another Orca of this "
                      f"user started beside this one "
                      f"({'; '.join(processi.descrivi(p) for p in altre) or 'ended since'})")
                raise SystemExit(SALTATO)
            raise SystemExit(f"Orca said nothing on starting (exit status {processo.poll()}):\n"
                             + uscita)

    def avvia_voce(self, tentativi=3, attesa=20.0):
        """Starts speech-dispatcher and waits for its socket. It opens it in a fraction of a
        second; one that has ended first, or has not opened it in time on a loaded machine, is
        stopped and started afresh, with what it wrote, up to the given number of times."""
        for tentativo in range(1, tentativi + 1):
            sd = self.configura_voce()
            if os.path.exists(self.presa):
                os.unlink(self.presa)
            uscita = open(os.path.join(sd, "uscita.txt"), "w", encoding="utf-8")
            voce = self.avvia(
                ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", sd,
                 "--socket-path", self.presa, "--pid-file",
                 os.path.join(sd, "pid"), "--log-dir", os.path.join(sd, "log")],
                stdout=uscita, stderr=subprocess.STDOUT,
            )
            fine = time.monotonic() + attesa
            while not os.path.exists(self.presa):
                if voce.poll() is not None or time.monotonic() > fine:
                    break
                time.sleep(0.05)
            else:
                return
            stato = f"ended with status {voce.returncode}" if voce.returncode is not None \
                else f"had not opened it in {attesa:.0f} s"
            ferma(voce.pid)
            voce.wait()
            uscita.close()
            print(f"speech-dispatcher, try {tentativo} of {tentativi}, {stato}; it wrote:")
            for nome in ("uscita.txt", os.path.join("log", "speech-dispatcher.log")):
                if os.path.exists(os.path.join(sd, nome)):
                    with open(os.path.join(sd, nome), encoding="utf-8", errors="replace") as f:
                        print("".join(f.readlines()[-20:]), end="")
        raise SystemExit(f"speech-dispatcher did not open its socket in {tentativi} tries")

    def avvia_tutto(self, avvio, accensione):
        """Starts speech-dispatcher, then Orca and the window program in the order given (avvio:
        "prima", Orca before the game, or "dopo"), Orca turned on as a desktop's screen-reader
        switch does (accensione "interruttore": ScreenReaderEnabled set on the session bus
        first) or started alone ("sola": Orca itself sets IsEnabled)."""
        shutil.rmtree(self.cartella, ignore_errors=True)
        os.makedirs(os.path.join(self.cartella, "casa"))
        log = open(os.path.join(self.cartella, "programmi.log"), "w", encoding="utf-8")
        self.avvia_voce()

        def accendi():
            if accensione == "interruttore":
                # The first property a desktop's switch sets.
                for nome in INTERRUTTORE:
                    if proprieta_bus("Set", nome, "variant:boolean:true") is not None:
                        print(f"org.a11y.Status {nome} set true")
                        break
                else:
                    raise SystemExit("org.a11y.Status has no switch to set")
            self.avvia_orca(log)

        if avvio == "prima":
            accendi()
        else:
            # The game must join the bus by itself: on a desktop whose reader is already on (a
            # setting left by another run) the bridge would join it for the switch, and a game
            # that no longer joins by itself would pass unseen.
            accesi = [nome for nome, acceso in interruttore().items() if acceso]
            if accesi:
                raise SystemExit(
                    f"the desktop's screen-reader switch is already on as the game starts "
                    f"({', '.join(accesi)} true on org.a11y.Status): the desktop's settings "
                    f"are not the test's own")
        self.avvia_gioco(log)
        self.ascolta_annunci(log)
        titolo = self.titolo = self.finestra()["nome"]
        # The window manager gives the new window the focus: keys go to it from then on.
        self.attendi_attiva()
        if avvio == "dopo":
            # Orca, started on a desktop where the game already has the focus, presents it.
            self.voce.nuove()
            accendi()
        # Orca follows the window once it has said its title.
        seguita, dette = self.voce.attendi(lambda d: contiene(d, [titolo]), TEMPO_AVVIO)
        if not seguita:
            # Orca, started after the window opened, takes the smallest window that claims to be
            # active: another program's that claims it too is named.
            altre = "".join(f"; {a} claims to be active too" for a in self.altre_attive())
            raise SystemExit(f"Orca did not say the window's title {titolo!r}: it said "
                             f"{dette}{altre}")
        print(f"Orca started {avvio} the game ({accensione}) said: {dette}")
        self.voce.quiete()
        self.sullo_schermo()

    def sullo_schermo(self):
        """On X11 the window opens wholly on the screen: a person sees and clicks every place of
        it. A Wayland client is told no place of its own on the screen."""
        if os.environ.get("XDG_SESSION_TYPE") != "x11":
            return
        e = self.finestra()["oggetto"].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        larghezza, altezza = map(int, subprocess.run(
            ["xdotool", "getdisplaygeometry"], capture_output=True, text=True,
            check=True).stdout.split())
        if e.x < 0 or e.y < 0 or e.x + e.width > larghezza or e.y + e.height > altezza:
            raise SystemExit(f"the window opened at {e.x},{e.y} {e.width}x{e.height}, not wholly "
                             f"on the {larghezza}x{altezza} screen")

    def avvia_gioco(self, log):
        ambiente = self.programma.ambiente(self.ambiente())
        impostate = [v for v in VARIABILI_ACCESSIBILITA if v in ambiente]
        if impostate:
            raise SystemExit(f"the game would start with {', '.join(impostate)} set: it must "
                             f"join the accessibility bus by itself")
        gioco = self.avvia(self.programma.comando(ambiente), env=ambiente, stdout=log,
                           stderr=subprocess.STDOUT)
        self.processo_gioco = gioco
        try:
            self.app = applicazione(TEMPO_AVVIO, lambda app: self.programma.sua(app, gioco.pid),
                                    self.programma.descrizione)
        except SystemExit as errore:
            if self.avvio == "dopo":
                raise SystemExit(f"{errore}: with the desktop's screen reader off, the game did "
                                 f"not join the bus by itself, and a screen reader turned on "
                                 f"later would never find it") from None
            raise
        # Qt has chosen its platform by the time the window is on the bus.
        caricate = piattaforme_caricate(gioco.pid)
        print(f"the game runs on Qt's platform {', '.join(sorted(caricate)) or '(none seen)'}")
        if self.piattaforma_attesa and caricate != {self.piattaforma_attesa}:
            raise SystemExit(f"the game took Qt's platform {sorted(caricate)}, not "
                             f"{self.piattaforma_attesa}")

    def altre_attive(self):
        """The top-level windows of other programs on the accessibility bus that claim to be
        active, each named by its program, role and name."""
        altre = []
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None or app.name == self.app.name:
                continue
            for j in range(app.childCount):
                finestra = app.getChildAtIndex(j)
                if finestra is not None and finestra.getState().contains(pyatspi.STATE_ACTIVE):
                    altre.append(f"{app.name}'s {finestra.getRoleName()} {finestra.name!r}")
        return altre

    def ascolta_annunci(self, log):
        """The listener that keeps the game's news, listening before the first play."""
        qui = os.path.dirname(os.path.abspath(__file__))
        ascolto = self.avvia([sys.executable, os.path.join(qui, "annunci_atspi.py"),
                              self.annunci.file], stdout=log, stderr=subprocess.STDOUT)
        fine = time.monotonic() + TEMPO_AVVIO
        while not os.path.exists(self.annunci.file):
            if ascolto.poll() is not None or time.monotonic() > fine:
                raise SystemExit(f"the listener of the game's news did not start (status "
                                 f"{ascolto.poll()})")
            time.sleep(0.05)

    def tagliate(self, condizione, dette, descrizione):
        """Orca stops speaking at a press of the mouse, also one it made itself: on a loaded
        machine the press of Orca's own click reaches it through at-spi's registry after the
        game's news of that click, which Orca then cuts short. Where what Orca said of the
        news is their start, and the news the game sent for the step hold the condition, the
        step has been answered: it is said in the log and the transcript, and the words are
        those the game sent, as a player hears them again. Whether it is so, and the words."""
        for annuncio in self.annunci.nuove():
            scritte = parole(annuncio)
            for prima in range(len(dette)):
                # Orca 43 says the notification's role before its name.
                udite = parole(" ".join(dette[prima:]))
                if udite[:1] == ["notification"]:
                    udite = udite[1:]
                if (udite and len(udite) < len(scritte) and scritte[: len(udite)] == udite
                        and condizione(dette[:prima] + [annuncio])):
                    detto = (f"{descrizione}: Orca cut its own words short after {udite!r}; "
                             f"the game sent {annuncio!r}")
                    print(detto)
                    self.trascrizione.append((detto, [], None))
                    return True, dette[:prima] + [annuncio]
        return False, dette

    def attendi_attiva(self):
        fine = time.monotonic() + TEMPO_AVVIO
        while not self.finestra()["oggetto"].getState().contains(pyatspi.STATE_ACTIVE):
            if time.monotonic() > fine:
                raise SystemExit("the table's window never became the active window")
            time.sleep(0.05)

    def ferma_tutto(self):
        # Orca first, while the speech server and the game it speaks of are there: asked to
        # stop, it says "Screen reader off." and may then wait on a bus that is going away.
        # Then the others, together. Whatever does not end in time is killed, also an Orca
        # inside a namespace, which the namespace's unshare only waits for, and with each all
        # that it started, its children's children too, and what is left in its session once it
        # has ended, and with the others every orphan given to the test, also one that has left
        # its session: where Orcas take turns, a process that outlived the test, still named
        # Orca as forked, or ended and not yet reaped, would be taken by the next Orca test for
        # another Orca. The test ends once none is left, its orphans reaped by itself.
        orca = [p for p in self.processi if p is self.orca]
        altri = [p for p in self.processi if p is not self.orca]
        restano = []
        for gruppo in (orca, altri):
            vivi = [processo for processo in gruppo if processo.poll() is None]
            sessioni = {processo.pid for processo in vivi}
            loro = set(processi.di_sessioni(sessioni))
            for processo in vivi:
                loro.update(processi.discendenti(processo.pid))
            if gruppo is altri:
                for orfano in processi.orfani(self.propri()):
                    loro.add(orfano)
                    loro.update(processi.discendenti(orfano[0]))
            loro = [p for p in loro if p[0] not in sessioni]
            ferma(*[pid for pid, _ in loro], *[processo.pid for processo in vivi])
            for processo in vivi:
                processo.wait()
            rimasti = [p for p in processi.di_sessioni(sessioni) if p not in loro]
            ferma(*[pid for pid, _ in rimasti])
            restano += processi.attendi_fine(loro + rimasti, TEMPO_AVVIO, self.raccogli)
        self.lasciati([pid for pid, _ in restano])

    def lasciati(self, restano):
        """What is still there once the test has stopped it all: each one running is a fault.
        An ended one that this test could not take as its reaper, and that the machine's init
        does not reap, is said in one line, naming what the machine lacks: the test is then
        skipped, or fails where an Orca is among them."""
        finiti = [pid for pid in restano if processi.stato(pid) == "Z"
                  and processi.campi(pid) and int(processi.campi(pid)[1]) == 1]
        for pid in restano:
            if pid not in finiti:
                self.errori.append(f"still there {TEMPO_AVVIO:.0f} s after the test stopped "
                                   f"it: {processi.descrivi(pid)}")
        if not finiti:
            return
        perche = (f"the test could not be their reaper ({self.senza_raccoglitore})"
                  if self.senza_raccoglitore else "though the test is their reaper, they were "
                  "given to the init")
        riga = (f"{len(finiti)} ended process{'es' if len(finiti) > 1 else ''} of the "
                f"test's left unreaped "
                f"({', '.join(f'[{processi.nome(pid)}] {pid}' for pid in finiti)}): this "
                f"machine lacks a reaper for them: its init (pid 1, {processi.nome(1)}) reaps "
                f"no ended orphans, and {perche}")
        orche = [pid for pid in finiti if processi.nome(pid) == "orca"]
        if orche:
            self.errori.append(
                f"{riga}; an ended Orca never reaped ({', '.join(map(str, orche))}) is counted "
                f"by Orca as running: it blocks the next Orca test that has no process "
                f"namespace of its own, which skips, and any Orca of this user started outside "
                f"one here")
        else:
            self.saltato = riga

    # What the window shows.

    def righe(self):
        return posti(self.app)

    def finestra(self):
        return next(r for r in self.righe() if r["ruolo"] == pyatspi.ROLE_FRAME)

    def mostrati(self, righe):
        return [r for r in righe if r["mostrato"]]

    def uno(self, righe, condizione, descrizione):
        for r in self.mostrati(righe):
            if condizione(r) and premibile(r):
                return r
        raise SystemExit(f"nothing to click for {descrizione}")

    def nomi(self, righe, ruolo, condizione=lambda nome: True):
        return [r["nome"] for r in self.mostrati(righe) if r["ruolo"] == ruolo
                and r["nome"] and condizione(r["nome"])]

    # The steps.

    def passo(self, azione, descrizione, attesi):
        """Acts, then waits for Orca to say every expected name within the time allowed. What
        came before has been said: every step ends waiting for its own last words."""
        self.voce.nuove()
        self.annunci.nuove()
        inizio = time.monotonic()
        azione()
        detto, dette = self.voce.attendi(lambda d: contiene(d, attesi()), TEMPO_VOCE)
        tempo = time.monotonic() - inizio
        if not detto:
            detto, _ = self.tagliate(lambda d: contiene(d, attesi()), dette, descrizione)
        self.trascrizione.append((descrizione, dette, tempo))
        self.verifica(
            detto,
            f"{descrizione}: within {TEMPO_VOCE} s Orca said {dette}, without all of {attesi()}",
        )

    def passa(self, nome):
        """Presses a key of flat review that moves by a line or a word, and returns what Orca
        said of it: one text, after any echo of the modifier, so its end is known."""

        def eco(detta):
            return nome.startswith("Insert+") and detta.strip().lower() == ECO_MODIFICATORE

        self.voce.nuove()
        self.tastiera.premi(nome)
        _, dette = self.voce.attendi(lambda d: any(not eco(r) for r in d), TEMPO_VOCE)
        dette = [r for r in dette if not eco(r)]
        if not dette:
            raise SystemExit(f"{nome}: within {TEMPO_VOCE} s Orca said nothing of flat review")
        # The first line may be the title itself, as Orca 51 reads it: due there, not elsewhere.
        if (self.titolo and nome not in PRIMA_LINEA
                and contiene(dette[-1:], [self.titolo])):
            raise RevisioneRipartita(f"{nome} was answered with the title, {dette[-1]!r}")
        return dette[-1]

    def nuovo_passo(self):
        """A step of the game begins: flat review has not started again in it yet."""
        self.ripartenze = 0

    def cammina(self, cammino, di_nuovo=None):
        """Runs a walk of flat review and gives back what it gives. A walk that finds flat review
        started again walks again, as a player would (di_nuovo where that is not the same walk),
        and says so in the log; the second time in one step fails. Flat review that started
        again is on: walking again needs no key to turn it on."""
        while True:
            try:
                return cammino()
            except RevisioneRipartita as ripartita:
                self.ripartenze += 1
                detto = f"flat review started again ({ripartita})"
                if self.ripartenze > 1:
                    raise SystemExit(f"{detto}, the second time in one step") from None
                print(f"{detto}; walking again")
                self.trascrizione.append((f"{detto}; walking again", [], None))
                cammino = di_nuovo or cammino

    def revisione(self, accesa):
        """Flat review on or off with its key, waiting for Orca to say so, and on entering also
        for where review starts, which Orca says next (Orca 43, 48 and 51)."""
        frase = "Entering flat review" if accesa else "Leaving flat review"

        def detta(d):
            dopo = [i for i, r in enumerate(d) if frase in r]
            return bool(dopo) and (not accesa or len(d) > dopo[0] + 1)

        self.voce.nuove()
        self.tastiera.premi("KP_Subtract")
        detto, dette = self.voce.attendi(detta, TEMPO_VOCE)
        if not detto:
            raise SystemExit(f"KP_Subtract: within {TEMPO_VOCE} s Orca said only {dette}, "
                             f"not {frase!r}" + (" and where review starts" if accesa else ""))

    def rivedi(self, dove):
        """Flat review of the whole window with Orca's keys: on, to the last line, to the
        first, then line by line down to the last again, and off. Every named place a fresh
        client finds shown must be in the lines read."""
        attesi = luoghi(self.righe())
        self.nuovo_passo()
        self.revisione(True)
        ultima, linee = self.cammina(self.scorri)
        self.revisione(False)
        self.verifica(linee[-1] == ultima,
                      f"flat review {dove} never reached its last line {ultima!r}: {linee}")
        restano = mancanti(attesi, linee)
        self.trascrizione.append((f"flat review {dove}", linee, None))
        print(f"flat review {dove}: {len(attesi) - len(restano)} of {len(attesi)} named "
              f"places read in {len(linee)} lines")
        self.verifica(
            not restano,
            f"flat review {dove} does not read {restano}; it reads {linee}; "
            f"a fresh client finds {attesi}",
        )

    def scorri(self):
        """Flat review's last line, then every line from the first down to it."""
        # The last line, as a person makes sure of it: asked again until Orca says the same
        # twice, so that news that Orca, on a loaded machine, says late is not taken for it.
        ultima = self.passa("Insert+KP_Page_Up")
        for _ in range(4):
            di_nuovo = self.passa("Insert+KP_Page_Up")
            if di_nuovo == ultima:
                break
            ultima = di_nuovo
        linee = [self.passa("Insert+KP_Home")]
        while linee[-1] != ultima and len(linee) < 80:
            linee.append(self.passa("KP_Page_Up"))
        return ultima, linee

    def gioca(self):
        righe = self.righe()
        # One trick: whichever side may play, the player with its first card, the computer
        # through its label. Once both cards are down, who takes the trick is written beside
        # them, and must be said with the second.
        def risultato():
            return self.nomi(self.righe(), pyatspi.ROLE_LABEL, lambda n: n.startswith("la 'mano'"))

        for _ in range(2):
            righe = self.righe()
            mano = [r for r in self.mostrati(righe) if CARTA.match(r["nome"]) and premibile(r)
                    and r["ruolo"] == pyatspi.ROLE_PUSH_BUTTON]
            if mano:
                carta = mano[0]["nome"]
                self.passo(lambda r=mano[0]: clic(r), f"the player plays {carta}",
                           lambda c=carta: [c] + risultato())
            else:
                computer = self.uno(righe, lambda r: r["nome"] == "computer", "the computer")
                # The computer's card is the one in the middle that was not there before.
                prima = self.nomi(righe, pyatspi.ROLE_IMAGE, CARTA.match)

                def giocata(prima=prima):
                    dopo = self.nomi(self.righe(), pyatspi.ROLE_IMAGE, CARTA.match)
                    nuove = [n for n in dopo if n not in prima] or ["(the computer's card)"]
                    return nuove + risultato()

                self.passo(lambda r=computer: clic(r), "the computer plays", giocata)
            righe = self.righe()
            if len(self.nomi(righe, pyatspi.ROLE_IMAGE, CARTA.match)) == 1:
                self.rivedi("with one card of the trick played")
        self.verifica(risultato(), "no result is written beside the complete trick")
        self.rivedi("with the trick complete")

        # The refill: the cards that fill the empty places of the hands must be said.
        mazzo = self.uno(righe, lambda r: r["nome"].startswith("MAZZO"), "the stock")
        def mani():
            return [r["nome"] for r in self.mostrati(self.righe()) if r["ruolo"] == pyatspi.ROLE_PUSH_BUTTON
                    and (CARTA.match(r["nome"]) or r["nome"] == "Carta del computer")]

        mani_prima = mani()

        def pescate():
            # The drawn cards are what the hands hold now beyond what they held.
            nuove = mani()
            for nome in mani_prima:
                if nome in nuove:
                    nuove.remove(nome)
            return nuove or ["(the cards drawn)"]

        self.passo(lambda: clic(mazzo), "the trick is collected", pescate)
        # The winner's pile and its counters are on the table now.
        self.rivedi("after the refill")

        # The taken-cards view, from the pile of the side that took the trick.
        righe = self.righe()
        mucchio = self.uno(righe, lambda r: r["nome"].startswith("Carte acquisite dal "),
                           "a pile")
        # Opening and closing the view are told in words: heard before the next keys, so that
        # a late piece of news is never taken for what flat review reads.
        self.voce.nuove()
        clic(mucchio)
        fine = time.monotonic() + TEMPO_AVVIO
        while not any(r["nome"] == "CHIUDI" for r in self.mostrati(self.righe())):
            if time.monotonic() > fine:
                raise SystemExit("the taken-cards view did not open")
            time.sleep(0.05)
        detto, dette = self.voce.attendi(lambda d: contiene(d, ["Carte acquisite dal"]),
                                         TEMPO_VOCE)
        self.verifica(detto, f"opening the taken-cards view, Orca said only {dette}")
        self.rivedi("in the taken-cards view")
        self.voce.nuove()
        chiudi = self.uno(self.righe(), lambda r: r["nome"] == "CHIUDI", "CHIUDI")
        punto = clic(chiudi)
        fine = time.monotonic() + TEMPO_AVVIO
        while any(r["nome"] == "CHIUDI" for r in self.mostrati(self.righe())):
            if time.monotonic() > fine:
                raise SystemExit("the taken-cards view did not close "
                                 + dopo_il_clic(chiudi, punto, self.finestra()["oggetto"]))
            time.sleep(0.05)
        detto, dette = self.voce.attendi(lambda d: contiene(d, ["CHIUDI"]), TEMPO_VOCE)
        self.verifica(detto, f"closing the taken-cards view, Orca said only {dette}")
        self.nuova_partita()

    def nuova_partita(self):
        """F2 from the keyboard: Orca must say the new trump card and the player's new hand."""

        def nuova_mano():
            righe = self.righe()
            sorvanta = self.nomi(righe, pyatspi.ROLE_IMAGE, lambda n: n.endswith(" - SORVANTA"))
            mano = [r["nome"] for r in self.mostrati(righe)
                    if r["ruolo"] == pyatspi.ROLE_PUSH_BUTTON and CARTA.match(r["nome"])]
            return sorvanta + mano

        self.passo(lambda: self.tastiera.premi("F2"), "F2 deals a new game", nuova_mano)

    def nuova_tastiera(self):
        """The keyboard the steps press keys on: the desktop's."""
        return tastiere.tastiera()

    def esegui(self):
        self.tastiera = self.nuova_tastiera()
        try:
            self.avvia_tutto(self.avvio, self.accensione)
            self.gioca()
        finally:
            self.ferma_tutto()
            self.tastiera.chiudi()
        with open(os.path.join(self.cartella, "trascrizione.txt"), "w", encoding="utf-8") as f:
            for descrizione, dette, tempo in self.trascrizione:
                durata = f" ({tempo:.2f} s)" if tempo is not None else ""
                f.write(f"{descrizione}{durata}:\n")
                for riga in dette:
                    f.write(f"    {riga}\n")
        for descrizione, dette, tempo in self.trascrizione:
            if tempo is not None:
                print(f"{descrizione}: {dette} after {tempo:.2f} s")
        for errore in self.errori:
            print(errore, file=sys.stderr)
        if self.errori:
            return 1
        if self.saltato:
            print(f"SKIP: {self.saltato}")
            return SALTATO
        return 0


AVVII = ("prima", "dopo")
ACCENSIONI = ("interruttore", "sola")


def main(classe=None):
    gioco, argomenti = programma(sys.argv[1:])
    if gioco is None or len(argomenti) != 3 or argomenti[1] not in AVVII \
            or argomenti[2] not in ACCENSIONI:
        print(sys.modules[classe.__module__ if classe else __name__].__doc__, file=sys.stderr)
        return 2
    classe = classe or Partita
    return classe(gioco, os.path.abspath(argomenti[0]), argomenti[1], argomenti[2]).esegui()


if __name__ == "__main__":
    sys.exit(main())
