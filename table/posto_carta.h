// A card place of the table: shows its picture at the picture's own size with the top-left at the
// control's position, and reports a click on the picture.
#pragma once

#include "core/controlli.h"
#include "table/click_sinistro.h"

#include <QPoint>
#include <QWidget>

#include <cstdint>

namespace sorvanta {

class PostoCarta : public QWidget {
    Q_OBJECT

  public:
    PostoCarta(const QString& nome, QPoint posizione, QWidget* genitore);

    // Picture, tooltip, visibility and enabled state as the record holds them.
    void Mostra(const Immagine& immagine);
    std::int16_t Figura() const { return figura_; }

  signals:
    void Click();

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

  private:
    std::int16_t figura_ = -1;
    ClickSinistro click_;
};

} // namespace sorvanta
