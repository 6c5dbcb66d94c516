// A label of the table: transparent, word-wrapped, top-aligned, greyed when disabled; only the
// "computer" label reports clicks, every other one lets them through to what lies beneath.
#pragma once

#include "core/controlli.h"
#include "table/click_sinistro.h"

#include <QLabel>
#include <QPalette>
#include <QRect>

namespace sorvanta {

struct StileEtichetta {
    int pixel = 11; // the font's pixel size at 96 dpi
    bool grassetto = false;
    Qt::Alignment allineamento = Qt::AlignLeft;
    bool cliccabile = false;
};

class EtichettaTavolo : public QLabel {
    Q_OBJECT

  public:
    EtichettaTavolo(const QString& nome, QRect rettangolo, const StileEtichetta& stile,
                    QWidget* genitore);

    // Text, colour, visibility and enabled state as the record holds them.
    void Mostra(const Etichetta& etichetta);

  signals:
    void Click();

  protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

  private:
    QPalette tavolozzaBase_;
    Rgb colore_ = ColorePredefinito;
    ClickSinistro click_;
};

} // namespace sorvanta
