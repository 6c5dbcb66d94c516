#!/usr/bin/python3
"""Waits until the window manager of the X display (DISPLAY) manages windows as on a desktop: its
check window named on the root window and naming itself, as EWMH asks (the root's property
outlives a manager that has ended), and then a window mapped getting the input focus and
becoming the active window. A manager names its check window before it takes new windows, and
some take a window mapped meanwhile without the focus: a window that has not got the focus in a
while is destroyed once another one is mapped, so that one is always there. The last window is
destroyed before it returns, once the manager has let it go (it is no longer in its list of
clients), so that the next window that opens is the only one.

The first window is mapped before the manager starts. xfwm4 4.18, starting where no window
is, gives the focus to a window of its own before it keeps the toolkit's focus events for itself:
the toolkit sees that window get the focus and never lose it, and its accessible window claims to
be the active one for good, which a screen reader started later believes (Orca 43 takes the
smallest of the windows that claim it). With a window there, it gives that one the focus.

Run as `gestore_x.py SECONDS FOLDER`: once the first window is mapped it writes
FOLDER/gestore_x.mappata; then the window manager is started and its process number written to
FOLDER/gestore_x.pid. Exit status 0 once the manager manages windows; 1, saying what was seen
last, once it has ended or the seconds have passed.

Needs python3-xlib."""

import os
import sys
import time

from Xlib import X, Xatom, display, error

# How long one window waits for the focus before another one is mapped: a bound for a loaded
# machine, not a measure of speed.
TEMPO_FINESTRA = 5.0
SOSTA = 0.05


class Attesa:
    def __init__(self, secondi, cartella):
        self.fine = time.monotonic() + secondi
        self.cartella = cartella
        self.gestore = None
        self.visto = "nothing yet"
        self.schermo = display.Display()
        self.radice = self.schermo.screen().root
        self.atomi = {nome: self.schermo.intern_atom(nome) for nome in (
            "_NET_SUPPORTING_WM_CHECK", "_NET_ACTIVE_WINDOW", "_NET_CLIENT_LIST",
            "_NET_WM_NAME", "UTF8_STRING", "WM_DELETE_WINDOW", "WM_PROTOCOLS")}

    def finestra(self, finestra, nome):
        """The window that a window property names, or None."""
        try:
            valore = finestra.get_full_property(self.atomi[nome], Xatom.WINDOW)
        except error.BadWindow:
            return None
        if valore is None or len(valore.value) == 0:
            return None
        return valore.value[0]

    def finestre(self, nome):
        valore = self.radice.get_full_property(self.atomi[nome], Xatom.WINDOW)
        return list(valore.value) if valore is not None else []

    def vivo(self):
        if self.gestore is None:
            return True
        try:
            os.kill(self.gestore, 0)
        except ProcessLookupError:
            return False
        return True

    def numero_gestore(self):
        """The window manager's process number, once the file holds the whole of it."""
        try:
            with open(os.path.join(self.cartella, "gestore_x.pid"), encoding="ascii") as f:
                testo = f.read()
        except FileNotFoundError:
            return None
        return int(testo) if testo.endswith("\n") else None

    def attendi(self, condizione, fine):
        """Polls the condition until it holds, the manager ends, or the time is up."""
        while True:
            if condizione():
                return True
            if not self.vivo():
                raise SystemExit(f"the window manager ended; {self.visto}")
            if time.monotonic() > min(fine, self.fine):
                return False
            time.sleep(SOSTA)

    def controllo(self):
        verifica = self.finestra(self.radice, "_NET_SUPPORTING_WM_CHECK")
        if verifica is None:
            self.visto = "no check window named on the root window"
            return False
        if self.finestra(self.schermo.create_resource_object("window", verifica),
                         "_NET_SUPPORTING_WM_CHECK") != verifica:
            self.visto = (f"the root names the check window {verifica:#x}, which does not name "
                          f"itself")
            return False
        return True

    def nuova(self):
        """A window mapped, of a program that takes the keyboard as a toolkit's window does:
        offered it by the manager."""
        finestra = self.radice.create_window(0, 0, 200, 100, 0, X.CopyFromParent)
        finestra.set_wm_name("gestore_x")
        finestra.set_wm_class("gestore_x", "Gestore_x")
        finestra.change_property(self.atomi["_NET_WM_NAME"], self.atomi["UTF8_STRING"], 8,
                                 b"gestore_x")
        finestra.set_wm_hints(flags=1, input=1)
        finestra.set_wm_protocols([self.atomi["WM_DELETE_WINDOW"]])
        finestra.map()
        self.schermo.sync()
        return finestra

    def prova(self, finestra):
        """Whether the window got the focus before its time was up."""

        def a_fuoco():
            fuoco = self.schermo.get_input_focus().focus
            attiva = self.finestra(self.radice, "_NET_ACTIVE_WINDOW")
            nome_fuoco = f"{fuoco.id:#x}" if hasattr(fuoco, "id") else str(fuoco)
            nome_attiva = f"{attiva:#x}" if attiva is not None else "none"
            self.visto = (f"a window mapped ({finestra.id:#x}); the input focus is on "
                          f"{nome_fuoco}, the active window is {nome_attiva}")
            return getattr(fuoco, "id", None) == finestra.id and attiva == finestra.id

        return self.attendi(a_fuoco, time.monotonic() + TEMPO_FINESTRA)

    def lascia(self, finestra):
        """The window destroyed, once the manager has let it go."""
        finestra.destroy()
        self.schermo.sync()
        # Marco leaves the root naming a window destroyed as the active one until another
        # window takes the focus: only its list of clients tells that it let the window go.
        def lasciata():
            self.visto = f"the window destroyed ({finestra.id:#x}) is still a client"
            return finestra.id not in self.finestre("_NET_CLIENT_LIST")

        if not self.attendi(lasciata, self.fine):
            raise SystemExit(f"the window manager did not let a window destroyed go; "
                             f"{self.visto}")

    def esegui(self):
        finestra = self.nuova()
        with open(os.path.join(self.cartella, "gestore_x.mappata"), "w", encoding="ascii"):
            pass
        self.visto = "no window manager started"
        if not self.attendi(lambda: self.numero_gestore() is not None, self.fine):
            raise SystemExit(f"no window manager was started; {self.visto}")
        self.gestore = self.numero_gestore()
        if not self.attendi(self.controllo, self.fine):
            raise SystemExit(f"the window manager never named its check window; {self.visto}")
        inizio = time.monotonic()
        mappate = 1
        while not self.prova(finestra):
            if time.monotonic() > self.fine:
                raise SystemExit(f"no window mapped got the focus; {self.visto}")
            # The next one mapped before this one goes: on a loaded machine xfwm4 may still be
            # starting, and would find no window.
            successiva = self.nuova()
            mappate += 1
            self.lascia(finestra)
            finestra = successiva
        self.lascia(finestra)
        print(f"the window manager manages windows: window {mappate} mapped got the focus, "
              f"{time.monotonic() - inizio:.1f} s after the manager named its check window")
        return 0


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    return Attesa(float(sys.argv[1]), sys.argv[2]).esegui()


if __name__ == "__main__":
    sys.exit(main())
