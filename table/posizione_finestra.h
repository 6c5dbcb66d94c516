// Where the table window opens on its screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace sorvanta {

// The top-left corner of a window whose outer size, title bar and border included, is esterna:
// centred on the screen's available area, but where the window is larger than the area, its
// top-left corner, and so the menu bar, stays on the area.
QPoint PosizioneCentrata(const QRect& disponibile, const QSize& esterna);

} // namespace sorvanta
