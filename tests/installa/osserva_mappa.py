#!/usr/bin/env python3
"""Watches the X display of DISPLAY as a window manager does, and tells, for every top-level window
mapped from now on, which of the given properties it carried at the moment it asked to be
mapped, as a desktop reads them then. Through libxcb alone (ctypes), so that it needs nothing but
Python and the X library.

It takes the display's map and configure requests of top-level windows (substructure redirect),
so that a window is mapped only once its properties have been read: every request its client
made before asking for the map has been carried out by then, and nothing it does later can
change the answer. Configure requests are carried out as asked. The display must have no
window manager of its own.

Prints "pronto" once it watches, then one line per window mapped: its id in decimal, then
NAME=1 or NAME=0 for each property.

Usage: osserva_mappa.py PROPERTY...
"""
import ctypes
import struct
import sys

MAP_REQUEST, CONFIGURE_REQUEST = 20, 23
MASCHERA_EVENTI = 1 << 11  # XCB_CW_EVENT_MASK
REINDIRIZZA = 0x100000  # XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT


class Cookie(ctypes.Structure):
    _fields_ = [("sequence", ctypes.c_uint)]


class IteratoreSchermi(ctypes.Structure):
    _fields_ = [("data", ctypes.POINTER(ctypes.c_uint32)), ("rem", ctypes.c_int),
                ("index", ctypes.c_int)]


xcb = ctypes.CDLL("libxcb.so.1")
libc = ctypes.CDLL(None)
xcb.xcb_connect.restype = ctypes.c_void_p
xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
xcb.xcb_connection_has_error.argtypes = [ctypes.c_void_p]
xcb.xcb_get_setup.restype = ctypes.c_void_p
xcb.xcb_get_setup.argtypes = [ctypes.c_void_p]
xcb.xcb_setup_roots_iterator.restype = IteratoreSchermi
xcb.xcb_setup_roots_iterator.argtypes = [ctypes.c_void_p]
xcb.xcb_intern_atom.restype = Cookie
xcb.xcb_intern_atom.argtypes = [ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint16, ctypes.c_char_p]
xcb.xcb_intern_atom_reply.restype = ctypes.c_void_p
xcb.xcb_intern_atom_reply.argtypes = [ctypes.c_void_p, Cookie, ctypes.c_void_p]
xcb.xcb_change_window_attributes_checked.restype = Cookie
xcb.xcb_change_window_attributes_checked.argtypes = [ctypes.c_void_p, ctypes.c_uint32,
                                                     ctypes.c_uint32, ctypes.c_void_p]
xcb.xcb_change_window_attributes.restype = Cookie
xcb.xcb_change_window_attributes.argtypes = xcb.xcb_change_window_attributes_checked.argtypes
xcb.xcb_request_check.restype = ctypes.c_void_p
xcb.xcb_request_check.argtypes = [ctypes.c_void_p, Cookie]
xcb.xcb_get_property.restype = Cookie
xcb.xcb_get_property.argtypes = [ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint32,
                                 ctypes.c_uint32, ctypes.c_uint32, ctypes.c_uint32,
                                 ctypes.c_uint32]
xcb.xcb_get_property_reply.restype = ctypes.c_void_p
xcb.xcb_get_property_reply.argtypes = [ctypes.c_void_p, Cookie, ctypes.c_void_p]
xcb.xcb_wait_for_event.restype = ctypes.c_void_p
xcb.xcb_wait_for_event.argtypes = [ctypes.c_void_p]
xcb.xcb_map_window.restype = Cookie
xcb.xcb_map_window.argtypes = [ctypes.c_void_p, ctypes.c_uint32]
xcb.xcb_configure_window.restype = Cookie
xcb.xcb_configure_window.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint16,
                                     ctypes.c_void_p]
xcb.xcb_flush.argtypes = [ctypes.c_void_p]
libc.free.argtypes = [ctypes.c_void_p]


def leggi(puntatore, lunghezza):
    dati = ctypes.string_at(puntatore, lunghezza)
    libc.free(puntatore)
    return dati


def atomo(connessione, nome):
    risposta = xcb.xcb_intern_atom_reply(
        connessione, xcb.xcb_intern_atom(connessione, 0, len(nome), nome.encode()), None)
    if not risposta:
        sys.exit(f"osserva_mappa.py: no atom {nome}")
    return struct.unpack_from("=I", leggi(risposta, 12), 8)[0]


def configura(connessione, dati):
    """Carries out a configure request as the client asked it."""
    finestra, fratello, x, y, larghezza, altezza, bordo, maschera = struct.unpack_from(
        "=IIhhHHHH", dati, 8)
    # The values in the order of the mask's bits: x, y, width, height, border, sibling, stacking.
    tutti = [x & 0xFFFFFFFF, y & 0xFFFFFFFF, larghezza, altezza, bordo, fratello, dati[1]]
    valori = [v for bit, v in enumerate(tutti) if maschera & (1 << bit)]
    vettore = (ctypes.c_uint32 * max(1, len(valori)))(*valori)
    xcb.xcb_configure_window(connessione, finestra, maschera, vettore)


def main():
    nomi = sys.argv[1:]
    if not nomi:
        sys.exit(__doc__.strip().splitlines()[-1])
    connessione = xcb.xcb_connect(None, None)
    if xcb.xcb_connection_has_error(connessione):
        sys.exit("osserva_mappa.py: cannot connect to the display")
    radice = xcb.xcb_setup_roots_iterator(xcb.xcb_get_setup(connessione)).data[0]
    atomi = [atomo(connessione, nome) for nome in nomi]
    valore = ctypes.c_uint32(REINDIRIZZA)
    errore = xcb.xcb_request_check(connessione, xcb.xcb_change_window_attributes_checked(
        connessione, radice, MASCHERA_EVENTI, ctypes.byref(valore)))
    if errore:
        libc.free(errore)
        sys.exit("osserva_mappa.py: cannot take the display's map requests (a window manager?)")
    print("pronto", flush=True)

    while True:
        evento = xcb.xcb_wait_for_event(connessione)
        if not evento:
            sys.exit("osserva_mappa.py: the display went away")
        dati = leggi(evento, 36)
        tipo = dati[0] & 0x7F
        if tipo == MAP_REQUEST:
            finestra = struct.unpack_from("=I", dati, 8)[0]
            richieste = [xcb.xcb_get_property(connessione, 0, finestra, a, 0, 0, 0)
                         for a in atomi]
            parti = [str(finestra)]
            for nome, richiesta in zip(nomi, richieste):
                risposta = xcb.xcb_get_property_reply(connessione, richiesta, None)
                # A window already gone answers with an error: nothing set.
                tipo_valore = struct.unpack_from("=I", leggi(risposta, 32), 8)[0] if risposta else 0
                parti.append(f"{nome}={int(tipo_valore != 0)}")
            print(" ".join(parti), flush=True)
            xcb.xcb_map_window(connessione, finestra)
            xcb.xcb_flush(connessione)
        elif tipo == CONFIGURE_REQUEST:
            configura(connessione, dati)
            xcb.xcb_flush(connessione)


if __name__ == "__main__":
    main()
