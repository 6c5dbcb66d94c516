// The card place: a plain widget resized to its picture, so that only the picture takes clicks.
#include "table/posto_carta.h"

#include "table/figure.h"
#include "table/stato_widget.h"

#include "core/carte.h"

#include <QMouseEvent>
#include <QPainter>

namespace sorvanta {

PostoCarta::PostoCarta(const QString& nome, QPoint posizione, QWidget* genitore, bool cliccabile)
    : QWidget(genitore), cliccabile_(cliccabile) {
    setObjectName(nome);
    setGeometry(QRect(posizione, DimensioneFigura(figura_)));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PostoCarta::Mostra(const Immagine& immagine) {
    if (immagine.Figura != figura_) {
        figura_ = immagine.Figura;
        resize(DimensioneFigura(figura_));
        // A place without a picture has nothing to click on.
        setAttribute(Qt::WA_TransparentForMouseEvents, figura_ == FiguraNessuna);
        update();
    }
    MostraTooltip(*this, immagine.Tooltip);
    if (MostraStato(*this, immagine.Visible, immagine.Enabled)) {
        click_.Annulla();
    }
}

bool PostoCarta::PrendeClick() const {
    return cliccabile_ && figura_ != FiguraNessuna && RaggiuntoDalClick(*this);
}

void PostoCarta::Premi() {
    if (PrendeClick()) {
        emit Click();
    }
}

void PostoCarta::paintEvent(QPaintEvent*) {
    // Drawn the same whether enabled or not: a disabled card must not look greyed.
    const QPixmap pixmap = PixmapFigura(figura_, size(), devicePixelRatioF());
    if (!pixmap.isNull()) {
        QPainter(this).drawPixmap(0, 0, pixmap);
    }
}

void PostoCarta::mousePressEvent(QMouseEvent* evento) {
    click_.Premi(evento);
}

void PostoCarta::mouseReleaseEvent(QMouseEvent* evento) {
    if (click_.Rilascia(evento, rect())) {
        emit Click();
    }
}

} // namespace sorvanta
