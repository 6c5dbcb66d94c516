// The information box, closed, is deleted by the window only after the box's own handler of the
// close has returned: the button press, the key or the close that ended it still runs in the box
// as it finishes. Deleted from inside, the box's destruction would fall within the close itself.
#include "supporto_tavolo.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

using namespace sorvanta;
using namespace sorvanta::prova;

class TestInformazioniChiusa : public QObject {
    Q_OBJECT

  private slots:
    void cancellata_dopo_la_chiusura_data() {
        QTest::addColumn<QString>("modo");
        QTest::newRow("OK button") << QStringLiteral("ok");
        QTest::newRow("Escape key") << QStringLiteral("esc");
        QTest::newRow("Return key") << QStringLiteral("invio");
        QTest::newRow("window closed") << QStringLiteral("chiudi");
    }
    void cancellata_dopo_la_chiusura() {
        QFETCH(QString, modo);
        Tavolo t(5);
        QVERIFY(MostraEAttendi(*t.finestra));
        QPointer<QMessageBox> box;
        t.finestra->ApriInformazioni = [&](QMessageBox& b) {
            box = &b;
            b.show();
        };
        t.finestra->findChild<QAction*>("mnuHelpInfo")->trigger();
        QVERIFY(box != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(box.data(), AttesaFinestra));

        // Deleted while the close is still being delivered to the box: counted here.
        bool chiudendo = false;
        int cancellataDentro = 0;
        connect(box.data(), &QObject::destroyed, [&] { cancellataDentro += chiudendo ? 1 : 0; });
        chiudendo = true;
        if (modo == QLatin1String("ok")) {
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        } else if (modo == QLatin1String("esc")) {
            QTest::keyClick(box.data(), Qt::Key_Escape);
        } else if (modo == QLatin1String("invio")) {
            QTest::keyClick(box.data(), Qt::Key_Return);
        } else {
            box->close();
        }
        chiudendo = false;
        QCOMPARE(cancellataDentro, 0);
        QVERIFY2(box != nullptr, "the box was deleted inside its own close");
        QVERIFY(!box->isVisible());
        // Deleted once the event loop takes the deferred deletion, and with it gone from the
        // window: a second opening makes a new box.
        QTRY_VERIFY_WITH_TIMEOUT(box == nullptr, AttesaFinestra);
        QVERIFY(t.finestra->findChildren<QMessageBox*>().isEmpty());
        t.finestra->findChild<QAction*>("mnuHelpInfo")->trigger();
        QVERIFY(box != nullptr);
        QCOMPARE(t.finestra->findChildren<QMessageBox*>().size(), 1);
        box->close();
        QTRY_VERIFY_WITH_TIMEOUT(box == nullptr, AttesaFinestra);
    }
};

QTEST_MAIN(TestInformazioniChiusa)
#include "test_informazioni_chiusa.moc"
