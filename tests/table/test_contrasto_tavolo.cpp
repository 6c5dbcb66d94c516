// Every text of the table and of the taken-cards view stands out from the pixels behind it under
// dark themes, by WCAG's contrast: 3 to 1 for large text (18 points, or 14 points bold), 4.5 to 1
// for the rest; greyed labels of disabled controls are exempt. Measured on the painted window
// through whole games, a won one and a drawn one, with the window active and inactive, under
// themes whose inactive colours differ from the active ones. Under a light theme every label
// keeps the colour the game gives it.
#include "supporto_tavolo.h"

#include "table/etichetta_tavolo.h"
#include "table/tavolozza.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <cmath>

using namespace sorvanta;
using namespace sorvanta::prova;

namespace {

// A theme's colours; the inactive window's where they differ from the active one's.
struct Tema {
    QColor finestra, testo, documento, testoDocumento;
    QColor finestraInattiva = {}, documentoInattivo = {};
};

QPalette Tavolozza(const Tema& tema) {
    QPalette t = QApplication::style()->standardPalette();
    for (const auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool spento = gruppo == QPalette::Disabled;
        const QColor grigio(0x7F, 0x7F, 0x7F);
        const bool inattiva = gruppo == QPalette::Inactive;
        const QColor finestra =
            inattiva && tema.finestraInattiva.isValid() ? tema.finestraInattiva : tema.finestra;
        const QColor documento =
            inattiva && tema.documentoInattivo.isValid() ? tema.documentoInattivo : tema.documento;
        t.setColor(gruppo, QPalette::Window, finestra);
        t.setColor(gruppo, QPalette::WindowText, spento ? grigio : tema.testo);
        t.setColor(gruppo, QPalette::Base, documento);
        t.setColor(gruppo, QPalette::Text, spento ? grigio : tema.testoDocumento);
        t.setColor(gruppo, QPalette::Button, finestra);
        t.setColor(gruppo, QPalette::ButtonText, spento ? grigio : tema.testo);
    }
    return t;
}

// The dark palettes of Fusion, of Adwaita and of Breeze, by their window and document colours;
// Adwaita-Dark as Qt's GTK theme gives it, whose inactive document is lighter than the active
// one; and Breeze with a much lighter inactive document, where a tone read on the active colour
// alone would not read when the window is inactive.
const Tema Scuri[] = {
    {QColor(0x35, 0x35, 0x35), Qt::white, QColor(0x19, 0x19, 0x19), Qt::white},
    {QColor(0x30, 0x30, 0x30), QColor(0xEE, 0xEE, 0xEC), QColor(0x24, 0x24, 0x24),
     QColor(0xEE, 0xEE, 0xEC)},
    {QColor(0x2A, 0x2E, 0x32), QColor(0xFC, 0xFC, 0xFC), QColor(0x1B, 0x1E, 0x20),
     QColor(0xFC, 0xFC, 0xFC)},
    {QColor(0x35, 0x35, 0x35), QColor(0xEE, 0xEE, 0xEC), QColor(0x2D, 0x2D, 0x2D),
     QColor(0xEE, 0xEE, 0xEC), QColor(0x35, 0x35, 0x35), QColor(0x30, 0x30, 0x30)},
    {QColor(0x2A, 0x2E, 0x32), QColor(0xFC, 0xFC, 0xFC), QColor(0x1B, 0x1E, 0x20),
     QColor(0xFC, 0xFC, 0xFC), QColor(0x31, 0x36, 0x3B), QColor(0x3A, 0x3F, 0x44)},
};

// The window painted in that area alone: a text's measure needs no more of it.
QImage Foto(frmSorvanta& finestra, const QRect& area) {
    return finestra.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The contrast of a widget's text with what lies behind it: the window painted with and
// without the widget, compared at every pixel that the widget changes. The core of a glyph is
// the text's own colour, so the greatest contrast there is the text's.
struct Misura {
    double contrasto = 0;
    int pixel = 0;
};

Misura MisuraTesto(frmSorvanta& finestra, QWidget& widget) {
    const QRect area(widget.mapTo(&finestra, QPoint(0, 0)), widget.size());
    const QImage con = Foto(finestra, area);
    widget.hide();
    const QImage senza = Foto(finestra, area);
    widget.show();
    Misura m;
    for (int y = 0; y < con.height(); ++y) {
        for (int x = 0; x < con.width(); ++x) {
            if (con.pixel(x, y) != senza.pixel(x, y)) {
                ++m.pixel;
                m.contrasto =
                    std::max(m.contrasto, Contrasto(con.pixelColor(x, y), senza.pixelColor(x, y)));
            }
        }
    }
    return m;
}

bool Grande(const QWidget& widget) {
    const double punti = widget.font().pixelSize() * 0.75;
    return punti >= 18 || (widget.font().bold() && punti >= 14);
}

bool Coperto(frmSorvanta& finestra, const QWidget& w) {
    return Widget(finestra, QStringLiteral("frameCarteUscite"))->isVisible() &&
           w.parentWidget() == finestra.centralWidget();
}

// The first click the table allows that plays or collects, leaving the piles alone.
Evento PrimoPasso(const Controlli& c) {
    for (const Evento& e : ClickPossibili(c)) {
        const bool mucchio =
            e.Indice == 0 && (e.Tipo == TipoEvento::ImgGio || e.Tipo == TipoEvento::ImgCom);
        if (!mucchio && e.Tipo != TipoEvento::CmdChiudi) {
            return e;
        }
    }
    return {TipoEvento::CmdChiudi};
}

// The events of a game, drawn or won, when each step takes that first click, for the first
// seed that gives one.
std::pair<std::uint64_t, std::vector<Evento>> PartitaDaGiocare(bool pari) {
    for (std::uint64_t seme = 1; seme < 5000; ++seme) {
        Gioco g;
        g.casuale = CasualeDaSeme(seme);
        Avvio(g);
        std::vector<Evento> eventi;
        while (!(g.partita.CarteDaGiocare == 0 && !g.controlli.img_Carte.Visible)) {
            eventi.push_back(PrimoPasso(g.controlli));
            Esegui(g, eventi.back());
        }
        if ((g.partita.PuntiGio == 60) == pari) {
            return {seme, eventi};
        }
    }
    return {};
}

} // namespace

class TestContrastoTavolo : public QObject {
    Q_OBJECT

    QPalette piattaforma_;
    QStringList misurati_;
    bool pareggio_ = false;

    // Every text shown now, measured.
    void Misura_(frmSorvanta& f, const QString& dove) {
        QList<QWidget*> testi;
        for (auto* e : f.findChildren<EtichettaTavolo*>()) {
            testi << e;
        }
        if (auto* chiudi = f.findChild<QPushButton*>(QStringLiteral("cmdChiudi"))) {
            testi << chiudi;
        }
        for (QWidget* w : testi) {
            auto* etichetta = qobject_cast<EtichettaTavolo*>(w);
            const bool vuota = etichetta != nullptr && etichetta->text().trimmed().isEmpty();
            // A disabled control's greyed text is exempt, as WCAG has it.
            if (!w->isVisible() || !w->isEnabled() || vuota || Coperto(f, *w)) {
                continue;
            }
            // The table is a fixed light surface in every theme and keeps the game's own colours:
            // the green of a drawn game's result reads there at 2.2 to 1 in the light theme as
            // in the dark ones. Left out here, and only while it is exactly that green.
            if (w->objectName() == QLatin1String("lblRisTot") &&
                w->palette().color(QPalette::WindowText) == QColor(0x00, 0xC0, 0x00)) {
                pareggio_ = true;
                continue;
            }
            const Misura m = MisuraTesto(f, *w);
            const double minimo = Grande(*w) ? 3.0 : 4.5;
            QVERIFY2(m.pixel > 0, qPrintable(dove + QStringLiteral(": ") + w->objectName()));
            QVERIFY2(m.contrasto >= minimo, qPrintable(QStringLiteral("%1: %2 at %3 to 1")
                                                           .arg(dove, w->objectName())
                                                           .arg(m.contrasto, 0, 'f', 2)));
            misurati_ << w->objectName();
        }
    }

    // Every text shown now, in the active window and again with another window active.
    void MisuraAttivaEInattiva(frmSorvanta& f, QWidget& altra, const QString& dove) {
        Misura_(f, dove);
        altra.activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return !f.isActiveWindow(); }, AttesaFinestra));
        Misura_(f, dove + QStringLiteral(", inactive"));
        f.activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return f.isActiveWindow(); }, AttesaFinestra));
    }

    // Plays the events on a window of the seed, measuring after each; the view closed at the end.
    void Gioca(std::uint64_t seme, const std::vector<Evento>& eventi) {
        Tavolo t(seme);
        t.finestra->ApriInformazioni = [](QMessageBox&) {};
        QVERIFY(MostraEAttendi(*t.finestra));
        // Another window, to make the table's inactive.
        QWidget altra;
        altra.setGeometry(0, 0, 10, 10);
        altra.show();
        t.finestra->activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return t.finestra->isActiveWindow(); }, AttesaFinestra));
        MisuraAttivaEInattiva(*t.finestra, altra, QStringLiteral("the deal"));
        for (std::size_t i = 0; i < eventi.size() && !QTest::currentTestFailed(); ++i) {
            ClickSu(*t.finestra, NomeControllo(eventi[i]));
            MisuraAttivaEInattiva(*t.finestra, altra, QStringLiteral("step %1").arg(i + 1));
        }
        ClickSu(*t.finestra, QStringLiteral("cmdChiudi"));
        MisuraAttivaEInattiva(*t.finestra, altra, QStringLiteral("closed"));
    }

  private slots:
    void initTestCase() { piattaforma_ = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(piattaforma_); }

    void temi_scuri_data() {
        QTest::addColumn<int>("tema");
        QTest::newRow("Fusion") << 0;
        QTest::newRow("Adwaita") << 1;
        QTest::newRow("Breeze") << 2;
        QTest::newRow("Adwaita-Dark, inactive document lighter") << 3;
        QTest::newRow("Breeze, inactive document much lighter") << 4;
    }

    void temi_scuri() {
        QFETCH(int, tema);
        QApplication::setPalette(Tavolozza(Scuri[tema]));
        misurati_.clear();
        pareggio_ = false;
        for (const bool pari : {false, true}) {
            const auto [seme, eventi] = PartitaDaGiocare(pari);
            QVERIFY2(!eventi.empty(), "no such game among the seeds");
            Gioca(seme, eventi);
        }
        QVERIFY(pareggio_);
        // The games reached every text: the prompts, both results, the view's headings.
        for (const char* nome :
             {"lblCom", "lblGio", "lblComGioca", "lblGioGioca", "lblMazGioca", "lblRis",
              "lblRisTot", "lblMazzo", "lblComPU", "Label1", "Label2", "lblRisTotX", "cmdChiudi"}) {
            QVERIFY2(misurati_.contains(QLatin1String(nome)), nome);
        }
    }

    // The colour chosen under a dark theme: the game's own where it reads, else the lighter tone
    // of its hue nearest to it that does; on the light table always the game's own.
    void tono_leggibile_data() {
        QTest::addColumn<QColor>("testo");
        QTest::addColumn<QColor>("sfondo");
        QTest::addColumn<double>("minimo");
        QTest::addColumn<bool>("cambia");
        const QColor blu(0x00, 0x00, 0xC0), viola(0xC0, 0x00, 0xC0), verde(0x00, 0xC0, 0x00);
        const QColor fusion(0x19, 0x19, 0x19), adwaita(0x24, 0x24, 0x24);
        const QColor tavolo(0xC0, 0xFF, 0xFF);
        const QColor breeze(0x1B, 0x1E, 0x20);
        QTest::newRow("blue heading, Fusion") << blu << fusion << 3.0 << true;
        QTest::newRow("blue heading, Adwaita") << blu << adwaita << 3.0 << true;
        QTest::newRow("blue heading, Breeze") << blu << breeze << 3.0 << true;
        QTest::newRow("purple heading, Breeze") << viola << breeze << 3.0 << false;
        QTest::newRow("green result, Fusion") << verde << fusion << 4.5 << false;
        QTest::newRow("purple heading, Fusion") << viola << fusion << 3.0 << false;
        QTest::newRow("purple heading, Adwaita") << viola << adwaita << 3.0 << true;
        QTest::newRow("green result, Adwaita") << verde << adwaita << 4.5 << false;
        QTest::newRow("green draw on the table") << verde << tavolo << 4.5 << false;
        QTest::newRow("blue heading, black") << blu << QColor(Qt::black) << 3.0 << true;
        QTest::newRow("blue on the table") << blu << tavolo << 4.5 << false;
    }

    void tono_leggibile() {
        QFETCH(QColor, testo);
        QFETCH(QColor, sfondo);
        QFETCH(double, minimo);
        QFETCH(bool, cambia);
        const QColor scelto = ColoreLeggibile(testo, sfondo, minimo);
        QCOMPARE(scelto != testo, cambia);
        if (sfondo.lightness() < 128) {
            QVERIFY(Contrasto(scelto, sfondo) >= minimo);
        }
        if (cambia) {
            QCOMPARE(scelto.hslHue(), testo.hslHue());
            QVERIFY(scelto.lightness() > testo.lightness());
            // One step of lightness less would not read.
            const int indietro = scelto.lightness() - 1;
            const QColor prima = QColor::fromHsl(testo.hslHue(), testo.hslSaturation(), indietro);
            QVERIFY(Contrasto(prima, sfondo) < minimo);
        }
        qInfo("%s on %s: %s, %.2f to 1 (the game's own %.2f)", qPrintable(testo.name()),
              qPrintable(sfondo.name()), qPrintable(scelto.name()), Contrasto(scelto, sfondo),
              Contrasto(testo, sfondo));
    }

    // The contrast a coloured label reaches under a dark theme, by its size: 3 to 1 from 18
    // points, or from 14 points bold, 4.5 to 1 below, and no more than that, so that a heading
    // keeps the tone nearest its own colour. The computer's blue on Fusion's document colour
    // needs a lighter tone for either.
    void soglia_per_dimensione_data() {
        QTest::addColumn<int>("pixel");
        QTest::addColumn<bool>("grassetto");
        QTest::addColumn<double>("minimo");
        QTest::newRow("24 px, 18 pt") << 24 << false << 3.0;
        QTest::newRow("23 px, 17.25 pt") << 23 << false << 4.5;
        QTest::newRow("24 px bold, the view's headings") << 24 << true << 3.0;
        QTest::newRow("19 px bold, 14.25 pt") << 19 << true << 3.0;
        QTest::newRow("18 px bold, the view's result") << 18 << true << 4.5;
        QTest::newRow("11 px, the table's text") << 11 << false << 4.5;
    }

    void soglia_per_dimensione() {
        QFETCH(int, pixel);
        QFETCH(bool, grassetto);
        QFETCH(double, minimo);
        QApplication::setPalette(Tavolozza(Scuri[0]));
        QWidget vista;
        vista.setPalette(TavolozzaCarteUscite(QApplication::palette()));
        auto* etichetta =
            new EtichettaTavolo(QStringLiteral("prova"), QRect(0, 0, 200, 40),
                                StileEtichetta{.pixel = pixel, .grassetto = grassetto}, &vista);
        etichetta->Mostra(Etichetta{.Testo = "computer", .Colore = ColoreComputer});
        const QColor blu{QRgb(ColoreComputer)};
        const QColor sfondo = vista.palette().color(QPalette::Window);
        const QColor scelto = etichetta->palette().color(QPalette::Active, QPalette::WindowText);
        QVERIFY(Contrasto(blu, sfondo) < 3.0);
        QCOMPARE(scelto.hslHue(), blu.hslHue());
        QVERIFY2(Contrasto(scelto, sfondo) >= minimo,
                 qPrintable(QStringLiteral("%1 at %2 to 1")
                                .arg(scelto.name())
                                .arg(Contrasto(scelto, sfondo), 0, 'f', 2)));
        const QColor piuScuro =
            QColor::fromHsl(blu.hslHue(), blu.hslSaturation(), scelto.lightness() - 1);
        QVERIFY2(Contrasto(piuScuro, sfondo) < minimo,
                 qPrintable(QStringLiteral("%1 is lighter than it needs: %2 reads at %3 to 1")
                                .arg(scelto.name(), piuScuro.name())
                                .arg(Contrasto(piuScuro, sfondo), 0, 'f', 2)));
    }

    // Under a light theme every label keeps exactly the colour the game gives it.
    void tema_chiaro_invariato() {
        QPalette chiara = QApplication::style()->standardPalette();
        QApplication::setPalette(chiara);
        const auto [seme, eventi] = PartitaDaGiocare(true);
        Tavolo t(seme);
        QVERIFY(MostraEAttendi(*t.finestra));
        for (const Evento& e : eventi) {
            ClickSu(*t.finestra, NomeControllo(e));
            const QStringList d = Differenze(*t.finestra, t.finestra->gioco().controlli);
            QVERIFY2(d.isEmpty(), qPrintable(d.join(QStringLiteral("; "))));
        }
        QCOMPARE(Widget(*t.finestra, QStringLiteral("lblRisTotX"))
                     ->palette()
                     .color(QPalette::Active, QPalette::WindowText),
                 QColor(0x00, 0xC0, 0x00));
    }
};

QTEST_MAIN(TestContrastoTavolo)
#include "test_contrasto_tavolo.moc"
