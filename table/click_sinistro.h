// What makes a click on a card place or on the "computer" label: a press and a release of the
// left button, the release still inside the control.
#pragma once

#include <QMouseEvent>
#include <QRect>

namespace sorvanta {

class ClickSinistro {
  public:
    void Premi(QMouseEvent* evento) {
        premuto_ = evento->button() == Qt::LeftButton;
        evento->accept();
    }

    // True when this release completes a click inside the area.
    bool Rilascia(QMouseEvent* evento, const QRect& area) {
        const bool click = premuto_ && evento->button() == Qt::LeftButton &&
                           area.contains(evento->position().toPoint());
        premuto_ = false;
        evento->accept();
        return click;
    }

    // A control hidden or disabled between press and release takes no click.
    void Annulla() { premuto_ = false; }

  private:
    bool premuto_ = false;
};

} // namespace sorvanta
