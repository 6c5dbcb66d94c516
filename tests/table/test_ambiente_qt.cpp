// Which environment makes the game join the accessibility bus from its start: Qt's own switch
// is set for the game's process, unless the person turned the bridge off or chose a value of
// that switch already. Each case starts from an environment with none of the three variables.
#include "table/ambiente_qt.h"

#include <QTest>

#include <optional>

namespace {

using Valore = std::optional<QByteArray>; // nullopt: the variable is not set

const char* const Interruttore = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
const char* const Variabili[] = {"NO_AT_BRIDGE", "QT_ACCESSIBILITY", Interruttore};

Valore Leggi(const char* nome) {
    return qEnvironmentVariableIsSet(nome) ? Valore(qgetenv(nome)) : std::nullopt;
}

void Scrivi(const char* nome, const Valore& valore) {
    if (valore) {
        qputenv(nome, *valore);
    } else {
        qunsetenv(nome);
    }
}

} // namespace

Q_DECLARE_METATYPE(Valore)

class TestAmbienteQt : public QObject {
    Q_OBJECT

    Valore salvati_[std::size(Variabili)];

  private slots:
    void initTestCase() {
        for (std::size_t i = 0; i < std::size(Variabili); ++i) {
            salvati_[i] = Leggi(Variabili[i]);
        }
    }

    void cleanup() {
        for (std::size_t i = 0; i < std::size(Variabili); ++i) {
            Scrivi(Variabili[i], salvati_[i]);
        }
    }

    void unisci_bus_data() {
        QTest::addColumn<Valore>("noAtBridge");
        QTest::addColumn<Valore>("qtAccessibility");
        QTest::addColumn<Valore>("prima");
        QTest::addColumn<Valore>("dopo");
        const Valore no;
        const Valore uno("1");
        QTest::addRow("nothing set: joined") << no << no << no << uno;
        QTest::addRow("NO_AT_BRIDGE=1: left off") << uno << no << no << no;
        QTest::addRow("NO_AT_BRIDGE=0: joined") << Valore("0") << no << no << uno;
        QTest::addRow("NO_AT_BRIDGE empty: joined") << Valore("") << no << no << uno;
        QTest::addRow("QT_ACCESSIBILITY=0: left off") << no << Valore("0") << no << no;
        QTest::addRow("QT_ACCESSIBILITY=1: joined") << no << uno << no << uno;
        QTest::addRow("switch already 1: kept") << no << no << uno << uno;
        QTest::addRow("switch already 0: kept") << no << no << Valore("0") << Valore("0");
        QTest::addRow("switch set empty: kept") << no << no << Valore("") << Valore("");
        QTest::addRow("NO_AT_BRIDGE=1, switch 1: kept") << uno << no << uno << uno;
        QTest::addRow("both turned off: left off") << uno << Valore("0") << no << no;
    }

    void unisci_bus() {
        QFETCH(Valore, noAtBridge);
        QFETCH(Valore, qtAccessibility);
        QFETCH(Valore, prima);
        QFETCH(Valore, dopo);
        Scrivi("NO_AT_BRIDGE", noAtBridge);
        Scrivi("QT_ACCESSIBILITY", qtAccessibility);
        Scrivi(Interruttore, prima);
        sorvanta::UnisciBusAccessibilita();
        QCOMPARE(Leggi(Interruttore), dopo);
        // The person's own variables are read, never changed.
        QCOMPARE(Leggi("NO_AT_BRIDGE"), noAtBridge);
        QCOMPARE(Leggi("QT_ACCESSIBILITY"), qtAccessibility);
    }
};

QTEST_APPLESS_MAIN(TestAmbienteQt)
#include "test_ambiente_qt.moc"
