"""Keys as KWin takes them on Wayland from a program it trusts: by evdev key code through its
fake input protocol, sent by tastiera_kwin (the C client built beside the tests, named by
SORVANTA_TASTIERA_KWIN), each held about as long as a person holds it, with nothing added.
KWin turns them into the keys of its keyboard, as if typed.

The client is granted the protocol as Plasma grants it, by a desktop file of the session that
names it (desktop/kwin_wayland.sh writes it); one long-lived client sends every key, and answers
each once KWin has handled it."""

import os
import select
import subprocess
import time

from tastiera_gnome import CODICI, TENUTA

# From KWin 6.3, which hands Orca the keys itself, Orca's modifier pressed again within the key
# repeat delay (600 ms) of its last press or release is taken for a double press and passed on
# to the window (KWin's a11ykeyboardmonitor.cpp): the next key's release is taken for its
# release, its own release is kept from the window, and the window repeats Insert into Orca 25
# times a second. A person's keyboard meets it too, whose keys take the same way. The chords
# with Insert leave that room after the last Insert.
INTERVALLO_INSERT = 0.7

# A bound for a loaded machine, not a measure of speed.
TEMPO_RISPOSTA = 20.0


class Tastiera:
    """A keyboard of KWin's: the fake input client, alive as long as this object, that presses
    keys."""

    def __init__(self):
        programma = os.environ.get("SORVANTA_TASTIERA_KWIN")
        if not programma:
            raise SystemExit("SORVANTA_TASTIERA_KWIN names no fake input client")
        self.client = subprocess.Popen([programma], stdin=subprocess.PIPE,
                                       stdout=subprocess.PIPE, text=True, bufsize=1)
        self.ultimo_insert = None
        riga = self._risposta()
        if riga != "ready":
            stato = self.client.wait(TEMPO_RISPOSTA)
            raise SystemExit(f"{programma} did not start (exit status {stato}, said {riga!r})")

    def _risposta(self):
        # The client answers each line once KWin has the key; one that hangs would hang the
        # test, so its answer is waited for within a bound.
        pronti, _, _ = select.select([self.client.stdout], [], [], TEMPO_RISPOSTA)
        if not pronti:
            raise SystemExit(f"the fake input client did not answer in {TEMPO_RISPOSTA:.0f} s")
        return self.client.stdout.readline().strip()

    def _invia(self, codice, giu):
        comando = f"{codice} {1 if giu else 0}"
        try:
            self.client.stdin.write(comando + "\n")
            self.client.stdin.flush()
        except BrokenPipeError:
            raise SystemExit(f"the fake input client ended (exit status {self.client.wait()})") \
                from None
        riga = self._risposta()
        if riga != "ok " + comando:
            raise SystemExit(f"the fake input client answered {riga!r} to {comando!r}")
        if codice == CODICI["Insert"]:
            self.ultimo_insert = time.monotonic()

    def premi(self, combinazione):
        """Presses "KP_5", or "Insert+KP_5": the keys down in order, the last held, all up in
        reverse order. Each call returns once KWin has taken the keys."""
        try:
            codici = [CODICI[n] for n in combinazione.split("+")]
        except KeyError as nome:
            raise SystemExit(f"no evdev code known for the key {nome}") from None
        if CODICI["Insert"] in codici and self.ultimo_insert is not None:
            attesa = self.ultimo_insert + INTERVALLO_INSERT - time.monotonic()
            if attesa > 0:
                time.sleep(attesa)  # the room after the last Insert, not a wait for a state
        for codice in codici:
            self._invia(codice, True)
        time.sleep(TENUTA)  # the hold itself, as a finger makes it
        for codice in reversed(codici):
            self._invia(codice, False)

    def chiudi(self):
        if self.client.poll() is None:
            self.client.stdin.close()
            try:
                self.client.wait(TEMPO_RISPOSTA)
            except subprocess.TimeoutExpired:
                self.client.kill()
                self.client.wait()
        self.client.stdout.close()
