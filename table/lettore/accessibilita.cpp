// The interfaces of the table's widgets for assistive technology, found through one factory.
#include "table/lettore/accessibilita.h"

#include "table/etichetta_tavolo.h"
#include "table/lettore/annuncio.h"
#include "table/lettore/stato_visibile_atspi.h"
#include "table/miniatura.h"
#include "table/posto_carta.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace sorvanta {

namespace {

// A grid of the taken-cards view: its name and its thumbnails in order.
class Griglia : public QObject {
  public:
    // The view becomes the QObject parent, so it deletes the grid, and Vista() can cast that
    // parent back to a QWidget. The class has no Q_OBJECT macro, which is why the code below
    // recognises a grid with dynamic_cast and not with qobject_cast.
    Griglia(const char* gruppo, const QString& nome, QWidget* vista) : QObject(vista), nome_(nome) {
        setObjectName(QLatin1String(gruppo));
    }
    const QString& Nome() const { return nome_; }
    QWidget* Vista() const { return static_cast<QWidget*>(parent()); }
    // The thumbnails, kept once all forty exist.
    const QList<QWidget*>& Membri() const {
        // A short list is thrown away and searched again on each call, so a grid asked before its
        // thumbnails are built catches up later. Once it holds forty, the pointers are kept for
        // good, and the thumbnails must then live as long as the grid is used.
        if (membri_.size() < 40) {
            membri_.clear();
            for (int i = 1; i <= 40; ++i) {
                // The object name doubles as the prefix of the thumbnails' names: a grid named
                // "abc" looks for "abc(1)" up to "abc(40)". Renaming either side leaves the grid
                // empty. A missing number is skipped, so position and number agree only without
                // gaps.
                const QString nome = QStringLiteral("%1(%2)").arg(objectName()).arg(i);
                if (auto* w = Vista()->findChild<QWidget*>(nome, Qt::FindDirectChildrenOnly)) {
                    membri_.append(w);
                }
            }
        }
        return membri_;
    }

  private:
    QString nome_;
    // Mutable because the const Membri() fills it on demand.
    mutable QList<QWidget*> membri_;
};

// Finds the grid by asking each grid under the same parent whether it lists the thumbnail. Null
// means that there is no parent or that no grid claims it, and the caller then falls back to the
// ordinary widget parent.
Griglia* GrigliaDi(const QWidget& miniatura) {
    const QWidget* vista = miniatura.parentWidget();
    if (vista == nullptr) {
        return nullptr;
    }
    for (QObject* figlio : vista->children()) {
        auto* griglia = dynamic_cast<Griglia*>(figlio);
        if (griglia != nullptr && griglia->Membri().contains(&miniatura)) {
            return griglia;
        }
    }
    return nullptr;
}

// Accessibility interfaces give and take positions in screen coordinates, whereas geometry() is
// relative to the parent.
QRect RettangoloGlobale(const QWidget& w) {
    return QRect(w.mapToGlobal(QPoint(0, 0)), w.size());
}

// A widget that takes clicks, a button to assistive technology, whose press is the widget's own
// Premi, offered while PrendeClick says a click of the mouse would reach it.
template <class Widget> class AccessibilePremibile : public QAccessibleWidget {
  public:
    // The role is settled once, from Cliccabile() at the moment the interface is made, while
    // actionNames() asks PrendeClick() on every call. A button may therefore offer no action for a
    // while and still be a button.
    AccessibilePremibile(Widget* w, QAccessible::Role senzaClick)
        : QAccessibleWidget(w, w->Cliccabile() ? QAccessible::Button : senzaClick) {}

    QStringList actionNames() const override {
        return Proprio().PrendeClick() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& azione) override {
        if (azione == pressAction()) {
            Proprio().Premi();
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  protected:
    // The constructor accepts only a Widget, so the static cast gives back the type that went in.
    Widget& Proprio() const { return *static_cast<Widget*>(widget()); }
};

class AccessibilePosto : public AccessibilePremibile<PostoCarta> {
  public:
    explicit AccessibilePosto(PostoCarta* posto)
        : AccessibilePremibile(posto, QAccessible::Graphic) {}

    QString text(QAccessible::Text testo) const override {
        return testo == QAccessible::Name ? Posto().NomeAccessibile()
                                          : QAccessibleWidget::text(testo);
    }

    QAccessible::State state() const override {
        QAccessible::State stato = QAccessibleWidget::state();
        // A place with no name has nothing to tell, so it is reported as invisible even while its
        // widget is on screen. Annunci reads this flag, which is how emptying or covering a place
        // becomes a hide event.
        if (Posto().NomeAccessibile().isEmpty() || Coperto(Posto())) {
            stato.invisible = true;
        }
        return stato;
    }

  private:
    PostoCarta& Posto() const { return Proprio(); }
};

class AccessibileMiniatura : public QAccessibleWidget {
  public:
    explicit AccessibileMiniatura(Miniatura* miniatura)
        : QAccessibleWidget(miniatura, QAccessible::Graphic) {}

    QString text(QAccessible::Text testo) const override {
        return testo == QAccessible::Name ? Miniatura_().NomeAccessibile()
                                          : QAccessibleWidget::text(testo);
    }

    QAccessible::State state() const override {
        QAccessible::State stato = QAccessibleWidget::state();
        if (Miniatura_().NomeAccessibile().isEmpty()) {
            stato.invisible = true;
        }
        return stato;
    }

    // The way up must match the way down: the view lists the grid and the grid lists the
    // thumbnail. With the widget parent here, a reader would climb to a view that does not have
    // this thumbnail among its children.
    QAccessibleInterface* parent() const override {
        if (Griglia* griglia = GrigliaDi(Miniatura_())) {
            return QAccessible::queryAccessibleInterface(griglia);
        }
        return QAccessibleWidget::parent();
    }

  private:
    Miniatura& Miniatura_() const { return *static_cast<Miniatura*>(widget()); }
};

// A grid is a plain QObject without geometry or visibility of its own, so its rectangle, state and
// window are derived from the thumbnails and the view.
class AccessibileGriglia : public QAccessibleObject {
  public:
    explicit AccessibileGriglia(Griglia* griglia) : QAccessibleObject(griglia) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Griglia_().Vista());
    }
    int childCount() const override { return int(Griglia_().Membri().size()); }
    QAccessibleInterface* child(int indice) const override {
        const auto& membri = Griglia_().Membri();
        // Indices start at 0 while thumbnail names start at 1: in a full grid child(0) is number 1
        // and child(39) is number 40. Anything outside the range gives null.
        if (indice < 0 || indice >= membri.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(membri[indice]);
    }
    int indexOfChild(const QAccessibleInterface* figlio) const override {
        if (figlio == nullptr) {
            return -1;
        }
        // An object that is not a widget casts to null, which the list never holds, so the answer
        // is -1 as for any stranger.
        return int(Griglia_().Membri().indexOf(qobject_cast<QWidget*>(figlio->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QWidget* membro : Griglia_().Membri()) {
            if (membro->isVisible() && RettangoloGlobale(*membro).contains(x, y)) {
                return QAccessible::queryAccessibleInterface(membro);
            }
        }
        return nullptr;
    }
    QString text(QAccessible::Text testo) const override {
        return testo == QAccessible::Name ? Griglia_().Nome() : QString();
    }
    QRect rect() const override {
        // Uniting with a null rectangle yields the other one, so the first thumbnail sets the
        // start. Hidden thumbnails count too, and the area does not shrink when some are not
        // shown.
        QRect unione;
        for (const QWidget* membro : Griglia_().Membri()) {
            unione |= RettangoloGlobale(*membro);
        }
        return unione;
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override {
        QAccessible::State stato;
        stato.invisible = !Griglia_().Vista()->isVisible();
        return stato;
    }
    QWindow* window() const override { return Griglia_().Vista()->window()->windowHandle(); }

  private:
    Griglia& Griglia_() const { return *static_cast<Griglia*>(object()); }
};

// The taken-cards view: its labels, its two grids in place of their thumbnails, and its button,
// in reading order.
class AccessibileVista : public QAccessibleWidget {
  public:
    explicit AccessibileVista(QWidget* vista) : QAccessibleWidget(vista, QAccessible::Pane) {}

    int childCount() const override { return int(Figli().size()); }
    QAccessibleInterface* child(int indice) const override {
        const QList<QObject*> figli = Figli();
        if (indice < 0 || indice >= figli.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(figli[indice]);
    }
    int indexOfChild(const QAccessibleInterface* figlio) const override {
        return figlio == nullptr ? -1 : int(Figli().indexOf(figlio->object()));
    }

  private:
    // Rebuilt on every call, so count, index and child always follow the view's present children.
    // Thumbnails are left out because they appear under their grid, and separate windows because
    // they are not part of the view's surface. A grid without thumbnails is omitted as well.
    QList<QObject*> Figli() const {
        QList<std::pair<QPoint, QObject*>> figli;
        for (QObject* o : widget()->children()) {
            if (auto* griglia = dynamic_cast<Griglia*>(o)) {
                if (!griglia->Membri().isEmpty()) {
                    // A grid has no position, so it sorts by that of its first thumbnail.
                    figli.append({griglia->Membri().front()->pos(), griglia});
                }
            } else if (auto* w = qobject_cast<QWidget*>(o);
                       w != nullptr && !w->isWindow() && qobject_cast<Miniatura*>(w) == nullptr) {
                figli.append({w->pos(), w});
            }
        }
        // Compares y before x, giving rows from top to bottom and each row from left to right: a
        // control at x 300, y 10 comes before one at x 5, y 40. Equal positions keep the order of
        // the children.
        std::stable_sort(figli.begin(), figli.end(), [](const auto& a, const auto& b) {
            return std::pair(a.first.y(), a.first.x()) < std::pair(b.first.y(), b.first.x());
        });
        QList<QObject*> oggetti;
        for (const auto& [posizione, o] : figli) {
            oggetti.append(o);
        }
        return oggetti;
    }
};

// A label keeps its text as its name (a counter with its side before it), and is not shown to a
// reader where the view covers it. The label "computer" is a button, pressed where the mouse could
// click it.
class AccessibileEtichetta : public AccessibilePremibile<EtichettaTavolo> {
  public:
    explicit AccessibileEtichetta(EtichettaTavolo* etichetta)
        : AccessibilePremibile(etichetta, QAccessible::StaticText) {}

    QString text(QAccessible::Text testo) const override {
        // A name set explicitly on the widget wins; only without one does the label supply its
        // own.
        if (testo == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Etichetta_().NomeAccessibile();
        }
        return QAccessibleWidget::text(testo);
    }

    QAccessible::State state() const override {
        QAccessible::State stato = QAccessibleWidget::state();
        if (Coperto(*widget())) {
            stato.invisible = true;
        }
        return stato;
    }

  private:
    EtichettaTavolo& Etichetta_() const { return Proprio(); }
};

// A message box, as Qt's own shows it, that also tells a reader it is modal: Qt's does not, and
// a reader could not know that the window beneath takes no input while the box is open.
class AccessibileBox : public QAccessibleWidget {
  public:
    explicit AccessibileBox(QMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text testo) const override {
        switch (testo) {
        case QAccessible::Name:
            // The title serves as the name and the text stays available as the value. An untitled
            // box uses its text for both, so it is never announced without a name while it has
            // text.
            return Box().windowTitle().isEmpty() ? Box().text() : Box().windowTitle();
        case QAccessible::Value:
            return Box().text();
        case QAccessible::Help:
            return Box().informativeText();
        default:
            return QAccessibleWidget::text(testo);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State stato = QAccessibleWidget::state();
        stato.modal = Box().isModal();
        return stato;
    }

  private:
    QMessageBox& Box() const { return *static_cast<QMessageBox*>(widget()); }
};

// The casts inspect the object itself, so the class name is ignored. Null leaves the object to
// Qt's other factories and its standard interfaces. A new widget type with its own interface needs
// a branch here.
QAccessibleInterface* Fabbrica(const QString&, QObject* oggetto) {
    if (auto* posto = qobject_cast<PostoCarta*>(oggetto)) {
        return new AccessibilePosto(posto);
    }
    if (auto* miniatura = qobject_cast<Miniatura*>(oggetto)) {
        return new AccessibileMiniatura(miniatura);
    }
    if (auto* etichetta = qobject_cast<EtichettaTavolo*>(oggetto)) {
        return new AccessibileEtichetta(etichetta);
    }
    if (auto* griglia = dynamic_cast<Griglia*>(oggetto)) {
        return new AccessibileGriglia(griglia);
    }
    if (auto* box = qobject_cast<QMessageBox*>(oggetto)) {
        return new AccessibileBox(box);
    }
    if (QAccessibleInterface* annuncio = InterfacciaAnnuncio(oggetto)) {
        return annuncio;
    }
    // The view is a plain QFrame with no class of its own, so its object name is what identifies
    // it. If that name changes, the grids drop out of the accessible tree.
    if (auto* vista = qobject_cast<QFrame*>(oggetto);
        vista != nullptr && vista->objectName() == QLatin1String("frameCarteUscite")) {
        return new AccessibileVista(vista);
    }
    return nullptr;
}

// Takes the snapshot that Annunci compares before and after a change. An object without an
// interface gives the default values both times and so causes no event.
Aspetto AspettoDi(QObject* oggetto) {
    Aspetto aspetto;
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(oggetto);
    if (interfaccia == nullptr) {
        return aspetto;
    }
    const QAccessible::State stato = interfaccia->state();
    aspetto.nome = interfaccia->text(QAccessible::Name);
    aspetto.descrizione = interfaccia->text(QAccessible::Description);
    aspetto.esposto = !stato.invisible;
    aspetto.abilitato = !stato.disabled;
    const auto* widget = qobject_cast<QWidget*>(oggetto);
    // Kept apart from esposto because a widget can be on screen and still be empty or covered for
    // a reader. A grid is no widget and uses the same value for both.
    aspetto.visibile = widget != nullptr ? widget->isVisible() : aspetto.esposto;
    return aspetto;
}

void Invia(QObject* oggetto, QAccessible::Event tipo) {
    QAccessibleEvent evento(oggetto, tipo);
    QAccessible::updateAccessibility(&evento);
}

} // namespace

QString NomeSulTavolo(QObject* oggetto) {
    const auto* widget = qobject_cast<QWidget*>(oggetto);
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(oggetto);
    // isHidden() looks only at the widget's own setting, so names are available even before the
    // window is first shown. isVisible() would give empty names at that stage.
    if (widget == nullptr || widget->isHidden() || interfaccia == nullptr) {
        return {};
    }
    return interfaccia->text(QAccessible::Name);
}

void InstallaAccessibilita() {
    // The static initialiser runs once per process, so a second window does not install the
    // factory again.
    static const bool installata = [] {
        QAccessible::installFactory(Fabbrica);
        return true;
    }();
    (void)installata;
}

QObject* CreaGriglia(const char* gruppo, const QString& nome, QWidget* vista) {
    // The view owns the result; the caller must not delete it.
    return new Griglia(gruppo, nome, vista);
}

// Only one sibling that paints its background and contains the whole widget counts. For a widget
// at 10,10 sized 20 by 20, a panel at 0,0 sized 100 by 100 covers it, but the same panel at 15,0
// does not. Two panels that cover it only together do not count either.
bool Coperto(const QWidget& widget) {
    const QWidget* genitore = widget.parentWidget();
    if (genitore == nullptr) {
        return false;
    }
    // Children are stacked in their order: only those after the widget are drawn above it.
    bool sopra = false;
    for (const QObject* o : genitore->children()) {
        if (o == &widget) {
            sopra = true;
        } else if (const auto* fratello = qobject_cast<const QWidget*>(o);
                   sopra && fratello != nullptr && !fratello->isHidden() &&
                   fratello->autoFillBackground() &&
                   fratello->geometry().contains(widget.geometry())) {
            return true;
        }
    }
    return false;
}

void Annunci::Nuovi(const QList<QObject*>& oggetti) {
    if (!QAccessible::isActive()) {
        return;
    }
    for (QObject* oggetto : oggetti) {
        Invia(oggetto, QAccessible::ObjectCreated);
    }
}

// Must run before the change and Dopo() after it. The old snapshot is cleared even when no reader
// is active, so if one starts in between, Dopo() finds nothing to compare instead of stale values.
void Annunci::Prima() {
    prima_.clear();
    if (!QAccessible::isActive()) {
        return;
    }
    for (QObject* oggetto : oggetti_) {
        prima_.push_back(AspettoDi(oggetto));
    }
}

void Annunci::Dopo() {
    if (!QAccessible::isActive()) {
        return;
    }
    // Objects made during the change are new to a reader, which asks them afresh.
    for (std::size_t k = 0; k < prima_.size() && k < oggetti_.size(); ++k) {
        QObject* oggetto = oggetti_[k];
        const Aspetto& prima = prima_[k];
        const Aspetto dopo = AspettoDi(oggetto);
        if (dopo.nome != prima.nome) {
            Invia(oggetto, QAccessible::NameChanged);
        }
        if (dopo.descrizione != prima.descrizione) {
            Invia(oggetto, QAccessible::DescriptionChanged);
        }
        if (dopo.abilitato != prima.abilitato) {
            QAccessible::State cambiati;
            // The flag marks which state changed, not its new value, so it is set for enabling as
            // well as disabling.
            cambiati.disabled = true;
            QAccessibleStateChangeEvent evento(oggetto, cambiati);
            QAccessible::updateAccessibility(&evento);
        }
        // Qt announces a widget shown or hidden, but not a place emptied, filled or covered.
        if (dopo.esposto != prima.esposto || dopo.visibile != prima.visibile) {
            // The direction follows esposto even when only visibile changed. If an empty place
            // becomes visible, Qt announces it as shown, and the hide event sent here corrects
            // that.
            Invia(oggetto, dopo.esposto ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            AnnunciaVisibile(oggetto, dopo.esposto);
        }
    }
    prima_.clear();
}

} // namespace sorvanta
