// A label of the table: transparent, word-wrapped, top-aligned, greyed when disabled; only the
// "computer" label reports clicks, every other one lets them through to what lies beneath.
// The labels of the middle of the table reach into the card places beside them and are drawn
// above them, each letter ringed by the table's colour, so that a card's dark outline never
// runs into a letter.
#pragma once

#include "core/controlli.h"
#include "table/click_sinistro.h"

#include <QLabel>
#include <QPalette>
#include <QRect>

namespace sorvanta {

// The window's default font size in pixels at 96 dpi: 8.25 points.
inline constexpr int PixelNormale = 11;

struct StileEtichetta {
    int pixel = PixelNormale; // the font's pixel size at 96 dpi
    bool grassetto = false;
    Qt::Alignment allineamento = Qt::AlignLeft;
    bool cliccabile = false;
    bool contornata = false; // letters ringed by the background colour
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
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

  private:
    QPalette tavolozzaBase_;
    Rgb colore_ = ColorePredefinito;
    bool contornata_ = false;
    ClickSinistro click_;
};

} // namespace sorvanta
