// A card place of the table: shows its picture at the picture's own size with the top-left at the
// control's position, and reports a click on the picture, or a press from assistive technology
// wherever the mouse could click it.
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
    // A place with a click event is cliccabile; the others only show a card.
    PostoCarta(const QString& nome, QPoint posizione, QWidget* genitore, bool cliccabile = false);

    // Picture, tooltip, visibility and enabled state as the record holds them.
    void Mostra(const Immagine& immagine);
    std::int16_t Figura() const { return figura_; }

    // What the place tells assistive technology, apart from its tooltip.
    void Nomina(const QString& nome) { nome_ = nome; }
    const QString& NomeAccessibile() const { return nome_; }

    bool Cliccabile() const { return cliccabile_; }
    // Whether a click of the mouse would reach the place now: shown, enabled, with a picture,
    // and the widget the window finds under the place's centre.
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
    std::int16_t figura_ = -1;
    bool cliccabile_ = false;
    QString nome_;
    ClickSinistro click_;
};

} // namespace sorvanta
