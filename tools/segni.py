"""The four suit signs, each drawn at the origin in its own units; the caller places and scales."""

import math

from svg_tela import liscia, poligono, rett_arrotondato
from tavolozza import (ACCIAIO, ACCIAIO_SCURO, BLU, BLU_SCURO, FINE, INK, LEGNO, LEGNO_CHIARO,
                       LEGNO_SCURO, LINEA, ORO, ORO_CHIARO, ORO_SCURO, ROSSO, ROSSO_SCURO, VERDE,
                       VERDE_SCURO)


def scala(t):
    a, b, c, d, _, _ = t.m
    return math.sqrt(abs(a * d - b * c))


def denaro(t, ricco=False):
    """A gold coin of radius 10: rim, beaded ring, red rosette, gold heart."""
    t.cerchio(0, 0, 10, fill="url(#oro)", sw=LINEA)
    t.cerchio(0, 0, 8.1, stroke=ORO_SCURO, sw=FINE)
    if ricco or scala(t) > 1.2:
        for k in range(24):
            a = math.radians(k * 15)
            t.cerchio(9.05 * math.cos(a), 9.05 * math.sin(a), 0.42, fill=ORO_SCURO,
                      stroke="none")
    petali = 8
    for k in range(petali):
        with t.con(rot=k * 360 / petali + 22.5):
            t.path(_petalo(1.6, 7.0, 1.7), fill=ROSSO, stroke=INK, sw=FINE)
    for k in range(petali):
        with t.con(rot=k * 360 / petali):
            t.path(_petalo(1.8, 5.2, 1.0), fill=VERDE, stroke=INK, sw=FINE)
    t.cerchio(0, 0, 2.0, fill=ORO_CHIARO, stroke=INK, sw=FINE)
    t.cerchio(0, 0, 0.8, fill=ROSSO_SCURO, stroke="none")


def _petalo(da, a, largo):
    """A pointed petal along the x axis from radius da to radius a."""
    m = (da + a) / 2
    return "M %g 0 C %g %g %g %g %g 0 C %g %g %g %g %g 0 Z" % (
        da, m - 0.8, -largo, m + 0.6, -largo * 0.8, a,
        m + 0.6, largo * 0.8, m - 0.8, largo, da)


def coppa(t, ricca=False):
    """A chalice 20 high (y -10 to 10) and 14 wide: red bowl, gold rim, stem and foot."""
    t.path("M -6.9 -7.2 C -6.9 -0.4 -3.4 1.9 0 1.9 C 3.4 1.9 6.9 -0.4 6.9 -7.2 Z",
           fill=ROSSO, sw=LINEA)
    t.path("M -6.85 -5.4 C -2.5 -4.4 2.5 -4.4 6.85 -5.4 L 6.6 -3.6 C 2.4 -2.6 -2.4 -2.6 -6.6 -3.6 Z",
           fill=ORO, sw=FINE)
    if ricca or scala(t) > 1.2:
        for x in (-4.2, -1.4, 1.4, 4.2):
            t.cerchio(x, -0.9 - 0.12 * x * x, 0.75, fill=ORO_CHIARO, stroke=INK, sw=FINE)
    t.path("M -3.6 -1.6 C -2.2 0.6 2.2 0.6 3.6 -1.6", stroke=ROSSO_SCURO, sw=FINE)
    t.ellisse(0, -7.2, 6.9, 1.75, fill=ORO, sw=LINEA)
    t.ellisse(0, -7.25, 5.5, 1.0, fill=ROSSO_SCURO, stroke="none")
    t.rett(-1.1, 1.9, 2.2, 4.4, fill=ORO, sw=FINE)
    t.ellisse(0, 4.0, 2.3, 1.25, fill=ORO, sw=FINE)
    t.path("M -5.3 10 C -5.3 8.1 -1.9 7.4 -1.1 6.2 L 1.1 6.2 C 1.9 7.4 5.3 8.1 5.3 10 Z",
           fill=ORO, sw=LINEA)
    t.path("M -3.8 8.7 C -1.5 9.2 1.5 9.2 3.8 8.7", stroke=ORO_SCURO, sw=FINE)


def spada(t, lunghezza=36.0, ricca=False):
    """An upright sword, tip up, `lunghezza` long and centred on the origin; blue hilt 10 wide."""
    y0 = -lunghezza / 2
    y1 = lunghezza / 2
    yg = y1 - 10
    punta = min(4.5, (yg - y0) * 0.25)
    t.path(poligono([(0, y0), (2.05, y0 + punta), (2.05, yg), (-2.05, yg), (-2.05, y0 + punta)]),
           fill="url(#acciaio)", sw=LINEA)
    t.linea([(0, y0 + punta + 0.6), (0, yg - 0.8)], stroke=ACCIAIO_SCURO, sw=FINE)
    t.path(rett_arrotondato(-5.3, yg, 10.6, 2.3, 1.1), fill=BLU, sw=LINEA)
    t.cerchio(-5.6, yg + 1.15, 1.15, fill=ORO, sw=FINE)
    t.cerchio(5.6, yg + 1.15, 1.15, fill=ORO, sw=FINE)
    if ricca:
        t.path("M -2.05 %g L 0 %g L 2.05 %g" % (yg, yg - 2.2, yg), fill=ORO, sw=FINE)
    t.rett(-1.2, yg + 2.3, 2.4, 4.6, fill=BLU_SCURO, sw=FINE)
    if ricca or scala(t) > 1.2:
        for k in range(3):
            y = yg + 3.1 + k * 1.4
            t.linea([(-1.2, y), (1.2, y + 0.5)], stroke=BLU, sw=FINE)
    t.cerchio(0, y1 - 1.6, 1.7, fill=ORO, sw=LINEA)
    t.cerchio(0, y1 - 1.6, 0.6, fill=ORO_CHIARO, stroke="none")


def bastone(t, lunghezza=36.0, foglie=True):
    """An upright knotted cudgel, thick end up, centred on the origin, with green sprouts."""
    k = lunghezza / 36.0
    # Cut branch stubs first, so the shaft overlaps their roots.
    for y, lato in ((-7.5 * k, -1), (3 * k, 1)):
        x = lato * 2.6
        t.path("M %g %g L %g %g L %g %g L %g %g Z" % (
            x, y - 0.6, x + lato * 2.0, y - 2.6, x + lato * 2.7, y - 1.4, x, y + 1.4),
            fill=LEGNO, sw=LINEA)
        t.ellisse(x + lato * 2.4, y - 2.0, 0.6, 0.8, fill=LEGNO_CHIARO, sw=FINE)
    sinistra = [(-3.4, -16.8), (-3.3, -12), (-3.9, -7.6), (-3.0, -4.8), (-2.9, 0), (-2.6, 5),
                (-3.2, 8.6), (-2.4, 11.2), (-2.3, 16.2)]
    destra = [(2.3, 16.2), (2.5, 12), (2.6, 7), (3.3, 3), (2.7, 0.2), (2.9, -5), (3.0, -10),
              (3.7, -13.2), (3.4, -16.8)]
    fondo = [(-1.5, 17.8), (0, 18.2), (1.5, 17.8)]
    contorno = [(x, y * k) for x, y in sinistra + fondo + destra]
    t.path(liscia(contorno), fill="url(#legno)", sw=LINEA)
    t.ellisse(0, -16.8 * k, 3.4, 1.35, fill=LEGNO_CHIARO, sw=LINEA)
    t.ellisse(0, -16.8 * k, 1.5, 0.55, stroke=LEGNO_SCURO, sw=FINE)
    # Knots and a line of grain.
    for x, y in ((0.9, -12.5), (-0.8, -1.5), (0.6, 9.5)):
        t.ellisse(x, y * k, 1.0, 0.6, fill=LEGNO_SCURO, stroke="none")
    t.path(liscia([(-1.6, -15.5 * k), (-1.2, -7 * k), (-1.7, 2 * k), (-1.0, 14 * k)],
                  chiuso=False), stroke=LEGNO_SCURO, sw=FINE)
    if foglie:
        _foglia(t, 4.6, 3 * k - 2.4, 40, 5.6)
        _foglia(t, 4.8, 3 * k - 2.0, -15, 4.4)
        _foglia(t, -4.5, -7.5 * k - 2.5, 140, 5.0)


def _foglia(t, x, y, angolo, lungo):
    with t.con(dx=x, dy=y, rot=-angolo):
        t.path("M 0 0 C %g %g %g %g %g 0 C %g %g %g %g 0 0 Z" % (
            lungo * 0.3, -lungo * 0.4, lungo * 0.7, -lungo * 0.38, lungo,
            lungo * 0.7, lungo * 0.3, lungo * 0.3, lungo * 0.32),
            fill=VERDE, sw=FINE)
        t.linea([(0.3, 0), (lungo * 0.8, -0.05)], stroke=VERDE_SCURO, sw=FINE)


def segno(t, seme, **k):
    """The sign of suit 1..4 (Spadi, Coppe, Denari, Bastoni) at its own size."""
    if seme == 1:
        spada(t, **k)
    elif seme == 2:
        coppa(t, **k)
    elif seme == 3:
        denaro(t, **k)
    else:
        bastone(t, **k)


def gradienti():
    """The <defs> every card carries: the gold of coins, the steel of blades, the wood."""
    return ("<defs>"
            '<radialGradient id="oro" cx="0.38" cy="0.34" r="0.72">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            "</radialGradient>"
            '<linearGradient id="acciaio" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#f6f8f9"/><stop offset="0.5" stop-color="%s"/>'
            '<stop offset="1" stop-color="#a9b2b9"/>'
            "</linearGradient>"
            '<linearGradient id="legno" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/>'
            "</linearGradient>"
            "</defs>" % ("#fbe89a", ORO, ACCIAIO, LEGNO_CHIARO, LEGNO, LEGNO_SCURO))


