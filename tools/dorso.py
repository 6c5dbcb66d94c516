"""The card back (tumbling cubes, unchanged by a half turn), the blank card and the icon."""

import math

from svg_tela import poligono, rett_arrotondato
from tavolozza import BLU, BLU_SCURO, CREMA, INK, ROSSO, ORO

# Edge of one cube, in pixels: its width is then exactly 6, so vertical edges fall on pixel lines.
LATO = 6 / math.sqrt(3)


def _taglia(punti, x0, y0, x1, y1):
    """The polygon clipped to the rectangle (Sutherland-Hodgman)."""
    def passo(punti, dentro, incrocio):
        uscita = []
        for i, p in enumerate(punti):
            q = punti[i - 1]
            if dentro(p):
                if not dentro(q):
                    uscita.append(incrocio(q, p))
                uscita.append(p)
            elif dentro(q):
                uscita.append(incrocio(q, p))
        return uscita

    def su_x(x):
        return lambda q, p: (x, q[1] + (p[1] - q[1]) * (x - q[0]) / (p[0] - q[0]))

    def su_y(y):
        return lambda q, p: (q[0] + (p[0] - q[0]) * (y - q[1]) / (p[1] - q[1]), y)

    for dentro, incrocio in ((lambda p: p[0] >= x0, su_x(x0)), (lambda p: p[0] <= x1, su_x(x1)),
                             (lambda p: p[1] >= y0, su_y(y0)), (lambda p: p[1] <= y1, su_y(y1))):
        if not punti:
            break
        punti = passo(punti, dentro, incrocio)
    return punti


def rombi(cx, cy, x0, y0, x1, y1):
    """(colour, polygon) of every rhombus of the cube pattern inside the rectangle.

    Each rhombus is coloured by its direction alone, and the lattice is placed so that the centre
    of a top rhombus sits on (cx, cy): the pattern then maps onto itself under a half turn there.
    """
    s = LATO
    w = s * math.sqrt(3) / 2
    colori = {"sopra": "#f4f4f4", "sinistra": "#8c8c8c", "destra": "#1c1c1c"}
    uscita = []
    for j in range(-20, 21):
        for i in range(-12, 13):
            x = cx + 2 * w * i + (w if j % 2 else 0)
            y = cy + s / 2 + 1.5 * s * j
            facce = {
                "sopra": [(x, y), (x - w, y - s / 2), (x, y - s), (x + w, y - s / 2)],
                "sinistra": [(x, y), (x - w, y - s / 2), (x - w, y + s / 2), (x, y + s)],
                "destra": [(x, y), (x, y + s), (x + w, y + s / 2), (x + w, y - s / 2)],
            }
            for nome, punti in facce.items():
                tagliato = _taglia(punti, x0, y0, x1, y1)
                if len(tagliato) >= 3:
                    uscita.append((colori[nome], tagliato))
    return uscita


def dorso(t):
    t.path(rett_arrotondato(0.5, 0.5, 55, 89, 3), fill="#d2d2d2", stroke="#262626", sw=1)
    x0, y0, x1, y1 = 3.5, 3.5, 52.5, 86.5
    t.path(poligono([(x0, y0), (x1, y0), (x1, y1), (x0, y1)]), fill="#8c8c8c", stroke="none")
    for colore, punti in rombi(28, 45, x0, y0, x1, y1):
        t.path(poligono(punti), fill=colore, stroke="none")
    t.path(poligono([(x0, y0), (x1, y0), (x1, y1), (x0, y1)]), stroke="#262626", sw=0.6)


def gabola(t):
    t.path(poligono([(0.5, 0.5), (57.5, 0.5), (57.5, 88.5), (0.5, 88.5)]), fill="#C0C0C0",
           stroke="#000000", sw=1)


def icona(t):
    """Two fanned cards: a blue back behind, a face with one large coin in front."""
    with t.con(dx=11.5, dy=15.5, rot=-18):
        t.path(rett_arrotondato(-8.5, -13, 17, 26, 2), fill=BLU, stroke=INK, sw=1.2)
        t.path(rett_arrotondato(-6, -10.5, 12, 21, 1), stroke=BLU_SCURO, sw=1)
    with t.con(dx=20, dy=16.5, rot=9):
        t.path(rett_arrotondato(-9, -14, 18, 28, 2), fill=CREMA, stroke=INK, sw=1.2)
        t.path("M -7 10 L 7 10 L 7 12 L -7 12 Z", fill=ROSSO, stroke="none")
        with t.con(s=0.72):
            t.cerchio(0, 0, 10, fill=ORO, stroke=INK, sw=1.2)
            t.cerchio(0, 0, 5.2, fill=ROSSO, stroke=INK, sw=1)
            t.cerchio(0, 0, 1.9, fill=ORO, stroke="none")


