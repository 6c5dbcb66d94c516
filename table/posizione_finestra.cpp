/*
 * Plain arithmetic on the rectangles and margins passed in; no window is queried.
 */
#include "table/posizione_finestra.h"

#include <algorithm>

namespace sorvanta {

QPoint PosizioneCentrata(const QRect& disponibile, const QSize& esterna) {
    const int x = disponibile.left() + (disponibile.width() - esterna.width()) / 2;
    const int y = disponibile.top() + (disponibile.height() - esterna.height()) / 2;
    // An area 1000 wide from left 0 and a window 1200 wide give x = -100, raised to 0.
    return {std::max(x, disponibile.left()), std::max(y, disponibile.top())};
}

bool CorniceMisurata(const QMargins& cornice) {
    return !cornice.isNull() && cornice.left() >= 0 && cornice.top() >= 0 && cornice.right() >= 0 &&
           cornice.bottom() >= 0;
}

} // namespace sorvanta
