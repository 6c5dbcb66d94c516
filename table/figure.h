// The card pictures as pixmaps, each made once per size and device pixel ratio on the first paint
// that needs it: copied from its build-time raster where there is one, else rendered from its SVG.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <cstdint>

namespace sorvanta {

// The picture's own size in logical pixels, as its SVG gives it; FiguraNessuna (and any unknown
// number) gives the size of an empty card place, 59 x 89.
QSize DimensioneFigura(std::int16_t figura);

// The picture drawn at the given logical size for the given device pixel ratio; a null pixmap
// for a number that has no picture. Cached for the whole run.
QPixmap PixmapFigura(std::int16_t figura, QSize dimensione, qreal dpr);

// The window's icon, from its build-time rasters at the sides window systems ask for: an icon
// from the SVG would load the SVG icon engine's plugin before the first frame.
QIcon IconaFinestra();

// With true, every picture made from now on is rendered from its SVG, never from a raster: the
// comparison of the two ways. Empties the cache.
void FigureSoloDaSvg(bool solo);

} // namespace sorvanta
