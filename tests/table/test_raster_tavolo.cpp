// The build-time rasters are used and change no pixel: a picture with a raster is made without
// drawing its SVG and equals its SVG rendered at run time at the same size and ratio, the icon
// equals its SVG at every side it carries, and whole windows drawn from the rasters equal windows
// drawn with every picture forced through the SVG. CTest runs this at the screen's ratio 1 and
// again at 2.
#include "supporto_tavolo.h"

#include "assets/nomi_figure.h"
#include "core/carte.h"
#include "table/figure.h"

#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QTest>

#include <dlfcn.h>

using namespace sorvanta;
using namespace sorvanta::prova;

namespace {

int DisegniSvg = 0;

using RenderSvg = void (*)(QSvgRenderer*, QPainter*, const QRectF&);

// The Qt SVG library's own QSvgRenderer::render(QPainter*, const QRectF&).
RenderSvg RenderDellaLibreria() {
    static const auto render = reinterpret_cast<RenderSvg>(
        dlsym(RTLD_NEXT, "_ZN12QSvgRenderer6renderEP8QPainterRK6QRectF"));
    return render;
}

} // namespace

// Every SVG drawn in this program, by the window or by the test, is counted: a member defined in
// the program itself is bound before the library's, which it then calls.
void QSvgRenderer::render(QPainter* pittore, const QRectF& limiti) {
    ++DisegniSvg;
    RenderDellaLibreria()(this, pittore, limiti);
}

namespace {

// The SVG drawn into an image the way the window draws a picture.
QImage DaSvg(const QString& percorso, QSize fisica) {
    QImage immagine(fisica, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QSvgRenderer svg(percorso);
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    svg.render(&pittore, QRectF(QPointF(0, 0), QSizeF(fisica)));
    return immagine;
}

// The pixmap's pixels alone, its ratio left out.
QImage Premoltiplicata(const QPixmap& pixmap) {
    QImage immagine = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    immagine.setDevicePixelRatio(1.0);
    return immagine;
}

// The window of the seed after the given number of clicks, each on the first control that takes
// one, and grabbed after each of the given counts.
QList<QImage> Fotogrammi(std::uint64_t seme, const QList<int>& dopo) {
    Tavolo t(seme);
    if (!MostraEAttendi(*t.finestra)) {
        return {};
    }
    QList<QImage> fotogrammi;
    int fatti = 0;
    for (const int clic : dopo) {
        for (; fatti < clic; ++fatti) {
            const auto possibili = ClickDaiWidget(*t.finestra);
            if (possibili.empty()) {
                return {};
            }
            ClickSu(*t.finestra, NomeControllo(possibili.front()));
        }
        fotogrammi.append(t.finestra->grab().toImage());
    }
    return fotogrammi;
}

} // namespace

class TestRasterTavolo : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(RenderDellaLibreria() != nullptr); }
    void cleanup() { FigureSoloDaSvg(false); }

    // Every picture at its own size, for each ratio with a raster: the raster is there, the
    // pixmap is made from it without drawing the SVG, and it equals the SVG's rendering, exactly.
    void figure_uguali_allo_svg() {
        for (std::int16_t f = 0; f <= FiguraGabola; ++f) {
            const QString percorso = QString::fromStdString(PercorsoFigura(f));
            const QSize propria = QSvgRenderer(percorso).defaultSize();
            QCOMPARE(DimensioneFigura(f), propria);
            for (const qreal dpr : {1.0, 2.0}) {
                const QString grezzo = QString(percorso).replace(
                    QLatin1String(".svg"), QStringLiteral("-%1x.argb32").arg(int(dpr)));
                QVERIFY2(QResource(grezzo).isValid(), qPrintable(grezzo));
                const int prima = DisegniSvg;
                const QPixmap pixmap = PixmapFigura(f, propria, dpr);
                QVERIFY2(DisegniSvg == prima, qPrintable(grezzo));
                QCOMPARE(pixmap.devicePixelRatio(), dpr);
                QCOMPARE(Premoltiplicata(pixmap), DaSvg(percorso, propria * int(dpr)));
            }
        }
        QCOMPARE(DimensioneFigura(FiguraNessuna), QSize(59, 89));
    }

    // Any other ratio or size renders from the SVG, at the ratio, once.
    void altri_rapporti_dallo_svg() {
        const QString percorso = QString::fromStdString(PercorsoFigura(FiguraDorso));
        const int prima = DisegniSvg;
        const QPixmap frazione = PixmapFigura(FiguraDorso, QSize(56, 90), 1.5);
        QCOMPARE(DisegniSvg - prima, 1);
        QCOMPARE(frazione.size(), QSize(84, 135));
        QCOMPARE(Premoltiplicata(frazione), DaSvg(percorso, QSize(84, 135)));
        const QPixmap miniatura = PixmapFigura(FiguraDorso, QSize(32, 49), 2.0);
        QCOMPARE(Premoltiplicata(miniatura), DaSvg(percorso, QSize(64, 98)));
    }

    void icona_uguale_allo_svg() {
        const QIcon icona = IconaFinestra();
        QVERIFY(!icona.availableSizes().isEmpty());
        for (const int lato : {16, 32, 64, 128}) {
            QVERIFY(icona.availableSizes().contains(QSize(lato, lato)));
            QCOMPARE(Premoltiplicata(icona.pixmap(QSize(lato, lato), 1.0)),
                     DaSvg(QString::fromLatin1(PercorsoIcona), QSize(lato, lato)));
        }
    }

    // Whole windows through a few deals, plays and the taken-cards view: drawn from the rasters
    // and drawn from the SVGs, the same pixels.
    void finestre_uguali() {
        const QList<int> dopo{0, 1, 2, 4, 7, 12};
        for (const std::uint64_t seme : {7u, 21u}) {
            const QList<QImage> veloci = Fotogrammi(seme, dopo);
            FigureSoloDaSvg(true);
            const QList<QImage> lenti = Fotogrammi(seme, dopo);
            FigureSoloDaSvg(false);
            QCOMPARE(veloci.size(), dopo.size());
            QCOMPARE(lenti.size(), dopo.size());
            for (int i = 0; i < dopo.size(); ++i) {
                QVERIFY2(
                    veloci[i] == lenti[i],
                    qPrintable(QStringLiteral("seed %1 after %2 clicks").arg(seme).arg(dopo[i])));
            }
        }
    }
};

QTEST_MAIN(TestRasterTavolo)
#include "test_raster_tavolo.moc"
