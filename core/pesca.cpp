// The click on the stock: collect the trick, refill both hands while the stock lasts, hand the
// lead to the winner, and end the game after the twentieth trick.
#include "core/gioco.h"
#include "core/verifica.h"

namespace sorvanta {

void AggiornaPrese(Gioco& gioco) {
    const Partita& p = gioco.partita;
    Controlli& c = gioco.controlli;
    c.img_Gio.Visible = false;
    c.img_Com.Visible = false;
    c.lblRis.Visible = false;
    const bool computer = p.Mano == "C";
    Etichetta& carte = computer ? c.lblComCA : c.lblGioCA;
    Etichetta& punti = computer ? c.lblComPU : c.lblGioPU;
    Immagine& mucchio = computer ? c.imgCom[0] : c.imgGio[0];
    carte.Testo = std::to_string(computer ? p.NumPreseCom : p.NumPreseGio) + " carte";
    punti.Testo = std::to_string(computer ? p.PuntiCom : p.PuntiGio) + " punti";
    mucchio.Figura = c.imgCarta[0].Figura;
    mucchio.Visible = true;
    carte.Visible = true;
    punti.Visible = true;
}

namespace {

void Pesca(Gioco& gioco, const std::string& parte, bool sorvanta) {
    Partita& p = gioco.partita;
    const CarteInMano& mano = parte == "C" ? p.CarteCom : p.CarteGio;
    std::int16_t slot = 1;
    while (slot <= 3 && mano[slot][1] != 0) {
        ++slot;
    }
    // The slot first: a card drawn into a full hand would vanish from the game.
    Verifica(slot <= 3, "a refill needs an empty slot in the hand");
    std::int16_t v = p.ValoreSorvanta;
    std::int16_t s = p.SemeSorvanta;
    if (!sorvanta) {
        EstraiCarta(gioco, v, s);
    }
    DaiCarta(gioco, parte, slot, v, s);
}

} // namespace

void PescaCarte(Gioco& gioco, const std::string& primo) {
    const bool ultima = gioco.partita.CarteMazzo == 2;
    const std::string secondo = primo == "C" ? "G" : "C";
    const std::string prima = primo == "C" ? "C" : "G";
    Pesca(gioco, prima, false);
    // The last refill hands the loser the face-up trump card.
    Pesca(gioco, secondo, ultima);
}

void ClickImgCarte(Gioco& gioco) {
    Partita& p = gioco.partita;
    Controlli& c = gioco.controlli;
    if (p.CarteMazzo > 0) {
        AggiornaPrese(gioco);
        PescaCarte(gioco, p.Mano);
        AbilitaTurno(gioco, p.Mano);
        p.CarteMazzo = static_cast<std::int16_t>(p.CarteMazzo - 2);
        c.lblMazzo.Testo = std::to_string(p.CarteMazzo) + " carte";
        if (p.CarteMazzo == 0) {
            c.lblMazzo.Visible = false;
            c.img_Carte.Figura = c.imgGabola.Figura;
            c.img_Sorvanta.Visible = false;
        }
        return;
    }
    AggiornaPrese(gioco);
    if (p.CarteDaGiocare > 0) {
        AbilitaTurno(gioco, p.Mano);
        return;
    }
    // The game is over: nobody gets the turn until a new deal.
    c.lblMazGioca.Visible = false;
    c.lblComGioca.Visible = false;
    c.lblGioGioca.Visible = false;
    c.img_Carte.Visible = false;
    c.lblRisTot.Visible = true;
    c.lblRisTotX.Visible = true;
    MostraCarteUscite(gioco, true);
}

} // namespace sorvanta
