// The table's face: the first installed of "MS Sans Serif" and its stand-ins, given straight to
// every font of the table; and, with no such face installed, one line on the standard error that
// names the package to install, printed before the window is shown.
#include "table/caratteri.h"
#include "table/frm_sorvanta.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

using namespace sorvanta;

namespace {

constexpr const char* SoloFinestra = "--solo-finestra";

// This program again, building one window and printing a mark on the standard output.
struct Uscita {
    QString errore;
    QString output;
    int codice = -1;
};

Uscita Finestra(const QProcessEnvironment& ambiente) {
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(SoloFinestra)});
    processo.waitForFinished(60000);
    return {QString::fromLocal8Bit(processo.readAllStandardError()),
            QString::fromLocal8Bit(processo.readAllStandardOutput()), processo.exitCode()};
}

} // namespace

class TestCaratteriTavolo : public QObject {
    Q_OBJECT

  private slots:
    void scelta_della_faccia_data() {
        QTest::addColumn<QStringList>("installate");
        QTest::addColumn<QString>("attesa");
        QTest::newRow("the face itself") << QStringList{"DejaVu Sans", "MS Sans Serif", "Arial"}
                                         << QStringLiteral("MS Sans Serif");
        QTest::newRow("the first stand-in in order")
            << QStringList{"DejaVu Sans", "Arimo", "Liberation Sans"}
            << QStringLiteral("Liberation Sans");
        QTest::newRow("any case") << QStringList{"liberation sans"}
                                  << QStringLiteral("Liberation Sans");
        QTest::newRow("the last stand-in")
            << QStringList{"Noto Serif", "DejaVu Sans"} << QStringLiteral("DejaVu Sans");
        QTest::newRow("none of them") << QStringList{"Noto Serif", "Liberation Mono"} << QString();
        QTest::newRow("no fonts at all") << QStringList{} << QString();
    }

    void scelta_della_faccia() {
        QFETCH(QStringList, installate);
        QFETCH(QString, attesa);
        QCOMPARE(ScegliFaccia(installate), attesa);
    }

    // The fonts name the installed face itself, and the font database uses that very face.
    void carattere_installato() {
        const QString faccia = ScegliFaccia(QFontDatabase::families());
        QVERIFY2(!faccia.isEmpty(), "the build machine has fonts-liberation");
        for (const auto& [pixel, grassetto] : {std::pair{11, false}, {11, true}, {24, true}}) {
            const QFont carattere = Carattere(pixel, grassetto);
            QCOMPARE(carattere.family(), faccia);
            QCOMPARE(QFontInfo(carattere).family(), faccia);
            QCOMPARE(QFontInfo(carattere).pixelSize(), pixel);
            QCOMPARE(QFontInfo(carattere).bold(), grassetto);
        }
    }

    // An empty font configuration: the window still builds, and says once what to install.
    void senza_caratteri() {
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        const QString configurazione = cartella.filePath(QStringLiteral("fonts.conf"));
        QFile file(configurazione);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
        file.close();

        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const Uscita con = Finestra(ambiente);
        QCOMPARE(con.codice, 0);
        QVERIFY(!con.errore.contains(QLatin1String("fonts-liberation")));

        ambiente.insert(QStringLiteral("FONTCONFIG_FILE"), configurazione);
        ambiente.insert(QStringLiteral("XDG_CACHE_HOME"), cartella.path());
        const Uscita senza = Finestra(ambiente);
        QCOMPARE(senza.codice, 0);
        QCOMPARE(senza.output, QStringLiteral("built\n"));
        QCOMPARE(senza.errore.count(QString::fromLatin1(AvvisoSenzaCaratteri)), 1);
        // The line names the font package the game's package depends on, word for word.
        const QStringList parole =
            senza.errore.split(QRegularExpression(QStringLiteral("[\\s,;.]+")));
        QVERIFY2(parole.contains(QStringLiteral("fonts-liberation")), qPrintable(senza.errore));
    }
};

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], SoloFinestra) == 0) {
        QApplication applicazione(argc, argv);
        frmSorvanta finestra(CasualeDaSeme(1));
        std::printf("built\n");
        return 0;
    }
    QApplication applicazione(argc, argv);
    TestCaratteriTavolo prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "test_caratteri_tavolo.moc"
