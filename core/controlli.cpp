// The controls as the window is created, before start-up deals the first game.
#include "core/controlli.h"

#include "core/carte.h"

namespace sorvanta {

namespace {

// Builds the control record by value, and Gioco takes it as its initial state. Only what differs
// from the member defaults is set here. Start-up then hides the library pictures, and each deal
// resets visibility and the trump's tooltip.
Etichetta Testo(const char* testo, Rgb colore = ColorePredefinito) {
    Etichetta etichetta;
    etichetta.Testo = testo;
    etichetta.Colore = colore;
    return etichetta;
}

} // namespace

Controlli ControlliIniziali() {
    Controlli c;
    c.lblCom = Testo("computer", ColoreComputer);
    c.lblComGioca = Testo("Cliccare su \"computer\" per giocare --->", ColoreInvito);
    // Member 0 is the pile: dealing writes only slots 1 to 3, so this caption lasts and NomePosto
    // reads it.
    c.imgCom[0].Tooltip = " Carte acquisite dal COMPUTER - CLICK per visualizzarle ";

    c.imgGio[0].Tooltip = " Carte acquisite dal GIOCATORE - CLICK per visualizzarle ";
    c.lblGio = Testo("giocatore", ColoreGiocatore);
    c.lblGioGioca = Testo("Cliccare sulla carta da giocare --->", ColoreInvito);

    c.lblRis.Colore = ColoreRisultato;
    c.lblRisTot.Colore = ColoreRisultato;
    c.img_Sorvanta.Tooltip = "SORVANTA ";
    c.img_Carte.Tooltip = " MAZZO ";
    c.lblMazGioca = Testo("Cliccare per continuare <----------------", ColoreInvito);

    c.Label1 = Testo("computer", ColoreComputer);
    c.Label2 = Testo("giocatore", ColoreGiocatore);
    c.lblRisTotX.Colore = ColoreRisultato;
    c.lblRisTotX.Visible = false;

    for (std::int16_t i = 0; i <= 40; ++i) {
        // Each library entry holds its own index, so the Re di Coppe, 10 * 2 + 10 - 10, is found
        // at 20 and shows 20.
        c.imgCarta[i].Figura = i;
    }
    c.imgGabola.Figura = FiguraGabola;

    // These marks must agree with the options "C" and "A" that Avvio sets.
    c.mnuOpzioniCoperte.Checked = true;
    c.mnuOpzioniAutomatica.Checked = true;
    return c;
}

} // namespace sorvanta
