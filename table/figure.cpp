// Renders the card art from the compiled-in SVG resources and keeps every rendering.
#include "table/figure.h"

#include "assets/nomi_figure.h"
#include "core/carte.h"

#include <QHash>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cmath>

namespace sorvanta {

QSize DimensioneFigura(std::int16_t figura) {
    if (figura == FiguraDorso) {
        return {56, 90};
    }
    if ((figura >= 1 && figura <= 40) || figura == FiguraGabola) {
        return {58, 89};
    }
    return {59, 89};
}

QPixmap PixmapFigura(std::int16_t figura, QSize dimensione, qreal dpr) {
    // Key on the ratio in hundredths: fractional scale factors repeat exactly per screen.
    static QHash<quint64, QPixmap> cache;
    const auto centesimi = static_cast<quint64>(std::lround(dpr * 100));
    const quint64 chiave = (static_cast<quint64>(static_cast<std::uint16_t>(figura)) << 48) |
                           (static_cast<quint64>(dimensione.width() & 0xFFF) << 36) |
                           (static_cast<quint64>(dimensione.height() & 0xFFF) << 24) |
                           (centesimi & 0xFFFFFF);
    if (const auto trovata = cache.constFind(chiave); trovata != cache.constEnd()) {
        return *trovata;
    }
    const std::string percorso = PercorsoFigura(figura);
    QPixmap pixmap;
    if (!percorso.empty()) {
        QSvgRenderer renderer(QString::fromStdString(percorso));
        if (renderer.isValid()) {
            const QSize fisica(static_cast<int>(std::ceil(dimensione.width() * dpr)),
                               static_cast<int>(std::ceil(dimensione.height() * dpr)));
            pixmap = QPixmap(fisica);
            pixmap.fill(Qt::transparent);
            QPainter pittore(&pixmap);
            pittore.setRenderHint(QPainter::Antialiasing);
            renderer.render(&pittore, QRectF(QPointF(0, 0), QSizeF(fisica)));
            pittore.end();
            pixmap.setDevicePixelRatio(dpr);
        }
    }
    cache.insert(chiave, pixmap);
    return pixmap;
}

} // namespace sorvanta
