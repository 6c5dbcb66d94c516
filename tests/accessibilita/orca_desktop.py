#!/usr/bin/python3
"""The table with Orca on a desktop, played through Orca's keys alone.

Run as `orca_desktop.py WINDOW_PROGRAM FOLDER PIATTAFORMA GIOCO` on a desktop of
con_desktop.sh's, with the window program as a Wayland client of its compositor (PIATTAFORMA
"wayland") or as an X11 client ("xcb": of the compositor's Xwayland, or of the X server of an X11
desktop). speech-dispatcher and Orca start as orca_tavolo.py starts them, Orca turned on by the
desktop's switch after the game. Keys go as the desktop takes a keyboard's (tastiere), each held
about 0.1 s.

Orca must say the window's title; its flat review must read every named place a fresh AT-SPI
client finds shown. GIOCO "mano": with flat review, as orca_partita.py plays, Orca's left click
(KP_Divide) must play the first card of the player's hand and make the computer play, each said
within TEMPO_VOCE, and the trick's taker with the second card; then F2 deals a new game, whose
trump card and hand Orca must say. GIOCO "partita": F2 first, then the whole new game through
Orca's keys alone, as orca_partita.py plays it on X11, to the result. Orca's click at the
place's centre reaches no window on a compositor (a Wayland window knows no place on the screen,
and the accessibility registry, started before the compositor, no X display), so Orca falls back
to the place's press action.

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

    def ambiente(self):
        ambiente = super().ambiente()
        ambiente["QT_QPA_PLATFORM"] = self.piattaforma
        return ambiente

    def nuova_tastiera(self):
        return TastieraRegistrata(self.voce)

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
        # leads.
        for _ in range(2):
            linee = self.fino_all_invito()
            self.trascrizione.append(("flat review", linee, None))
            testo = [" ".join(orca_tavolo.parole(linea)) for linea in linee]
            if GIOCATORE in testo[-1]:
                mano = CARTE.findall(linee[-1])
                if not mano:
                    raise SystemExit(f"flat review reads no card on the prompt {linee[-1]!r}")
                carta = mano[0]
                self.clicca(linee[-1], carta, f"KP_Divide plays {carta}",
                            lambda d, c=carta: orca_tavolo.contiene(d, ["giocatore gioca " + c]))
            elif COMPUTER in testo[-1]:
                indice = max(i for i, t in enumerate(testo) if t == "computer")
                detta = self.alla_linea(indice)
                self.clicca(detta, "computer", "KP_Divide makes the computer play",
                            lambda d: orca_tavolo.contiene(d, ["computer gioca"]))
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
    if len(sys.argv) != 5 or sys.argv[3] not in PIATTAFORME or sys.argv[4] not in GIOCHI:
        print(__doc__, file=sys.stderr)
        return 2
    return PartitaDesktop(sys.argv[1], os.path.abspath(sys.argv[2]), *sys.argv[3:]).esegui()


if __name__ == "__main__":
    sys.exit(main())
