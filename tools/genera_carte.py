#!/usr/bin/env python3
"""Writes Sorvanta's card pictures: forty faces, the back, the blank card, the icon and carte.qrc.

Usage: python3 tools/genera_carte.py [output folder, default assets/ beside tools/]
"""

import os
import sys

sys.dont_write_bytecode = True  # keep tools/ free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import carte  # noqa: E402
import dorso  # noqa: E402
from segni import gradienti  # noqa: E402
from svg_tela import Tela  # noqa: E402

SEMI = ["spadi", "coppe", "denari", "bastoni"]
VALORI = ["asse", "due", "tre", "quattro", "cinque", "sei", "sette", "fante", "cavallo", "re"]
NOMI_SEMI = ["Spadi", "Coppe", "Denari", "Bastoni"]
NOMI_VALORI = ["Asse", "Due", "Tre", "Quattro", "Cinque", "Sei", "Sette", "Fante", "Cavallo",
               "Re"]


def documento(titolo, largo, alto, disegna):
    t = Tela()
    disegna(t)
    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        'width="%d" height="%d" viewBox="0 0 %d %d">' % (largo, alto, largo, alto),
        "<title>%s</title>" % titolo,
        gradienti(),
        '<g stroke-linejoin="round">',
        *t.parti,
        "</g>",
        "</svg>",
        "",
    ])


def immagini():
    """File name -> SVG text of every picture, in picture-number order."""
    uscita = {"dorso.svg": documento("Dorso", 56, 90, dorso.dorso)}
    for s, seme in enumerate(SEMI, start=1):
        for v, valore in enumerate(VALORI, start=1):
            titolo = "%s di %s" % (NOMI_VALORI[v - 1], NOMI_SEMI[s - 1])
            uscita["%s_%s.svg" % (seme, valore)] = documento(
                titolo, carte.LARGO, carte.ALTO,
                lambda t, s=s, v=v: carte.faccia(t, s, v))
    uscita["gabola.svg"] = documento("Gabola", 58, 89, dorso.gabola)
    uscita["icona.svg"] = documento("Sorvanta", 32, 32, dorso.icona)
    return uscita


def risorse(nomi):
    righe = ["<!DOCTYPE RCC>", '<RCC version="1.0">', '<qresource prefix="/carte">']
    righe += ["    <file>%s</file>" % nome for nome in nomi]
    righe += ["</qresource>", "</RCC>", ""]
    return "\n".join(righe)


def main():
    cartella = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    os.makedirs(cartella, exist_ok=True)
    tutte = immagini()
    tutte["carte.qrc"] = risorse(list(tutte))
    for nome, testo in tutte.items():
        with open(os.path.join(cartella, nome), "w", encoding="utf-8", newline="\n") as f:
            f.write(testo)


if __name__ == "__main__":
    main()
