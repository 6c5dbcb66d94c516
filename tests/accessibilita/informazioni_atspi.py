#!/usr/bin/python3
"""The information box and what it blocks, as a screen reader and the mouse meet them.

Run as `informazioni_atspi.py WINDOW_PROGRAM`, it starts the window program on a seeded game and,
as a reader that keeps running, presses the menu item "Informazioni sulla Sorvanta" through
AT-SPI: the press must be answered within half a second while the box stays open, and the box
must be found in the tree, modal, with the game's text. While the box is open, and then while the
menu "Opzioni" and the menu "File" are open, no control of the table offers its press, and real
mouse clicks (through XTest, from at-spi2-core's registry), presses, the menu items and F2 change
nothing of the table. OK, pressed through AT-SPI, closes the box; once nothing blocks the table,
a real click on a card plays it and F2 deals, so that the clicks and keys refused before did reach
the window.

Needs an accessibility bus and a display, as con_desktop.sh provides.
"""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import pyatspi  # noqa: E402
from Xlib import X, display  # noqa: E402
from tavolo_atspi import CARTA, SEME, XK_F2, applicazione, esegui_passi  # noqa: E402

RISPOSTA = 0.5  # seconds within which a press must be answered
ATTESA_PUNTATORE = 2.0  # seconds within which a move of the pointer reaches its point


def figli(oggetto):
    for i in range(oggetto.childCount):
        figlio = oggetto.getChildAtIndex(i)
        if figlio is not None:
            yield figlio


def discendenti(oggetto):
    for figlio in figli(oggetto):
        yield figlio
        yield from discendenti(figlio)


def stati(oggetto):
    return oggetto.getState()


def mostrato(oggetto):
    return stati(oggetto).contains(pyatspi.STATE_SHOWING)


def azioni(oggetto):
    try:
        azione = oggetto.queryAction()
    except NotImplementedError:
        return []
    return [azione.getName(i) for i in range(azione.nActions)]


def centro(oggetto):
    e = oggetto.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width // 2, e.y + e.height // 2


def dentro(punto, oggetto):
    e = oggetto.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x <= punto[0] < e.x + e.width and e.y <= punto[1] < e.y + e.height


def premi(oggetto, nome_azione="Press"):
    """Presses through AT-SPI: whether the window said it took the press, and how long the
    answer took."""
    azione = oggetto.queryAction()
    indice = azioni(oggetto).index(nome_azione)
    inizio = time.monotonic()
    preso = azione.doAction(indice)
    return preso, time.monotonic() - inizio


def click(punto, schermo):
    """A real click of the left button, from the X server's test extension, as a person makes
    it: the pointer brought to the point first, and the button pressed once it is there."""
    fine = time.monotonic() + ATTESA_PUNTATORE
    Atspi.generate_mouse_event(punto[0], punto[1], "abs")
    while time.monotonic() < fine:
        p = schermo.screen().root.query_pointer()
        if (p.root_x, p.root_y) == tuple(punto):
            break
        time.sleep(0.02)
    Atspi.generate_mouse_event(punto[0], punto[1], "b1c")


class Prova:
    def __init__(self, programma):
        self.finestra = subprocess.Popen([programma, SEME])
        self.schermo = display.Display()
        self.errori = []
        self.attivati = []
        self.passi = self.prova()

    def verifica(self, condizione, messaggio):
        if not condizione:
            self.errori.append(messaggio)
        return condizione

    def evento(self, evento):
        if evento.type.startswith("window:activate"):
            self.attivati.append(evento.source)

    def attendi(self, condizione, limite=30.0):
        """Yields to the event loop until the condition holds or the time runs out; leaves in
        self.esito whether it held."""
        fine = time.monotonic() + limite
        while not condizione() and time.monotonic() < fine:
            yield
        self.esito = condizione()

    def pausa(self, durata=0.5):
        fine = time.monotonic() + durata
        while time.monotonic() < fine:
            yield

    # What the test finds in the tree.

    def tavolo(self):
        return next(f for f in figli(self.app) if f.getRole() == pyatspi.ROLE_FRAME)

    def aspetto(self):
        """The table as a reader reads it, the menus aside, which open and close: every
        object's role, name and showing."""
        return [
            (o.getRole(), o.name, mostrato(o))
            for f in figli(self.tavolo())
            if f.getRole() != pyatspi.ROLE_MENU_BAR
            for o in [f, *discendenti(f)]
        ]

    def attivo(self):
        return stati(self.tavolo()).contains(pyatspi.STATE_ACTIVE)

    def voce(self, nome):
        barra = next(f for f in figli(self.tavolo()) if f.getRole() == pyatspi.ROLE_MENU_BAR)
        return next(o for o in discendenti(barra) if o.name == nome)

    def premibili(self):
        """The table's controls that offer the press, the menus aside."""
        trovati = []

        def visita(oggetto):
            for figlio in figli(oggetto):
                if figlio.getRole() == pyatspi.ROLE_MENU_BAR:
                    continue
                if mostrato(figlio) and "Press" in azioni(figlio):
                    trovati.append(figlio)
                visita(figlio)

        visita(self.tavolo())
        return trovati

    def sullo_schermo(self, oggetto):
        """Whether the X server shows a popup window just where the object lies. Qt tells a
        menu shown before the server has mapped its window, and a click that reaches the
        server before the window is mapped is not taken for a click outside the menu: a
        person clicks outside a menu once it is on the screen."""
        e = oggetto.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        for finestra in self.schermo.screen().root.query_tree().children:
            attributi = finestra.get_attributes()
            if attributi.map_state != X.IsViewable or not attributi.override_redirect:
                continue
            g = finestra.get_geometry()
            if (g.x, g.y, g.width, g.height) == (e.x, e.y, e.width, e.height):
                return True
        return False

    def com_e(self, tendina, punto):
        """How a menu stands, for a failure's message: shown or not by the X server, by the
        reader's view and by the window asked anew, and the pointer beside the last click."""
        visto = mostrato(tendina)
        tendina.clear_cache()
        puntatore = self.schermo.screen().root.query_pointer()
        return (
            f"(the X server {'shows' if self.sullo_schermo(tendina) else 'does not show'} its"
            f" window; shown {visto} as the reader saw it, {mostrato(tendina)} asked anew; the"
            f" pointer at {puntatore.root_x},{puntatore.root_y}, the click at {punto[0]},{punto[1]})"
        )

    def box(self):
        return [f for f in figli(self.app) if f.getRole() == pyatspi.ROLE_ALERT and mostrato(f)]

    def nulla_cambia(self, dove, mano, cliccate, sopra):
        """Nothing offers the press, and neither presses of the hand's cards nor real clicks on
        the cards given leave the table other than it was."""
        prima = self.aspetto()
        offerti = [o.name for o in self.premibili()]
        self.verifica(not offerti, f"{dove}: {offerti} offer the press")
        for carta in mano:
            azione = carta.queryAction()
            self.verifica(
                azione.nActions == 0 or not azione.doAction(0), f"{dove}: {carta.name} took a press"
            )
        for carta in cliccate:
            punto = centro(carta)
            # The click must land on the card itself, not on what blocks it.
            if self.verifica(
                not any(dentro(punto, s) for s in sopra), f"{dove}: {carta.name} lies beneath"
            ):
                click(punto, self.schermo)
                yield from self.pausa(0.3)
        yield from self.pausa()
        self.verifica(self.aspetto() == prima, f"{dove}: the table changed under clicks or presses")

    def prova(self):
        self.app = applicazione()
        # The window manager gives the new window the focus, and the deal offers the hand.
        yield from self.attendi(self.attivo, 60.0)
        self.verifica(self.esito, "the table's window never became active")
        yield from self.attendi(lambda: len([o for o in self.premibili() if CARTA.match(o.name)]) == 3, 60.0)
        mano = [o for o in self.premibili() if CARTA.match(o.name)]
        if not self.verifica(len(mano) == 3, f"the hand offers {[o.name for o in mano]}"):
            return
        prima = self.aspetto()

        # The press of the menu item is answered while the box stays open.
        preso, durata = premi(self.voce("Informazioni sulla Sorvanta"))
        self.verifica(preso, "the menu item refused the press")
        self.verifica(durata < RISPOSTA, f"the menu item answered the press in {durata:.2f} s")
        yield from self.attendi(lambda: len(self.box()) == 1)
        if not self.verifica(self.esito, "no information box is found in the tree"):
            return
        box = self.box()[0]
        self.verifica(box.name == "Sorvanta", f"the box is named {box.name!r}")
        self.verifica(stati(box).contains(pyatspi.STATE_MODAL), "the box is not modal")
        testi = [o.name for o in discendenti(box) if o.getRole() == pyatspi.ROLE_LABEL]
        self.verifica(
            any(t.startswith("SORVANTA (versione ") and len(t.split("\n")) == 7 for t in testi),
            f"the box reads {testi}",
        )
        pulsanti = [o for o in discendenti(box) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        self.verifica([o.name for o in pulsanti] == ["OK"], "the box's buttons are not one OK")
        yield from self.attendi(lambda: any(a == box for a in self.attivati))
        self.verifica(self.esito, "the box was not announced as an active window")

        yield from self.nulla_cambia("with the box open", mano, mano, [box])
        # F2 goes to the box, and the items that assistive technology can still press do
        # nothing.
        Atspi.generate_keyboard_event(XK_F2, None, Atspi.KeySynthType.SYM)
        yield from self.pausa()
        self.verifica(self.aspetto() == prima, "with the box open F2 changed the table")
        for nome in ("Nuova PARTITA", "Informazioni sulla Sorvanta"):
            premi(self.voce(nome))
            yield from self.pausa()
            self.verifica(self.aspetto() == prima, f"with the box open {nome} changed the table")
        self.verifica(len(self.box()) == 1, f"{len(self.box())} boxes open")

        preso, durata = premi(pulsanti[0])
        self.verifica(preso and durata < RISPOSTA, f"OK answered {preso} in {durata:.2f} s")
        yield from self.attendi(lambda: not self.box())
        self.verifica(self.esito, "OK did not close the box")
        yield from self.attendi(lambda: len(self.premibili()) >= 3)
        self.verifica(self.esito, "after the box the hand does not offer its press")
        # The table's window takes clicks again only once it is the active window again.
        yield from self.attendi(self.attivo, 60.0)
        self.verifica(self.esito, "after the box the table's window is not active again")

        # An open menu takes the click outside it, which only closes it.
        for menu in ("Opzioni", "File"):
            titolo = self.voce(menu)
            click(centro(titolo), self.schermo)
            tendina = titolo.getChildAtIndex(0)
            yield from self.attendi(lambda: mostrato(tendina) and self.sullo_schermo(tendina))
            if not self.verifica(
                self.esito, f"the menu {menu} did not open {self.com_e(tendina, centro(titolo))}"
            ):
                return
            # The first click closes the menu.
            yield from self.nulla_cambia(f"with the menu {menu} open", mano, mano[:1], [tendina])
            yield from self.attendi(lambda: not mostrato(tendina))
            self.verifica(
                self.esito,
                f"a click outside the menu {menu} did not close it"
                f" {self.com_e(tendina, centro(mano[0]))}",
            )
            yield from self.attendi(lambda: len(self.premibili()) >= 3)
            self.verifica(self.esito, f"after the menu {menu} the hand does not offer its press")
            yield from self.attendi(self.attivo)
            self.verifica(self.esito, f"after the menu {menu} the table's window is not active")

        # With nothing above it, the same click plays the card.
        self.verifica(self.aspetto() == prima, "the table changed before the free click")
        giocata = mano[0].name
        click(centro(mano[0]), self.schermo)
        yield from self.attendi(lambda: self.aspetto() != prima)
        self.verifica(self.esito, f"a real click on {giocata} with nothing above did not play it")
        # And F2 deals anew, the played card gone from the middle.
        giocato = self.aspetto()
        Atspi.generate_keyboard_event(XK_F2, None, Atspi.KeySynthType.SYM)
        yield from self.attendi(lambda: self.aspetto() != giocato)
        self.verifica(self.esito, "F2 with nothing above did not deal")

    def esegui(self):
        return esegui_passi(
            self,
            (
                "window:activate",
                "object:property-change:accessible-name",
                "object:state-changed",
                "object:children-changed",
            ),
        )


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    return Prova(sys.argv[1]).esegui()


if __name__ == "__main__":
    sys.exit(main())
