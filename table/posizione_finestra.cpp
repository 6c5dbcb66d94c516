/*
 * Splits the spare space evenly on each axis, then clamps.
 */
#include "table/posizione_finestra.h"

#include <algorithm>

namespace sorvanta {

QPoint PosizioneCentrata(const QRect& disponibile, const QSize& esterna) {
    const int x = disponibile.left() + (disponibile.width() - esterna.width()) / 2;
    const int y = disponibile.top() + (disponibile.height() - esterna.height()) / 2;
    // A window 1000 wide on an area 800 wide from 0 gives x -100, raised to 0.
    return {std::max(x, disponibile.left()), std::max(y, disponibile.top())};
}

} // namespace sorvanta
