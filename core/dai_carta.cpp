// A card dealt or drawn into a slot of a hand, and its picture on the table.
#include "core/carte.h"
#include "core/gioco.h"

namespace sorvanta {

void DaiCarta(Gioco& gioco, const std::string& parte, std::int16_t slot, std::int16_t valore,
              std::int16_t seme) {
    Partita& p = gioco.partita;
    Controlli& c = gioco.controlli;
    const bool computer = parte == "C";
    CarteInMano& mano = computer ? p.CarteCom : p.CarteGio;
    mano[slot][1] = valore;
    mano[slot][2] = seme;
    Immagine& posto = computer ? c.imgCom[slot] : c.imgGio[slot];
    // The computer's cards show their faces only with the face-up option.
    if (computer && p.TipoCarte != "S") {
        posto.Figura = c.imgCarta[FiguraDorso].Figura;
        posto.Tooltip = DidascaliaCoperta;
    } else {
        posto.Figura = c.imgCarta[FiguraCarta(valore, seme)].Figura;
        posto.Tooltip = DidascaliaCarta(p, valore, seme);
    }
    posto.Visible = true;
}

} // namespace sorvanta
