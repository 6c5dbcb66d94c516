#!/usr/bin/env python3
"""Watches the X display of DISPLAY and tells, for every top-level window mapped from now on,
which of the given properties it carried at the moment it was mapped, as a desktop reads them
then. Through libxcb alone (ctypes), so that it needs nothing but Python and the X library.

Prints "pronto" once it watches, then one line per window mapped: its id in decimal, then
NAME=1 or NAME=0 for each property; NAME=? where the window was mapped before it could be
looked at, which leaves the answer unknown.

A window is looked at as soon as it is created: its properties are asked for, and from then on
every change of them is reported to us in the server's own order, before or after the map.

Usage: osserva_mappa.py PROPERTY...
"""
import ctypes
import struct
import sys

CREATE_NOTIFY, MAP_NOTIFY, PROPERTY_NOTIFY = 16, 19, 28
MASCHERA_EVENTI = 1 << 11  # XCB_CW_EVENT_MASK
SOTTOSTRUTTURA = 0x80000  # XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY
PROPRIETA = 0x400000  # XCB_EVENT_MASK_PROPERTY_CHANGE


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


def main():
    nomi = sys.argv[1:]
    if not nomi:
        sys.exit(__doc__.strip().splitlines()[-1])
    connessione = xcb.xcb_connect(None, None)
    if xcb.xcb_connection_has_error(connessione):
        sys.exit("osserva_mappa.py: cannot connect to the display")
    radice = xcb.xcb_setup_roots_iterator(xcb.xcb_get_setup(connessione)).data[0]
    atomi = [atomo(connessione, nome) for nome in nomi]
    valore = ctypes.c_uint32(SOTTOSTRUTTURA)
    errore = xcb.xcb_request_check(connessione, xcb.xcb_change_window_attributes_checked(
        connessione, radice, MASCHERA_EVENTI, ctypes.byref(valore)))
    if errore:
        libc.free(errore)
        sys.exit("osserva_mappa.py: cannot watch the root window")
    print("pronto", flush=True)

    # For each window being watched: per property, whether it is set now, and the sequence
    # number of the request that asked for it; a change reported with a lower number happened
    # before the answer, which includes it already.
    finestre = {}
    while True:
        evento = xcb.xcb_wait_for_event(connessione)
        if not evento:
            sys.exit("osserva_mappa.py: the display went away")
        dati = leggi(evento, 36)
        tipo = dati[0] & 0x7F
        sequenza = struct.unpack_from("=I", dati, 32)[0]
        if tipo == CREATE_NOTIFY:
            finestra = struct.unpack_from("=I", dati, 8)[0]
            valore = ctypes.c_uint32(PROPRIETA)
            xcb.xcb_change_window_attributes(connessione, finestra, MASCHERA_EVENTI,
                                             ctypes.byref(valore))
            richieste = [xcb.xcb_get_property(connessione, 0, finestra, a, 0, 0, 0)
                         for a in atomi]
            stato = {}
            for a, richiesta in zip(atomi, richieste):
                risposta = xcb.xcb_get_property_reply(connessione, richiesta, None)
                # A window already gone answers with an error: nothing set.
                tipo_valore = struct.unpack_from("=I", leggi(risposta, 32), 8)[0] if risposta else 0
                stato[a] = [tipo_valore != 0, richiesta.sequence]
            finestre[finestra] = stato
        elif tipo == PROPERTY_NOTIFY:
            finestra, a = struct.unpack_from("=II", dati, 4)
            if finestra in finestre and a in finestre[finestra]:
                voce = finestre[finestra][a]
                if sequenza >= voce[1]:
                    voce[0] = dati[16] == 0  # NewValue, else Deleted
        elif tipo == MAP_NOTIFY:
            finestra = struct.unpack_from("=I", dati, 8)[0]
            stato = finestre.get(finestra)
            parti = [str(finestra)]
            for nome, a in zip(nomi, atomi):
                if stato is None or sequenza < stato[a][1]:
                    parti.append(f"{nome}=?")
                else:
                    parti.append(f"{nome}={int(stato[a][0])}")
            print(" ".join(parti), flush=True)


if __name__ == "__main__":
    main()
