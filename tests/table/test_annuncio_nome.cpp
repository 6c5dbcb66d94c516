// A reader that caches names reads the notification's name when told that it changed, and
// speaks the cached name when the notification is shown: each piece of news must be the name by
// the time the name change is sent, and the change sent before the show, or the reader speaks the
// news before. Where Qt has announcements, each one carries the words itself.
// Runs where Qt's bridge to assistive technology is active, as CTest starts it.
#include "supporto_tavolo.h"

#include "table/lettore/annuncio.h"

#include <QAccessible>
#include <QTest>

using namespace sorvanta;
using namespace sorvanta::prova;

namespace {

// What a caching reader holds and says, for the notification alone.
struct Lettore {
    QString nomeInCache;
    QStringList detto;
    QStringList eventi;
};

Lettore& Registro() {
    static Lettore lettore;
    return lettore;
}

QAccessible::UpdateHandler precedente = nullptr;

void Registra(QAccessibleEvent* evento) {
    QObject* oggetto = evento->object();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (evento->type() == QAccessible::Announcement) {
        Registro().detto << static_cast<QAccessibleAnnouncementEvent*>(evento)->message();
    }
#endif
    if (oggetto != nullptr && oggetto->objectName() == QLatin1String("annuncio")) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(oggetto);
        switch (evento->type()) {
        case QAccessible::NameChanged:
            Registro().eventi << QStringLiteral("name");
            Registro().nomeInCache = i->text(QAccessible::Name);
            break;
        case QAccessible::ObjectShow:
        case QAccessible::Alert:
            Registro().eventi << QStringLiteral("show");
            Registro().detto << Registro().nomeInCache;
            break;
        case QAccessible::ObjectHide:
            Registro().eventi << QStringLiteral("hide");
            break;
        default:
            break;
        }
    }
    if (precedente != nullptr) {
        precedente(evento);
    }
}

} // namespace

class TestAnnuncioNome : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { precedente = QAccessible::installUpdateHandler(Registra); }
    void cleanupTestCase() { QAccessible::installUpdateHandler(precedente); }

    // Three pieces of news in a row, the first two alike but for a word: the reader says each
    // as it comes, never the one before.
    void ogni_notizia_letta_come_viene() {
        Tavolo t(7);
        QVERIFY(MostraEAttendi(*t.finestra));
        QVERIFY2(QAccessible::isActive(), "no bridge to assistive technology");
        auto* annunciatore = dynamic_cast<Annunciatore*>(t.finestra->findChild<QObject*>(
            QStringLiteral("annuncio"), Qt::FindDirectChildrenOnly));
        QVERIFY(annunciatore != nullptr);
        Registro() = {};
        const QStringList notizie = {QStringLiteral("giocatore gioca Asse di Spadi"),
                                     QStringLiteral("computer gioca Asse di Coppe"),
                                     QStringLiteral("Nuova PARTITA.")};
        for (const QString& parole : notizie) {
            annunciatore->Annuncia(parole);
            QCOMPARE(annunciatore->Ultimo(), parole);
        }
        QCOMPARE(Registro().detto, notizie);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // Shown for the moment of each piece of news, and hidden again for the next.
        const QStringList passo = {QStringLiteral("name"), QStringLiteral("show"),
                                   QStringLiteral("hide")};
        QCOMPARE(Registro().eventi, passo + passo + passo);
#endif
    }
};

SORVANTA_MAIN_ACCESSIBILE(TestAnnuncioNome)
#include "test_annuncio_nome.moc"
