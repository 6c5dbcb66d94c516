/*
 * Applicazione::notify passes each event to SegnaTastierino, which edits a matching key event in
 * place, so QApplication::notify and the filters it runs see the added flag.
 */
#include "table/lettore/tastierino.h"

#include <QEvent>
#include <QKeyEvent>

namespace sorvanta {

namespace {

// XKB_KEY_KP_Space and XKB_KEY_KP_9 of xkbcommon, X11's XK_KP_Space and XK_KP_9.
constexpr quint32 PrimoTastierino = 0xff80;
constexpr quint32 UltimoTastierino = 0xffb9;

} // namespace

void SegnaTastierino(QEvent* evento) {
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease) {
        return;
    }
    // The cast holds only after the type check above, since press and release events are
    // QKeyEvents.
    auto* tasto = static_cast<QKeyEvent*>(evento);
    const quint32 simbolo = tasto->nativeVirtualKey();
    if (simbolo < PrimoTastierino || simbolo > UltimoTastierino ||
        tasto->modifiers().testFlag(Qt::KeypadModifier)) {
        return;
    }
    tasto->setModifiers(tasto->modifiers() | Qt::KeypadModifier);
}

bool Applicazione::notify(QObject* destinatario, QEvent* evento) {
    SegnaTastierino(evento);
    return QApplication::notify(destinatario, evento);
}

} // namespace sorvanta
