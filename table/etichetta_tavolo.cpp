// The label mirrors its record; its colour goes into the enabled groups of the palette only, so
// that a disabled label keeps the platform's greyed text.
#include "table/etichetta_tavolo.h"

#include "table/caratteri.h"
#include "table/stato_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace sorvanta {

EtichettaTavolo::EtichettaTavolo(const QString& nome, QRect rettangolo, const StileEtichetta& stile,
                                 QWidget* genitore)
    : QLabel(genitore), contornata_(stile.contornata) {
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
}

void EtichettaTavolo::Mostra(const Etichetta& etichetta) {
    setText(QString::fromStdString(etichetta.Testo));
    if (etichetta.Colore != colore_) {
        colore_ = etichetta.Colore;
        QPalette tavolozza = tavolozzaBase_;
        if (colore_ != ColorePredefinito) {
            const QColor colore(QRgb(static_cast<unsigned>(colore_)));
            tavolozza.setColor(QPalette::Active, QPalette::WindowText, colore);
            tavolozza.setColor(QPalette::Inactive, QPalette::WindowText, colore);
        }
        setPalette(tavolozza);
    }
    if (MostraStato(*this, etichetta.Visible, etichetta.Enabled)) {
        click_.Annulla();
    }
}

void EtichettaTavolo::paintEvent(QPaintEvent* evento) {
    if (contornata_ && !text().isEmpty()) {
        // The ring is the text drawn in the background colour one pixel off in every direction,
        // laid out as the label lays out its own text; on the bare table it matches the table.
        QPainter pittore(this);
        pittore.setFont(font());
        pittore.setPen(palette().color(QPalette::Window));
        const int disposizione =
            int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextWordWrap;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx != 0 || dy != 0) {
                    pittore.drawText(contentsRect().translated(dx, dy), disposizione, text());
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
