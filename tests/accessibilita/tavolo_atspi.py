"""What the screen-reader tests share: the window program as it appears on the accessibility bus,
the seeded game it starts, the names of the cards, and the loop that runs a client's steps."""

import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402

import pyatspi  # noqa: E402

NOME_APPLICAZIONE = "finestra_accessibile"
SEME = "7"
CARTA = re.compile(
    r"^(Asse|Due|Tre|Quattro|Cinque|Sei|Sette|Fante|Cavallo|Re) di "
    r"(Spadi|Coppe|Denari|Bastoni)$"
)
XK_F2 = 0xFFBF


def applicazione(attesa=20.0, scelta=None, descrizione=NOME_APPLICAZIONE):
    """The window program's accessible application, waiting for it to appear: the one named as
    the test window is, or the one scelta(app) picks."""
    fine = time.monotonic() + attesa
    while time.monotonic() < fine:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None or app.childCount == 0:
                continue
            if scelta(app) if scelta else app.name == NOME_APPLICAZIONE:
                return app
        time.sleep(0.02)
    raise SystemExit(f"{descrizione} did not appear on the accessibility bus")


def esegui_passi(cliente, eventi):
    """Runs the client's steps (the generator cliente.passi) one at a time from AT-SPI's event
    loop, with cliente.evento listening to the events named, so that what a step sets off reaches
    the client before its next step; then ends the window program (cliente.finestra) and prints
    the errors found (cliente.errori). A failed step is a failed test, with its reason. The exit
    status."""

    def passo():
        try:
            next(cliente.passi)
            return True
        except StopIteration:
            pass
        except Exception as errore:
            cliente.errori.append(f"{type(errore).__name__}: {errore}")
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(cliente.evento, *eventi)
    GLib.timeout_add(20, passo)
    # Caching, as in a screen reader, lasts as long as the event loop runs.
    pyatspi.Registry.start()
    cliente.finestra.terminate()
    cliente.finestra.wait(timeout=30)
    for errore in cliente.errori:
        print(errore, file=sys.stderr)
    return 1 if cliente.errori else 0
