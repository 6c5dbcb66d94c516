// What the window tests share: a shown window on a seeded game, clicks through the window's own
// hit testing, and the comparison of every widget with the control record.
#pragma once

#include "core/eventi.h"
#include "core/gioco.h"
#include "table/frm_sorvanta.h"
#include "table/nome_controllo.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace sorvanta::prova {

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
