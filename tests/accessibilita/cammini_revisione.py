#!/usr/bin/python3
"""The walks of flat review in orca_tavolo.py and orca_partita.py, against a stand-in for Orca:
a keyboard whose keys move a flat review over lines of words and a voice that hears what it
says. Where the stand-in makes a new context at the window's frame in the middle of a walk, as
Orca does at times on a loaded machine, saying the window's title where a line or a word was
due, the walk walks again and says so; twice in one step, the step fails. And the game's news
that Orca cut short, stopping at the late mouse press of its own click: taken from what the game
sent only where Orca said their start. Needs no display and no bus.
"""

import io
import os
import sys
import unittest
from contextlib import redirect_stdout

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from orca_partita import PartitaIntera  # noqa: E402
from orca_tavolo import Voce  # noqa: E402

TITOLO = "Sorvanta - un gioco libero del progetto Sorvanta"
# The table's lines as Orca's flat review reads them, with a player's turn.
LINEE = [
    "File Opzioni ?",
    "computer",
    "Carta del computer Carta del computer Carta del computer",
    "Fante di SPADI - SORVANTA MAZZO - 34 carte",
    "Cliccare sulla carta da giocare ---> Quattro di Denari Re di Coppe Sette di Coppe",
]


class VoceScritta(Voce):
    """What the stand-in said, kept in memory instead of a file."""

    def __init__(self):
        super().__init__(None)
        self.dette = []

    def righe(self):
        return list(self.dette)


class OrcaFinta:
    """A flat review over the lines (LINEE, or those given: Orca 51 reads the title as the first
    line), moved by Orca's keys, speaking into the voice. Before the key presses numbered in
    ripartenze (from 1) it loses its context, and makes a new one at the frame: that key says
    the title, or a word of it if it moves by words."""

    def __init__(self, voce, ripartenze=(), linee=LINEE):
        self.voce = voce
        self.linee = linee
        self.ripartenze = set(ripartenze)
        self.premuti = 0
        self.accesa = False
        self.linea = 0
        self.parola = 0

    def di(self, linea):
        return self.linee[linea].split()

    def premi(self, tasto):
        self.premuti += 1
        if tasto == "KP_Subtract":
            self.accesa = not self.accesa
            if self.accesa:
                self.linea, self.parola = len(self.linee) - 1, 0
                self.voce.dette += ["Entering flat review.", self.linee[self.linea]]
            else:
                self.voce.dette.append("Leaving flat review.")
            return
        if self.premuti in self.ripartenze:
            self.accesa = True
            self.linea, self.parola = 0, 0
            self.voce.dette.append("un" if tasto in ("KP_5", "KP_6") else TITOLO + " frame")
            return
        if tasto == "KP_Divide":
            return
        ultima = len(self.linee) - 1
        if tasto in ("Insert+KP_7", "Insert+KP_Home"):
            self.linea, self.parola = 0, 0
        elif tasto in ("Insert+KP_9", "Insert+KP_Page_Up"):
            self.linea, self.parola = ultima, 0
        elif tasto in ("KP_9", "KP_Page_Up"):
            self.linea, self.parola = min(self.linea + 1, ultima), 0
        elif tasto in ("KP_7", "KP_Home"):
            self.linea, self.parola = max(self.linea - 1, 0), 0
        elif tasto == "KP_6":
            self.parola = min(self.parola + 1, len(self.di(self.linea)) - 1)
        if tasto in ("KP_5", "KP_6"):
            self.voce.dette.append(self.di(self.linea)[self.parola])
        else:
            self.voce.dette.append(self.linee[self.linea])

    def chiudi(self):
        pass


def partita(ripartenze=(), linee=LINEE):
    gioco = PartitaIntera("finestra", "/cartella-mai-creata", "dopo", "interruttore")
    gioco.voce = VoceScritta()
    gioco.tastiera = OrcaFinta(gioco.voce, ripartenze, linee)
    gioco.titolo = TITOLO
    # The window as a fresh client finds it: nothing asked of it here.
    gioco.righe = lambda: []
    return gioco


def alla_carta(gioco):
    """A step of orca_partita: down to the prompt, along it to the second card."""
    linee = gioco.fino_all_invito()
    gioco.vai_alla_parola(linee[-1], "Re di Coppe")
    return linee


def al_mazzo(gioco):
    """A step of orca_partita: down to the prompt, up to the stock's line, along it."""
    gioco.fino_all_invito()
    linea = gioco.alla_linea(3)
    gioco.vai_alla_parola(linea, "MAZZO")
    return linea


def rivista(gioco):
    """A step of orca_tavolo: the whole window reviewed."""
    gioco.rivedi("in the test")
    return gioco.trascrizione[-1][1]


def tutte(gioco):
    """The last walk of orca_partita: every line."""
    return gioco.linee()


# Each walk with two key presses, counted from 1, before which the stand-in starts again: one
# early in the walk (press 3, after the toggle and a key or two; for every line press 4, as press
# 3 goes to the first line, where the title may be a line of its own), one further on: along the
# prompt (press 9, its second KP_6), up to the stock's line (press 7, the KP_7), down the whole
# window (press 7, its second KP_Page_Up) and down from the first line (press 5, its second
# KP_9).
CAMMINI = [
    ("to a card", alla_carta, (3,), (9,), LINEE),
    ("to the stock", al_mazzo, (3,), (7,), LINEE[3]),
    ("the whole window", rivista, (3,), (7,), LINEE),
    ("every line", tutte, (4,), (5,), LINEE),
]


class Cammini(unittest.TestCase):
    def test_senza_ripartenza(self):
        for nome, cammino, _, _, atteso in CAMMINI:
            with self.subTest(nome):
                gioco = partita()
                self.assertEqual(cammino(gioco), atteso)
                self.assertFalse([d for d, _, _ in gioco.trascrizione if "again" in d])

    def test_titolo_prima_linea(self):
        # Orca 51 reads the title as the first line: no walk takes it for a new start.
        linee = [TITOLO] + LINEE
        for nome, cammino in (("to a card", alla_carta), ("every line", tutte),
                              ("the whole window", rivista)):
            with self.subTest(nome):
                gioco = partita(linee=linee)
                self.assertEqual(cammino(gioco), linee)
                self.assertFalse([d for d, _, _ in gioco.trascrizione if "again" in d])

    def test_una_ripartenza_cammina_di_nuovo(self):
        for nome, cammino, prima, seconda, atteso in CAMMINI:
            for ripartenze in (prima, seconda):
                with self.subTest(nome, ripartenze=ripartenze):
                    gioco = partita(ripartenze)
                    detto = io.StringIO()
                    with redirect_stdout(detto):
                        self.assertEqual(cammino(gioco), atteso)
                    self.assertIn("flat review started again", detto.getvalue())
                    self.assertIn("title", detto.getvalue())
                    ridette = [d for d, _, _ in gioco.trascrizione if "walking again" in d]
                    self.assertEqual(len(ridette), 1, gioco.trascrizione)

    def test_due_ripartenze_in_un_passo(self):
        for nome, cammino, prima, seconda, _ in CAMMINI:
            with self.subTest(nome):
                # The second comes in the walk made again: the first's press and the two after
                # (the first of them may go to the first line, where the title may be due).
                gioco = partita(prima + (prima[0] + 1, prima[0] + 2))
                with redirect_stdout(io.StringIO()), self.assertRaises(SystemExit) as fine:
                    cammino(gioco)
                self.assertIn("the second time in one step", str(fine.exception.code))

    def test_ogni_passo_ha_le_sue(self):
        # One each in two steps is walked again each time.
        gioco = partita((3,))
        with redirect_stdout(io.StringIO()):
            alla_carta(gioco)
            gioco.revisione(False)
            gioco.tastiera.ripartenze = {gioco.tastiera.premuti + 3}
            self.assertEqual(alla_carta(gioco), LINEE)
        ridette = [d for d, _, _ in gioco.trascrizione if "walking again" in d]
        self.assertEqual(len(ridette), 2)

    def test_ogni_cammino_finisce_alla_parola(self):
        # After walking again, flat review is on the word asked for.
        gioco = partita((9,))
        with redirect_stdout(io.StringIO()):
            alla_carta(gioco)
        orca = gioco.tastiera
        self.assertEqual(LINEE[orca.linea].split()[orca.parola - 2 : orca.parola + 1],
                         ["Re", "di", "Coppe"])


RACCOLTA = ("computer raccoglie la 'mano': 4 carte, 4 punti. computer pesca Carta del computer. "
            "giocatore pesca Asse di Denari. MAZZO - 30 carte")


def pescata(dette):
    return "giocatore pesca Asse di Denari" in " ".join(dette)


# What Orca said after the click, what the game sent, and whether the step is answered.
TAGLI = [
    ("cut after two sentences",
     ["slash ", "notification computer raccoglie la 'mano': 4 carte, 4 punti.",
      " computer pesca Carta del computer."], [RACCOLTA], True),
    ("cut after the first words",
     ["slash ", "notification computer raccoglie"], [RACCOLTA], True),
    ("cut, said without the role",
     ["/", "computer raccoglie la 'mano': 4 carte, 4 punti."], [RACCOLTA], True),
    ("nothing of the news said", ["slash "], [RACCOLTA], False),
    ("all of the news said", ["slash ", "notification " + RACCOLTA], [RACCOLTA], False),
    ("other words than the game's",
     ["slash ", "notification giocatore raccoglie la 'mano': 4 carte, 4 punti."], [RACCOLTA],
     False),
    ("the game sent no draw",
     ["slash ", "notification computer raccoglie la 'mano': 4 carte, 4 punti."],
     ["computer raccoglie la 'mano': 4 carte, 4 punti. MAZZO - 30 carte"], False),
    ("the game sent nothing",
     ["slash ", "notification computer raccoglie la 'mano': 4 carte, 4 punti."], [], False),
]


class Tagliate(unittest.TestCase):
    def test_tagli(self):
        for nome, dette, inviate, atteso in TAGLI:
            with self.subTest(nome):
                gioco = partita()
                gioco.annunci = VoceScritta()
                gioco.annunci.dette = list(inviate)
                with redirect_stdout(io.StringIO()) as detto:
                    preso, parole = gioco.tagliate(pescata, dette, "the collection")
                self.assertEqual(preso, atteso)
                if atteso:
                    self.assertTrue(pescata(parole))
                    self.assertIn("Orca cut its own words short", detto.getvalue())
                    self.assertEqual(len(gioco.trascrizione), 1)
                else:
                    self.assertEqual(parole, dette)
                    self.assertFalse(gioco.trascrizione)


if __name__ == "__main__":
    unittest.main()
