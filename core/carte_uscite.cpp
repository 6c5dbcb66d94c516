// The taken-cards view: it never shows together with the two hand areas.
#include "core/gioco.h"

namespace sorvanta {

void MostraCarteUscite(Gioco& gioco, bool mostra) {
    Controlli& c = gioco.controlli;
    c.frameCarteUscite.Visible = mostra;
    c.frameC.Visible = !mostra;
    c.frameG.Visible = !mostra;
}

void ClickCmdChiudi(Gioco& gioco) {
    MostraCarteUscite(gioco, false);
}

} // namespace sorvanta
