// The invariants between events: every card in exactly one place, the counters in step with the
// record, and the controls showing what the record says.
#include "invarianti.h"

#include "core/carte.h"

#include <algorithm>
#include <sstream>

namespace sorvanta::copione {

namespace {

// Collects the failed checks instead of stopping at the first, so one call reports everything that
// is wrong with a position.
class Elenco {
  public:
    // Takes the literals. The string is built only when the check fails, which keeps the many
    // passing checks cheap.
    void Controlla(bool condizione, const char* descrizione) {
        if (!condizione) {
            violazioni.emplace_back(descrizione);
        }
    }
    // Takes descriptions put together at run time, such as the one naming a misplaced card.
    void Controlla(bool condizione, const std::string& descrizione) {
        if (!condizione) {
            violazioni.push_back(descrizione);
        }
    }
    std::vector<std::string> violazioni;
};

// Counts the cards held in slots 1 to 3; a value above 0 marks a held card. Slot 0 is left out
// because it is never a place in the hand.
std::int16_t Tenute(const CarteInMano& mano) {
    std::int16_t n = 0;
    for (std::int16_t slot = 1; slot <= 3; ++slot) {
        n = static_cast<std::int16_t>(n + (mano[slot][1] > 0));
    }
    return n;
}

// Adds up, for each of the 40 cards, the places where the record puts it, and requires exactly
// one. On the way it recounts the deck and the points from the matrices, then compares them with
// the stored counters.
void Carte(const Partita& p, Elenco& e) {
    int nelMazzo = 0;
    int puntiCom = 0;
    int puntiGio = 0;
    for (std::int16_t v = 0; v <= 10; ++v) {
        for (std::int16_t s = 0; s <= 4; ++s) {
            const bool carta = v >= 1 && s >= 1;
            if (!carta) {
                // Values and suits index the matrices directly from 1, so row 0 and column 0 exist
                // but belong to no card. A write there means that an empty slot was treated as a
                // card.
                e.Controlla(p.Mazzo[v][s] == 0 && p.PreseCom[v][s] == 0 && p.PreseGio[v][s] == 0,
                            "a matrix entry with value 0 or suit 0 was written");
                continue;
            }
            int posti = p.Mazzo[v][s] + p.PreseCom[v][s] + p.PreseGio[v][s];
            nelMazzo += p.Mazzo[v][s];
            puntiCom += p.PreseCom[v][s] * p.PuntiValore[v];
            puntiGio += p.PreseGio[v][s] * p.PuntiValore[v];
            // The trump card on the table has left the deck matrix but still counts in CarteMazzo,
            // so it gets its place here. Once the stock is 0 it has been drawn into a hand and is
            // found there or further on.
            if (p.CarteMazzo > 0 && v == p.ValoreSorvanta && s == p.SemeSorvanta) {
                ++posti;
            }
            for (std::int16_t slot = 1; slot <= 3; ++slot) {
                // Each comparison adds 1 when it holds, so the same card in two slots raises the
                // count to 2 and is reported.
                posti += p.CarteCom[slot][1] == v && p.CarteCom[slot][2] == s;
                posti += p.CarteGio[slot][1] == v && p.CarteGio[slot][2] == s;
            }
            // After an odd number of plays one card lies in the middle, and it belongs to the
            // leader, Mano. After an even number both cards are already in the winner's matrix,
            // even while they are still shown, so counting them here would give 2.
            if (p.NumGiocate % 2 == 1) {
                const bool giocatore = p.Mano == "G";
                const std::int16_t vg = giocatore ? p.ValoreGio : p.ValoreCom;
                const std::int16_t sg = giocatore ? p.SemeGio : p.SemeCom;
                posti += vg == v && sg == s;
            }
            // A count of 0 is a lost card, and 2 or more a duplicated one.
            if (posti != 1) {
                std::ostringstream nome;
                nome << "card " << v << "/" << s << " is in " << posti << " places";
                e.Controlla(false, nome.str());
            }
        }
    }
    // Each play moves one from the first counter to the second: 40 + 0 after the deal, 39 + 1
    // after the first card.
    e.Controlla(p.CarteDaGiocare + p.NumGiocate == 40, "CarteDaGiocare + NumGiocate != 40");
    // The trump card is in CarteMazzo but not in the matrix, so 34 stands for 33 entries. The max
    // keeps an empty stock at 0 instead of -1.
    e.Controlla(nelMazzo == std::max(p.CarteMazzo - 1, 0), "the deck does not match CarteMazzo");
    // After the deal this is 40 = 34 + 3 + 3; after the first play 39 = 34 + 2 + 3.
    e.Controlla(p.CarteDaGiocare == p.CarteMazzo + Tenute(p.CarteCom) + Tenute(p.CarteGio),
                "CarteDaGiocare != stock + hands");
    const int prese = p.NumPreseCom + p.NumPreseGio;
    // Cards are credited two at a time, on the second play of a trick: with 7 played, 6 are taken
    // and one is still open.
    e.Controlla(prese == p.NumGiocate - p.NumGiocate % 2, "taken cards out of step with plays");
    e.Controlla(puntiCom == p.PuntiCom && puntiGio == p.PuntiGio, "points != taken cards");
    // A refill takes one card for each side, so the stock goes down from 34 in steps of two.
    e.Controlla(p.CarteMazzo % 2 == 0 && p.CarteMazzo >= 0 && p.CarteMazzo <= 34,
                "CarteMazzo not an even 0..34");
    e.Controlla(p.NumPreseCom % 2 == 0 && p.NumPreseGio % 2 == 0, "odd count of taken cards");
    for (std::int16_t c = 0; c <= 2; ++c) {
        e.Controlla(p.CarteCom[0][c] == 0 && p.CarteGio[0][c] == 0, "slot 0 holds something");
    }
    for (std::int16_t slot = 0; slot <= 3; ++slot) {
        e.Controlla(p.CarteCom[slot][0] == 0 && p.CarteGio[slot][0] == 0, "column 0 written");
        // Value and suit must be cleared together, or an emptied slot could still be read as part
        // of a card.
        e.Controlla((p.CarteCom[slot][1] == 0) == (p.CarteCom[slot][2] == 0) &&
                        (p.CarteGio[slot][1] == 0) == (p.CarteGio[slot][2] == 0),
                    "an empty slot keeps a suit");
    }
}

// Checks one side's thumbnails against its matrix of taken cards. They must fill places 1 to
// numero without gaps and show exactly those cards.
void Miniature(const std::array<Immagine, 41>& miniature, const Matrice& prese, std::int16_t numero,
               Elenco& e) {
    std::vector<std::int16_t> mostrate;
    for (std::int16_t i = 1; i <= 40; ++i) {
        const bool piena = miniature[i].Figura != FiguraNessuna;
        // Tests both directions: with 4 cards taken, places 1 to 4 must have a picture and 5 to 40
        // none.
        e.Controlla(piena == (i <= numero), "thumbnails beyond the cards taken, or gaps");
        if (piena) {
            mostrate.push_back(miniature[i].Figura);
        }
    }
    std::vector<std::int16_t> attese;
    for (std::int16_t v = 1; v <= 10; ++v) {
        for (std::int16_t s = 1; s <= 4; ++s) {
            if (prese[v][s] == 1) {
                attese.push_back(FiguraCarta(v, s));
            }
        }
    }
    // The matrix does not record the order in which cards were taken, so both lists are sorted
    // before being compared.
    std::sort(mostrate.begin(), mostrate.end());
    std::sort(attese.begin(), attese.end());
    e.Controlla(mostrate == attese, "the thumbnails are not the cards taken");
}

// The computer's tooltips are left out on purpose: they keep the text of the deal when the hand is
// turned, so they need not match the side now showing.
void Mani(const Partita& p, const Controlli& c, Elenco& e) {
    for (std::int16_t slot = 1; slot <= 3; ++slot) {
        const std::int16_t vg = p.CarteGio[slot][1];
        const std::int16_t sg = p.CarteGio[slot][2];
        e.Controlla(c.imgGio[slot].Visible == (vg > 0), "a player's place shown without a card");
        if (vg > 0) {
            e.Controlla(c.imgGio[slot].Figura == FiguraCarta(vg, sg), "a player's card misdrawn");
            e.Controlla(c.imgGio[slot].Tooltip == DidascaliaCarta(p, vg, sg),
                        "a player's card with a wrong tooltip");
        }
        const std::int16_t vc = p.CarteCom[slot][1];
        const std::int16_t sc = p.CarteCom[slot][2];
        e.Controlla(c.imgCom[slot].Visible == (vc > 0), "a computer's place shown without a card");
        if (vc > 0) {
            // The option in force decides the picture for the whole hand, so turning it must reach
            // each card still held.
            const std::int16_t figura = p.TipoCarte == "S" ? FiguraCarta(vc, sc) : FiguraDorso;
            e.Controlla(c.imgCom[slot].Figura == figura,
                        "a computer's card with the wrong side up");
        }
    }
}

// Works out from the record whose turn it should be, as G, C, M for the stock or nothing after the
// end, and then compares each control that depends on the turn with that one code.
void Turno(const Partita& p, const Controlli& c, Elenco& e) {
    const bool attesaMazzo = c.img_Carte.Enabled && c.img_Carte.Visible;
    // After the last card nothing is left to play, but the trick still waits for its click. The
    // game is over only when the stock no longer takes one.
    const bool finita = p.CarteDaGiocare == 0 && !attesaMazzo;
    std::string codice;
    if (attesaMazzo) {
        codice = "M";
    } else if (!finita) {
        // An even count means Mano leads; an odd one means the other side replies. With Mano G and
        // 1 card played, the code is C.
        const bool primo = p.NumGiocate % 2 == 0;
        codice = primo ? p.Mano : (p.Mano == "G" ? "C" : "G");
    }
    e.Controlla(!attesaMazzo || p.NumGiocate % 2 == 0, "the stock is enabled mid-trick");
    for (std::int16_t slot = 1; slot <= 3; ++slot) {
        e.Controlla(c.imgGio[slot].Enabled == (codice == "G"), "player's cards enabled wrongly");
        e.Controlla(c.imgCom[slot].Enabled == (codice == "C"), "computer's cards enabled wrongly");
    }
    e.Controlla(c.lblCom.Enabled == (codice == "C"), "lblCom enabled wrongly");
    e.Controlla(c.lblGioGioca.Visible == (codice == "G"), "the player's prompt wrongly shown");
    e.Controlla(c.lblComGioca.Visible == (codice == "C"), "the computer's prompt wrongly shown");
    e.Controlla(c.lblMazGioca.Visible == (codice == "M"), "the continue prompt wrongly shown");
    e.Controlla(c.lblRis.Visible == attesaMazzo, "the trick result shown out of its time");
    // The stock stays in view even when it is empty, because clicking it is how the last tricks
    // are collected.
    e.Controlla(c.img_Carte.Visible == !finita, "the stock shown after the end, or hidden before");
    e.Controlla(c.lblRisTot.Visible == finita && c.lblRisTotX.Visible == finita,
                "the result of the game shown out of its time");
    if (codice != "M" && p.NumGiocate % 2 == 0) {
        e.Controlla(!c.img_Gio.Visible && !c.img_Com.Visible, "cards left in the middle");
    }
    if (!codice.empty() && codice != "M" && p.NumGiocate % 2 == 0) {
        // Hands hold 3 while the stock lasts. After that they shrink evenly, so 4 cards still to
        // play mean 2 in each hand.
        const std::int16_t attese = p.CarteMazzo > 0 ? 3 : p.CarteDaGiocare / 2;
        e.Controlla(Tenute(p.CarteCom) == attese && Tenute(p.CarteGio) == attese,
                    "a trick starts with the wrong number of cards in hand");
    }
}

} // namespace

// Expects a game that has been started and is between two events. An empty result means that all
// the checks hold.
std::vector<std::string> Violazioni(const Gioco& gioco) {
    const Partita& p = gioco.partita;
    const Controlli& c = gioco.controlli;
    Elenco e;
    Carte(p, e);
    Mani(p, c, e);
    Turno(p, c, e);
    Miniature(c.imgCpresa, p.PreseCom, p.NumPreseCom, e);
    Miniature(c.imgGpresa, p.PreseGio, p.NumPreseGio, e);
    // Either the view of taken cards is open or both hand areas are shown, never a mixture.
    e.Controlla(c.frameCarteUscite.Visible != c.frameC.Visible &&
                    c.frameC.Visible == c.frameG.Visible,
                "the view and the hand areas shown together");
    e.Controlla(c.lblRisTotX.Colore == ColoreRisultato, "lblRisTotX is not green");
    e.Controlla(c.mnuOpzioniCoperte.Checked == (p.TipoCarte == "C") &&
                    c.mnuOpzioniScoperte.Checked == (p.TipoCarte == "S") &&
                    c.mnuOpzioniAutomatica.Checked == (p.TipoRisposta == "A") &&
                    c.mnuOpzioniManuale.Checked == (p.TipoRisposta == "M"),
                "the check marks do not match the options");
    e.Controlla(c.img_Sorvanta.Visible == (p.CarteMazzo > 0) &&
                    c.lblMazzo.Visible == (p.CarteMazzo > 0),
                "trump card or stock count shown with the stock empty");
    const bool attesaMazzo = c.img_Carte.Enabled && c.img_Carte.Visible;
    for (const bool computer : {true, false}) {
        // Slot 0 of the picture arrays is the pile. The cards are credited on the second play but
        // the pile appears at the click, so a first trick may have cards taken and no pile yet.
        const bool mucchio = (computer ? c.imgCom[0] : c.imgGio[0]).Visible;
        const bool prese = (computer ? p.NumPreseCom : p.NumPreseGio) > 0;
        const bool contatori = (computer ? c.lblComCA : c.lblGioCA).Visible;
        // A side's first trick shows its pile only once it is collected.
        e.Controlla(mucchio == contatori && (!mucchio || prese) &&
                        (attesaMazzo || mucchio == prese),
                    "a pile shown without taken cards, or hidden with them");
    }
    // The deal writes the count with a space on either side, while refills write it without, as in
    // 32 carte. The two forms therefore need separate comparisons.
    if (p.CarteMazzo == 34) {
        e.Controlla(c.lblMazzo.Testo == " 34 carte ", "the stock count after the deal");
    } else if (p.CarteMazzo > 0) {
        e.Controlla(c.lblMazzo.Testo == std::to_string(p.CarteMazzo) + " carte", "the stock count");
    }
    if (p.CarteMazzo > 0) {
        e.Controlla(c.img_Carte.Figura == FiguraDorso, "the stock does not show the back");
        e.Controlla(c.img_Sorvanta.Figura == FiguraCarta(p.ValoreSorvanta, p.SemeSorvanta),
                    "the trump card misdrawn");
    } else {
        e.Controlla(c.img_Carte.Figura == FiguraGabola, "the empty stock is not the blank card");
    }
    return e.violazioni;
}

} // namespace sorvanta::copione
