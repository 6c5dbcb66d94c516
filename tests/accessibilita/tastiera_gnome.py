"""Keys as GNOME's remote desktop sends them to GNOME Shell on Wayland: by evdev key code through
Mutter's RemoteDesktop interface on the session bus, each held about as long as a person holds
it, with nothing added. The compositor turns them into the keys of its keyboard, as if typed: no
X server stands between, so nothing can add a modifier the key map asks for.

Run as `tastiera_gnome.py KEY...` it presses the keys given, in order; `--panoramica-chiusa`
first leaves the Activities overview, which GNOME Shell opens on and which holds the keyboard,
with Escape, and waits until the shell says it is closed.

Needs python3-gi and a session bus where GNOME Shell runs."""

import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

# How long a person holds a key down.
TENUTA = 0.1
# Bounds for a loaded machine, not measures of speed.
TEMPO_RISPOSTA = 20.0

# The keys the tests press, by the names of their keysyms with NumLock off, as Orca's desktop
# layout names them, and the evdev code of each.
CODICI = {
    "Escape": 1,
    "F2": 60,
    "Insert": 110,
    "Shift_L": 42,
    "KP_Subtract": 74,
    "KP_Divide": 98,
    "KP_7": 71,
    "KP_Home": 71,
    "KP_8": 72,
    "KP_Up": 72,
    "KP_9": 73,
    "KP_Page_Up": 73,
    "KP_4": 75,
    "KP_Left": 75,
    "KP_5": 76,
    "KP_Begin": 76,
    "KP_6": 77,
    "KP_Right": 77,
    "KP_1": 79,
    "KP_End": 79,
    "KP_2": 80,
    "KP_Down": 80,
    "KP_3": 81,
    "KP_Page_Down": 81,
}

MUTTER = "org.gnome.Mutter.RemoteDesktop"
SESSIONE = MUTTER + ".Session"


class Tastiera:
    """A keyboard of GNOME Shell's: a remote desktop session, alive as long as this object's
    connection to the session bus, that presses keys."""

    def __init__(self):
        # A connection of its own: the session ends with the connection that made it.
        indirizzo = Gio.dbus_address_get_for_bus_sync(Gio.BusType.SESSION, None)
        self.bus = Gio.DBusConnection.new_for_address_sync(
            indirizzo,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        (self.sessione,) = self._chiama("/org/gnome/Mutter/RemoteDesktop", MUTTER,
                                        "CreateSession", None, "(o)")
        self._chiama(self.sessione, SESSIONE, "Start", None, None)
        # The session's keyboard joins the desktop's devices with its first key: pressed now, so
        # that it is there before a screen reader starts, as a person's keyboard is. A reader
        # that sees a keyboard appear sets its key map up again, and meanwhile loses keys.
        self.premi("Shift_L")

    def _chiama(self, percorso, interfaccia, metodo, argomenti, risposta):
        tipo = GLib.VariantType.new(risposta) if risposta else None
        esito = self.bus.call_sync(MUTTER, percorso, interfaccia, metodo, argomenti, tipo,
                                   Gio.DBusCallFlags.NONE, int(TEMPO_RISPOSTA * 1000), None)
        return esito.unpack() if esito is not None else None

    def _invia(self, codice, giu):
        self._chiama(self.sessione, SESSIONE, "NotifyKeyboardKeycode",
                     GLib.Variant("(ub)", (codice, giu)), None)

    def premi(self, combinazione):
        """Presses "KP_5", or "Insert+KP_5": the keys down in order, the last held, all up in
        reverse order. Each call returns once the compositor has taken the key."""
        try:
            codici = [CODICI[n] for n in combinazione.split("+")]
        except KeyError as nome:
            raise SystemExit(f"no evdev code known for the key {nome}") from None
        for codice in codici:
            self._invia(codice, True)
        time.sleep(TENUTA)  # the hold itself, as a finger makes it
        for codice in reversed(codici):
            self._invia(codice, False)

    def chiudi(self):
        try:
            self._chiama(self.sessione, SESSIONE, "Stop", None, None)
        except GLib.Error:
            pass  # the shell may be going away already
        self.bus.close_sync(None)


def panoramica_aperta():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    (valore,) = bus.call_sync("org.gnome.Shell", "/org/gnome/Shell",
                              "org.freedesktop.DBus.Properties", "Get",
                              GLib.Variant("(ss)", ("org.gnome.Shell", "OverviewActive")),
                              GLib.VariantType.new("(v)"), Gio.DBusCallFlags.NONE,
                              int(TEMPO_RISPOSTA * 1000), None).unpack()
    return valore


def chiudi_panoramica(tastiera):
    """Escape, as a person leaves the overview, until the shell says it is closed."""
    fine = time.monotonic() + TEMPO_RISPOSTA
    while panoramica_aperta():
        if time.monotonic() > fine:
            raise SystemExit("GNOME Shell's Activities overview did not close on Escape")
        tastiera.premi("Escape")
        attesa = time.monotonic() + 2.0
        while panoramica_aperta() and time.monotonic() < attesa:
            time.sleep(0.05)


def main():
    tasti = sys.argv[1:]
    if not tasti:
        print(__doc__, file=sys.stderr)
        return 2
    tastiera = Tastiera()
    try:
        if tasti[0] == "--panoramica-chiusa":
            chiudi_panoramica(tastiera)
            tasti = tasti[1:]
        for tasto in tasti:
            tastiera.premi(tasto)
    finally:
        tastiera.chiudi()
    return 0


if __name__ == "__main__":
    sys.exit(main())
