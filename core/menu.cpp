// The menu commands: a new game at any moment, and the two options with their check marks.
#include "core/carte.h"
#include "core/gioco.h"

namespace sorvanta {

void MenuNuovaPartita(Gioco& gioco) {
    NuovaPartita(gioco);
}

void MenuCoperte(Gioco& gioco) {
    gioco.partita.TipoCarte = "C";
    gioco.controlli.mnuOpzioniScoperte.Checked = false;
    gioco.controlli.mnuOpzioniCoperte.Checked = true;
    GiraCarteCom(gioco, false);
}

void MenuScoperte(Gioco& gioco) {
    gioco.partita.TipoCarte = "S";
    gioco.controlli.mnuOpzioniScoperte.Checked = true;
    gioco.controlli.mnuOpzioniCoperte.Checked = false;
    GiraCarteCom(gioco, true);
}

void MenuAutomatica(Gioco& gioco) {
    gioco.partita.TipoRisposta = "A";
    gioco.controlli.mnuOpzioniAutomatica.Checked = true;
    gioco.controlli.mnuOpzioniManuale.Checked = false;
}

void MenuManuale(Gioco& gioco) {
    gioco.partita.TipoRisposta = "M";
    gioco.controlli.mnuOpzioniAutomatica.Checked = false;
    gioco.controlli.mnuOpzioniManuale.Checked = true;
}

// Only the pictures of the cards still in the computer's hand change; their tooltips keep what
// the deal or the draw gave them.
void GiraCarteCom(Gioco& gioco, bool scoperte) {
    const Partita& p = gioco.partita;
    Controlli& c = gioco.controlli;
    for (std::int16_t k = 1; k <= 3; ++k) {
        if (p.CarteCom[k][1] > 0) {
            const std::int16_t figura =
                scoperte ? FiguraCarta(p.CarteCom[k][1], p.CarteCom[k][2]) : 0;
            c.imgCom[k].Figura = c.imgCarta[figura].Figura;
        }
    }
}

} // namespace sorvanta
