#!/usr/bin/python3
"""The game's news as AT-SPI carries them to every client, Orca as well: each new name of the
window's notification, one line each, appended to FILE.

Run as `annunci_atspi.py FILE` on the session's accessibility bus, it runs until it is ended.
FILE is made once it listens, so that a test that waits for FILE misses none of the news that
come after.
"""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402,F401

import pyatspi  # noqa: E402


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2

    annunci = None

    def evento(evento):
        try:
            if evento.source.getRole() != pyatspi.ROLE_NOTIFICATION:
                return
            nome = evento.source.name
        except Exception:
            # A source gone meanwhile tells no news.
            return
        if nome:
            annunci.write(" ".join(nome.split()) + "\n")

    pyatspi.Registry.registerEventListener(evento, "object:property-change:accessible-name")
    annunci = open(sys.argv[1], "a", encoding="utf-8", buffering=1)
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    sys.exit(main())
