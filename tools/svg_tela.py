"""Drawing helpers for the card generator: an SVG canvas with nested affine transforms.

Every shape is written as an absolute path whose points are already transformed, so stroke
widths stay the same on screen whatever the scale a sign is drawn at.
"""

import math
import re

INK = "#1e1a17"


def numero(x):
    """Shortest fixed text of x with at most two decimals, never "-0"."""
    testo = ("%.2f" % x).rstrip("0").rstrip(".")
    return "0" if testo in ("-0", "") else testo


def prodotto(m, n):
    """The affine map m after n, each as (a, b, c, d, e, f)."""
    a, b, c, d, e, f = m
    p, q, r, s, t, u = n
    return (a * p + c * q, b * p + d * q, a * r + c * s, b * r + d * s,
            a * t + c * u + e, b * t + d * u + f)


_TOKEN = re.compile(r"[MLCQZ]|-?\d*\.?\d+(?:e-?\d+)?")


class Tela:
    """Collects SVG elements; `con` pushes a transform for the shapes drawn inside it."""

    def __init__(self):
        self.parti = []
        self.m = (1, 0, 0, 1, 0, 0)

    class _Contesto:
        def __init__(self, tela, m):
            self.tela, self.m, self.vecchia = tela, m, None

        def __enter__(self):
            self.vecchia = self.tela.m
            self.tela.m = prodotto(self.tela.m, self.m)
            return self.tela

        def __exit__(self, *args):
            self.tela.m = self.vecchia

    def con(self, dx=0.0, dy=0.0, s=1.0, rot=0.0, sx=None, sy=None):
        """Translate by (dx, dy), then rotate by rot degrees, then scale."""
        sx = s if sx is None else sx
        sy = s if sy is None else sy
        c, n = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        m = prodotto((1, 0, 0, 1, dx, dy), (c, n, -n, c, 0, 0))
        m = prodotto(m, (sx, 0, 0, sy, 0, 0))
        return Tela._Contesto(self, m)

    def punto(self, x, y):
        a, b, c, d, e, f = self.m
        return a * x + c * y + e, b * x + d * y + f

    def trasforma(self, d):
        """The path d (absolute M L C Q Z only) through the current transform."""
        uscita, numeri = [], []
        for t in _TOKEN.findall(d):
            if t in "MLCQZ":
                uscita.append(t)
            else:
                numeri.append(float(t))
                if len(numeri) == 2:
                    x, y = self.punto(*numeri)
                    uscita.append(numero(x) + " " + numero(y))
                    numeri = []
        return " ".join(uscita)

    def grezzo(self, testo):
        self.parti.append(testo)

    def path(self, d, fill="none", stroke=INK, sw=0.6, cap=None):
        attributi = ['d="%s"' % self.trasforma(d), 'fill="%s"' % fill]
        if stroke != "none":
            attributi.append('stroke="%s" stroke-width="%s"' % (stroke, numero(sw)))
            if cap:
                attributi.append('stroke-linecap="%s"' % cap)
        else:
            attributi.append('stroke="none"')
        self.parti.append("<path %s/>" % " ".join(attributi))

    def ellisse(self, cx, cy, rx, ry, **k):
        self.path(ellisse(cx, cy, rx, ry), **k)

    def cerchio(self, cx, cy, r, **k):
        self.path(ellisse(cx, cy, r, r), **k)

    def rett(self, x, y, w, h, **k):
        self.path(poligono([(x, y), (x + w, y), (x + w, y + h), (x, y + h)]), **k)

    def linea(self, punti, **k):
        k.setdefault("cap", "round")
        self.path(poligono(punti, chiuso=False), **k)


def ellisse(cx, cy, rx, ry):
    k = 0.5523
    return ("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g "
            "C %g %g %g %g %g %g C %g %g %g %g %g %g Z" % (
                cx + rx, cy,
                cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry,
                cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy,
                cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry,
                cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy))


def poligono(punti, chiuso=True):
    testo = "M " + " L ".join("%g %g" % p for p in punti)
    return testo + (" Z" if chiuso else "")


def rett_arrotondato(x, y, w, h, r):
    k = 0.5523 * r
    return ("M %g %g L %g %g C %g %g %g %g %g %g L %g %g C %g %g %g %g %g %g "
            "L %g %g C %g %g %g %g %g %g L %g %g C %g %g %g %g %g %g Z" % (
                x + r, y, x + w - r, y,
                x + w - r + k, y, x + w, y + r - k, x + w, y + r,
                x + w, y + h - r,
                x + w, y + h - r + k, x + w - r + k, y + h, x + w - r, y + h,
                x + r, y + h,
                x + r - k, y + h, x, y + h - r + k, x, y + h - r,
                x, y + r,
                x, y + r - k, x + r - k, y, x + r, y))


def liscia(punti, chiuso=True, tensione=1.0 / 6):
    """A smooth path through the points (Catmull-Rom turned into cubic Beziers)."""
    n = len(punti)
    testo = ["M %g %g" % punti[0]]
    ultimo = n if chiuso else n - 1
    for i in range(ultimo):
        p0 = punti[(i - 1) % n] if (chiuso or i > 0) else punti[i]
        p1 = punti[i]
        p2 = punti[(i + 1) % n]
        p3 = punti[(i + 2) % n] if (chiuso or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * tensione, p1[1] + (p2[1] - p0[1]) * tensione)
        c2 = (p2[0] - (p3[0] - p1[0]) * tensione, p2[1] - (p3[1] - p1[1]) * tensione)
        testo.append("C %g %g %g %g %g %g" % (c1 + c2 + p2))
    return " ".join(testo) + (" Z" if chiuso else "")
