// The clicks that the table would pass to the game, and one entry point for any event.
#include "core/eventi.h"

#include "core/carte.h"
#include "core/gioco.h"

namespace sorvanta {

namespace {

// Lists the clicks open at this moment and runs a chosen event on the game. ClickPossibili reads
// only the controls and changes nothing, while Esegui passes an event to its handler without
// asking whether it was in that list. A caller can therefore alternate the two, and must list
// again after each event because a handler may show, hide or disable controls.
bool Prende(const Immagine& immagine) {
    return immagine.Visible && immagine.Enabled && immagine.Figura != FiguraNessuna;
}

} // namespace

std::vector<Evento> ClickPossibili(const Controlli& c) {
    std::vector<Evento> eventi;
    // MostraCarteUscite hides both hand frames when it opens the view, so the list then holds
    // CmdChiudi alone.
    const bool vista = c.frameCarteUscite.Visible;
    if (c.frameG.Visible) {
        for (std::int16_t i = 0; i <= 3; ++i) {
            // Index 0 is the pile of taken cards and 1 to 3 are the hand; a hidden or disabled
            // place is skipped.
            if (Prende(c.imgGio[i])) {
                eventi.push_back({TipoEvento::ImgGio, i});
            }
        }
    }
    if (c.frameC.Visible) {
        for (std::int16_t i = 0; i <= 3; ++i) {
            if (Prende(c.imgCom[i])) {
                eventi.push_back({TipoEvento::ImgCom, i});
            }
        }
        // A label has no picture, so Prende does not apply and two flags decide.
        if (c.lblCom.Visible && c.lblCom.Enabled) {
            eventi.push_back({TipoEvento::LblCom});
        }
    }
    // The view covers the middle of the table, the stock included.
    if (!vista && Prende(c.img_Carte)) {
        eventi.push_back({TipoEvento::ImgCarte});
    }
    if (vista) {
        eventi.push_back({TipoEvento::CmdChiudi});
    }
    return eventi;
}

void Esegui(Gioco& gioco, const Evento& evento) {
    switch (evento.Tipo) {
    case TipoEvento::ImgGio:
        // The handler itself ignores an index outside 0 to 3.
        ClickImgGio(gioco, evento.Indice);
        break;
    case TipoEvento::ImgCom:
        ClickImgCom(gioco, evento.Indice);
        break;
    case TipoEvento::LblCom:
        ClickLblCom(gioco);
        break;
    case TipoEvento::ImgCarte:
        ClickImgCarte(gioco);
        break;
    case TipoEvento::CmdChiudi:
        ClickCmdChiudi(gioco);
        break;
    case TipoEvento::NuovaPartita:
        MenuNuovaPartita(gioco);
        break;
    case TipoEvento::Coperte:
        MenuCoperte(gioco);
        break;
    case TipoEvento::Scoperte:
        MenuScoperte(gioco);
        break;
    case TipoEvento::Automatica:
        MenuAutomatica(gioco);
        break;
    case TipoEvento::Manuale:
        MenuManuale(gioco);
        break;
    }
}

} // namespace sorvanta
