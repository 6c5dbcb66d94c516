// Helpers of the window tests: the seeded window and its twin, real clicks, and the comparison of
// widgets with the record.
#include "supporto_tavolo.h"

#include "core/carte.h"
#include "table/etichetta_tavolo.h"
#include "table/miniatura.h"
#include "table/posto_carta.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <cstdio>

namespace sorvanta::prova {

namespace {

// The size a card place takes for each picture: the art's own sizes, and 59 x 89 while it
// shows nothing.
QSize DimensioneAttesa(std::int16_t figura) {
    // The back is tested before the range, so it gets 56 x 90 whether or not its number lies
    // between 1 and FiguraGabola. A number that passes neither test is sized as an empty place.
    if (figura == FiguraDorso) {
        return {56, 90};
    }
    if (figura >= 1 && figura <= FiguraGabola) {
        return {58, 89};
    }
    return {59, 89};
}

QString Booleano(bool b) {
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// Appends one line for each state that differs. isHidden() is the widget's own flag, so a control
// marked visible inside a closed panel still agrees with the record, where isVisible() would be
// false. isEnabled() has no such independence: a disabled parent makes its children report false
// too.
void ConfrontaStato(QStringList& d, const QString& nome, const QWidget* w, bool visible,
                    bool enabled) {
    if (w->isHidden() == visible) {
        d << nome + QStringLiteral(": Visible ") + Booleano(!w->isHidden()) +
                 QStringLiteral(" not ") + Booleano(visible);
    }
    if (w->isEnabled() != enabled) {
        d << nome + QStringLiteral(": Enabled ") + Booleano(w->isEnabled()) +
                 QStringLiteral(" not ") + Booleano(enabled);
    }
}

// The controls inside the taken-cards view, which the window builds when the view first opens.
bool NellaVista(const QString& nome) {
    // Names are matched by their beginning, so "imgCpresa(" covers each element of that array. The
    // final X matters in the last prefix: plain lblRisTot does not match and must exist from the
    // start.
    for (const char* prefisso : {"imgCpresa(", "imgGpresa(", "Label1", "Label2", "lblRisTotX"}) {
        if (nome.startsWith(QLatin1String(prefisso))) {
            return true;
        }
    }
    return false;
}

// A visitor with one overload for each kind of record, called by PerOgniControllo with the
// control's name. The differences go through a reference, so the const operators can append and a
// copy of the visitor still fills the caller's list.
struct ConfrontoWidget {
    const frmSorvanta& finestra;
    QStringList& d;
    // The view has never been opened, so its controls do not exist yet.
    bool vistaDaCostruire;

    // An image record may be shown by either of two widget classes, and findChild matches both
    // class and object name, so each is tried in turn. Finding neither is a difference, unless the
    // control belongs to the view that is still to be built.
    void operator()(const QString& nome, const Immagine& r) const {
        if (auto* posto = finestra.findChild<PostoCarta*>(nome)) {
            if (posto->Figura() != r.Figura) {
                d << QStringLiteral("%1: Figura %2 not %3")
                         .arg(nome)
                         .arg(posto->Figura())
                         .arg(r.Figura);
            }
            // The expected size comes from the record's picture, not from the widget's, so a place
            // showing the wrong picture can yield two lines, one for the picture and one for the
            // size.
            if (posto->size() != DimensioneAttesa(r.Figura)) {
                d << QStringLiteral("%1: size %2x%3")
                         .arg(nome)
                         .arg(posto->width())
                         .arg(posto->height());
            }
            Comuni(nome, posto, r);
        } else if (auto* miniatura = finestra.findChild<Miniatura*>(nome)) {
            if (miniatura->Figura() != r.Figura) {
                d << QStringLiteral("%1: Figura %2 not %3")
                         .arg(nome)
                         .arg(miniatura->Figura())
                         .arg(r.Figura);
            }
            if (miniatura->size() != QSize(32, 49)) {
                d << nome + QStringLiteral(": not 32 x 49");
            }
            Comuni(nome, miniatura, r);
        } else if (!(vistaDaCostruire && NellaVista(nome))) {
            d << nome + QStringLiteral(": no picture widget");
        }
    }

    void Comuni(const QString& nome, const QWidget* w, const Immagine& r) const {
        if (w->toolTip() != QString::fromStdString(r.Tooltip)) {
            d << nome + QStringLiteral(": tooltip \"") + w->toolTip() + QStringLiteral("\"");
        }
        ConfrontaStato(d, nome, w, r.Visible, r.Enabled);
    }

    void operator()(const QString& nome, const Etichetta& r) const {
        auto* etichetta = finestra.findChild<EtichettaTavolo*>(nome);
        if (etichetta == nullptr) {
            if (!(vistaDaCostruire && NellaVista(nome))) {
                d << nome + QStringLiteral(": no label");
            }
            return;
        }
        if (etichetta->text() != QString::fromStdString(r.Testo)) {
            d << nome + QStringLiteral(": text \"") + etichetta->text() + QStringLiteral("\"");
        }
        // The platform's text colour is what the label's panel would give it.
        const QColor atteso =
            r.Colore == ColorePredefinito
                ? etichetta->parentWidget()->palette().color(QPalette::Active, QPalette::WindowText)
                : QColor(QRgb(static_cast<unsigned>(r.Colore)));
        // Both groups must give the same colour, so a label that changes when its window loses the
        // focus is reported. For an explicit colour the number is read as 0xRRGGBB: 0xFF0000
        // expects pure red.
        for (const auto gruppo : {QPalette::Active, QPalette::Inactive}) {
            const QColor reale = etichetta->palette().color(gruppo, QPalette::WindowText);
            if (reale != atteso) {
                d << nome + QStringLiteral(": colour ") + reale.name() + QStringLiteral(" not ") +
                         atteso.name();
            }
        }
        ConfrontaStato(d, nome, etichetta, r.Visible, r.Enabled);
    }

    // The view's exception is not applied here: a panel must exist even before the view has been
    // opened. Since the record's Enabled is not consulted for panels, true is passed, and a
    // disabled panel counts as a difference.
    void operator()(const QString& nome, const Pannello& r) const {
        const QWidget* w = Widget(finestra, nome);
        if (w == nullptr) {
            d << nome + QStringLiteral(": no panel");
            return;
        }
        ConfrontaStato(d, nome, w, r.Visible, true);
    }

    void operator()(const QString& nome, const VoceMenu& r) const {
        auto* azione = finestra.findChild<QAction*>(nome);
        if (azione == nullptr) {
            d << nome + QStringLiteral(": no menu item");
        } else if (azione->isChecked() != r.Checked) {
            d << nome + QStringLiteral(": Checked ") + Booleano(azione->isChecked());
        }
    }
};

// The text form of a record, which DifferenzeGioco compares as well as prints: a field left out
// here would not show up in its line. The three strings go into one arg call, so a percent sign in
// a tooltip is not taken for a placeholder.
QString Descrivi(const Immagine& r) {
    return QStringLiteral(" Figura=%1 Tooltip=\"%2\" Visible=%3 Enabled=%4")
        .arg(r.Figura)
        .arg(QString::fromStdString(r.Tooltip), Booleano(r.Visible), Booleano(r.Enabled));
}

QString Descrivi(const Etichetta& r) {
    return QStringLiteral(" Testo=\"%1\" Colore=%2 Visible=%3 Enabled=%4")
        .arg(QString::fromStdString(r.Testo))
        .arg(r.Colore)
        .arg(Booleano(r.Visible), Booleano(r.Enabled));
}

QString Descrivi(const Pannello& r) {
    return QStringLiteral(" Visible=") + Booleano(r.Visible);
}

QString Descrivi(const VoceMenu& r) {
    return QStringLiteral(" Checked=") + Booleano(r.Checked);
}

} // namespace

// Window and twin get separate sources with the same seed, so a draw by one does not advance the
// other and both see the same sequence. They stay alike only while a test gives both the same
// events. The twin's source must be set before Avvio, which stops the program without one.
Tavolo::Tavolo(std::uint64_t seme) : finestra(std::make_unique<frmSorvanta>(CasualeDaSeme(seme))) {
    gemello.casuale = CasualeDaSeme(seme);
    Avvio(gemello);
}

// Waits first for exposure, then for the focus, and returns false with a message on stderr if
// either fails to come. Each wait has its own limit, so the whole call can last about twice
// AttesaFinestra.
bool MostraEAttendi(frmSorvanta& finestra) {
    finestra.show();
    finestra.activateWindow();
    if (!QTest::qWaitForWindowExposed(&finestra, AttesaFinestra)) {
        std::fprintf(stderr, "MostraEAttendi: the window was not exposed within %d ms\n",
                     AttesaFinestra);
        return false;
    }
    // A window manager may leave the focus where it was when a window maps, as openbox does on
    // a loaded machine when the window's first request for it comes before it is managed: the
    // request is made again, as a person clicks the window, until the focus comes.
    QElapsedTimer attesa;
    attesa.start();
    // Each round waits up to 500 ms, and the limit is checked only after a failed round, so the
    // wait can overrun it by about one round.
    while (!QTest::qWaitForWindowActive(&finestra, 500)) {
        if (attesa.elapsed() > AttesaFinestra) {
            const QWidget* attiva = QApplication::activeWindow();
            std::fprintf(stderr, "MostraEAttendi: the window was not active within %d ms (%s)\n",
                         AttesaFinestra,
                         attiva != nullptr
                             ? qPrintable(attiva->objectName() + QStringLiteral(" ") +
                                          attiva->windowTitle() + QStringLiteral(" is active"))
                             : "no window is active");
            return false;
        }
        finestra.raise();
        finestra.activateWindow();
    }
    return true;
}

QWidget* Widget(const frmSorvanta& finestra, const QString& nome) {
    return finestra.findChild<QWidget*>(nome);
}

// The click goes to the native window, not to a widget, so Qt finds the target under the point as
// it does for a real mouse. The window must already have been shown, or windowHandle() is null.
void ClickInFinestra(frmSorvanta& finestra, QPoint punto) {
    QTest::mouseClick(finestra.windowHandle(), Qt::LeftButton, Qt::NoModifier, punto);
}

// The point is in the widget's own coordinates, its centre if none is given, and is mapped to the
// window's before the click. The widget must exist.
void ClickSu(frmSorvanta& finestra, const QString& nome, std::optional<QPoint> punto) {
    QWidget* w = Widget(finestra, nome);
    Q_ASSERT(w != nullptr);
    ClickInFinestra(finestra, w->mapTo(&finestra, punto.value_or(w->rect().center())));
}

// Both arguments are object names, not the texts on screen. Returns false if the menu does not
// open, or does not close after the click, within AttesaFinestra.
bool ClickMenu(frmSorvanta& finestra, const QString& menu, const QString& voce) {
    auto* m = finestra.findChild<QMenu*>(menu);
    auto* azione = finestra.findChild<QAction*>(voce);
    Q_ASSERT(m != nullptr && azione != nullptr);
    QMenuBar* barra = finestra.menuBar();
    ClickInFinestra(finestra,
                    barra->mapTo(&finestra, barra->actionGeometry(m->menuAction()).center()));
    if (!QTest::qWaitFor([m] { return m->isVisible(); }, AttesaFinestra)) {
        return false;
    }
    // An open menu is a window of its own, so this click goes to its handle, in its own
    // coordinates. It must follow the wait, since the menu has to be on screen to receive it.
    QTest::mouseClick(m->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      m->actionGeometry(azione).center());
    return QTest::qWaitFor([m] { return !m->isVisible(); }, AttesaFinestra);
}

std::vector<Evento> ClickDaiWidget(const frmSorvanta& finestra) {
    std::vector<Evento> candidati;
    for (std::int16_t i = 0; i <= 3; ++i) {
        candidati.push_back({TipoEvento::ImgGio, i});
    }
    for (std::int16_t i = 0; i <= 3; ++i) {
        candidati.push_back({TipoEvento::ImgCom, i});
    }
    candidati.push_back({TipoEvento::LblCom});
    candidati.push_back({TipoEvento::ImgCarte});
    candidati.push_back({TipoEvento::CmdChiudi});

    std::vector<Evento> cliccabili;
    for (const Evento& e : candidati) {
        const QWidget* w = Widget(finestra, NomeControllo(e));
        // Here isVisible() is right, unlike in ConfrontaStato: a control inside a closed panel
        // cannot be clicked, even if its own flag says shown.
        if (w == nullptr || !w->isVisible() || !w->isEnabled()) {
            continue;
        }
        const QPoint centro = w->mapTo(&finestra, w->rect().center());
        // childAt gives the topmost child at that point, so a control whose centre is covered by
        // another widget is left out.
        if (finestra.childAt(centro) == w) {
            cliccabili.push_back(e);
        }
    }
    return cliccabili;
}

QStringList Differenze(const frmSorvanta& finestra, const Controlli& controlli) {
    QStringList d;
    // Missing controls are excused only if the record has the view closed and its close button
    // does not exist. Once built, the view's contents are compared even while it is closed.
    const bool vistaDaCostruire = !controlli.frameCarteUscite.Visible &&
                                  Widget(finestra, QStringLiteral("cmdChiudi")) == nullptr;
    PerOgniControllo(controlli, ConfrontoWidget{finestra, d, vistaDaCostruire});
    return d;
}

// Compares two records without looking at widgets. A difference in the game itself is reported by
// the single word Partita, those in the controls one by one.
QStringList DifferenzeGioco(const Gioco& atteso, const Gioco& reale) {
    QStringList d;
    if (!(atteso.partita == reale.partita)) {
        d << QStringLiteral("Partita");
    }
    // Both records visited in the same order, each control written out as one line.
    auto righe = [](const Controlli& c) {
        QStringList r;
        PerOgniControllo(c, [&r](const QString& nome, const auto& x) { r << nome + Descrivi(x); });
        return r;
    };
    const QStringList attese = righe(atteso.controlli);
    const QStringList reali = righe(reale.controlli);
    // Line i describes the same control in both lists, so one index serves for both. A panel
    // wrongly open reads as its name with Visible=true, instead of the same name with
    // Visible=false.
    for (qsizetype i = 0; i < attese.size(); ++i) {
        if (attese[i] != reali[i]) {
            d << reali[i] + QStringLiteral(" instead of ") + attese[i];
        }
    }
    // The lines do not cover everything that the equality operator compares, so this last test
    // catches the rest. It speaks only when nothing else differed.
    if (d.isEmpty() && !(atteso.controlli == reale.controlli)) {
        d << QStringLiteral("the picture library");
    }
    return d;
}

} // namespace sorvanta::prova
