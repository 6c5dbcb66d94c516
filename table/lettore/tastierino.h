// The keys of the keypad as assistive technology is told of them. Qt's AT-SPI bridge tells a
// screen reader of every key, before the window gets it, from an application event filter, and
// names a keypad key by Qt's keypad flag (Qt::KeypadModifier): "KP_Page_Up" with it, "Page_Up"
// without. Qt's Wayland platform before Qt 6.6.3 leaves the flag off every key, so Orca takes KP_9
// for the Page Up key and says "page up" before each line of flat review. The flag is given back
// before any filter sees the key: the bridge puts its filter first again whenever a reader
// registers for events, so that no filter of ours can stay before it.
#pragma once

#include <QApplication>

class QEvent;
class QObject;

namespace sorvanta {

// Gives a key press or release of a keypad key, by its keysym (XKB's keypad range, KP_Space to
// KP_9, as Qt's own X11 and newer Wayland platforms take it), the keypad flag where the platform
// left it off. Any other event or key is left as it is.
void SegnaTastierino(QEvent* evento);

// The game's application: every event goes first through SegnaTastierino, then on as Qt
// delivers it, through the application's event filters.
class Applicazione : public QApplication {
  public:
    Applicazione(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* destinatario, QEvent* evento) override;
};

} // namespace sorvanta
