"""Keys as KWin takes them on Wayland from a program it trusts: by evdev key code through its
fake input protocol, sent by tastiera_kwin (the C client built beside the tests, named by
SORVANTA_TASTIERA_KWIN), each held about as long as a person holds it, with nothing added.
KWin turns them into the keys of its keyboard, as if typed.

The client is granted the protocol as Plasma grants it, by a desktop file of the session that
names it (desktop/kwin_wayland.sh writes it); one long-lived client sends every key, and answers
each once KWin has handled it.

Run as `tastiera_kwin.py KEY...` it presses the keys given, in order."""

import os
import select
import subprocess
import sys
import time

from tastiera_gnome import CODICI, TENUTA

# KWin tells its clients to repeat a key held past 660 ms, 25 times a second (its defaults, for
# every keyboard of the seat, a person's too), and the game's toolkit does, into Orca: Insert
# held becomes a stream of Insert presses, KP_5 held Orca's double and triple press. A key held
# 0.1 s, as each is here, is well short of it, however close the chords: each key is sent by the
# one client already running, and waited for, so that no hold grows while a program starts.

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

    def premi(self, combinazione):
        """Presses "KP_5", or "Insert+KP_5": the keys down in order, the last held, all up in
        reverse order. Each call returns once KWin has taken the keys."""
        try:
            codici = [CODICI[n] for n in combinazione.split("+")]
        except KeyError as nome:
            raise SystemExit(f"no evdev code known for the key {nome}") from None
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


def main():
    tasti = sys.argv[1:]
    if not tasti:
        print(__doc__, file=sys.stderr)
        return 2
    tastiera = Tastiera()
    try:
        for tasto in tasti:
            tastiera.premi(tasto)
    finally:
        tastiera.chiudi()
    return 0


if __name__ == "__main__":
    sys.exit(main())
