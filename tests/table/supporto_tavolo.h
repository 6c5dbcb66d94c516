// What the window tests share: a shown window on a seeded game, clicks through the window's own
// hit testing, and the comparison of every widget with the control record.
#pragma once

#include "core/eventi.h"
#include "core/gioco.h"
#include "table/ambiente_qt.h"
#include "table/frm_sorvanta.h"
#include "table/lettore/nome_controllo.h"

#include <QApplication>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace sorvanta::prova {

// The bound of every wait for a window, a menu or a box to change, in milliseconds: a minute, for
// a loaded build machine, where Qt Test's default five seconds are too few.
constexpr int AttesaFinestra = 60000;

// "imgCom(2)" for member 2 of the group imgCom.
inline QString NomeMembro(const char* gruppo, int indice) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(gruppo)).arg(indice);
}

// Calls f(name, record) for every control of the record that the window shows, the library
// excepted: its pictures are the compiled-in art and it never appears.
template <class F> void PerOgniControllo(const Controlli& c, F&& f) {
    f(QStringLiteral("frameC"), c.frameC);
    f(QStringLiteral("frameG"), c.frameG);
    f(QStringLiteral("frameCarteUscite"), c.frameCarteUscite);
    for (int i = 0; i <= 3; ++i) {
        f(NomeMembro("imgCom", i), c.imgCom[i]);
        f(NomeMembro("imgGio", i), c.imgGio[i]);
    }
    f(QStringLiteral("img_Com"), c.img_Com);
    f(QStringLiteral("img_Gio"), c.img_Gio);
    f(QStringLiteral("img_Sorvanta"), c.img_Sorvanta);
    f(QStringLiteral("img_Carte"), c.img_Carte);
    for (int i = 1; i <= 40; ++i) {
        f(NomeMembro("imgCpresa", i), c.imgCpresa[i]);
        f(NomeMembro("imgGpresa", i), c.imgGpresa[i]);
    }
    f(QStringLiteral("lblCom"), c.lblCom);
    f(QStringLiteral("lblComCA"), c.lblComCA);
    f(QStringLiteral("lblComPU"), c.lblComPU);
    f(QStringLiteral("lblComGioca"), c.lblComGioca);
    f(QStringLiteral("lblGio"), c.lblGio);
    f(QStringLiteral("lblGioCA"), c.lblGioCA);
    f(QStringLiteral("lblGioPU"), c.lblGioPU);
    f(QStringLiteral("lblGioGioca"), c.lblGioGioca);
    f(QStringLiteral("lblRis"), c.lblRis);
    f(QStringLiteral("lblRisTot"), c.lblRisTot);
    f(QStringLiteral("lblMazzo"), c.lblMazzo);
    f(QStringLiteral("lblMazGioca"), c.lblMazGioca);
    f(QStringLiteral("Label1"), c.Label1);
    f(QStringLiteral("Label2"), c.Label2);
    f(QStringLiteral("lblRisTotX"), c.lblRisTotX);
    f(QStringLiteral("mnuOpzioniCoperte"), c.mnuOpzioniCoperte);
    f(QStringLiteral("mnuOpzioniScoperte"), c.mnuOpzioniScoperte);
    f(QStringLiteral("mnuOpzioniAutomatica"), c.mnuOpzioniAutomatica);
    f(QStringLiteral("mnuOpzioniManuale"), c.mnuOpzioniManuale);
}

// A window on a game seeded with seme, shown and exposed, and a headless twin of its game on
// the same seed: every event given to the window is given to the twin too, and the two must
// stay equal.
struct Tavolo {
    explicit Tavolo(std::uint64_t seme);
    std::unique_ptr<frmSorvanta> finestra;
    Gioco gemello;
};

// Shows the window and waits until it is exposed and active.
bool MostraEAttendi(frmSorvanta& finestra);

QWidget* Widget(const frmSorvanta& finestra, const QString& nome);

// A left click at the given point of the window, delivered through the window's QWindow so that
// Qt picks the receiver the way it does for a real mouse.
void ClickInFinestra(frmSorvanta& finestra, QPoint punto);

// A click at a point of a control (its centre by default), wherever it is or is covered.
void ClickSu(frmSorvanta& finestra, const QString& nome, std::optional<QPoint> punto = {});

// Opens a menu of the menu bar with the mouse and clicks one of its items; false if the menu
// did not open or did not close.
[[nodiscard]] bool ClickMenu(frmSorvanta& finestra, const QString& menu, const QString& voce);

// The clicks the window would take now, found from the widgets alone: shown, enabled, and the
// widget that Qt finds under the control's centre.
std::vector<Evento> ClickDaiWidget(const frmSorvanta& finestra);

// Every difference between the widgets and the record, one line each; empty when they agree.
QStringList Differenze(const frmSorvanta& finestra, const Controlli& controlli);

// Every difference between two games, by field group; empty when they agree.
QStringList DifferenzeGioco(const Gioco& atteso, const Gioco& reale);

} // namespace sorvanta::prova

// The main of a test that talks to the accessibility bus: it joins the bus as the game does,
// before the application object is made, then runs as QTEST_MAIN would.
#define SORVANTA_MAIN_ACCESSIBILE(Classe)                                                          \
    int main(int argc, char* argv[]) {                                                             \
        sorvanta::UnisciBusAccessibilita();                                                        \
        QApplication applicazione(argc, argv);                                                     \
        applicazione.setAttribute(Qt::AA_Use96Dpi, true);                                          \
        Classe prova;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&prova, argc, argv);                                                   \
    }
