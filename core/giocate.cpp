// The plays: a click on a card of either hand, or on the label "computer", puts a card in the
// middle of the table and hands the next action to the turn controller.
#include "computer/scelta_computer.h"
#include "core/carte.h"
#include "core/gioco.h"

namespace sorvanta {

namespace {

bool IndiceValido(std::int16_t indice) {
    return indice >= 0 && indice <= 3;
}

// After a play the count alone tells what follows: odd, the other side answers; even, the
// trick is complete.
void Conta(Gioco& gioco, const char* altraParte) {
    Partita& p = gioco.partita;
    ++p.NumGiocate;
    --p.CarteDaGiocare;
    AbilitaTurno(gioco, p.NumGiocate % 2 == 1 ? altraParte : "M");
}

void GiocaCartaCom(Gioco& gioco, std::int16_t k) {
    Partita& p = gioco.partita;
    Controlli& c = gioco.controlli;
    p.ValoreCom = p.CarteCom[k][1];
    p.SemeCom = p.CarteCom[k][2];
    p.CarteCom[k][1] = 0;
    p.CarteCom[k][2] = 0;
    // Face up in the middle even while the hand is shown face down.
    c.img_Com.Figura = c.imgCarta[FiguraCarta(p.ValoreCom, p.SemeCom)].Figura;
    c.imgCom[k].Visible = false;
    c.img_Com.Visible = true;
    Conta(gioco, "G");
}

std::int16_t SlotScelto(Gioco& gioco, std::int16_t slot) {
    const Partita& p = gioco.partita;
    if (p.TipoRisposta == "A") {
        return SceltaComputer(p, gioco.casuale, slot, p.Mano);
    }
    return slot;
}

} // namespace

void ClickImgGio(Gioco& gioco, std::int16_t i) {
    Partita& p = gioco.partita;
    Controlli& c = gioco.controlli;
    if (!IndiceValido(i)) {
        return;
    }
    if (p.CarteGio[i][1] <= 0) {
        MostraCarteUscite(gioco, true);
        return;
    }
    p.ValoreGio = p.CarteGio[i][1];
    p.SemeGio = p.CarteGio[i][2];
    p.CarteGio[i][1] = 0;
    p.CarteGio[i][2] = 0;
    c.img_Gio.Figura = c.imgGio[i].Figura;
    c.imgGio[i].Visible = false;
    c.img_Gio.Visible = true;
    Conta(gioco, "C");
}

void ClickImgCom(Gioco& gioco, std::int16_t i) {
    if (!IndiceValido(i)) {
        return;
    }
    // The clicked slot decides between the view and a play, before any automatic choice.
    if (gioco.partita.CarteCom[i][1] <= 0) {
        MostraCarteUscite(gioco, true);
        return;
    }
    GiocaCartaCom(gioco, SlotScelto(gioco, i));
}

void ClickLblCom(Gioco& gioco) {
    const Partita& p = gioco.partita;
    std::int16_t k = SlotScelto(gioco, 1);
    if (p.CarteCom[k][1] <= 0) {
        // By hand, slot 1 may already have been played in the last tricks: the label then
        // plays the lowest-numbered slot that still holds a card.
        k = 0;
        for (std::int16_t slot = 3; slot >= 1; --slot) {
            if (p.CarteCom[slot][1] > 0) {
                k = slot;
            }
        }
        if (k == 0) {
            return;
        }
    }
    GiocaCartaCom(gioco, k);
}

} // namespace sorvanta
