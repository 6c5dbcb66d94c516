"""The faces of the deck: the common card and frame, the pip layouts, the four Assi, the courts."""

import math

import figure
from segni import bastone, coppa, denaro, segno, spada
from svg_tela import poligono, rett_arrotondato
from tavolozza import (CREMA, FINE, INK, LINEA, ORO, ORO_CHIARO, ORO_SCURO, ROSSO, ROSSO_SCURO,
                       VERDE)

LARGO, ALTO = 58, 89


def fondo(t):
    """The cream card with its outline and the inner frame every face shares."""
    t.path(rett_arrotondato(0.5, 0.5, 57, 88, 3), fill=CREMA, stroke=INK, sw=1)
    t.path(rett_arrotondato(3, 3, 52, 83, 1.5), stroke=INK, sw=0.5)


# Pips of coins and cups: centres and the sign's scale (coin radius 10, cup 20 high).
RIGHE = {
    3: {2: (1.3, [(29, 23), (29, 66)]),
        3: (1.12, [(29, 17), (29, 44.5), (29, 72)]),
        4: (1.1, [(16.5, 23), (41.5, 23), (16.5, 66), (41.5, 66)]),
        5: (1.05, [(16, 18), (42, 18), (29, 44.5), (16, 71), (42, 71)]),
        6: (1.05, [(17, 17), (41, 17), (17, 44.5), (41, 44.5), (17, 72), (41, 72)]),
        7: (0.92, [(15.5, 15), (42.5, 15), (29, 30), (15.5, 45), (42.5, 45),
                   (15.5, 74), (42.5, 74)])},
    2: {2: (1.6, [(29, 23), (29, 66)]),
        3: (1.15, [(29, 16.5), (29, 44.5), (29, 72.5)]),
        4: (1.4, [(17, 22), (41, 22), (17, 67), (41, 67)]),
        5: (1.2, [(16, 17.5), (42, 17.5), (29, 44.5), (16, 71.5), (42, 71.5)]),
        6: (1.15, [(17, 16.5), (41, 16.5), (17, 44.5), (41, 44.5), (17, 72.5), (41, 72.5)]),
        7: (1.0, [(15, 15), (43, 15), (29, 30, 0.9), (15, 45), (43, 45), (15, 74), (43, 74)])},
}

# Pips of swords and cudgels: (centre x, centre y, length in sign units[, scale]).
RITTI = {
    2: [(21, 44.5, 72), (37, 44.5, 72)],
    3: [(14, 44.5, 72), (29, 44.5, 72), (44, 44.5, 72)],
    4: [(19.5, 24.5, 37), (38.5, 24.5, 37), (19.5, 64.5, 37), (38.5, 64.5, 37)],
    5: [(14.5, 24.5, 37), (43.5, 24.5, 37), (29, 44.5, 48), (14.5, 64.5, 37), (43.5, 64.5, 37)],
    6: [(14, 24.5, 37), (29, 24.5, 37), (44, 24.5, 37),
        (14, 64.5, 37), (29, 64.5, 37), (44, 64.5, 37)],
    7: [(13.5, 18.6, 29, 0.84), (29, 18.6, 29, 0.84), (44.5, 18.6, 29, 0.84),
        (29, 44.5, 25, 0.84),
        (13.5, 70.4, 29, 0.84), (29, 70.4, 29, 0.84), (44.5, 70.4, 29, 0.84)],
}


def numerale(t, seme, valore):
    if seme in (2, 3):
        s, centri = RIGHE[seme][valore]
        for x, y, *piccolo in centri:
            with t.con(dx=x, dy=y, s=s * (piccolo[0] if piccolo else 1)):
                segno(t, seme)
    else:
        for x, y, lunghezza, *scala in RITTI[valore]:
            with t.con(dx=x, dy=y, s=scala[0] if scala else 1):
                segno(t, seme, lunghezza=lunghezza)


def _nastro(t, y, colore=ROSSO, ombra=ROSSO_SCURO):
    """A ribbon scroll across the card at height y."""
    t.path("M 6.5 %g L 12 %g L 10.5 %g L 12 %g L 6.5 %g L 8.5 %g Z" % (
        y - 1.4, y - 1.4, y + 1.1, y + 3.6, y + 3.6, y + 1.1), fill=ombra, sw=FINE)
    t.path("M 51.5 %g L 46 %g L 47.5 %g L 46 %g L 51.5 %g L 49.5 %g Z" % (
        y - 1.4, y - 1.4, y + 1.1, y + 3.6, y + 3.6, y + 1.1), fill=ombra, sw=FINE)
    t.path("M 11 %g C 20 %g 38 %g 47 %g L 47 %g C 38 %g 20 %g 11 %g Z" % (
        y - 2.6, y - 4.2, y - 4.2, y - 2.6, y + 2.6, y + 1.0, y + 1.0, y + 2.6),
        fill=colore, sw=LINEA)
    t.path("M 14 %g C 22 %g 36 %g 44 %g" % (y, y - 1.5, y - 1.5, y), stroke=ORO_CHIARO, sw=FINE)


def _corona(t, cx, y, largo):
    """A gold crown of five points on a jewelled band; y is the foot of the band."""
    m = largo / 2
    punte = [(cx - m, y - 3)]
    for k in range(5):
        x = cx - m + k * largo / 4
        punte += [(x, y - 9.5 if k % 2 == 0 else y - 8), (x + largo / 8, y - 5.2)]
    punte[-1] = (cx + m, y - 3)
    t.path(poligono(punte + [(cx + m, y), (cx - m, y)]), fill=ORO, sw=LINEA)
    t.rett(cx - m, y - 3, largo, 3, fill=ORO_SCURO, sw=FINE)
    for k in range(5):
        x = cx - m + k * largo / 4
        t.cerchio(x, y - 9.5 if k % 2 == 0 else y - 8, 1.0, fill=ORO_CHIARO, sw=FINE)
    for k, colore in enumerate((ROSSO, VERDE, ROSSO)):
        t.ellisse(cx - largo / 4 + k * largo / 4, y - 1.5, 1.2, 0.9, fill=colore, sw=FINE)


def asse_denari(t):
    """The grandest card: a crowned coin in a sunburst and a laurel wreath, over a ribbon."""
    cx, cy = 29, 45
    for k in range(32):
        lungo = 24.5 if k % 2 == 0 else 21
        a = math.radians(k * 360 / 32)
        b = math.radians(k * 360 / 32 + 4.2)
        c = math.radians(k * 360 / 32 - 4.2)
        t.path("M %g %g L %g %g L %g %g Z" % (
            cx + 16 * math.cos(b), cy + 16 * math.sin(b), cx + lungo * math.cos(a),
            cy + lungo * math.sin(a), cx + 16 * math.cos(c), cy + 16 * math.sin(c)),
            fill=ORO if k % 2 == 0 else ORO_CHIARO, stroke=ORO_SCURO, sw=FINE)
    for lato in (-1, 1):
        for k in range(8):
            a = math.radians(90 + lato * (24 + k * 19))
            x, y = cx + 19.4 * math.cos(a), cy + 19.4 * math.sin(a)
            with t.con(dx=x, dy=y, rot=math.degrees(a) + lato * 90 + 90):
                t.path("M 0 -2.8 C 1.5 -1.5 1.5 1.3 0 2.8 C -1.5 1.3 -1.5 -1.5 0 -2.8 Z",
                       fill=VERDE, stroke=INK, sw=FINE)
    with t.con(dx=cx, dy=cy, s=1.72):
        denaro(t, ricco=True)
    t.cerchio(cx, cy, 14.2, stroke=INK, sw=FINE)
    _corona(t, cx, 24.5, 17)
    _nastro(t, 79)


def asse_coppe(t):
    """A large chalice with a lid, on a gold base, flanked by leaves."""
    with t.con(dx=29, dy=46, s=2.6):
        coppa(t, ricca=True)
    # Lid with a finial above the rim.
    t.path("M 12 26.2 C 14 18 44 18 46 26.2 Z", fill=ORO, sw=LINEA)
    t.path("M 16 24.6 C 20 21 38 21 42 24.6", stroke=ORO_SCURO, sw=FINE)
    t.rett(27.6, 15.4, 2.8, 4.4, fill=ORO, sw=FINE)
    t.cerchio(29, 13.4, 2.6, fill=ROSSO, sw=LINEA)
    t.cerchio(28.2, 12.6, 0.8, fill="#f4a19a", stroke="none")
    _nastro(t, 80.5)


def asse_spadi(t):
    """One great sword crossed by two laurel branches and wound with a ribbon."""
    for lato in (-1, 1):
        t.path("M %g 70 C %g 58 %g 46 %g 30" % (29 + lato * 2, 29 + lato * 10, 29 + lato * 14,
                                                 29 + lato * 13), stroke="#24592a", sw=0.8)
        for k in range(6):
            y = 66 - k * 6.5
            x = 29 + lato * (5 + k * 1.55 + (1.2 if k > 2 else 0))
            with t.con(dx=x, dy=y, rot=lato * (50 - k * 4)):
                t.path("M 0 0 C 1.4 -1.6 1.4 -4 0 -5.2 C -1.4 -4 -1.4 -1.6 0 0 Z", fill=VERDE,
                       stroke=INK, sw=FINE)
    with t.con(dx=29, dy=44, s=1.6):
        spada(t, lunghezza=49, ricca=True)
    _nastro(t, 46)


def asse_bastoni(t):
    """One great knotted cudgel in leaf, with a ribbon round it."""
    with t.con(dx=29, dy=42, s=1.85):
        bastone(t, lunghezza=40)
    _nastro(t, 72)


ASSI = {1: asse_spadi, 2: asse_coppe, 3: asse_denari, 4: asse_bastoni}


def faccia(t, seme, valore):
    fondo(t)
    if valore == 1:
        ASSI[seme](t)
    elif valore <= 7:
        numerale(t, seme, valore)
    else:
        figure.corte(t, seme, valore)
