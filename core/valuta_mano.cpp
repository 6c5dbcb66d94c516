// Who takes a completed trick, what it is worth, and the result of the game after the last one.
#include "core/gioco.h"

namespace sorvanta {

namespace {

// Mano enters as the side that led and leaves as the side that took the trick. Two cards of
// different suits, neither a trump, leave it alone: the card led takes the trick.
void DecidiPresa(Partita& p) {
    const std::int16_t puntiCom = p.PuntiValore[p.ValoreCom];
    const std::int16_t puntiGio = p.PuntiValore[p.ValoreGio];
    if (p.SemeCom == p.SemeGio) {
        if (puntiCom > puntiGio) {
            p.Mano = "C";
        } else if (puntiCom < puntiGio) {
            p.Mano = "G";
        }
    }
    if (puntiCom == puntiGio && p.SemeCom == p.SemeGio) {
        if (p.ValoreCom > p.ValoreGio) {
            p.Mano = "C";
        } else if (p.ValoreCom < p.ValoreGio) {
            p.Mano = "G";
        }
    }
    if (p.SemeCom != p.SemeGio) {
        if (p.SemeCom == p.SemeSorvanta) {
            p.Mano = "C";
        } else if (p.SemeGio == p.SemeSorvanta) {
            p.Mano = "G";
        }
    }
}

std::string Risultato(const char* inizio, std::int16_t primo, std::int16_t secondo) {
    return inizio + std::to_string(primo) + " a " + std::to_string(secondo);
}

} // namespace

void ValutaMano(Gioco& gioco) {
    Partita& p = gioco.partita;
    Controlli& c = gioco.controlli;
    DecidiPresa(p);

    const std::int16_t punti =
        static_cast<std::int16_t>(p.PuntiValore[p.ValoreCom] + p.PuntiValore[p.ValoreGio]);
    const bool giocatore = p.Mano == "G";
    Matrice& prese = giocatore ? p.PreseGio : p.PreseCom;
    std::array<Immagine, 41>& miniature = giocatore ? c.imgGpresa : c.imgCpresa;
    std::int16_t& numPrese = giocatore ? p.NumPreseGio : p.NumPreseCom;
    std::int16_t& puntiPresi = giocatore ? p.PuntiGio : p.PuntiCom;

    prese[p.ValoreCom][p.SemeCom] = 1;
    prese[p.ValoreGio][p.SemeGio] = 1;
    // The k-th trick of a side fills members 2k - 1 (the computer's card) and 2k.
    miniature[numPrese + 1].Figura = c.img_Com.Figura;
    miniature[numPrese + 2].Figura = c.img_Gio.Figura;
    puntiPresi = static_cast<std::int16_t>(puntiPresi + punti);
    numPrese = static_cast<std::int16_t>(numPrese + 2);
    if (giocatore) {
        c.lblRis.Testo = "la 'mano' è del GIOCATORE";
        c.lblRis.Colore = c.lblGio.Colore;
    } else {
        c.lblRis.Testo = "la 'mano' è del COMPUTER";
        c.lblRis.Colore = c.lblCom.Colore;
    }

    if (p.CarteDaGiocare == 0) {
        // The last trick is already counted, so the two numbers add up to 120.
        if (p.PuntiCom > p.PuntiGio) {
            c.lblRisTot.Testo =
                Risultato("Vince la partita il COMPUTER per ", p.PuntiCom, p.PuntiGio);
            c.lblRisTot.Colore = c.lblCom.Colore;
        } else if (p.PuntiGio > p.PuntiCom) {
            c.lblRisTot.Testo =
                Risultato("Vince la partita il GIOCATORE per ", p.PuntiGio, p.PuntiCom);
            c.lblRisTot.Colore = c.lblGio.Colore;
        } else {
            c.lblRisTot.Testo =
                Risultato("La partita termina in PAREGGIO per ", p.PuntiCom, p.PuntiGio);
            c.lblRisTot.Colore = ColoreRisultato;
        }
        c.lblRisTotX.Testo = c.lblRisTot.Testo;
    }
    c.lblRis.Visible = true;
}

} // namespace sorvanta
