// The table window: owns the game, passes every click and menu command to the game's event
// procedure, and after each event makes every widget show what the control record says.
#pragma once

#include "core/gioco.h"
#include "core/nomi_posti.h"
#include "table/lettore/accessibilita.h"
#include "table/lettore/annuncio.h"
#include "table/lettore/cronaca.h"

#include <QMainWindow>
#include <QMargins>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMessageBox;
class QPushButton;

namespace sorvanta {

class EtichettaTavolo;
struct StileEtichetta;
class Miniatura;
class PostoCarta;

class frmSorvanta : public QMainWindow {
    Q_OBJECT

  public:
    // Loads the window: builds every control (the taken-cards view's when it first opens), runs
    // start-up with the given source and mirrors the first deal, all before the window is first
    // shown.
    explicit frmSorvanta(Casuale casuale, QWidget* genitore = nullptr);
    ~frmSorvanta() override;

    const Gioco& gioco() const { return gioco_; }

    // Shows the window, frame included, centred on its screen's available area.
    void MostraCentrata();

    // Builds the controls of the taken-cards view unless they are built already. The window
    // builds them when the view first opens, so that the first frame does not pay for its 80
    // thumbnails; a test that inspects them before calls this.
    void CostruisciCarteUscite();

    // Shows the information box and returns at once, the box open and modal until its OK is
    // pressed; tests put a function here that inspects the box instead of showing it.
    std::function<void(QMessageBox&)> ApriInformazioni;

  protected:
    bool event(QEvent* evento) override;

  private:
    void Centra();
    void CreaAreaComputer();
    void CreaAreaGiocatore();
    // A side's four card places: 0 its pile of taken cards, 1..3 its hand.
    void CreaPosti(QWidget* area, const char* gruppo, const std::array<QPoint, 4>& posizioni,
                   const std::array<Immagine, 4>& record, void (*click)(Gioco&, std::int16_t));
    EtichettaTavolo* CreaEtichetta(const char* nome, QRect rettangolo, const StileEtichetta& stile,
                                   const Etichetta& record, QWidget* genitore);
    void CreaCentro();
    // The view's frame, empty, and the controls inside it.
    void CreaCarteUscite();
    void CreaControlliCarteUscite();
    void CreaMenu();
    void MostraInformazioni();
    // Whether a modal box blocks the window, which then takes no input of its own.
    bool Bloccata() const;

    // Runs one event of the game and mirrors the record it leaves; a new deal is told as one.
    void Esegui(const std::function<void(Gioco&)>& evento, bool nuovaPartita = false);
    void Aggiorna(bool nuovaPartita = false);
    // What a reader finds now in the places that tell the story of a trick.
    Scena ScenaAttuale() const;

    Gioco gioco_;

    QWidget* tavolo_ = nullptr;
    QWidget* frameC_ = nullptr;
    QWidget* frameG_ = nullptr;
    QWidget* frameCarteUscite_ = nullptr; // built with the window, empty until first opened
    QPushButton* cmdChiudi_ = nullptr;    // null until the view is built
    // The information box last opened, until it closes or the next one replaces it.
    std::unique_ptr<QMessageBox> boxInformazioni_;

    // The window frame the window was last centred with, and whether it still waits for the
    // window manager's frame.
    QMargins cornice_;
    bool centraConCornice_ = false;

    // Each widget with the record it mirrors; the record lives in gioco_, which never moves.
    struct PostoMostrato {
        PostoCarta* widget;
        const Immagine* record;
        Posto posto;
    };
    std::vector<PostoMostrato> posti_;
    std::vector<std::pair<Miniatura*, const Immagine*>> miniature_;
    std::vector<std::pair<EtichettaTavolo*, const Etichetta*>> etichette_;
    std::vector<std::pair<QAction*, const VoceMenu*>> voci_;
    // Every card place, thumbnail, grid, label and panel, whose changes a running reader is told.
    Annunci annunci_;
    // Tells a screen reader what happened on the table.
    Annunciatore* annunciatore_ = nullptr;
};

} // namespace sorvanta
