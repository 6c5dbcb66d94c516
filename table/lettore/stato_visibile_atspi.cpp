// The signal is the bridge's own StateChanged, as at-spi2 reads it: the state's name, the new
// value, a second detail, the object as the event's data, and the application's root.
#include "table/lettore/stato_visibile_atspi.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace sorvanta {

namespace {

// Qt's bridge opens its connection to the accessibility bus under this name.
const QString NomeConnessione = QStringLiteral("a11y");

// An object on the bus: the application's unique name and the object's path.
struct Riferimento {
    QString servizio;
    QDBusObjectPath percorso;
};

QDBusArgument& operator<<(QDBusArgument& argomento, const Riferimento& riferimento) {
    argomento.beginStructure();
    argomento << riferimento.servizio << riferimento.percorso;
    argomento.endStructure();
    return argomento;
}

const QDBusArgument& operator>>(const QDBusArgument& argomento, Riferimento& riferimento) {
    argomento.beginStructure();
    argomento >> riferimento.servizio >> riferimento.percorso;
    argomento.endStructure();
    return argomento;
}

} // namespace

} // namespace sorvanta

Q_DECLARE_METATYPE(sorvanta::Riferimento)

namespace sorvanta {

void AnnunciaVisibile(QObject* oggetto, bool visibile) {
    const QDBusConnection bus(NomeConnessione);
    if (!bus.isConnected() || !QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(oggetto);
    if (interfaccia == nullptr || !interfaccia->isValid()) {
        return;
    }
    static const QMetaType tipo = qDBusRegisterMetaType<Riferimento>();
    (void)tipo;
    // The bridge's path of every object but the application.
    const QString percorso = QStringLiteral("/org/a11y/atspi/accessible/") +
                             QString::number(QAccessible::uniqueId(interfaccia));
    const Riferimento oggettoSulBus{bus.baseService(), QDBusObjectPath(percorso)};
    const Riferimento radice{bus.baseService(),
                             QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    QDBusMessage segnale = QDBusMessage::createSignal(
        percorso, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    segnale << QStringLiteral("visible") << int(visibile) << 0
            << QVariant::fromValue(QDBusVariant(QVariant::fromValue(oggettoSulBus)))
            << QVariant::fromValue(radice);
    bus.send(segnale);
}

} // namespace sorvanta
