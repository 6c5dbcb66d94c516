// The information box: a modal warning box titled "Sorvanta" with one OK button and the seven
// lines of text, each shown whole; opened from the menu, which returns at once, and blocking the
// window until it is closed.
#include "supporto_tavolo.h"

#include "core/gioco.h"
#include "table/informazioni.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace sorvanta;
using namespace sorvanta::prova;

namespace {

const QStringList Righe = {
    "SORVANTA (versione 2.0.0)",
    "",
    "Applicazione didattica per simulare il gioco della 'sorvanta'",
    "tra un giocatore e il computer.",
    "(programma ottimizzato per schermo con risoluzione 800 X 600 pixel)",
    "",
    QString::fromUtf8(CreditoAutore),
};

void VerificaBox(QMessageBox& box) {
    QCOMPARE(box.windowTitle(), QStringLiteral("Sorvanta"));
    QCOMPARE(box.icon(), QMessageBox::Warning);
    QCOMPARE(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.buttons().size(), 1);
    QCOMPARE(box.textFormat(), Qt::PlainText);
    QCOMPARE(box.text().split(QLatin1Char('\n')), Righe);
    QVERIFY(!box.text().contains(QLatin1Char('\r')));
}

} // namespace

class TestInformazioniTavolo : public QObject {
    Q_OBJECT

  private slots:
    void box_dal_menu() {
        Tavolo t(3);
        int aperture = 0;
        t.finestra->ApriInformazioni = [&](QMessageBox& box) {
            ++aperture;
            VerificaBox(box);
            QCOMPARE(box.parentWidget(), t.finestra.get());
        };
        QVERIFY(MostraEAttendi(*t.finestra));
        t.finestra->findChild<QAction*>("mnuHelpInfo")->trigger();
        QCOMPARE(aperture, 1);
        // The box changes nothing of the game.
        QVERIFY(DifferenzeGioco(t.gemello, t.finestra->gioco()).isEmpty());
    }

    // Shown, no line is wrapped, whatever the screen's width.
    void righe_intere() {
        const auto box = CreaBoxInformazioni(nullptr);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get(), AttesaFinestra));
        auto* etichetta = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(etichetta != nullptr);
        for (const QString& riga : Righe) {
            QVERIFY2(etichetta->fontMetrics().horizontalAdvance(riga) <=
                         etichetta->contentsRect().width(),
                     qPrintable(riga));
        }
        const int righeAlte = etichetta->fontMetrics().lineSpacing() * int(Righe.size());
        QVERIFY(etichetta->height() < righeAlte + etichetta->fontMetrics().lineSpacing());
    }

    // The window's own way of showing it: the menu item returns at once, the box open, modal to
    // the whole application and closed by its OK button. While it is open the window takes no
    // input: neither clicks, nor F2, which goes to the box, nor the menu items that assistive
    // technology can still trigger.
    void modale_chiusa_con_ok() {
        Tavolo t(3);
        QVERIFY(MostraEAttendi(*t.finestra));
        // A nested event loop would hold the trigger until the box closed: closed from a timer,
        // such a box fails the test instead of hanging it.
        QTimer::singleShot(1000, t.finestra.get(), [] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                box->close();
            }
        });
        t.finestra->findChild<QAction*>("mnuHelpInfo")->trigger();
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        VerificaBox(*box);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QVERIFY(QTest::qWaitForWindowActive(box, AttesaFinestra));

        const std::vector<Evento> click = ClickDaiWidget(*t.finestra);
        QVERIFY(!click.empty());
        for (const Evento& e : click) {
            ClickSu(*t.finestra, NomeControllo(e));
        }
        QTest::keyClick(box->windowHandle(), Qt::Key_F2);
        for (const char* voce : {"nmuFilePartita", "mnuOpzioniScoperte", "mnuOpzioniManuale",
                                 "mnuHelpInfo", "mnuFileEsci"}) {
            t.finestra->findChild<QAction*>(QLatin1String(voce))->trigger();
        }
        QVERIFY(DifferenzeGioco(t.gemello, t.finestra->gioco()).isEmpty());
        QVERIFY(t.finestra->isVisible());
        QCOMPARE(t.finestra->findChildren<QMessageBox*>().size(), 1);
        QCOMPARE(QApplication::activeModalWidget(), box);

        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(t.finestra->findChildren<QMessageBox*>().isEmpty(),
                                 AttesaFinestra);
        // The window takes its input again, once active: the offscreen platform has no window
        // manager to give activation back.
        t.finestra->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.finestra.get(), AttesaFinestra));
        QTest::keyClick(t.finestra->windowHandle(), Qt::Key_F2);
        MenuNuovaPartita(t.gemello);
        QVERIFY(DifferenzeGioco(t.gemello, t.finestra->gioco()).isEmpty());
    }
};

QTEST_MAIN(TestInformazioniTavolo)
#include "test_informazioni_tavolo.moc"
