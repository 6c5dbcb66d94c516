// What a screen reader says when the game changes away from its focus: the play, the reply, who
// took the trick and what each side drew, the result and a new deal. The table has no focus to
// follow, so the window tells the reader in words, through the means its release of Qt has:
// from Qt 6.8 an accessibility announcement; before it a notification, an object of its own
// with no pixels, shown to the reader for the moment of the news, which a screen reader speaks
// wherever its focus is.
#pragma once

#include <QObject>
#include <QString>

class QAccessibleInterface;
class QWidget;

namespace sorvanta {

class Annunciatore : public QObject {
  public:
    // Belongs to the window, whose part it is for assistive technology.
    explicit Annunciatore(QWidget* finestra);

    // Tells a running reader the words; nothing while no reader listens.
    void Annuncia(const QString& parole);

    const QString& Ultimo() const { return ultimo_; }
    QWidget* Finestra() const;

  private:
    QString ultimo_;
};

// The notification's interface for the table's factory; null for any other object.
QAccessibleInterface* InterfacciaAnnuncio(QObject* oggetto);

} // namespace sorvanta
