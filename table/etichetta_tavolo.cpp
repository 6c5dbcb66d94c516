// The label mirrors its record; its colour goes into the enabled groups of the palette only, so
// that a disabled label keeps the platform's greyed text.
#include "table/etichetta_tavolo.h"

#include "table/caratteri.h"
#include "table/stato_widget.h"
#include "table/tavolozza.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace sorvanta {

EtichettaTavolo::EtichettaTavolo(const QString& nome, QRect rettangolo, const StileEtichetta& stile,
                                 QWidget* genitore)
    : QLabel(genitore), contornata_(stile.contornata), cliccabile_(stile.cliccabile) {
    setObjectName(nome);
    setGeometry(rettangolo);
    setFont(Carattere(stile.pixel, stile.grassetto));
    setAlignment(stile.allineamento | Qt::AlignTop);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
    setContentsMargins(0, 0, 0, 0);
    if (!stile.cliccabile) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    tavolozzaBase_ = palette();
    temaScuro_ = TemaScuro(QApplication::palette());
    // Large text, 18 points or 14 points bold, reads from a contrast of 3 to 1.
    const double punti = stile.pixel * 0.75;
    const bool grande = punti >= 18 || (stile.grassetto && punti >= 14);
    contrastoMinimo_ = grande ? 3.0 : 4.5;
}

QString EtichettaTavolo::NomeAccessibile() const {
    if (lato_ == nullptr || text().isEmpty()) {
        return text();
    }
    return lato_->text() + QStringLiteral(": ") + text();
}

void EtichettaTavolo::Mostra(const Etichetta& etichetta) {
    setText(QString::fromStdString(etichetta.Testo));
    if (etichetta.Colore != colore_) {
        colore_ = etichetta.Colore;
        QPalette tavolozza = tavolozzaBase_;
        if (colore_ != ColorePredefinito) {
            QColor colore(QRgb(static_cast<unsigned>(colore_)));
            if (temaScuro_) {
                // The same tone whether the window is active or not, read on both colours.
                colore =
                    ColoreLeggibile(colore,
                                    {tavolozzaBase_.color(QPalette::Active, QPalette::Window),
                                     tavolozzaBase_.color(QPalette::Inactive, QPalette::Window)},
                                    contrastoMinimo_);
            }
            tavolozza.setColor(QPalette::Active, QPalette::WindowText, colore);
            tavolozza.setColor(QPalette::Inactive, QPalette::WindowText, colore);
        }
        setPalette(tavolozza);
    }
    if (MostraStato(*this, etichetta.Visible, etichetta.Enabled)) {
        click_.Annulla();
    }
}

bool EtichettaTavolo::PrendeClick() const {
    return cliccabile_ && RaggiuntoDalClick(*this);
}

void EtichettaTavolo::Premi() {
    if (PrendeClick()) {
        emit Click();
    }
}

void EtichettaTavolo::paintEvent(QPaintEvent* evento) {
    if (contornata_ && !text().isEmpty()) {
        // The ring is the text in the background colour, laid out once as the label lays out its
        // own text, then laid down one pixel off in every direction; on the bare table it
        // matches the table. The picture has a pixel to spare on each side for the offsets.
        const qreal dpr = devicePixelRatioF();
        QImage lettere((size() + QSize(2, 2)) * dpr, QImage::Format_ARGB32_Premultiplied);
        lettere.setDevicePixelRatio(dpr);
        lettere.fill(Qt::transparent);
        QPainter scrittura(&lettere);
        scrittura.setFont(font());
        scrittura.setPen(palette().color(QPalette::Window));
        scrittura.drawText(contentsRect().translated(1, 1),
                           int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                               Qt::TextWordWrap,
                           text());
        scrittura.end();
        QPainter pittore(this);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx != 0 || dy != 0) {
                    pittore.drawImage(QPoint(dx - 1, dy - 1), lettere);
                }
            }
        }
    }
    QLabel::paintEvent(evento);
}

void EtichettaTavolo::mousePressEvent(QMouseEvent* evento) {
    click_.Premi(evento);
}

void EtichettaTavolo::mouseReleaseEvent(QMouseEvent* evento) {
    if (click_.Rilascia(evento, rect())) {
        emit Click();
    }
}

} // namespace sorvanta
