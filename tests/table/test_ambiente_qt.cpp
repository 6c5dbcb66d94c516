// What the game names for Qt before Qt starts: the locale only when the environment names none at
// all, as the runtime and cache folders only a folder that is the user's own and no one else's
// (the cache folder only where the home cannot hold one), and Qt's switch to join the
// accessibility bus unless the person turned the bridge off or chose a value of that switch
// already. Each case starts from an environment with none of the variables concerned, the
// temporary folder one of this test's own.
#include "table/ambiente_qt.h"

#include <QByteArray>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace sorvanta;

namespace {

const char* const VariabiliLocale[] = {"LC_ALL", "LC_CTYPE", "LANG"};
const char* const Interruttore = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
const char* const VariabiliBus[] = {"NO_AT_BRIDGE", "QT_ACCESSIBILITY", Interruttore};

// Set, or unset when null.
void Imposta(const char* variabile, const char* valore) {
    if (valore != nullptr) {
        setenv(variabile, valore, 1);
    } else {
        unsetenv(variabile);
    }
}

QByteArray Valore(const char* variabile) {
    const char* valore = std::getenv(variabile);
    return valore != nullptr ? QByteArray(valore) : QByteArray("(unset)");
}

} // namespace

class TestAmbienteQt : public QObject {
    Q_OBJECT

    std::string temporanea_;
    std::string cartella_;
    std::string utente_;

  private slots:
    void init() {
        for (const char* v : VariabiliLocale) {
            unsetenv(v);
        }
        for (const char* v : VariabiliBus) {
            unsetenv(v);
        }
        unsetenv("XDG_RUNTIME_DIR");
        unsetenv("XDG_CACHE_HOME");
        unsetenv("HOME");
        char modello[] = "/tmp/sorvanta-ambiente.XXXXXX";
        QVERIFY(mkdtemp(modello) != nullptr);
        temporanea_ = modello;
        setenv("TMPDIR", modello, 1);
        // The folder Qt would fall back to: runtime-<user name>, or the number of a user with none.
        const passwd* voce = getpwuid(geteuid());
        utente_ = voce != nullptr ? std::string(voce->pw_name) : std::to_string(geteuid());
        cartella_ = temporanea_ + "/runtime-" + utente_;
    }
    void cleanup() {
        std::filesystem::remove_all(temporanea_);
        unsetenv("TMPDIR");
    }

    // A locale named by any one of the three variables is the person's: LC_CTYPE is left as it
    // is. Only with all three unset or empty are the characters taken as UTF-8.
    void locale_data() {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcCtype");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QByteArray>("atteso");
        const QByteArray nulla; // null: unset
        QTest::newRow("none") << nulla << nulla << nulla << QByteArray("C.UTF-8");
        QTest::newRow("all empty")
            << QByteArray("") << QByteArray("") << QByteArray("") << QByteArray("C.UTF-8");
        QTest::newRow("LANG alone")
            << nulla << nulla << QByteArray("it_IT.UTF-8") << QByteArray("(unset)");
        QTest::newRow("LANG=C alone") << nulla << nulla << QByteArray("C") << QByteArray("(unset)");
        QTest::newRow("LC_ALL alone")
            << QByteArray("it_IT.UTF-8") << nulla << nulla << QByteArray("(unset)");
        QTest::newRow("LC_CTYPE alone")
            << nulla << QByteArray("it_IT.ISO-8859-1") << nulla << QByteArray("it_IT.ISO-8859-1");
        QTest::newRow("LANG, LC_ALL empty")
            << QByteArray("") << nulla << QByteArray("it_IT.UTF-8") << QByteArray("(unset)");
    }
    void locale() {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcCtype);
        QFETCH(QByteArray, lang);
        QFETCH(QByteArray, atteso);
        Imposta("LC_ALL", lcAll.isNull() ? nullptr : lcAll.constData());
        Imposta("LC_CTYPE", lcCtype.isNull() ? nullptr : lcCtype.constData());
        Imposta("LANG", lang.isNull() ? nullptr : lang.constData());
        PreparaAmbienteQt();
        QCOMPARE(Valore("LC_CTYPE"), atteso);
        QCOMPARE(Valore("LANG"), lang.isNull() ? QByteArray("(unset)") : lang);
        QCOMPARE(Valore("LC_ALL"), lcAll.isNull() ? QByteArray("(unset)") : lcAll);
    }

    // A runtime folder already named is kept; otherwise the game's own is made, private.
    void cartella_propria() {
        setenv("XDG_RUNTIME_DIR", "/run/user/altrove", 1);
        PreparaAmbienteQt();
        QCOMPARE(Valore("XDG_RUNTIME_DIR"), QByteArray("/run/user/altrove"));
        QVERIFY(!std::filesystem::exists(cartella_));

        unsetenv("XDG_RUNTIME_DIR");
        PreparaAmbienteQt();
        QCOMPARE(Valore("XDG_RUNTIME_DIR"), QByteArray(cartella_.c_str()));
        struct stat stato {};
        QCOMPARE(lstat(cartella_.c_str(), &stato), 0);
        QCOMPARE(stato.st_mode & 07777, mode_t{0700});
        QCOMPARE(stato.st_uid, geteuid());
        // Named again on the next start, the folder being there already.
        unsetenv("XDG_RUNTIME_DIR");
        PreparaAmbienteQt();
        QCOMPARE(Valore("XDG_RUNTIME_DIR"), QByteArray(cartella_.c_str()));
    }

    // A folder of that name that is not the user's alone is never named: open to others, a link
    // to the user's own private folder, a plain file.
    void cartella_non_propria_data() {
        QTest::addColumn<QString>("caso");
        QTest::newRow("mode 0755") << QStringLiteral("0755");
        QTest::newRow("mode 0770") << QStringLiteral("0770");
        QTest::newRow("mode 0777 sticky") << QStringLiteral("1777");
        QTest::newRow("link to a private folder") << QStringLiteral("link");
        QTest::newRow("a file") << QStringLiteral("file");
    }
    void cartella_non_propria() {
        QFETCH(QString, caso);
        if (caso == QLatin1String("link")) {
            const std::string privata = temporanea_ + "/privata";
            QCOMPARE(mkdir(privata.c_str(), 0700), 0);
            QCOMPARE(symlink(privata.c_str(), cartella_.c_str()), 0);
        } else if (caso == QLatin1String("file")) {
            QCOMPARE(mknod(cartella_.c_str(), S_IFREG | 0700, 0), 0);
        } else {
            QCOMPARE(mkdir(cartella_.c_str(), 0700), 0);
            QCOMPARE(chmod(cartella_.c_str(), mode_t(caso.toUInt(nullptr, 8))), 0);
        }
        PreparaAmbienteQt();
        QCOMPARE(Valore("XDG_RUNTIME_DIR"), QByteArray("(unset)"));
    }

    // A private folder of that name that another user made first. Only root can make one for
    // another user; CTest runs this case alone too, and counts it skipped for anyone else.
    void cartella_di_altri() {
        if (geteuid() != 0) {
            QSKIP("only root can give a folder to another user");
        }
        QCOMPARE(mkdir(cartella_.c_str(), 0700), 0);
        QCOMPARE(chown(cartella_.c_str(), 65534, 65534), 0);
        PreparaAmbienteQt();
        QCOMPARE(Valore("XDG_RUNTIME_DIR"), QByteArray("(unset)"));
    }

    // A cache folder already named, or a home the user may write, is where the libraries cache:
    // left alone. With no home, an empty one, one that does not exist or one the user may not
    // write, the game's own cache-<user> is made, private, and named; one there that is not the
    // user's alone is not.
    void cartella_cache_data() {
        QTest::addColumn<QString>("casa");
        QTest::addColumn<QString>("cache");
        QTest::addColumn<QString>("atteso");
        const QString propria = QStringLiteral("(own)");
        const QString nessuna = QStringLiteral("(unset)");
        QTest::newRow("no home") << nessuna << nessuna << propria;
        QTest::newRow("home empty") << QString() << nessuna << propria;
        QTest::newRow("home that does not exist")
            << QStringLiteral("/assente") << nessuna << propria;
        QTest::newRow("home the user may write") << QStringLiteral("/casa") << nessuna << nessuna;
        QTest::newRow("home closed to the user") << QStringLiteral("/chiusa") << nessuna << propria;
        QTest::newRow("cache named, no home") << nessuna << QStringLiteral("/var/cache/altrove")
                                              << QStringLiteral("/var/cache/altrove");
        QTest::newRow("cache empty, no home") << nessuna << QString() << propria;
        QTest::newRow("no home, cache-<user> open to others")
            << nessuna << nessuna << QStringLiteral("(open)");
    }
    void cartella_cache() {
        QFETCH(QString, casa);
        QFETCH(QString, cache);
        QFETCH(QString, atteso);
        const std::string propria = temporanea_ + "/cache-" + utente_;
        if (casa == QLatin1String("/chiusa") && geteuid() == 0) {
            QSKIP("root may write any folder");
        }
        if (casa == QLatin1String("/casa") || casa == QLatin1String("/chiusa")) {
            const std::string percorso = temporanea_ + casa.toStdString();
            QCOMPARE(mkdir(percorso.c_str(), casa == QLatin1String("/casa") ? 0700 : 0500), 0);
            setenv("HOME", percorso.c_str(), 1);
        } else if (casa == QLatin1String("/assente")) {
            setenv("HOME", (temporanea_ + casa.toStdString()).c_str(), 1);
        } else if (casa != QLatin1String("(unset)")) {
            setenv("HOME", casa.toUtf8().constData(), 1);
        }
        if (cache != QLatin1String("(unset)")) {
            setenv("XDG_CACHE_HOME", cache.toUtf8().constData(), 1);
        }
        if (atteso == QLatin1String("(open)")) {
            QCOMPARE(mkdir(propria.c_str(), 0700), 0);
            QCOMPARE(chmod(propria.c_str(), 0755), 0);
        }
        PreparaAmbienteQt();
        if (atteso == QLatin1String("(own)")) {
            QCOMPARE(Valore("XDG_CACHE_HOME"), QByteArray(propria.c_str()));
            struct stat stato {};
            QCOMPARE(lstat(propria.c_str(), &stato), 0);
            QCOMPARE(stato.st_mode & 07777, mode_t{0700});
            QCOMPARE(stato.st_uid, geteuid());
        } else if (atteso == QLatin1String("(open)")) {
            QCOMPARE(Valore("XDG_CACHE_HOME"), QByteArray("(unset)"));
        } else {
            QCOMPARE(Valore("XDG_CACHE_HOME"), atteso.toUtf8());
            if (cache == QLatin1String("(unset)")) {
                QVERIFY(!std::filesystem::exists(propria));
            }
        }
    }

    // The bus is joined unless NO_AT_BRIDGE=1 or QT_ACCESSIBILITY=0 turned the bridge off; a
    // value of Qt's switch already set is the person's, whatever it is (Qt takes any as on).
    void unisci_bus_data() {
        QTest::addColumn<QByteArray>("noAtBridge");
        QTest::addColumn<QByteArray>("qtAccessibility");
        QTest::addColumn<QByteArray>("prima");
        QTest::addColumn<QByteArray>("dopo");
        const QByteArray no; // null: unset
        const QByteArray uno("1");
        const QByteArray zero("0");
        const QByteArray vuoto("");
        const QByteArray nessuno("(unset)");
        QTest::newRow("nothing set: joined") << no << no << no << uno;
        QTest::newRow("NO_AT_BRIDGE=1: left off") << uno << no << no << nessuno;
        QTest::newRow("NO_AT_BRIDGE=0: joined") << zero << no << no << uno;
        QTest::newRow("NO_AT_BRIDGE empty: joined") << vuoto << no << no << uno;
        QTest::newRow("QT_ACCESSIBILITY=0: left off") << no << zero << no << nessuno;
        QTest::newRow("QT_ACCESSIBILITY=1: joined") << no << uno << no << uno;
        QTest::newRow("switch already 1: kept") << no << no << uno << uno;
        QTest::newRow("switch already 0: kept") << no << no << zero << zero;
        QTest::newRow("switch set empty: kept") << no << no << vuoto << vuoto;
        QTest::newRow("NO_AT_BRIDGE=1, switch 1: kept") << uno << no << uno << uno;
        QTest::newRow("both turned off: left off") << uno << zero << no << nessuno;
    }
    void unisci_bus() {
        QFETCH(QByteArray, noAtBridge);
        QFETCH(QByteArray, qtAccessibility);
        QFETCH(QByteArray, prima);
        QFETCH(QByteArray, dopo);
        auto imposta = [](const char* variabile, const QByteArray& valore) {
            Imposta(variabile, valore.isNull() ? nullptr : valore.constData());
        };
        auto atteso = [](const QByteArray& valore) {
            return valore.isNull() ? QByteArray("(unset)") : valore;
        };
        imposta("NO_AT_BRIDGE", noAtBridge);
        imposta("QT_ACCESSIBILITY", qtAccessibility);
        imposta(Interruttore, prima);
        UnisciBusAccessibilita();
        QCOMPARE(Valore(Interruttore), dopo);
        // The person's own variables are read, never changed.
        QCOMPARE(Valore("NO_AT_BRIDGE"), atteso(noAtBridge));
        QCOMPARE(Valore("QT_ACCESSIBILITY"), atteso(qtAccessibility));
    }
};

QTEST_APPLESS_MAIN(TestAmbienteQt)
#include "test_ambiente_qt.moc"
