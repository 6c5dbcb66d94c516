// The thumbnail renders the card art straight at its own size, which keeps it sharp.
#include "table/miniatura.h"

#include "table/figure.h"
#include "table/stato_widget.h"

#include <QPainter>

namespace sorvanta {

Miniatura::Miniatura(const QString& nome, QPoint posizione, QWidget* genitore) : QWidget(genitore) {
    setObjectName(nome);
    setGeometry(posizione.x(), posizione.y(), Larghezza, Altezza);
    // Thumbnails react to nothing; the view beneath them takes the clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Miniatura::Mostra(const Immagine& immagine) {
    if (immagine.Figura != figura_) {
        figura_ = immagine.Figura;
        update();
    }
    MostraTooltip(*this, immagine.Tooltip);
    MostraStato(*this, immagine.Visible, immagine.Enabled);
}

void Miniatura::paintEvent(QPaintEvent*) {
    const QPixmap pixmap = PixmapFigura(figura_, size(), devicePixelRatioF());
    if (!pixmap.isNull()) {
        QPainter(this).drawPixmap(0, 0, pixmap);
    }
}

} // namespace sorvanta
