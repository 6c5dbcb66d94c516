#!/usr/bin/python3
"""A screen reader's view of the table, through AT-SPI.

Run as `lettore_atspi.py WINDOW_PROGRAM`, it starts the window program on a seeded game and acts
as a reader that keeps running: it listens to the window's events, as a screen reader does, so
that its AT-SPI cache follows them, and it plays one trick through the press actions of the cards
alone, collects it from the stock (a refill), opens and closes the taken-cards view, deals a new
game with F2, and plays that game to its end. After each step the tree it knows, names,
descriptions and states, must equal the tree that a client started fresh reads, and the names
must be the cards shown.

Run as `lettore_atspi.py --albero`, it is that fresh client: it prints the window's tree as JSON
and exits.

Needs an accessibility bus and a display, as con_desktop.sh provides.
"""

import json
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import pyatspi  # noqa: E402
from tavolo_atspi import CARTA, SEME, XK_F2, applicazione, esegui_passi  # noqa: E402



def albero(app):
    """Every object under the application: its place in the tree, role, name, description
    (the tooltip), showing, and every state it has."""
    righe = []

    def visita(oggetto, percorso):
        stati = oggetto.getState()
        righe.append(
            {
                "percorso": percorso,
                "ruolo": oggetto.getRoleName(),
                "nome": oggetto.name,
                "descrizione": oggetto.description,
                "mostrato": stati.contains(pyatspi.STATE_SHOWING),
                "stati": sorted(pyatspi.stateToString(s) for s in stati.getStates()),
            }
        )
        for i in range(oggetto.childCount):
            figlio = oggetto.getChildAtIndex(i)
            if figlio is not None:
                visita(figlio, percorso + [i])

    visita(app, [])
    return righe


def fresco():
    """The tree as a client started now reads it, from another process."""
    uscita = subprocess.run(
        [sys.executable, __file__, "--albero"], capture_output=True, text=True, timeout=60
    )
    if uscita.returncode != 0:
        raise SystemExit("the fresh client failed:\n" + uscita.stderr)
    return json.loads(uscita.stdout)


class Lettore:
    """The reader that keeps running, and the steps it plays."""

    def __init__(self, programma):
        self.finestra = subprocess.Popen([programma, SEME])
        self.ultimo_evento = time.monotonic()
        self.eventi = 0
        self.errori = []
        self.prima = 0
        self.app = None
        self.passi = self.gioca()

    def evento(self, _evento):
        self.ultimo_evento = time.monotonic()
        self.eventi += 1

    def quiete(self, prima, calma=0.4, limite=20.0):
        """Yields until the window has answered the step with its events (counted before it as
        prima) and then sent none for a while: the reader has caught up."""
        inizio = time.monotonic()
        while self.eventi == prima and time.monotonic() - inizio < limite:
            yield
        while time.monotonic() - self.ultimo_evento < calma:
            if time.monotonic() - inizio > limite:
                break
            yield

    def controlla(self, dove):
        """The running reader's tree against a fresh client's."""
        mio = albero(self.app)
        nuovo = fresco()
        if mio != nuovo:
            differenze = [f"  kept {a}\n  fresh {b}" for a, b in zip(mio, nuovo) if a != b]
            if len(mio) != len(nuovo):
                differenze.append(f"  {len(mio)} objects kept, {len(nuovo)} fresh")
            self.errori.append(f"after {dove}:\n" + "\n".join(differenze[:12]))
        return mio

    # What a reader finds, by the names it hears.

    def mostrati(self, righe):
        return [r for r in righe if r["mostrato"]]

    def oggetto(self, percorso):
        oggetto = self.app
        for i in percorso:
            oggetto = oggetto.getChildAtIndex(i)
        return oggetto

    def sotto(self, righe, prefisso_pannello):
        """The showing objects inside the showing panel whose name starts with the prefix."""
        pannelli = [
            r["percorso"]
            for r in self.mostrati(righe)
            if r["nome"].startswith(prefisso_pannello) and r["ruolo"] != "push button"
        ]
        if not pannelli:
            return []
        base = pannelli[0]
        return [
            r
            for r in self.mostrati(righe)
            if r["percorso"][: len(base)] == base and len(r["percorso"]) > len(base)
        ]

    def premibili(self, righe):
        """Showing objects that offer the press action."""
        trovati = []
        for r in self.mostrati(righe):
            oggetto = self.oggetto(r["percorso"])
            try:
                azione = oggetto.queryAction()
            except NotImplementedError:
                continue
            nomi = [azione.getName(i) for i in range(azione.nActions)]
            if "Press" in nomi:
                trovati.append((r, azione, nomi.index("Press")))
        return trovati

    def premi(self, righe, condizione, descrizione):
        for r, azione, indice in self.premibili(righe):
            if condizione(r):
                self.prima = self.eventi
                azione.doAction(indice)
                return r
        self.errori.append(f"nothing to press for {descrizione}")
        return None

    def verifica(self, condizione, messaggio):
        if not condizione:
            self.errori.append(messaggio)

    def carte(self, righe):
        return [r["nome"] for r in self.mostrati(righe) if CARTA.match(r["nome"])]

    def nome_che_inizia(self, righe, prefisso):
        return [r["nome"] for r in self.mostrati(righe) if r["nome"].startswith(prefisso)]

    def gioca(self):
        self.app = applicazione()
        yield from self.quiete(self.eventi, limite=5.0)
        righe = self.controlla("the first deal")
        mano = [r["nome"] for r in self.sotto(righe, "giocatore") if CARTA.match(r["nome"])]
        self.verifica(len(mano) == 3, f"the player's hand reads {mano}")
        self.verifica(
            self.nome_che_inizia(righe, "MAZZO") == ["MAZZO - 34 carte"],
            f"the stock reads {self.nome_che_inizia(righe, 'MAZZO')}",
        )
        self.verifica(
            any(n.endswith(" - SORVANTA") for n in self.nome_che_inizia(righe, "")),
            "no trump card is read",
        )

        # One trick by the press actions alone: whichever side may play, its first card.
        giocate = []
        for _ in range(2):
            premibili = [
                r
                for r, _azione, _indice in self.premibili(righe)
                if CARTA.match(r["nome"]) or r["nome"] == "Carta del computer"
            ]
            self.verifica(premibili, "no card offers the press action")
            if not premibili:
                return
            premuta = self.premi(righe, lambda r, p=premibili[0]: r == p, "a card")
            giocate.append(premuta["nome"])
            yield from self.quiete(self.prima)
            righe = self.controlla(f"pressing {premuta['nome']}")
        nel_mezzo = [
            r["nome"]
            for r in self.mostrati(righe)
            if r["ruolo"] == "image" and CARTA.match(r["nome"])
        ]
        self.verifica(len(nel_mezzo) == 2, f"the trick reads {nel_mezzo}")
        for nome in giocate:
            if CARTA.match(nome):
                self.verifica(nome in nel_mezzo, f"{nome} played, the trick reads {nel_mezzo}")

        # The refill.
        self.premi(righe, lambda r: r["nome"].startswith("MAZZO"), "the stock")
        yield from self.quiete(self.prima)
        righe = self.controlla("the refill")
        self.verifica(
            self.nome_che_inizia(righe, "MAZZO") == ["MAZZO - 32 carte"],
            f"after the refill the stock reads {self.nome_che_inizia(righe, 'MAZZO')}",
        )
        mano = [r["nome"] for r in self.sotto(righe, "giocatore") if CARTA.match(r["nome"])]
        self.verifica(len(mano) == 3, f"after the refill the player's hand reads {mano}")

        # The taken-cards view, opened from the pile of the side that took the trick.
        self.premi(righe, lambda r: r["nome"].startswith("Carte acquisite dal "), "a pile")
        yield from self.quiete(self.prima)
        righe = self.controlla("opening the view")
        self.verifica(
            not self.nome_che_inizia(righe, "MAZZO"), "the stock is read under the open view"
        )
        prese = self.carte(righe)
        self.verifica(len(prese) == 2, f"the view reads {prese} for one trick taken")
        self.premi(righe, lambda r: r["nome"] == "CHIUDI", "CHIUDI")
        yield from self.quiete(self.prima)
        righe = self.controlla("closing the view")

        # F2, from the keyboard, as a person would press it.
        self.prima = self.eventi
        Atspi.generate_keyboard_event(XK_F2, None, Atspi.KeySynthType.SYM)
        yield from self.quiete(self.prima)
        righe = self.controlla("F2")
        self.verifica(
            self.nome_che_inizia(righe, "MAZZO") == ["MAZZO - 34 carte"],
            f"after F2 the stock reads {self.nome_che_inizia(righe, 'MAZZO')}",
        )

        # The new game to its end by presses alone: a card of whichever side may play, else
        # the stock; the end opens the view.
        for passo in range(200):
            if self.nome_che_inizia(righe, "CHIUDI"):
                break
            premibili = [
                r
                for r, _azione, _indice in self.premibili(righe)
                if CARTA.match(r["nome"]) or r["nome"] in ("Carta del computer", "computer")
            ] or [
                r for r, _azione, _indice in self.premibili(righe) if r["nome"].startswith("MAZZO")
            ]
            self.verifica(premibili, f"step {passo} of the second game: nothing to press")
            if not premibili:
                return
            premuta = self.premi(righe, lambda r, p=premibili[0]: r == p, "a step")
            yield from self.quiete(self.prima)
            righe = self.controlla(f"step {passo} of the second game, pressing {premuta['nome']}")
        self.verifica(
            self.nome_che_inizia(righe, "CHIUDI"), "the second game did not end in the view"
        )

    def esegui(self):
        return esegui_passi(
            self,
            (
                "object:property-change:accessible-name",
                "object:property-change:accessible-description",
                "object:state-changed",
                "object:children-changed",
            ),
        )


def main():
    if sys.argv[1:] == ["--albero"]:
        json.dump(albero(applicazione()), sys.stdout)
        return 0
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    return Lettore(sys.argv[1]).esegui()


if __name__ == "__main__":
    sys.exit(main())
