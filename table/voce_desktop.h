// What the window tells an X11 desktop of its menu entry. Qt tells a Wayland compositor the
// entry's id itself, as the window's app id; on X11 it sets only the class, which a desktop
// matches through the entry's StartupWMClass.
#pragma once

class QWidget;

namespace sorvanta {

// Sets the two properties by which X11 desktops find a window's entry, _GTK_APPLICATION_ID and
// _KDE_NET_WM_DESKTOP_FILE, to the application's desktop file name. To be called before the
// window is first shown, so that the properties are there when it is mapped; elsewhere than on
// X11 it does nothing.
void AnnunciaVoceDesktop(QWidget& finestra);

} // namespace sorvanta
