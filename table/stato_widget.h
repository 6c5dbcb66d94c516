// The states every mirrored control shares: visible, enabled and tooltip, applied only when they
// change, so that mirroring the whole record after each event stays cheap.
#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

#include <string>

namespace sorvanta {

// True when the visible or enabled state changed: a press begun before no longer makes a click.
inline bool MostraStato(QWidget& widget, bool visible, bool enabled) {
    bool cambiato = false;
    if (widget.isEnabled() != enabled) {
        widget.setEnabled(enabled);
        cambiato = true;
    }
    if (widget.isHidden() == visible) {
        widget.setVisible(visible);
        cambiato = true;
    }
    return cambiato;
}

// Whether a click of the mouse would reach the widget now: shown, enabled, its window blocked
// neither by a modal box nor by an open menu, and the widget the window finds under its centre,
// so that nothing drawn above it takes the click instead.
inline bool RaggiuntoDalClick(const QWidget& widget) {
    if (!widget.isVisible() || !widget.isEnabled()) {
        return false;
    }
    const QWidget* finestra = widget.window();
    // A modal box takes every click of the windows outside it; an open menu takes every click
    // outside itself, which only closes it.
    for (const QWidget* sopra :
         {QApplication::activeModalWidget(), QApplication::activePopupWidget()}) {
        const QWidget* w = finestra;
        while (w != nullptr && w != sopra) {
            w = w->parentWidget();
        }
        if (sopra != nullptr && w == nullptr) {
            return false;
        }
    }
    return finestra->childAt(widget.mapTo(finestra, widget.rect().center())) == &widget;
}

inline void MostraTooltip(QWidget& widget, const std::string& tooltip) {
    const QString testo = QString::fromStdString(tooltip);
    if (widget.toolTip() != testo) {
        widget.setToolTip(testo);
    }
}

} // namespace sorvanta
