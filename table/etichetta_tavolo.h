// A label of the table: transparent, word-wrapped, top-aligned, greyed when disabled; only the
// "computer" label reports clicks, every other one lets them through to what lies beneath.
// A label whose text runs into a card place beside it is drawn above the card, each letter
// ringed by the table's colour, so that the card's dark outline never runs into a letter.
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
    bool Contornata() const { return contornata_; }

    // A counter beside a side's pile is named after the side's own label, its text kept
    // whole: "computer: 11 punti". Without a side, the name is the text.
    void NominaConLato(const QLabel* lato) { lato_ = lato; }
    QString NomeAccessibile() const;

    bool Cliccabile() const { return cliccabile_; }
    // Whether a click of the mouse would reach the label now.
    bool PrendeClick() const;
    // The press of assistive technology: the same click, refused where the mouse's is.
    void Premi();

  signals:
    void Click();

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

  private:
    QPalette tavolozzaBase_;
    Rgb colore_ = ColorePredefinito;
    // Under a dark theme a colour of the record that does not read on the dark background
    // behind the label, in the active or the inactive window, gets the lighter tone of its hue
    // that reads on both, with this contrast at least.
    bool temaScuro_ = false;
    double contrastoMinimo_ = 4.5;
    bool contornata_ = false;
    bool cliccabile_ = false;
    ClickSinistro click_;
    const QLabel* lato_ = nullptr;
};

} // namespace sorvanta
