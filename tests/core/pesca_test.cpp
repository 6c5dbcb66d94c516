// The click on the stock: collecting the trick, the refill winner first, the last refill with
// the trump card, the last three tricks from the hands and the end of the game.
#include "copione.h"

#include "core/carte.h"

#include <gtest/gtest.h>

namespace sorvanta {
namespace {

using namespace copione;

// Plays one scripted trick that the player wins and then clicks the stock, checking who draws
// first, where the new cards go, what the counters say and whose turn follows.
TEST(Pesca, PrimaPescaIlVincitorePoiLAltro) {
    // The same trick is played with the computer's hand covered and then uncovered. Only the
    // picture and tooltip of the computer's new card may differ between the two runs.
    for (const bool scoperte : {false, true}) {
        SCOPED_TRACE(scoperte ? "face up" : "face down");
        Copione copione;
        copione.Distribuzione(kSorvanta, kComputer, kGiocatore, 1);
        Gioco g = Avviato(copione);
        MenuManuale(g);
        if (scoperte) {
            MenuScoperte(g);
        }
        ClickImgGio(g, 2); // Cinque di Coppe
        ClickImgCom(g, 2); // Due di Coppe: the player takes it
        // An assertion rather than an expectation, because the order of the two draws scripted
        // next assumes that the player won.
        ASSERT_EQ(g.partita.Mano, "G");
        copione.Pesca({Quattro, Spadi}).Pesca({Cavallo, Denari});
        ClickImgCarte(g);
        const Partita& p = g.partita;
        const Controlli& c = g.controlli;
        // Nothing scripted is left over, so the refill used both draws.
        EXPECT_EQ(copione.Restanti(), 0u);
        // Both sides played slot 2, so that is the slot each new card must fill.
        EXPECT_EQ(InMano(p.CarteGio, 2), (Carta{Quattro, Spadi})) << "the winner draws first";
        EXPECT_EQ(InMano(p.CarteCom, 2), (Carta{Cavallo, Denari}));
        // Slots count from 1 and the scripted hands from 0, so slot 1 is compared with element 0
        // and slot 3 with element 2.
        EXPECT_EQ(InMano(p.CarteGio, 1), kGiocatore[0]) << "the other cards keep their places";
        EXPECT_EQ(InMano(p.CarteCom, 3), kComputer[2]);
        EXPECT_EQ(c.imgGio[2].Figura, FiguraCarta(Quattro, Spadi));
        EXPECT_EQ(c.imgGio[2].Tooltip, " Quattro di Spadi ");
        EXPECT_TRUE(c.imgGio[2].Visible);
        EXPECT_EQ(c.imgCom[2].Figura, scoperte ? FiguraCarta(Cavallo, Denari) : FiguraDorso);
        EXPECT_EQ(c.imgCom[2].Tooltip, scoperte ? " Cavallo di Denari " : " Carta del computer ");
        EXPECT_TRUE(c.imgCom[2].Visible);

        // A new deal leaves 34 cards, 40 less two hands of three, with the trump card still
        // counted. One refill takes two of them.
        EXPECT_EQ(p.CarteMazzo, 32);
        EXPECT_EQ(c.lblMazzo.Testo, "32 carte");
        EXPECT_TRUE(c.img_Sorvanta.Visible);
        EXPECT_FALSE(c.img_Gio.Visible);
        EXPECT_FALSE(c.img_Com.Visible);
        EXPECT_FALSE(c.lblRis.Visible);
        // Only the winner's pile and counters appear.
        EXPECT_EQ(c.lblGioCA.Testo, "2 carte");
        EXPECT_EQ(c.lblGioPU.Testo, "0 punti");
        EXPECT_TRUE(c.lblGioCA.Visible && c.lblGioPU.Visible && c.imgGio[0].Visible);
        EXPECT_EQ(c.imgGio[0].Figura, FiguraDorso);
        EXPECT_FALSE(c.lblComCA.Visible || c.lblComPU.Visible || c.imgCom[0].Visible);
        // The winner leads.
        EXPECT_TRUE(c.imgGio[1].Enabled);
        EXPECT_TRUE(c.lblGioGioca.Visible);
        EXPECT_FALSE(c.img_Carte.Enabled);
    }
}

// Counts the occupied slots 1 to 3. A slot whose card has been played holds 0 in its second field,
// so it adds nothing.
std::int16_t CarteInManoDi(const CarteInMano& mano) {
    std::int16_t n = 0;
    for (std::int16_t slot = 1; slot <= 3; ++slot) {
        n = static_cast<std::int16_t>(n + (mano[slot][1] > 0));
    }
    return n;
}

// Returns the first card marked 1, scanning by value and then by suit. It is the last face-down
// card only when a single mark remains, as before the 17th refill; the comparison there also
// relies on the trump card not being marked 1. With no mark left it returns a default card.
Carta UltimaNelMazzo(const Partita& p) {
    for (std::int16_t v = 1; v <= 10; ++v) {
        for (std::int16_t s = 1; s <= 4; ++s) {
            if (p.Mazzo[v][s] == 1) {
                return {v, s};
            }
        }
    }
    return {};
}

// Whole games from a seeded source, played by hand so that only the refills draw.
TEST(Pesca, DalMazzoAlleUltimeTreManiEAllaFine) {
    for (std::uint64_t seme = 1; seme <= 40; ++seme) {
        SCOPED_TRACE(seme);
        Gioco g;
        // The source must be in place before Avvio, since the deal already draws from it.
        g.casuale = CasualeDaSeme(seme);
        Avvio(g);
        MenuManuale(g);
        const Partita& p = g.partita;
        const Controlli& c = g.controlli;
        // The 34 cards left after the deal, taken two at a time, give 17 refills. The three tricks
        // then left in the hands make 20 tricks, or 40 cards.
        for (int refill = 1; refill <= 17; ++refill) {
            GiocaPresa(g);
            const bool ultima = refill == 17;
            // The count is read before the refill: 34 at the first, 2 at the seventeenth, which
            // are one face-down card and the trump card.
            ASSERT_EQ(p.CarteMazzo, 36 - 2 * refill);
            // The winner, the last card and the empty slots are copied before the click, because p
            // refers to the live record and the refill changes it.
            const std::string vincitore = p.Mano;
            const Carta ultimaCoperta = UltimaNelMazzo(p);
            // Finds the first empty slot. The loop has no upper limit, so it may only be called
            // after a trick, when each hand has a gap.
            const auto vuoto = [](const CarteInMano& m) {
                std::int16_t slot = 1;
                while (m[slot][1] != 0) {
                    ++slot;
                }
                return slot;
            };
            const std::int16_t vuotoCom = vuoto(p.CarteCom);
            const std::int16_t vuotoGio = vuoto(p.CarteGio);
            ClickImgCarte(g);
            EXPECT_EQ(CarteInManoDi(p.CarteCom), 3);
            EXPECT_EQ(CarteInManoDi(p.CarteGio), 3);
            if (!ultima) {
                // The label shows the count after the refill: 32 after the first and 2 after the
                // sixteenth.
                EXPECT_EQ(c.lblMazzo.Testo, std::to_string(34 - 2 * refill) + " carte");
                EXPECT_TRUE(c.lblMazzo.Visible);
                EXPECT_TRUE(c.img_Sorvanta.Visible);
                EXPECT_EQ(c.img_Carte.Figura, FiguraDorso);
                continue;
            }
            // The last face-down card to the winner, the trump card to the other side.
            const Carta sorvanta{p.ValoreSorvanta, p.SemeSorvanta};
            const bool computer = vincitore == "C";
            EXPECT_EQ(InMano(computer ? p.CarteCom : p.CarteGio, computer ? vuotoCom : vuotoGio),
                      ultimaCoperta);
            EXPECT_EQ(InMano(computer ? p.CarteGio : p.CarteCom, computer ? vuotoGio : vuotoCom),
                      sorvanta);
            EXPECT_EQ(p.CarteMazzo, 0);
            EXPECT_FALSE(c.lblMazzo.Visible);
            // The place of the stock stays visible with another picture, since it must still take
            // the clicks that collect the last three tricks.
            EXPECT_EQ(c.img_Carte.Figura, FiguraGabola);
            EXPECT_TRUE(c.img_Carte.Visible);
            EXPECT_FALSE(c.img_Sorvanta.Visible);
        }

        // From here on nothing is drawn: any request for a random value fails the test.
        Copione vuoto;
        g.casuale = vuoto.Fonte();
        // Without refills each trick leaves both hands one card shorter: 3, 2, then 1.
        for (std::int16_t mani = 3; mani >= 1; --mani) {
            EXPECT_EQ(CarteInManoDi(p.CarteCom), mani);
            EXPECT_EQ(CarteInManoDi(p.CarteGio), mani);
            GiocaPresa(g);
            ClickImgCarte(g);
            // The click after the third of these tricks ends the game instead, which is checked
            // below the loop.
            if (mani > 1) {
                EXPECT_EQ(c.img_Carte.Figura, FiguraGabola);
                EXPECT_TRUE(c.img_Carte.Visible);
                EXPECT_FALSE(c.frameCarteUscite.Visible);
            }
        }

        EXPECT_EQ(p.CarteDaGiocare, 0);
        EXPECT_EQ(p.NumGiocate, 40);
        EXPECT_EQ(p.PuntiCom + p.PuntiGio, 120);
        // These counters hold cards, not tricks, so 20 tricks add up to 40.
        EXPECT_EQ(p.NumPreseCom + p.NumPreseGio, 40);
        EXPECT_TRUE(c.frameCarteUscite.Visible);
        EXPECT_FALSE(c.frameC.Visible || c.frameG.Visible);
        EXPECT_TRUE(c.lblRisTot.Visible);
        EXPECT_TRUE(c.lblRisTotX.Visible);
        EXPECT_EQ(c.lblRisTotX.Testo, c.lblRisTot.Testo);
        EXPECT_FALSE(c.img_Carte.Visible);
        EXPECT_FALSE(c.lblMazGioca.Visible || c.lblComGioca.Visible || c.lblGioGioca.Visible);

        // Over until a new deal: closing the view leaves nothing to play.
        ClickCmdChiudi(g);
        EXPECT_FALSE(c.lblCom.Enabled);
        for (std::int16_t slot = 1; slot <= 3; ++slot) {
            EXPECT_FALSE(c.imgCom[slot].Visible);
            EXPECT_FALSE(c.imgGio[slot].Visible);
        }
        // A side that took no trick has no pile, so its picture and counter must stay hidden.
        const bool mucchioCom = p.NumPreseCom > 0;
        EXPECT_EQ(c.imgCom[0].Visible, mucchioCom);
        EXPECT_EQ(c.lblComCA.Visible, mucchioCom);
        if (mucchioCom) {
            EXPECT_EQ(c.lblComCA.Testo, std::to_string(p.NumPreseCom) + " carte");
            EXPECT_EQ(c.lblComPU.Testo, std::to_string(p.PuntiCom) + " punti");
            // Slot 0 is the pile of taken cards, and clicking it opens the view again.
            ClickImgCom(g, 0);
            EXPECT_TRUE(c.frameCarteUscite.Visible);
        }
    }
}

TEST(Pesca, UnaNuovaPartitaSvuotaLaVistaELaChiude) {
    Gioco g;
    g.casuale = CasualeDaSeme(7);
    Avvio(g);
    MenuManuale(g);
    GiocaPresa(g);
    ClickImgCarte(g);
    MostraCarteUscite(g, true);
    GiocaPresa(g); // the view covers the table, but the game itself would go on
    MenuNuovaPartita(g);
    const Controlli& c = g.controlli;
    EXPECT_FALSE(c.frameCarteUscite.Visible);
    EXPECT_TRUE(c.frameC.Visible && c.frameG.Visible);
    EXPECT_FALSE(c.img_Gio.Visible || c.img_Com.Visible || c.lblRis.Visible);
    // All 40 places are checked on both sides, because one side could take every trick.
    for (std::int16_t i = 1; i <= 40; ++i) {
        EXPECT_EQ(c.imgCpresa[i].Figura, FiguraNessuna);
        EXPECT_EQ(c.imgGpresa[i].Figura, FiguraNessuna);
    }
    // Playing by hand was chosen before the new deal and must survive it, in the record as well as
    // in the menu.
    EXPECT_EQ(g.partita.TipoRisposta, "M");
    EXPECT_TRUE(c.mnuOpzioniManuale.Checked);
    EXPECT_EQ(g.partita.NumGiocate, 0);
    EXPECT_EQ(g.partita.CarteMazzo, 34);
}

} // namespace
} // namespace sorvanta
