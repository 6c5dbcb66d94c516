// The keys of the keypad where Qt's AT-SPI bridge reads them, in the application's event filter
// that runs first: a key of a keypad keysym that the platform delivers without the keypad flag,
// as Qt's Wayland platform before Qt 6.6.3 does, must arrive there with the flag, its key and text
// as they were; every other key, and a keypad key that has the flag, as it came. The filter
// standing for the bridge is installed after the application was made, as the bridge puts its
// own first again whenever a reader registers.
#include "table/lettore/tastierino.h"

#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace {

// What the first application event filter saw of the last key.
struct Visto {
    int volte = 0;
    int tasto = 0;
    Qt::KeyboardModifiers modificatori;
    QString testo;
};

class AlPostoDelPonte : public QObject {
  public:
    Visto visto;

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease) {
            auto* tasto = static_cast<QKeyEvent*>(evento);
            visto = {visto.volte + 1, tasto->key(), tasto->modifiers(), tasto->text()};
        }
        return QObject::eventFilter(oggetto, evento);
    }
};

} // namespace

class TestTastierino : public QObject {
    Q_OBJECT

  private slots:
    void tasti_data();
    void tasti();
};

void TestTastierino::tasti_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<Qt::KeyboardModifiers>("modificatori");
    QTest::addColumn<quint32>("simbolo");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<Qt::KeyboardModifiers>("attesi");

    const Qt::KeyboardModifiers nessuno = Qt::NoModifier;
    const Qt::KeyboardModifiers tastierino = Qt::KeypadModifier;
    const int giu = QEvent::KeyPress;
    const int su = QEvent::KeyRelease;
    // Orca's keys of flat review with NumLock off, as Qt's Wayland platform gives them.
    QTest::newRow("KP_Page_Up") << giu << int(Qt::Key_PageUp) << nessuno << 0xff9au << ""
                                << tastierino;
    QTest::newRow("KP_Page_Up released")
        << su << int(Qt::Key_PageUp) << nessuno << 0xff9au << "" << tastierino;
    QTest::newRow("KP_Home") << giu << int(Qt::Key_Home) << nessuno << 0xff95u << "" << tastierino;
    QTest::newRow("KP_Begin") << giu << int(Qt::Key_Clear) << nessuno << 0xff9du << ""
                              << tastierino;
    QTest::newRow("KP_Right") << giu << int(Qt::Key_Right) << nessuno << 0xff98u << ""
                              << tastierino;
    QTest::newRow("KP_Subtract") << giu << int(Qt::Key_Minus) << nessuno << 0xffadu << "-"
                                 << tastierino;
    QTest::newRow("KP_Divide") << giu << int(Qt::Key_Slash) << nessuno << 0xffafu << "/"
                               << tastierino;
    // The ends of the range, NumLock's digits and the space.
    QTest::newRow("KP_Space") << giu << int(Qt::Key_Space) << nessuno << 0xff80u << " "
                              << tastierino;
    QTest::newRow("KP_9") << giu << int(Qt::Key_9) << nessuno << 0xffb9u << "9" << tastierino;
    QTest::newRow("Shift+KP_Page_Up")
        << giu << int(Qt::Key_PageUp) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0xff9au << ""
        << (Qt::ShiftModifier | Qt::KeypadModifier);
    // As X11 gives it, or newer Wayland: nothing to give.
    QTest::newRow("KP_Page_Up with the flag")
        << giu << int(Qt::Key_PageUp) << tastierino << 0xff9au << "" << tastierino;
    // The keys of the cursor block and the signs of the main keyboard, and the keysyms just
    // outside the range: Num_Lock below it, KP_Equal above, out of the keypad as Qt takes it.
    QTest::newRow("Page_Up") << giu << int(Qt::Key_PageUp) << nessuno << 0xff55u << "" << nessuno;
    QTest::newRow("Home") << giu << int(Qt::Key_Home) << nessuno << 0xff50u << "" << nessuno;
    QTest::newRow("minus") << giu << int(Qt::Key_Minus) << nessuno << 0x2du << "-" << nessuno;
    QTest::newRow("slash") << giu << int(Qt::Key_Slash) << nessuno << 0x2fu << "/" << nessuno;
    QTest::newRow("F2") << giu << int(Qt::Key_F2) << nessuno << 0xffbfu << "" << nessuno;
    QTest::newRow("Num_Lock") << giu << int(Qt::Key_NumLock) << nessuno << 0xff7fu << "" << nessuno;
    QTest::newRow("KP_Equal") << giu << int(Qt::Key_Equal) << nessuno << 0xffbdu << "=" << nessuno;
    // A platform that gives no keysym (offscreen, or a key made by a program).
    QTest::newRow("no keysym") << giu << int(Qt::Key_PageUp) << nessuno << 0u << "" << nessuno;
}

void TestTastierino::tasti() {
    QFETCH(int, tipo);
    QFETCH(int, tasto);
    QFETCH(Qt::KeyboardModifiers, modificatori);
    QFETCH(quint32, simbolo);
    QFETCH(QString, testo);
    QFETCH(Qt::KeyboardModifiers, attesi);

    QWidget finestra;
    AlPostoDelPonte ponte;
    QCoreApplication::instance()->installEventFilter(&ponte);
    QKeyEvent evento(QEvent::Type(tipo), tasto, modificatori, 0, simbolo, 0, testo);
    QCoreApplication::sendEvent(&finestra, &evento);
    QCoreApplication::instance()->removeEventFilter(&ponte);

    QCOMPARE(ponte.visto.volte, 1);
    QCOMPARE(ponte.visto.modificatori, attesi);
    QCOMPARE(ponte.visto.tasto, tasto);
    QCOMPARE(ponte.visto.testo, testo);
}

int main(int argc, char* argv[]) {
    sorvanta::Applicazione applicazione(argc, argv);
    TestTastierino prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "test_tastierino.moc"
