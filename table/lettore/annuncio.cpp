// The notification is a child of the window for assistive technology, but not among the
// window's children: it is never part of what a reader reviews on the table.
#include "table/lettore/annuncio.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>
#include <QWindow>

namespace sorvanta {

namespace {

class AccessibileAnnuncio : public QAccessibleObject {
  public:
    explicit AccessibileAnnuncio(Annunciatore* annunciatore) : QAccessibleObject(annunciatore) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Annunciatore_().Finestra());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text testo) const override {
        return testo == QAccessible::Name ? Annunciatore_().Ultimo() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    // Shown only for the moment of each piece of news, so never shown to a reader that asks.
    QAccessible::State state() const override {
        QAccessible::State stato;
        stato.invisible = true;
        return stato;
    }
    QWindow* window() const override { return Annunciatore_().Finestra()->windowHandle(); }

  private:
    Annunciatore& Annunciatore_() const { return *static_cast<Annunciatore*>(object()); }
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
void Invia(QObject* oggetto, QAccessible::Event tipo) {
    QAccessibleEvent evento(oggetto, tipo);
    QAccessible::updateAccessibility(&evento);
}
#endif

} // namespace

Annunciatore::Annunciatore(QWidget* finestra) : QObject(finestra) {
    setObjectName(QStringLiteral("annuncio"));
}

QWidget* Annunciatore::Finestra() const {
    return static_cast<QWidget*>(parent());
}

void Annunciatore::Annuncia(const QString& parole) {
    if (parole.isEmpty() || !QAccessible::isActive()) {
        return;
    }
    ultimo_ = parole;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's own announcement, which screen readers speak as it comes, from the window.
    QAccessibleAnnouncementEvent evento(Finestra(), parole);
    QAccessible::updateAccessibility(&evento);
#else
    // A screen reader reads a notification that becomes shown, by its name; it is hidden again
    // at once, so that the next news shows it anew.
    Invia(this, QAccessible::NameChanged);
    Invia(this, QAccessible::ObjectShow);
    Invia(this, QAccessible::ObjectHide);
#endif
}

QAccessibleInterface* InterfacciaAnnuncio(QObject* oggetto) {
    if (auto* annunciatore = dynamic_cast<Annunciatore*>(oggetto)) {
        return new AccessibileAnnuncio(annunciatore);
    }
    return nullptr;
}

} // namespace sorvanta
