// The card pictures on the table: each place paints its picture at its own size from its
// top-left corner, unchanged when disabled; thumbnails stretch to 32 x 49; the renderings follow
// the device pixel ratio; disabled labels are greyed.
#include "assets/nomi_figure.h"
#include "core/carte.h"
#include "table/etichetta_tavolo.h"
#include "table/figure.h"
#include "table/miniatura.h"
#include "table/posto_carta.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using namespace sorvanta;

namespace {

// Pixels outside a picture are compared with this colour exactly, with no tolerance.
const QColor Sfondo(0xC0, 0xFF, 0xFF);

// The picture drawn straight from the art at the given size over the table's colour.
QImage Atteso(std::int16_t figura, QSize dimensione) {
    // The background is filled before drawing because the smoothed edges of the art blend with
    // what lies under them; another colour there would give other edge pixels.
    QImage immagine(dimensione, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Sfondo);
    QSvgRenderer svg(QString::fromStdString(PercorsoFigura(figura)));
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    // The art is stretched to fill the whole rectangle, whatever its own proportions, which is
    // what the thumbnails need.
    svg.render(&pittore, QRectF(QPointF(0, 0), QSizeF(dimensione)));
    return immagine;
}

// Largest difference of any channel of any pixel.
int Scarto(const QImage& a, const QImage& b) {
    // Channels differ by 255 at most, so 256 fails any tolerance a caller may set.
    if (a.size() != b.size()) {
        return 256;
    }
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int massimo = 0;
    for (int r = 0; r < x.height(); ++r) {
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r);
            const QRgb q = y.pixel(c, r);
            // Alpha isn't compared. A channel of 0xC0 against 0xBE gives 2, the most the tests
            // accept.
            massimo = std::max({massimo, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return massimo;
}

// The caller owns the result and holds it in a unique_ptr; the places and labels created on it are
// its children and are deleted with it. At 120 x 140 it leaves a margin around a place at (10,
// 20).
QWidget* Piano() {
    auto* piano = new QWidget;
    piano->resize(120, 140);
    QPalette tavolozza = piano->palette();
    tavolozza.setColor(QPalette::Window, Sfondo);
    piano->setPalette(tavolozza);
    piano->setAutoFillBackground(true);
    return piano;
}

// Written out as figures and not taken from DimensioneFigura, which is itself tested against them.
QSize Propria(std::int16_t figura) {
    return figura == FiguraDorso ? QSize(56, 90) : QSize(58, 89);
}

} // namespace

// No window is shown here: grab() renders a hidden widget and its children into a pixmap.
class TestImmaginiTavolo : public QObject {
    Q_OBJECT

  private slots:
    // The places take the size of the art they show.
    void misure_delle_figure() {
        // Starts at 0, the back, and includes FiguraGabola itself, so each picture's file must
        // exist and load.
        for (std::int16_t f = 0; f <= FiguraGabola; ++f) {
            QSvgRenderer svg(QString::fromStdString(PercorsoFigura(f)));
            QVERIFY2(svg.isValid(), PercorsoFigura(f).c_str());
            QCOMPARE(svg.defaultSize(), Propria(f));
            QCOMPARE(DimensioneFigura(f), Propria(f));
        }
        QCOMPARE(DimensioneFigura(FiguraNessuna), QSize(59, 89));
    }

    void posto_di_carta_data() {
        QTest::addColumn<int>("figura");
        QTest::newRow("back") << 0;
        QTest::newRow("Asse di Spadi") << 1;
        QTest::newRow("Re di Bastoni") << 40;
        QTest::newRow("blank card") << 41;
    }

    void posto_di_carta() {
        QFETCH(int, figura);
        const auto f = std::int16_t(figura);
        std::unique_ptr<QWidget> piano(Piano());
        auto* posto = new PostoCarta(QStringLiteral("posto"), QPoint(10, 20), piano.get());
        Immagine record;
        record.Figura = f;
        posto->Mostra(record);
        // The place takes the picture's size while its top-left corner stays put.
        QCOMPARE(posto->geometry(), QRect(QPoint(10, 20), Propria(f)));
        QVERIFY(!posto->testAttribute(Qt::WA_TransparentForMouseEvents));

        const QImage acceso = piano->grab().toImage();
        const QRect area(QPoint(10, 20), Propria(f));
        QVERIFY(Scarto(acceso.copy(area), Atteso(f, Propria(f))) <= 2);
        // Nothing of the picture spills outside its place.
        QCOMPARE(acceso.pixelColor(9, 19), Sfondo);
        // right() and bottom() are the last pixels inside, so adding 1 gives the first one
        // outside. For a 58 x 89 card at (10, 20) that is (68, 109).
        QCOMPARE(acceso.pixelColor(area.right() + 1, area.bottom() + 1), Sfondo);

        record.Enabled = false;
        posto->Mostra(record);
        QVERIFY(!posto->isEnabled());
        // Styles usually grey the pixmaps of disabled widgets; exact equality shows that the place
        // doesn't.
        QCOMPARE(piano->grab().toImage(), acceso);
    }

    // A place with no picture draws nothing and lets clicks through.
    void posto_vuoto() {
        std::unique_ptr<QWidget> piano(Piano());
        auto* posto = new PostoCarta(QStringLiteral("posto"), QPoint(10, 20), piano.get());
        Immagine record;
        // A picture is shown first and then taken away, so the test covers the return from 58 x 89
        // to the empty size, not just a place that never had one.
        record.Figura = 1;
        posto->Mostra(record);
        record.Figura = FiguraNessuna;
        posto->Mostra(record);
        QCOMPARE(posto->size(), QSize(59, 89));
        QVERIFY(posto->testAttribute(Qt::WA_TransparentForMouseEvents));
        const QImage vuoto = piano->grab().toImage();
        for (const QPoint p : {QPoint(15, 25), QPoint(40, 60), QPoint(60, 100)}) {
            QCOMPARE(vuoto.pixelColor(p), Sfondo);
        }
    }

    void miniatura_stirata() {
        // The back and a face differ in size, yet both must end up at 32 x 49.
        for (const std::int16_t f : {FiguraDorso, std::int16_t(17)}) {
            std::unique_ptr<QWidget> piano(Piano());
            auto* miniatura = new Miniatura(QStringLiteral("m"), QPoint(5, 6), piano.get());
            Immagine record;
            record.Figura = f;
            miniatura->Mostra(record);
            QCOMPARE(miniatura->geometry(), QRect(5, 6, 32, 49));
            const QImage immagine = piano->grab().toImage();
            QVERIFY(Scarto(immagine.copy(5, 6, 32, 49), Atteso(f, QSize(32, 49))) <= 2);
            QCOMPARE(immagine.pixelColor(4, 5), Sfondo);
            // 5 + 32 and 6 + 49: the first pixel beyond the bottom-right corner.
            QCOMPARE(immagine.pixelColor(37, 55), Sfondo);
        }
    }

    // Crisp on HiDPI screens: rendered at the ratio, once.
    void rapporto_dei_pixel() {
        const QPixmap doppio = PixmapFigura(5, QSize(58, 89), 2.0);
        QCOMPARE(doppio.size(), QSize(116, 178));
        QCOMPARE(doppio.devicePixelRatio(), 2.0);
        // Equal cache keys mean the same pixmap came back and nothing was rendered again.
        QCOMPARE(PixmapFigura(5, QSize(58, 89), 2.0).cacheKey(), doppio.cacheKey());
        const QPixmap frazione = PixmapFigura(5, QSize(58, 89), 1.5);
        // 58 * 1.5 is 87, and 89 * 1.5 is 133.5, rounded up to 134.
        QCOMPARE(frazione.size(), QSize(87, 134));
        QVERIFY(frazione.cacheKey() != doppio.cacheKey());
        QVERIFY(PixmapFigura(FiguraNessuna, QSize(59, 89), 1.0).isNull());
    }

    void etichetta_spenta_in_grigio() {
        std::unique_ptr<QWidget> piano(Piano());
        auto* etichetta = new EtichettaTavolo(QStringLiteral("lbl"), QRect(0, 0, 121, 33),
                                              {24, true, Qt::AlignLeft, true}, piano.get());
        Etichetta record;
        record.Testo = "computer";
        record.Colore = ColoreComputer;
        etichetta->Mostra(record);
        // Looks for the exact colour. Smoothed edges are blends, but the strokes of 24-pixel bold
        // letters have pixels of the full colour inside.
        auto contiene_blu = [](const QImage& immagine) {
            for (int r = 0; r < immagine.height(); ++r) {
                for (int c = 0; c < immagine.width(); ++c) {
                    if (immagine.pixel(c, r) == qRgb(0, 0, 0xC0)) {
                        return true;
                    }
                }
            }
            return false;
        };
        // qRgb() gives an opaque value, and RGB32 makes each pixel opaque too, so the two can be
        // compared directly.
        const QImage acceso = piano->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(contiene_blu(acceso));
        // Transparent: the table shows around the text.
        QCOMPARE(acceso.pixelColor(118, 2), Sfondo);

        record.Enabled = false;
        etichetta->Mostra(record);
        const QImage spento = piano->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!contiene_blu(spento));
        QVERIFY(spento != acceso);
        // Disabling greys the painting and leaves the Active colour alone, so the label's own
        // colour isn't lost.
        QCOMPARE(etichetta->palette().color(QPalette::Active, QPalette::WindowText),
                 QColor(0, 0, 0xC0));

        // Back to the platform's colour.
        record.Enabled = true;
        record.Colore = ColorePredefinito;
        etichetta->Mostra(record);
        // The sheet's palette changed only the Window role, so its WindowText is still the
        // platform's.
        QCOMPARE(etichetta->palette().color(QPalette::Active, QPalette::WindowText),
                 piano->palette().color(QPalette::WindowText));
    }
};

QTEST_MAIN(TestImmaginiTavolo)
#include "test_immagini_tavolo.moc"
