// The turn controller: the single gate of the game. It disables every card and prompt and then
// enables exactly what the next action needs.
#include "core/gioco.h"

namespace sorvanta {

void AbilitaTurno(Gioco& gioco, const std::string& codice) {
    Controlli& c = gioco.controlli;
    for (std::int16_t slot = 1; slot <= 3; ++slot) {
        c.imgCom[slot].Enabled = false;
        c.imgGio[slot].Enabled = false;
    }
    c.lblCom.Enabled = false;
    c.lblMazGioca.Visible = false;
    c.lblComGioca.Visible = false;
    c.lblGioGioca.Visible = false;
    c.img_Carte.Enabled = false;

    if (codice == "G") {
        for (std::int16_t slot = 1; slot <= 3; ++slot) {
            c.imgGio[slot].Enabled = true;
        }
        c.lblGioGioca.Visible = true;
    } else if (codice == "C") {
        for (std::int16_t slot = 1; slot <= 3; ++slot) {
            c.imgCom[slot].Enabled = true;
        }
        c.lblComGioca.Visible = true;
        c.lblCom.Enabled = true;
    } else if (codice == "M") {
        // Both cards are on the table: resolve the trick, then wait for the click on the stock.
        ValutaMano(gioco);
        c.img_Carte.Enabled = true;
        c.lblMazGioca.Visible = true;
    }
}

} // namespace sorvanta
