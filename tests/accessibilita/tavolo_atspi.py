"""What the screen-reader tests share: the window program as it appears on the accessibility bus,
the seeded game it starts, and the names of the cards."""

import re
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402

NOME_APPLICAZIONE = "finestra_accessibile"
SEME = "7"
CARTA = re.compile(
    r"^(Asse|Due|Tre|Quattro|Cinque|Sei|Sette|Fante|Cavallo|Re) di "
    r"(Spadi|Coppe|Denari|Bastoni)$"
)
XK_F2 = 0xFFBF


def applicazione(attesa=20.0):
    """The window program's accessible application, waiting for it to appear."""
    fine = time.monotonic() + attesa
    while time.monotonic() < fine:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == NOME_APPLICAZIONE and app.childCount > 0:
                return app
        time.sleep(0.1)
    raise SystemExit(f"{NOME_APPLICAZIONE} did not appear on the accessibility bus")
