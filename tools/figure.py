"""The three court figures (Fante, Cavallo, Re), drawn on a 58 x 89 face in the suit's colours."""

import math

from segni import segno
from svg_tela import liscia, poligono
from tavolozza import (BARBA, BIANCO, BLU, BLU_SCURO, CAPELLI, CAVALLO, CAVALLO_OMBRA, FINE,
                       INK, LEGNO_SCURO, LINEA, ORO, ORO_CHIARO, ORO_SCURO, PELLE, PELLE_SCURA,
                       ROSSO, ROSSO_SCURO, VERDE, VERDE_SCURO, GIALLO, GIALLO_SCURO)

# Main garment colour, its shade, and the second colour of each suit (1 Spadi .. 4 Bastoni).
COLORI = {
    1: (BLU, BLU_SCURO, ROSSO),
    2: (ROSSO, ROSSO_SCURO, BLU),
    3: (GIALLO, GIALLO_SCURO, VERDE),
    4: (VERDE, VERDE_SCURO, ROSSO),
}

BASE_Y = 77.0


def base(t, seme):
    """The band the figure stands on, in the suit's colour."""
    t.rett(4.5, BASE_Y, 49, 6.5, fill=COLORI[seme][0], sw=LINEA)
    t.linea([(4.8, BASE_Y + 1.4), (53.2, BASE_Y + 1.4)], stroke=COLORI[seme][1], sw=FINE)


def _viso(t, cx, cy, rx, ry, barba=False):
    t.rett(cx - 1.2, cy + ry - 1.5, 2.4, 3.2, fill=PELLE, sw=FINE)
    t.ellisse(cx, cy, rx, ry, fill=PELLE, sw=LINEA)
    t.cerchio(cx - 1.45, cy - 0.3, 0.42, fill=INK, stroke="none")
    t.cerchio(cx + 1.45, cy - 0.3, 0.42, fill=INK, stroke="none")
    t.linea([(cx, cy), (cx + 0.3, cy + 1.2)], stroke=PELLE_SCURA, sw=FINE)
    if barba:
        t.path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g "
               "C %g %g %g %g %g %g Z" % (
                   cx - rx, cy, cx - rx, cy + ry * 1.9, cx + rx, cy + ry * 1.9, cx + rx, cy,
                   cx + rx * 0.6, cy + ry * 0.6, cx + 0.8, cy + ry * 0.25, cx, cy + ry * 0.4,
                   cx - 0.8, cy + ry * 0.25, cx - rx * 0.6, cy + ry * 0.6, cx - rx, cy),
               fill=BARBA, sw=FINE)
    else:
        t.linea([(cx - 0.8, cy + 2.2), (cx + 0.8, cy + 2.2)], stroke=ROSSO_SCURO, sw=FINE)


def _mano(t, x, y):
    t.cerchio(x, y, 1.55, fill=PELLE, sw=FINE)


def _segno_in_mano(t, seme, x, y, grande):
    """The suit sign held by a hand at (x, y): blades and cudgels by the grip, cups and coins up."""
    s = grande
    if seme == 1:
        with t.con(dx=x, dy=y - (17 - 5.4) * s, s=s):
            segno(t, 1, lunghezza=34)
    elif seme == 2:
        with t.con(dx=x, dy=y - 10.6 * s, s=s * 0.85):
            segno(t, 2)
    elif seme == 3:
        with t.con(dx=x, dy=y - 8.4 * s, s=s * 0.68):
            segno(t, 3)
    else:
        with t.con(dx=x, dy=y - 4 * s, s=s * 0.78):
            segno(t, 4, lunghezza=50)
    _mano(t, x, y)


def _zampa(t, punti, colore):
    """A horse's leg along (x, y, half width) points from the body to the top of the hoof."""
    sinistra, destra = [], []
    for i, (x, y, w) in enumerate(punti):
        xa, ya, _ = punti[max(i - 1, 0)]
        xb, yb, _ = punti[min(i + 1, len(punti) - 1)]
        dx, dy = xb - xa, yb - ya
        n = math.hypot(dx, dy)
        nx, ny = -dy / n * w, dx / n * w
        sinistra.append((x + nx, y + ny))
        destra.append((x - nx, y - ny))
    t.path(poligono(sinistra + destra[::-1]), fill=colore, sw=LINEA)
    # The hoof continues the last stretch of the leg, a little wider at its sole.
    (xa, ya, _), (x, y, w) = punti[-2], punti[-1]
    n = math.hypot(x - xa, y - ya)
    ux, uy = (x - xa) / n, (y - ya) / n
    h, a, b = 1.9, w + 0.1, w + 0.55
    t.path(poligono([(x - uy * a, y + ux * a), (x + uy * a, y - ux * a),
                     (x + ux * h + uy * b, y + uy * h - ux * b),
                     (x + ux * h - uy * b, y + uy * h + ux * b)]), fill=INK, sw=FINE)


def _destriero(t):
    """A white horse walking to the right with its near foreleg raised; its back is free for
    the rider's saddle cloth."""
    # Far legs in shade, then the tail and the near legs, the foreleg raised and bent at the knee.
    _zampa(t, [(21.6, 56.5, 3.0), (20.8, 62.6, 2.2), (19.2, 67.6, 1.35), (19.7, 72.6, 1.05),
               (20.1, 73.7, 1.25), (20.9, 75.1, 1.05)], CAVALLO_OMBRA)
    _zampa(t, [(36.2, 57.5, 2.8), (35.6, 62.2, 2.1), (35.7, 67.4, 1.45), (35.8, 72.6, 1.05),
               (36.1, 73.7, 1.25), (36.9, 75.1, 1.05)], CAVALLO_OMBRA)
    t.path(liscia([(14.2, 49.4), (11.2, 50.2), (9.2, 53.6), (8.6, 59), (9.0, 64.2), (9.8, 67.4),
                   (10.6, 63.6), (11.6, 58.6), (12.8, 55.2), (14.8, 52.8)]), fill=CAPELLI, sw=FINE)
    t.path(liscia([(11.6, 52.6), (10.4, 57.6), (10.2, 63.4)], chiuso=False), stroke=LEGNO_SCURO,
           sw=FINE)
    _zampa(t, [(16.6, 55.6, 3.4), (15.9, 62.0, 2.4), (13.9, 67.4, 1.4), (14.4, 72.6, 1.05),
               (14.8, 73.7, 1.25), (15.6, 75.1, 1.05)], CAVALLO)
    _zampa(t, [(38.6, 57.2, 3.0), (39.6, 60.8, 2.3), (43.0, 64.4, 1.5), (42.6, 68.6, 1.05),
               (42.6, 69.7, 1.25), (42.1, 71.0, 1.05)], CAVALLO)
    # Body and neck in one outline, the crest arching up to the poll.
    t.path(liscia([(32.6, 46.4), (27, 48), (21, 47.9), (16, 47.3), (12.8, 49.8), (12.3, 54.4),
                   (14.2, 59.4), (19.5, 62.1), (28, 62.6), (35, 61.4), (39.6, 58.6), (42.2, 54.2),
                   (43.6, 49.4), (45.4, 45.2), (46.4, 42.6), (43.4, 36.4), (39.6, 37.4),
                   (35.8, 41.4)]), fill=CAVALLO, sw=LINEA)
    t.path(liscia([(38.2, 50.6), (39.4, 54.6), (38.8, 58.4)], chiuso=False), stroke=CAVALLO_OMBRA,
           sw=FINE)
    # Far ear, head, near ear, eye, nostril and mouth.
    t.path(poligono([(41.6, 36.4), (40.9, 32.5), (43.2, 35.2)]), fill=CAVALLO_OMBRA, sw=FINE)
    t.path(liscia([(42.4, 35.0), (45.2, 36.2), (49.6, 40.4), (52.2, 43.0), (52.4, 45.0),
                   (50.8, 46.4), (48.6, 46.2), (45.8, 45.4), (43.8, 43.2), (42.4, 39.6)]),
           fill=CAVALLO, sw=LINEA)
    t.path(poligono([(42.8, 35.6), (43.5, 31.6), (45.2, 35.4)]), fill=CAVALLO, sw=FINE)
    t.cerchio(45.8, 38.8, 0.55, fill=INK, stroke="none")
    t.cerchio(51.3, 44.1, 0.35, fill=INK, stroke="none")
    t.linea([(52.2, 45.6), (50.8, 45.5)], stroke=INK, sw=FINE)
    # Bridle.
    t.linea([(43.4, 36.0), (45.6, 41.2), (50.6, 45.4)], stroke=LEGNO_SCURO, sw=FINE)
    t.linea([(48.8, 40.2), (49.4, 46.2)], stroke=LEGNO_SCURO, sw=FINE)
    # Mane along the crest in locks, and the forelock between the ears.
    ciuffi = []
    for k in range(8):
        f = k / 7
        x = (1 - f) ** 2 * 42.4 + 2 * f * (1 - f) * 37.2 + f * f * 32.2
        y = (1 - f) ** 2 * 35.4 + 2 * f * (1 - f) * 38.0 + f * f * 46.8
        ciuffi.append((x, y))
    # Smooth along the crest, the locks falling onto the near side of the neck.
    cresta = [(x - 0.7, y - 0.6) for x, y in ciuffi]
    ciocche = []
    for (xa, ya), (xb, yb) in zip(ciuffi[::-1], ciuffi[-2::-1]):
        ciocche += [(xa + 0.9, ya + 0.8), ((xa + xb) / 2 + 1.9, (ya + yb) / 2 + 2.9)]
    ciocche.append((ciuffi[0][0] + 0.9, ciuffi[0][1] + 0.8))
    t.path(poligono(cresta + ciocche), fill=CAPELLI, sw=FINE)
    t.path(poligono([(43.0, 35.2), (45.6, 36.4), (44.2, 38.0)]), fill=CAPELLI, sw=FINE)


def fante(t, seme):
    """A standing page on two legs, feathered cap, short tunic, the sign in his raised hand."""
    p, ps, s = COLORI[seme]
    # Legs in hose and shoes.
    t.path("M 22.3 55 L 25.9 55 L 25.5 74.2 L 23.1 74.2 Z", fill=s, sw=LINEA)
    t.path("M 27.1 55 L 30.7 55 L 30.1 74.2 L 27.7 74.2 Z", fill=s, sw=LINEA)
    t.path("M 20.8 77 C 20.8 74.6 22.6 73.8 25.6 74 L 25.6 77 Z", fill=LEGNO_SCURO, sw=FINE)
    t.path("M 32.4 77 C 32.4 74.6 30.6 73.8 27.6 74 L 27.6 77 Z", fill=LEGNO_SCURO, sw=FINE)
    # Tunic, hem and belt.
    t.path("M 21 31 L 31 31 C 32.8 38 33.5 48 35.6 57.5 C 29 59 23 59 16.4 57.5 "
           "C 18.5 48 19.2 38 21 31 Z", fill=p, sw=LINEA)
    t.path("M 16.9 55.3 C 23 56.8 29 56.8 35.1 55.3 L 35.6 57.5 C 29 59 23 59 16.4 57.5 Z",
           fill=ORO, sw=FINE)
    t.linea([(26, 32), (26, 55.8)], stroke=ps, sw=FINE)
    for y in (36, 40, 51):
        t.cerchio(26, y, 0.55, fill=ORO, stroke=INK, sw=0.25)
    t.path("M 19.2 44.8 L 32.8 44.8 L 33.1 46.8 L 18.9 46.8 Z", fill=LEGNO_SCURO, sw=FINE)
    t.rett(24.9, 44.5, 2.2, 2.6, fill=ORO, sw=FINE)
    # Left arm down at the side, right arm raised to hold the sign.
    t.path("M 21.2 31.4 C 17.6 33.4 16.4 41 16.3 48.6 L 19.3 48.8 C 19.6 42.4 20.4 37.4 22.6 34.6 Z",
           fill=ps, sw=LINEA)
    _mano(t, 17.8, 50.2)
    t.path("M 30.6 31.3 C 34.6 32.2 37.6 35.6 39.6 39 L 37.2 40.8 C 35.6 38.6 33.6 36.6 30.4 35.4 Z",
           fill=ps, sw=LINEA)
    # Collar, head, hair and cap with a feather.
    t.path("M 21.4 31 C 23 32.6 29 32.6 30.6 31 C 29 29.8 23 29.8 21.4 31 Z", fill=BIANCO,
           sw=FINE)
    t.path("M 21.7 24 C 21.2 20 23 17.6 26 17.6 C 29 17.6 30.8 20 30.3 24 L 30.6 27.5 "
           "L 28.8 26.6 L 23.2 26.6 L 21.4 27.5 Z", fill=CAPELLI, sw=FINE)
    _viso(t, 26, 23.6, 3.9, 4.4)
    t.path("M 35 14.6 C 33.6 12 31 10.4 28.4 11 C 30.6 12 32 13.4 33 15.6 Z", fill=BIANCO,
           sw=FINE)
    t.ellisse(25.6, 18.6, 6.4, 2.1, fill=s, sw=LINEA)
    t.path("M 21.6 18.4 C 21.6 14.6 30 14.2 30.4 18.2 Z", fill=s, sw=LINEA)
    t.cerchio(30.2, 16.8, 0.8, fill=ORO, sw=FINE)
    _segno_in_mano(t, seme, 39, 40.6, 1.0)


def _scettro(t, piede, cima):
    """A gold sceptre from its foot to a knop and ball at its top."""
    (xa, ya), (xb, yb) = piede, cima
    n = math.hypot(xb - xa, yb - ya)
    ux, uy = (xb - xa) / n, (yb - ya) / n
    w = 0.62
    t.path(poligono([(xa - uy * w, ya + ux * w), (xa + uy * w, ya - ux * w),
                     (xb + uy * w, yb - ux * w), (xb - uy * w, yb + ux * w)]), fill=ORO, sw=FINE)
    t.cerchio(xa, ya, 0.85, fill=ORO, sw=FINE)
    t.ellisse(xb, yb, 1.25, 1.25, fill=ORO_SCURO, sw=FINE)
    t.cerchio(xb + ux * 2.1, yb + uy * 2.1, 1.55, fill=ORO, sw=FINE)
    t.cerchio(xb + ux * 2.1 - 0.45, yb + uy * 2.1 - 0.45, 0.5, fill=ORO_CHIARO, stroke="none")
    # A small gold point on the ball.
    punta = [(3.4, 0), (4.3, 0.7), (5.4, 0), (4.3, -0.7)]
    t.path(poligono([(xb + ux * a - uy * b, yb + uy * a + ux * b) for a, b in punta]), fill=ORO,
           sw=FINE)


def re(t, seme):
    """A crowned, bearded king in a long ermine-trimmed mantle, the sign raised in one hand."""
    p, ps, s = COLORI[seme]
    # The mantle falls from the shoulders to the ground, open on a robe of the second colour.
    t.path("M 19.8 31 C 15.4 40 12.4 60 10.6 77 L 41.4 77 C 39.6 60 36.6 40 32.2 31 Z",
           fill=p, sw=LINEA)
    t.path("M 23.2 33 L 28.8 33 C 29.8 48 30.8 63 31.8 77 L 20.2 77 C 21.2 63 22.2 48 23.2 33 Z",
           fill=s, sw=LINEA)
    for x in (26,):
        t.linea([(x, 36), (x, 76)], stroke=ORO, sw=0.8)
    for lato in (-1, 1):
        a = 26 + lato * 2.8
        b = 26 + lato * 5.8
        c = 26 + lato * 4.8
        d = 26 + lato * 7.6
        t.path("M %g 33 C %g 48 %g 63 %g 77 L %g 77 C %g 63 %g 48 %g 33 Z" % (
            a, a - lato * 1.0, b - lato * 0.1, b, d, d - lato * 0.6, c - lato * 0.4, c - lato * 0.2),
            fill=BIANCO, sw=FINE)
        for k in range(5):
            y = 38 + k * 8
            x = 26 + lato * (4.4 + (y - 33) * 0.055)
            t.path("M %g %g L %g %g L %g %g Z" % (x - 0.45, y + 0.5, x, y - 0.8, x + 0.45, y + 0.5),
                   fill=INK, stroke="none")
    t.path("M 10.6 77 L 41.4 77 L 41.2 75.4 L 10.8 75.4 Z", fill=ORO, sw=FINE)
    # Ermine cape over the shoulders.
    t.path("M 18.6 32.4 C 21 37.4 31 37.4 33.4 32.4 C 31.6 29.4 20.4 29.4 18.6 32.4 Z",
           fill=BIANCO, sw=LINEA)
    for x, y in ((21.6, 33.4), (24.6, 34.8), (27.6, 34.8), (30.6, 33.4)):
        t.path("M %g %g L %g %g L %g %g Z" % (x - 0.45, y + 0.5, x, y - 0.8, x + 0.45, y + 0.5),
               fill=INK, stroke="none")
    # Left hand holds a short sceptre against the mantle, right hand raises the sign.
    _scettro(t, (20.9, 55.4), (16.5, 38.4))
    _mano(t, 19.6, 50)
    t.path("M 31.8 33.6 C 35.2 34.4 37.6 37 38.8 39.4 L 36.4 41 C 35.2 39 33.4 37.6 31 37 Z",
           fill=ps, sw=LINEA)
    # Head: white hair, beard, crown.
    t.path("M 21.6 24 C 21.2 20 23 17.8 26 17.8 C 29 17.8 30.8 20 30.4 24 L 30.8 28 "
           "L 21.2 28 Z", fill=BARBA, sw=FINE)
    _viso(t, 26, 23.4, 3.9, 4.4, barba=True)
    t.path("M 21.6 19.8 L 21 13.6 L 23.6 16.4 L 26 12 L 28.4 16.4 L 31 13.6 L 30.4 19.8 Z",
           fill=ORO, sw=LINEA)
    t.rett(21.5, 18.2, 9, 1.8, fill=ORO_SCURO, sw=FINE)
    for x, y in ((21, 13.6), (26, 12), (31, 13.6)):
        t.cerchio(x, y, 0.75, fill=ORO_CHIARO, sw=FINE)
    t.cerchio(26, 19.1, 0.6, fill=ROSSO, stroke="none")
    _segno_in_mano(t, seme, 38.6, 40.2, 1.05)


def cavallo(t, seme):
    """A rider on a four-legged horse walking to the right, the sign raised in his hand."""
    p, ps, s = COLORI[seme]
    _destriero(t)
    # Saddle cloth with a gold hem.
    t.path("M 20.6 47.6 L 33.4 48 L 33.8 58 C 29 60 24.6 60 20.2 58 Z", fill=p, sw=LINEA)
    t.path("M 20.3 56.4 C 24.6 58.4 29 58.4 33.7 56.4 L 33.8 58 C 29 60 24.6 60 20.2 58 Z",
           fill=ORO, sw=FINE)
    # Rider: torso, leg with boot, head and hat.
    t.path("M 23.6 34.6 L 30.4 34.6 C 31 40 31.4 45 31.8 50.4 L 22.6 50.4 C 23 45 23 40 23.6 34.6 Z",
           fill=p, sw=LINEA)
    t.path("M 25 48.6 L 31.6 49 L 33.2 54 L 31.2 60.6 L 28.8 60.2 L 30 54.6 L 25.6 53 Z",
           fill=s, sw=LINEA)
    t.path("M 28.6 58.4 L 31.6 58.8 L 31.6 61.8 L 33.8 62.4 L 33.8 63.6 L 28.4 63.4 Z",
           fill=LEGNO_SCURO, sw=FINE)
    t.path("M 22.8 44.6 L 31.4 44.6 L 31.6 46.2 L 22.7 46.2 Z", fill=LEGNO_SCURO, sw=FINE)
    # Reins from the left hand to the bit.
    t.linea([(33.6, 43.8), (41.6, 44.6), (50.6, 45.4)], stroke=LEGNO_SCURO, sw=FINE)
    t.path("M 24 35.2 C 26.4 38 29.6 41.6 33 43 L 32.8 45 C 29 44 25.6 41 23.2 38.2 Z",
           fill=ps, sw=LINEA)
    _mano(t, 33.6, 43.8)
    t.path("M 30 35 C 32.6 34.6 35 33 36.4 31.2 L 38.2 32.8 C 36.4 35.2 33.6 37.4 30.4 38.2 Z",
           fill=ps, sw=LINEA)
    t.path("M 23.2 34.6 C 24.6 36 29.4 36 30.8 34.6 C 29.4 33.4 24.6 33.4 23.2 34.6 Z",
           fill=BIANCO, sw=FINE)
    t.path("M 23.2 28 C 22.8 24.8 24.4 22.8 27 22.8 C 29.6 22.8 31.2 24.8 30.8 28 L 31 31 "
           "L 23 31 Z", fill=CAPELLI, sw=FINE)
    _viso(t, 27, 28.2, 3.4, 3.9)
    t.ellisse(27, 24, 5.6, 1.7, fill=s, sw=LINEA)
    t.path("M 23.6 23.8 C 23.8 20.4 30.2 20.2 30.4 23.6 Z", fill=s, sw=LINEA)
    _segno_in_mano(t, seme, 37.4, 32.2, 0.78)




# Each figure is drawn a little larger than its sketch, standing on the middle of the band.
INGRANDIMENTO = {8: (1.1, 29.5), 9: (1.06, 31), 10: (1.1, 29.5)}


def corte(t, seme, valore):
    """The Fante (8), Cavallo (9) or Re (10) of the suit on its band."""
    base(t, seme)
    s, x = INGRANDIMENTO[valore]
    with t.con(dx=x * (1 - s), dy=BASE_Y * (1 - s), s=s):
        {8: fante, 9: cavallo, 10: re}[valore](t, seme)
