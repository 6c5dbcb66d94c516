"""Keys as a keyboard sends them: by key code, through the X server's test extension, each held
about as long as a person holds it, with nothing added. Key maps may put a keypad or function key
at a level that a tool typing by key name reaches by pressing Alt first; by code, the server gets
only the keys pressed. What the server really received is read back through its record
extension, and each press is checked against it.

Needs python3-xlib and a display (DISPLAY)."""

import threading
import time

from Xlib import X, XK, display
from Xlib.ext import record, xtest
from Xlib.protocol import rq

# How long a person holds a key down.
TENUTA = 0.1
# Within this time the server must have reported a key sent.
TEMPO_EVENTO = 10.0


class Tastiera:
    """A keyboard on the display: presses keys and checks that the server received exactly them,
    in order, each held, with no other key between."""

    def __init__(self):
        self.schermo = display.Display()
        self.registro = display.Display()
        self.ricevuti = []  # (press or release, key code, server time in ms)
        self.pronto = threading.Event()
        self.blocco = threading.Lock()
        self.contesto = self.registro.record_create_context(
            0,
            [record.AllClients],
            [
                {
                    "core_requests": (0, 0),
                    "core_replies": (0, 0),
                    "ext_requests": (0, 0, 0, 0),
                    "ext_replies": (0, 0, 0, 0),
                    "delivered_events": (0, 0),
                    "device_events": (X.KeyPress, X.KeyRelease),
                    "errors": (0, 0),
                    "client_started": False,
                    "client_died": False,
                }
            ],
        )
        self.filo = threading.Thread(target=self._ascolta, daemon=True)
        self.filo.start()
        if not self.pronto.wait(TEMPO_EVENTO):
            raise SystemExit("the X server's record extension did not start recording")

    def _ascolta(self):
        self.registro.record_enable_context(self.contesto, self._ricevuto)

    def _ricevuto(self, risposta):
        if risposta.category == record.StartOfData:
            self.pronto.set()
            return
        if risposta.category != record.FromServer or risposta.client_swapped:
            return
        dati = risposta.data
        while dati:
            evento, dati = rq.EventField(None).parse_binary_value(
                dati, self.registro.display, None, None
            )
            if evento.type in (X.KeyPress, X.KeyRelease):
                with self.blocco:
                    self.ricevuti.append((evento.type, evento.detail, evento.time))

    def chiudi(self):
        self.schermo.record_disable_context(self.contesto)
        self.schermo.sync()
        self.filo.join(TEMPO_EVENTO)
        self.schermo.record_free_context(self.contesto)
        self.schermo.close()

    def puntatore(self):
        """Where the pointer is, as the X server has it now."""
        dove = self.schermo.screen().root.query_pointer()
        return dove.root_x, dove.root_y

    def codice(self, nome):
        simbolo = XK.string_to_keysym(nome)
        codice = self.schermo.keysym_to_keycode(simbolo) if simbolo else 0
        if not codice:
            raise SystemExit(f"no key of this display's map gives {nome}")
        return codice

    def _invia(self, tipo, codice):
        xtest.fake_input(self.schermo, tipo, codice)
        self.schermo.sync()

    def premi(self, combinazione):
        """Presses "KP_5", or "Insert+KP_5": the keys down in order, the last held, all up in
        reverse order. Waits until the server has reported every one, then checks that it
        reported exactly them, the last held at least nearly as long as it was."""
        codici = [self.codice(n) for n in combinazione.split("+")]
        with self.blocco:
            inizio = len(self.ricevuti)
        for codice in codici:
            self._invia(X.KeyPress, codice)
        time.sleep(TENUTA)  # the hold itself, as a finger makes it
        for codice in reversed(codici):
            self._invia(X.KeyRelease, codice)
        attesi = [(X.KeyPress, c) for c in codici] + [(X.KeyRelease, c) for c in reversed(codici)]
        fine = time.monotonic() + TEMPO_EVENTO
        while True:
            with self.blocco:
                visti = self.ricevuti[inizio:]
            if len(visti) >= len(attesi) or time.monotonic() > fine:
                break
            time.sleep(0.01)
        ricevuti = [(t, c) for t, c, _ in visti]
        if ricevuti != attesi:
            raise SystemExit(
                f"{combinazione}: the X server received {self.descrivi(ricevuti)}, "
                f"not {self.descrivi(attesi)}"
            )
        tenuta = visti[len(codici)][2] - visti[len(codici) - 1][2]
        if tenuta < TENUTA * 1000 * 0.8:
            raise SystemExit(f"{combinazione}: held {tenuta} ms by the server's clock")

    def descrivi(self, eventi):
        parti = []
        for tipo, codice in eventi:
            simbolo = self.schermo.keycode_to_keysym(codice, 0)
            nome = XK.keysym_to_string(simbolo) or hex(simbolo)
            parti.append(("down " if tipo == X.KeyPress else "up ") + f"{nome}({codice})")
        return ", ".join(parti)
