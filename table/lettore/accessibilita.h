// What the table shows to assistive technology: each card place and thumbnail by the card it
// shows, the taken-cards view as its two grids, nothing that is empty or covered by the view,
// the press of a card wherever the mouse could click it, and a message box as modal. The window
// tells a running screen reader of every change through Qt's accessibility events.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <vector>

class QWidget;

namespace sorvanta {

// Installs the interfaces of the table's own widgets; once per process.
void InstallaAccessibilita();

// A grid of thumbnails as assistive technology sees it: an object without pixels of its own,
// named group, whose members are the widgets named group(1) to group(40) beside it.
QObject* CreaGriglia(const char* gruppo, const QString& nome, QWidget* vista);

// True when an opaque panel drawn above the widget covers all of it, as the taken-cards view
// covers the middle of the table.
bool Coperto(const QWidget& widget);

// The widget's name while the game shows it, whether or not the taken-cards view covers it or
// hides the panel it lies in; empty while the game hides it or it shows nothing.
QString NomeSulTavolo(QObject* oggetto);

// What a reader knows of one object: name, description (the tooltip), whether it is shown to
// it, enabled, and whether the widget itself is visible (Qt announces that change on its own,
// but only as SHOWING).
struct Aspetto {
    QString nome;
    QString descrizione;
    bool esposto = false;
    bool abilitato = false;
    bool visibile = false;
    bool operator==(const Aspetto&) const = default;
};

// The objects whose changes the window announces, and their aspect before a change.
class Annunci {
  public:
    void Aggiungi(QObject* oggetto) { oggetti_.push_back(oggetto); }
    // Objects that appear in their parent's list of children, announced once.
    void Nuovi(const QList<QObject*>& oggetti);
    void Prima();
    // Sends NameChanged, DescriptionChanged, StateChanged, and ObjectShow or ObjectHide with the
    // VISIBLE state, for every object whose aspect changed since Prima; the last events of an
    // object state what it shows now.
    void Dopo();

  private:
    std::vector<QObject*> oggetti_;
    std::vector<Aspetto> prima_;
};

} // namespace sorvanta
