// Checks the compiled card pictures: each loads warning-free at its size, the faces are forty
// different drawings, and each face file is the card its picture number stands for; and the
// build's raster tool draws a picture at the size it is asked for.
#include "assets/nomi_figure.h"
#include "core/carte.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

QStringList MessaggiSvg;
QtMessageHandler GestorePrecedente = nullptr;

void RaccogliMessaggi(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (contesto.category != nullptr && QByteArray(contesto.category).startsWith("qt.svg")) {
        MessaggiSvg.append(testo);
    }
    if (GestorePrecedente != nullptr) {
        GestorePrecedente(tipo, contesto, testo);
    }
}

QString Percorso(std::int16_t figura) {
    return QString::fromStdString(sorvanta::PercorsoFigura(figura));
}

QImage Disegna(const QString& percorso, int scala) {
    QSvgRenderer disegno(percorso);
    const QSize misura = disegno.defaultSize() * scala;
    QImage immagine(misura, QImage::Format_ARGB32);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    disegno.render(&pittore, QRectF(QPointF(0, 0), misura));
    pittore.end();
    return immagine;
}

QString TitoloDelFile(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QXmlStreamReader lettore(&file);
    while (lettore.readNextStartElement()) {
        if (lettore.name() == QLatin1String("svg")) {
            continue;
        }
        if (lettore.name() == QLatin1String("title")) {
            return lettore.readElementText();
        }
        lettore.skipCurrentElement();
    }
    return {};
}

// How the files are named, independently of the code under test.
constexpr std::array<const char*, 5> FileSemi = {"", "spadi", "coppe", "denari", "bastoni"};
constexpr std::array<const char*, 11> FileValori = {
    "", "asse", "due", "tre", "quattro", "cinque", "sei", "sette", "fante", "cavallo", "re"};

} // namespace

class TestCarte : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { GestorePrecedente = qInstallMessageHandler(RaccogliMessaggi); }
    void init() { MessaggiSvg.clear(); }

    void OgniFiguraSiCaricaESiDisegna_data() {
        QTest::addColumn<QString>("percorso");
        QTest::addColumn<QSize>("misura");
        QTest::addColumn<int>("scala");
        struct Figura {
            QString percorso;
            QSize misura;
        };
        QList<Figura> figure;
        figure.append({Percorso(sorvanta::FiguraDorso), QSize(56, 90)});
        for (std::int16_t figura = 1; figura <= 40; ++figura) {
            figure.append({Percorso(figura), QSize(58, 89)});
        }
        figure.append({Percorso(sorvanta::FiguraGabola), QSize(58, 89)});
        figure.append({QString::fromLatin1(sorvanta::PercorsoIcona), QSize(32, 32)});
        for (const Figura& figura : figure) {
            for (int scala : {1, 2, 3}) {
                QTest::addRow("%s@%dx", qPrintable(figura.percorso), scala)
                    << figura.percorso << figura.misura << scala;
            }
        }
    }

    // Loads, has its logical size, draws without a single Qt SVG message, and fills its canvas:
    // the middle of every edge is painted, so nothing is cut off or drawn at the wrong scale.
    void OgniFiguraSiCaricaESiDisegna() {
        QFETCH(QString, percorso);
        QFETCH(QSize, misura);
        QFETCH(int, scala);
        QVERIFY2(QFile::exists(percorso), qPrintable(percorso));
        QSvgRenderer disegno(percorso);
        QVERIFY(disegno.isValid());
        QCOMPARE(disegno.defaultSize(), misura);
        QCOMPARE(disegno.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(misura)));
        const QImage immagine = Disegna(percorso, scala);
        QCOMPARE(MessaggiSvg, QStringList());
        const int w = immagine.width();
        const int h = immagine.height();
        if (percorso != QString::fromLatin1(sorvanta::PercorsoIcona)) {
            for (const QPoint& p : {QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2),
                                    QPoint(w - 1, h / 2), QPoint(w / 2, h / 2)}) {
                QVERIFY2(qAlpha(immagine.pixel(p)) > 128,
                         qPrintable(QStringLiteral("transparent at %1,%2").arg(p.x()).arg(p.y())));
            }
        } else {
            QVERIFY(qAlpha(immagine.pixel(w / 2, h / 2)) > 128);
        }
    }

    void LeQuarantaFacceSonoDiverse() {
        QList<QImage> facce;
        for (std::int16_t figura = 1; figura <= 40; ++figura) {
            facce.append(Disegna(Percorso(figura), 1));
        }
        for (int i = 0; i < facce.size(); ++i) {
            for (int j = i + 1; j < facce.size(); ++j) {
                QVERIFY2(facce[i] != facce[j], qPrintable(QStringLiteral("faces %1 and %2 are "
                                                                         "the same picture")
                                                              .arg(i + 1)
                                                              .arg(j + 1)));
            }
        }
        QCOMPARE(MessaggiSvg, QStringList());
    }

    // Card (value, suit) -> picture number -> file: the file is named for that card and its
    // title is the card's caption from the game's own name tables.
    void OgniCartaHaLaSuaFaccia() {
        QSet<QString> usati;
        for (std::int16_t seme = 1; seme <= 4; ++seme) {
            for (std::int16_t valore = 1; valore <= 10; ++valore) {
                const QString percorso = Percorso(sorvanta::FiguraCarta(valore, seme));
                const QString atteso =
                    QStringLiteral(":/carte/%1_%2.svg")
                        .arg(QLatin1String(FileSemi[seme]), QLatin1String(FileValori[valore]));
                QCOMPARE(percorso, atteso);
                QCOMPARE(TitoloDelFile(percorso),
                         QStringLiteral("%1 di %2")
                             .arg(QLatin1String(sorvanta::NomiValori[valore]),
                                  QLatin1String(sorvanta::NomiSemi[seme])));
                usati.insert(percorso);
            }
        }
        QCOMPARE(usati.size(), 40);
    }

    void NumeriSenzaFaccia() {
        QCOMPARE(Percorso(sorvanta::FiguraDorso), QStringLiteral(":/carte/dorso.svg"));
        QCOMPARE(Percorso(sorvanta::FiguraGabola), QStringLiteral(":/carte/gabola.svg"));
        QCOMPARE(QString::fromLatin1(sorvanta::PercorsoIcona), QStringLiteral(":/carte/icona.svg"));
        for (std::int16_t figura : {sorvanta::FiguraNessuna, std::int16_t{42}, std::int16_t{-2}}) {
            QCOMPARE(Percorso(figura), QString());
        }
    }

    // The back reads the same either way up. Anti-aliased slanted edges are not rasterised
    // exactly alike both ways round, so the two images may differ a little along every edge
    // (about 1% on average); a pattern off its centre by a single pixel differs by over 25%.
    void IlDorsoReggeIlMezzoGiro() {
        const QImage dorso = Disegna(Percorso(sorvanta::FiguraDorso), 3);
        QVERIFY(!dorso.isNull());
        const QImage girato = dorso.transformed(QTransform().rotate(180));
        QCOMPARE(girato.size(), dorso.size());
        double scarti = 0;
        for (int y = 0; y < dorso.height(); ++y) {
            for (int x = 0; x < dorso.width(); ++x) {
                const QRgb a = dorso.pixel(x, y);
                const QRgb b = girato.pixel(x, y);
                scarti += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            }
        }
        const double medio = scarti / (4.0 * 255.0 * dorso.width() * dorso.height());
        QVERIFY2(medio < 0.03, qPrintable(QString::number(medio)));
    }

    // The build's raster tool renders a picture at the width and the height it is given, each
    // its own: on a size that is not square the two cannot stand in for each other.
    void IlRasterizzatoreRendeLaMisuraChiesta() {
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        const QString svg = cartella.filePath(QStringLiteral("icona.svg"));
        const QString png = cartella.filePath(QStringLiteral("icona.png"));
        QVERIFY(QFile::copy(QString::fromLatin1(sorvanta::PercorsoIcona), svg));
        QProcess strumento;
        strumento.start(QStringLiteral(RASTERIZZA_SVG),
                        {svg, png, QStringLiteral("40"), QStringLiteral("24")});
        QVERIFY(strumento.waitForFinished(60000));
        QCOMPARE(strumento.exitStatus(), QProcess::NormalExit);
        QVERIFY2(strumento.exitCode() == 0, strumento.readAllStandardError().constData());

        const QImage fatta(png);
        QCOMPARE(fatta.size(), QSize(40, 24));
        QImage attesa(40, 24, QImage::Format_ARGB32_Premultiplied);
        attesa.fill(Qt::transparent);
        QSvgRenderer disegno(svg);
        QPainter pittore(&attesa);
        pittore.setRenderHint(QPainter::Antialiasing);
        disegno.render(&pittore, QRectF(0, 0, 40, 24));
        pittore.end();
        QCOMPARE(fatta.convertToFormat(QImage::Format_ARGB32),
                 attesa.convertToFormat(QImage::Format_ARGB32));
    }

    void LaGabolaEGrigiaConIlBordoNero() {
        const QImage gabola = Disegna(Percorso(sorvanta::FiguraGabola), 1);
        QCOMPARE(gabola.pixel(29, 44), qRgb(0xC0, 0xC0, 0xC0));
        QCOMPARE(gabola.pixel(10, 60), qRgb(0xC0, 0xC0, 0xC0));
        for (const QPoint& p : {QPoint(29, 0), QPoint(0, 44), QPoint(57, 44), QPoint(29, 88)}) {
            QCOMPARE(gabola.pixel(p), qRgb(0, 0, 0));
        }
    }
};

QTEST_MAIN(TestCarte)
#include "test_carte.moc"
