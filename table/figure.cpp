// Draws the card art and keeps every drawing. At its own size and a device pixel ratio of 1 or 2
// a picture is copied from its build-time raster, rendered from the same SVG the same way; at any
// other size or ratio it is rendered from the SVG here.
#include "table/figure.h"

#include "assets/dimensioni_figure.h"
#include "assets/nomi_figure.h"
#include "core/carte.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QString>
#include <QSvgRenderer>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace sorvanta {

namespace {

bool soloSvg = false;

QHash<quint64, QPixmap>& Cache() {
    static QHash<quint64, QPixmap> cache;
    return cache;
}

// The picture's entry in the table generated from the SVGs, or null for a number with no picture.
const DimensioneSvg* Dati(std::int16_t figura) {
    static const auto dati = [] {
        std::array<const DimensioneSvg*, FiguraGabola + 1> tabella{};
        for (std::int16_t f = 0; f <= FiguraGabola; ++f) {
            const std::string percorso = PercorsoFigura(f);
            const std::string_view file =
                std::string_view(percorso).substr(percorso.rfind('/') + 1);
            for (const DimensioneSvg& d : DimensioniSvg) {
                if (file == d.file) {
                    tabella[f] = &d;
                    break;
                }
            }
        }
        return tabella;
    }();
    return figura >= 0 && figura <= FiguraGabola ? dati[figura] : nullptr;
}

QPixmap DaSvg(const std::string& percorso, QSize dimensione, qreal dpr) {
    QSvgRenderer renderer(QString::fromStdString(percorso));
    if (!renderer.isValid()) {
        return {};
    }
    const QSize fisica(static_cast<int>(std::ceil(dimensione.width() * dpr)),
                       static_cast<int>(std::ceil(dimensione.height() * dpr)));
    QPixmap pixmap(fisica);
    pixmap.fill(Qt::transparent);
    QPainter pittore(&pixmap);
    pittore.setRenderHint(QPainter::Antialiasing);
    renderer.render(&pittore, QRectF(QPointF(0, 0), QSizeF(fisica)));
    pittore.end();
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

// The pixels of a build-time raster of the given pixel size; null when it is missing or does not
// fit the size.
QPixmap DaGrezzo(const std::string& risorsa, QSize fisica) {
    const QResource grezzo(QString::fromStdString(risorsa));
    const qsizetype byte = qsizetype(fisica.width()) * fisica.height() * 4;
    if (!grezzo.isValid() || grezzo.compressionAlgorithm() != QResource::NoCompression ||
        grezzo.size() != byte) {
        return {};
    }
    // The compiled-in pixels last as long as the program: where they lie aligned for 32-bit
    // pixels they are shown where they lie, else copied once.
    const uchar* pixel = grezzo.data();
    if (reinterpret_cast<std::uintptr_t>(pixel) % alignof(std::uint32_t) == 0) {
        return QPixmap::fromImage(QImage(pixel, fisica.width(), fisica.height(), fisica.width() * 4,
                                         QImage::Format_ARGB32_Premultiplied));
    }
    QImage immagine(fisica, QImage::Format_ARGB32_Premultiplied);
    std::memcpy(immagine.bits(), pixel, static_cast<std::size_t>(byte));
    return QPixmap::fromImage(std::move(immagine));
}

// The build-time raster when there is one for this size and ratio, else a null pixmap.
QPixmap DaRaster(std::int16_t figura, const std::string& percorso, QSize dimensione, qreal dpr) {
    if (soloSvg || dimensione != DimensioneFigura(figura)) {
        return {};
    }
    for (const int rapporto : RapportiRaster) {
        if (dpr == rapporto) {
            // ":/carte/dorso.svg" is rasterised as ":/carte/dorso-1x.argb32" and "-2x.argb32".
            QPixmap pixmap = DaGrezzo(percorso.substr(0, percorso.size() - 4) + "-" +
                                          std::to_string(rapporto) + "x.argb32",
                                      dimensione * rapporto);
            pixmap.setDevicePixelRatio(dpr);
            return pixmap;
        }
    }
    return {};
}

} // namespace

QSize DimensioneFigura(std::int16_t figura) {
    if (const DimensioneSvg* d = Dati(figura)) {
        return {d->larghezza, d->altezza};
    }
    return {59, 89};
}

QPixmap PixmapFigura(std::int16_t figura, QSize dimensione, qreal dpr) {
    // Key on the ratio in hundredths: fractional scale factors repeat exactly per screen.
    const auto centesimi = static_cast<quint64>(std::lround(dpr * 100));
    const quint64 chiave = (static_cast<quint64>(static_cast<std::uint16_t>(figura)) << 48) |
                           (static_cast<quint64>(dimensione.width() & 0xFFF) << 36) |
                           (static_cast<quint64>(dimensione.height() & 0xFFF) << 24) |
                           (centesimi & 0xFFFFFF);
    QHash<quint64, QPixmap>& cache = Cache();
    if (const auto trovata = cache.constFind(chiave); trovata != cache.constEnd()) {
        return *trovata;
    }
    QPixmap pixmap;
    if (Dati(figura) != nullptr) {
        const std::string percorso = PercorsoFigura(figura);
        pixmap = DaRaster(figura, percorso, dimensione, dpr);
        if (pixmap.isNull()) {
            pixmap = DaSvg(percorso, dimensione, dpr);
        }
    }
    cache.insert(chiave, pixmap);
    return pixmap;
}

QIcon IconaFinestra() {
    QIcon icona;
    for (const int lato : LatiIcona) {
        const QPixmap pixmap =
            DaGrezzo(":/carte/icona-" + std::to_string(lato) + ".argb32", QSize(lato, lato));
        if (!pixmap.isNull()) {
            icona.addPixmap(pixmap);
        }
    }
    // Rendered from the SVG when the rasters are missing, as every other picture is.
    return icona.isNull() ? QIcon(QString::fromLatin1(PercorsoIcona)) : icona;
}

void FigureSoloDaSvg(bool solo) {
    soloSvg = solo;
    Cache().clear();
}

} // namespace sorvanta
