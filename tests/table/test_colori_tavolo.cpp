// The colours of the window under the platform's themes: the table's texts stay readable on its
// fixed colour under a dark theme, the taken-cards view takes the document colours, and the
// labels that reach into a card keep their letters apart from the card's outline.
#include "supporto_tavolo.h"

#include "table/etichetta_tavolo.h"

#include <QApplication>
#include <QFrame>
#include <QStyle>
#include <QTest>

#include <type_traits>

using namespace sorvanta;
using namespace sorvanta::prova;

namespace {

const QColor Azzurro(0xC0, 0xFF, 0xFF);

QPalette TemaScuro() {
    QPalette scura;
    for (const auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool spento = gruppo == QPalette::Disabled;
        scura.setColor(gruppo, QPalette::Window, QColor(0x35, 0x35, 0x35));
        scura.setColor(gruppo, QPalette::WindowText, spento ? QColor(0x7F, 0x7F, 0x7F) : Qt::white);
        scura.setColor(gruppo, QPalette::Base, QColor(0x19, 0x19, 0x19));
        scura.setColor(gruppo, QPalette::Text, spento ? QColor(0x7F, 0x7F, 0x7F) : Qt::white);
        scura.setColor(gruppo, QPalette::Button, QColor(0x35, 0x35, 0x35));
        scura.setColor(gruppo, QPalette::ButtonText, spento ? QColor(0x7F, 0x7F, 0x7F) : Qt::white);
    }
    return scura;
}

QPalette TemaChiaro() {
    QPalette chiara = QApplication::style()->standardPalette();
    chiara.setColor(QPalette::WindowText, QColor(0x30, 0x30, 0x30));
    chiara.setColor(QPalette::Base, QColor(0xFA, 0xFA, 0xF0));
    chiara.setColor(QPalette::Text, QColor(0x10, 0x10, 0x40));
    return chiara;
}

// The labels that stand on the table or its two area panels, not in the taken-cards view.
QList<EtichettaTavolo*> EtichetteDelTavolo(const frmSorvanta& finestra) {
    QList<EtichettaTavolo*> tavolo;
    const QWidget* vista = Widget(finestra, QStringLiteral("frameCarteUscite"));
    for (auto* etichetta : finestra.findChildren<EtichettaTavolo*>()) {
        if (etichetta->parentWidget() != vista) {
            tavolo.append(etichetta);
        }
    }
    return tavolo;
}

bool ColoriDelRecord(const Controlli& c, const QString& nome, Rgb& colore) {
    bool trovato = false;
    PerOgniControllo(c, [&](const QString& n, const auto& record) {
        if constexpr (std::is_same_v<std::decay_t<decltype(record)>, Etichetta>) {
            if (n == nome) {
                colore = record.Colore;
                trovato = true;
            }
        }
    });
    return trovato;
}

// Pixels of a glyph in blue next to a black pixel, across, up-down or corner to corner, in a grab
// of the given widget.
int BluAccantoANero(QWidget& widget) {
    const QImage immagine = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto blu = [](QRgb p) { return qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 60; };
    auto nero = [](QRgb p) { return qRed(p) < 0x30 && qGreen(p) < 0x30 && qBlue(p) < 0x30; };
    int contatti = 0;
    for (int y = 1; y + 1 < immagine.height(); ++y) {
        for (int x = 1; x + 1 < immagine.width(); ++x) {
            if (!blu(immagine.pixel(x, y))) {
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    contatti += nero(immagine.pixel(x + dx, y + dy));
                }
            }
        }
    }
    return contatti;
}

} // namespace

class TestColoriTavolo : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { piattaforma_ = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(piattaforma_); }

    // On the fixed table every text keeps its own colour, dark where the platform's text is
    // light; the greyed labels are the grey of a light desktop, #808080.
    void tema_scuro() {
        QApplication::setPalette(TemaScuro());
        Tavolo t(7);
        QVERIFY(MostraEAttendi(*t.finestra));
        const Controlli& c = t.finestra->gioco().controlli;
        int spente = 0;
        for (EtichettaTavolo* etichetta : EtichetteDelTavolo(*t.finestra)) {
            const QString nome = etichetta->objectName();
            Rgb colore = ColorePredefinito;
            QVERIFY2(ColoriDelRecord(c, nome, colore), qPrintable(nome));
            const auto gruppo = etichetta->isEnabled() ? QPalette::Active : QPalette::Disabled;
            const QColor testo = etichetta->palette().color(gruppo, QPalette::WindowText);
            QCOMPARE(etichetta->palette().color(QPalette::Window), Azzurro);
            if (!etichetta->isEnabled()) {
                ++spente;
                QCOMPARE(testo, QColor(0x80, 0x80, 0x80));
            } else if (colore == ColorePredefinito) {
                QCOMPARE(testo, QColor(Qt::black));
            } else {
                QCOMPARE(testo, QColor(QRgb(unsigned(colore))));
            }
        }
        QVERIFY(spente > 0); // "computer" waits greyed while the player is to play, or the reverse

        // What is painted: the stock's counter is dark on the table.
        const QImage mazzo = Widget(*t.finestra, QStringLiteral("lblMazzo"))
                                 ->grab()
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        int scuri = 0;
        int chiari = 0;
        for (int y = 0; y < mazzo.height(); ++y) {
            for (int x = 0; x < mazzo.width(); ++x) {
                const QColor p = mazzo.pixelColor(x, y);
                scuri += p.lightness() < 0x40;
                chiari += p != Azzurro && p.lightness() > 0xF0;
            }
        }
        QVERIFY(scuri > 10);
        QCOMPARE(chiari, 0);
    }

    // Where the platform is light its own text colour stays the table's.
    void tema_chiaro() {
        QApplication::setPalette(TemaChiaro());
        Tavolo t(7);
        for (const char* nome : {"lblMazzo", "lblComCA", "lblGioPU"}) {
            QCOMPARE(Widget(*t.finestra, QLatin1String(nome))
                         ->palette()
                         .color(QPalette::Active, QPalette::WindowText),
                     QColor(0x30, 0x30, 0x30));
        }
    }

    // The view lies on the document background with the document's text, in either theme.
    void vista_sullo_sfondo_dei_documenti_data() {
        QTest::addColumn<QPalette>("tema");
        QTest::newRow("platform") << piattaforma_;
        QTest::newRow("chiaro") << TemaChiaro();
        QTest::newRow("scuro") << TemaScuro();
    }

    void vista_sullo_sfondo_dei_documenti() {
        QFETCH(QPalette, tema);
        QApplication::setPalette(tema);
        Tavolo t(7);
        auto* vista = t.finestra->findChild<QFrame*>(QStringLiteral("frameCarteUscite"));
        QCOMPARE(vista->palette().color(QPalette::Window), tema.color(QPalette::Base));
        QCOMPARE(vista->palette().color(QPalette::WindowText), tema.color(QPalette::Text));
        // A corner of the client area, away from every control, and the border.
        const QImage immagine = vista->grab().toImage();
        QCOMPARE(immagine.pixelColor(510, 8), tema.color(QPalette::Base));
        QCOMPARE(immagine.pixelColor(0, 8), tema.color(QPalette::Text)); // the border
    }

    // The trick's result over a card's dark outline: the letters are ringed by the table's colour
    // on every side, corners included, down to the apostrophes and the accent at 11 pixels.
    void lettere_contornate_data() {
        QTest::addColumn<bool>("contornata");
        QTest::newRow("contornata") << true;
        QTest::newRow("senza contorno") << false;
    }

    void lettere_contornate() {
        QFETCH(bool, contornata);
        QWidget piano;
        piano.resize(100, 60);
        QPalette tavolozza;
        tavolozza.setColor(QPalette::Window, Azzurro);
        piano.setPalette(tavolozza);
        piano.setAutoFillBackground(true);
        // A card's outline: a black band under all of the label, which draws nothing outside.
        const QRect rettangolo(8, 4, 81, 49);
        auto* bordo = new QWidget(&piano);
        bordo->setGeometry(rettangolo);
        QPalette nero;
        nero.setColor(QPalette::Window, Qt::black);
        bordo->setPalette(nero);
        bordo->setAutoFillBackground(true);
        StileEtichetta stile{.grassetto = true};
        stile.contornata = contornata;
        auto* etichetta = new EtichettaTavolo(QStringLiteral("lblRis"), rettangolo, stile, &piano);
        Etichetta record;
        record.Testo = "la 'mano' è del COMPUTER";
        record.Colore = ColoreComputer;
        etichetta->Mostra(record);
        QCOMPARE(BluAccantoANero(piano) == 0, contornata);
    }

  private:
    QPalette piattaforma_;
};

QTEST_MAIN(TestColoriTavolo)
#include "test_colori_tavolo.moc"
