"""The keyboard of the desktop the test runs on, as its session names it (SORVANTA_TASTIERA:
"x", the X server's test extension; "gnome", GNOME's remote desktop; "kwin", KWin's own input
protocol): the module tastiera_<name>, whose Tastiera presses keys as a person does."""

import importlib
import os

TASTIERE = ("x", "gnome", "kwin")


def tastiera():
    nome = os.environ.get("SORVANTA_TASTIERA", "x")
    if nome not in TASTIERE:
        raise SystemExit(f"SORVANTA_TASTIERA is {nome!r}, none of {', '.join(TASTIERE)}")
    return importlib.import_module("tastiera_" + nome).Tastiera()
