// Where the table window opens on its screen.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace sorvanta {

// The top-left corner of a window whose outer size, title bar and border included, is esterna:
// centred on the screen's available area, but where the window is larger than the area, its
// top-left corner, and so the menu bar, stays on the area.
QPoint PosizioneCentrata(const QRect& disponibile, const QSize& esterna);

// Whether the window manager's frame around the window is measured: some side of it, and none
// negative. Qt on X11 may measure it while the window manager is still putting the frame
// around the window, and then tells sides as negative as the window is large (0,0,-528,-495
// for a window of 529x496), which would centre the window's top-left corner on the screen.
bool CorniceMisurata(const QMargins& cornice);

} // namespace sorvanta
