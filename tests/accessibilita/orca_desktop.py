#!/usr/bin/python3
"""The table with Orca on a desktop, played through Orca's keys alone.

Run as `orca_desktop.py PROGRAM FOLDER PIATTAFORMA GIOCO` on a desktop of con_desktop.sh's,
with the game as a Wayland client of its compositor (PIATTAFORMA "wayland") or as an X11 client
("xcb": of the compositor's Xwayland, or of the X server of an X11 desktop). PROGRAM is the test
window's program, on a seeded game, or `--voce-desktop DESKTOP_FILE`, the program an installed
menu entry starts, as orca_tavolo.py starts it: then no Qt platform is named to it, and the one
it takes from the session must be PIATTAFORMA's. speech-dispatcher and Orca start as
orca_tavolo.py starts them, Orca turned on by the desktop's switch after the game. Keys go as the
desktop takes a keyboard's (tastiere), each held about 0.1 s.

The window must have the keyboard as it opens: active, and as an X11 client with the X server's
input focus on it too. Orca must say the window's title; its flat review must read every named place
a fresh AT-SPI client finds shown. GIOCO "mano": with flat review, as orca_partita.py plays, Orca's
left click (KP_Divide) must play the first card of the player's hand and make the computer play,
each said within TEMPO_VOCE, and the trick's taker with the second card; then F2 deals a new game,
whose trump card and hand Orca must say. GIOCO "partita": F2 first, then the whole new game through
Orca's keys alone, as orca_partita.py plays it on X11, to the result. Orca's click at the place's
centre reaches no window on a compositor (a Wayland window knows no place on the screen, and the
accessibility registry, started before the compositor, no X display), so Orca falls back to the
place's press action.

And Orca must name no key of the keypad by the key of the cursor block that shares it ("page up"
for KP_9, "home" for KP_7, ...): Orca names those keys only when it is told of a keypad key
without its keypad meaning, as a toolkit that lost it tells. The signs of KP_Subtract and
KP_Divide are Orca's echo of punctuation keys, said on X11 too, and are allowed: "dash" and
"slash" by Orca 43, "-" and "/" by Orca 51; Orca 48 says none, and "insert" for its modifier.
From GNOME 48 and KWin 6.3 Orca takes its keys from the compositor, not from the toolkit, so
there the check holds whatever the toolkit tells.

FOLDER keeps what Orca said (detto.txt), the steps (trascrizione.txt), every key pressed with
what Orca said after it (tasti.txt) and the desktop's log (SORVANTA_DESKTOP_REGISTRO's name).
"""

import os
import re
import shutil
import sys
import time

from Xlib import X, Xatom, display, error

import orca_tavolo
from orca_partita import COMPUTER, GIOCATORE, PartitaIntera, unite
import tastiere

PIATTAFORME = ("wayland", "xcb")
# What Orca says of the cursor keys that share the keypad's digits with NumLock off, by its own
# names of them (keynames.py): said of a keypad key only when it reached Orca without its keypad
# meaning. Insert, Orca's modifier, is the key of the cursor block itself.
NOMI_GEMELLI = {"home", "up", "page up", "left", "begin", "right", "end", "down", "page down"}
CARTE = re.compile(r"\b(?:Asse|Due|Tre|Quattro|Cinque|Sei|Sette|Fante|Cavallo|Re) di "
                   r"(?:Spadi|Coppe|Denari|Bastoni)\b")


class TastieraRegistrata:
    """The desktop's keyboard, noting each key the steps press with the number of lines Orca had
    said before it."""

    def __init__(self, voce):
        self.voce = voce
        self.tastiera = tastiere.tastiera()
        self.premuti = []

    def premi(self, combinazione):
        self.premuti.append((combinazione, len(self.voce.righe())))
        self.tastiera.premi(combinazione)

    def chiudi(self):
        self.tastiera.chiudi()


class PartitaDesktop(PartitaIntera):
    def __init__(self, programma, cartella, piattaforma, gioco):
        super().__init__(programma, cartella, "dopo", "interruttore")
        self.piattaforma = piattaforma
        self.gioco = gioco
        self.piattaforma_attesa = piattaforma

    def ambiente(self):
        ambiente = super().ambiente()
        ambiente["QT_QPA_PLATFORM"] = self.piattaforma
        return ambiente

    def nuova_tastiera(self):
        return TastieraRegistrata(self.voce)

    def attendi_attiva(self):
        super().attendi_attiva()
        if self.piattaforma == "xcb":
            self.attendi_fuoco_x()

    def attendi_fuoco_x(self):
        """An X11 client has the keyboard once the X server's input focus is on its window:
        a window of the game's process (_NET_WM_PID), or one inside it."""
        gioco = self.processo_gioco.pid
        schermo = display.Display()
        radice = schermo.screen().root
        atomo = schermo.intern_atom("_NET_WM_PID")

        def del_gioco(finestra):
            try:
                while isinstance(finestra, type(radice)) and finestra.id != radice.id:
                    pid = finestra.get_full_property(atomo, Xatom.CARDINAL)
                    if pid is not None and len(pid.value) and pid.value[0] == gioco:
                        return True
                    finestra = finestra.query_tree().parent
            except error.BadWindow:
                pass  # gone meanwhile
            return False

        try:
            fine = time.monotonic() + orca_tavolo.TEMPO_AVVIO
            while not del_gioco(fuoco := schermo.get_input_focus().focus):
                if time.monotonic() > fine:
                    nome = {X.NONE: "none", X.PointerRoot: "PointerRoot"}.get(
                        fuoco, getattr(fuoco, "id", fuoco))
                    raise SystemExit(f"the table's window is active, but the X input focus is "
                                     f"on {nome if isinstance(nome, str) else hex(nome)}")
                time.sleep(0.05)
            print(f"the X input focus is on the table's window {fuoco.id:#x}")
        finally:
            schermo.close()

    def gioca(self):
        self.rivedi("at the start")
        if self.gioco == "partita":
            self.nuova_partita()
            super().gioca()
        else:
            self.mano()
            self.nuova_partita()
        self.nomi_dei_tasti()

    def mano(self):
        # One trick, each card played with Orca's left click from flat review, whichever side
        # leads. Who takes the trick is said after the second card, and waited for: the key that
        # leaves flat review would cut it short.
        for giocata in range(2):
            def detto(d, frase, seconda=giocata == 1):
                return orca_tavolo.contiene(d, [frase]) and (
                    not seconda or re.search(r"la mano è del (COMPUTER|GIOCATORE)", unite(d)))

            linee = self.fino_all_invito()
            self.trascrizione.append(("flat review", linee, None))
            testo = [" ".join(orca_tavolo.parole(linea)) for linea in linee]
            if GIOCATORE in testo[-1]:
                mano = CARTE.findall(linee[-1])
                if not mano:
                    raise SystemExit(f"flat review reads no card on the prompt {linee[-1]!r}")
                carta = mano[0]
                self.clicca(linee[-1], carta, f"KP_Divide plays {carta}",
                            lambda d, c=carta: detto(d, "giocatore gioca " + c))
            elif COMPUTER in testo[-1]:
                indice = max(i for i, t in enumerate(testo) if t == "computer")
                detta = self.alla_linea(indice)
                self.clicca(detta, "computer", "KP_Divide makes the computer play",
                            lambda d: detto(d, "computer gioca"))
            else:
                raise SystemExit(f"flat review reads no prompt to play: {linee}")
        presa = re.search(r"la mano è del (COMPUTER|GIOCATORE)", unite(self.voce.righe()))
        self.verifica(presa is not None, "Orca never said who takes the trick")

    def nomi_dei_tasti(self):
        """Every line Orca said that is the name of a cursor key, with the key pressed before it."""
        righe = self.voce.righe()
        premuti = self.tastiera.premuti
        with open(os.path.join(self.cartella, "tasti.txt"), "w", encoding="utf-8") as f:
            for i, (tasto, inizio) in enumerate(premuti):
                fine = premuti[i + 1][1] if i + 1 < len(premuti) else len(righe)
                f.write(f"{tasto}: {righe[inizio:fine]}\n")
        nominati = []
        for numero, riga in enumerate(righe):
            if riga.strip().lower() in NOMI_GEMELLI:
                tasto = next((t for t, inizio in reversed(premuti) if inizio <= numero), None)
                nominati.append(f"{riga.strip()!r} after {tasto}")
        print(f"{len(premuti)} keys pressed; Orca named {len(nominati)} of them by a cursor key")
        self.verifica(not nominati, "Orca named keypad keys by the cursor keys that share them: "
                      + "; ".join(nominati))

    def esegui(self):
        try:
            return super().esegui()
        finally:
            registro = os.environ.get("SORVANTA_DESKTOP_REGISTRO")
            if registro and os.path.exists(registro) and os.path.isdir(self.cartella):
                shutil.copy(registro, os.path.join(self.cartella, os.path.basename(registro)))


GIOCHI = ("mano", "partita")


def main():
    gioco, argomenti = orca_tavolo.programma(sys.argv[1:])
    if gioco is None or len(argomenti) != 3 or argomenti[1] not in PIATTAFORME \
            or argomenti[2] not in GIOCHI:
        print(__doc__, file=sys.stderr)
        return 2
    return PartitaDesktop(gioco, os.path.abspath(argomenti[0]), *argomenti[1:]).esegui()


if __name__ == "__main__":
    sys.exit(main())
