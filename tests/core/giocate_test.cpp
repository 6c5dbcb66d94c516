// The plays: parity of the count, automatic and manual reply, and the clicks on the piles.
#include "copione.h"

#include "computer/scelta_computer.h"
#include "core/carte.h"

#include <gtest/gtest.h>

namespace sorvanta {
namespace {

using namespace copione;

// Deals the fixed hands, with x = 1 for the player to lead and x = 6 for the computer. The script
// stays with the caller, who can add values later for the same game to draw.
Gioco Distribuito(int x, Copione& copione) {
    copione.Distribuzione(kSorvanta, kComputer, kGiocatore, x);
    return Avviato(copione);
}

// Only the cards and the prompt of the side to play are on; for the computer also its label.
void Attende(const Controlli& c, bool computer) {
    // Enabled goes by side and not by slot, so a place whose card has just been played must agree
    // with the other two of its hand.
    for (std::int16_t slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(c.imgGio[slot].Enabled, !computer);
        EXPECT_EQ(c.imgCom[slot].Enabled, computer);
    }
    EXPECT_EQ(c.lblGioGioca.Visible, !computer);
    EXPECT_EQ(c.lblComGioca.Visible, computer);
    EXPECT_EQ(c.lblCom.Enabled, computer);
    // The stock takes clicks only once both cards of a trick are down, so it must be off whenever
    // a side is still to play.
    EXPECT_FALSE(c.img_Carte.Enabled);
}

// The reply is set to manual because otherwise the computer would make its own choice instead of
// playing the clicked slot 3.
TEST(Giocate, IlGiocatoreApreEIlComputerRisponde) {
    Copione copione;
    Gioco g = Distribuito(1, copione);
    MenuManuale(g);
    ClickImgGio(g, 2);
    EXPECT_EQ(g.partita.NumGiocate, 1);
    EXPECT_EQ(g.partita.CarteDaGiocare, 39);
    // A play moves the card out of the hand into ValoreGio and SemeGio, and the slot goes back to
    // an empty card.
    EXPECT_EQ(InMano(g.partita.CarteGio, 2), Carta{});
    EXPECT_EQ(g.partita.ValoreGio, Cinque);
    EXPECT_EQ(g.partita.SemeGio, Coppe);
    EXPECT_FALSE(g.controlli.imgGio[2].Visible);
    EXPECT_TRUE(g.controlli.img_Gio.Visible);
    EXPECT_EQ(g.controlli.img_Gio.Figura, FiguraCarta(Cinque, Coppe));
    Attende(g.controlli, true);

    ClickImgCom(g, 3);
    // An even count means the trick is complete, so the turn passes to the stock, which waits for
    // the click that collects it.
    EXPECT_EQ(g.partita.NumGiocate, 2);
    EXPECT_EQ(g.partita.CarteDaGiocare, 38);
    EXPECT_EQ(InMano(g.partita.CarteCom, 3), Carta{});
    // Face up in the middle although the hand is covered.
    EXPECT_EQ(g.controlli.img_Com.Figura, FiguraCarta(Re, Denari));
    EXPECT_FALSE(g.controlli.imgCom[3].Visible);
    EXPECT_TRUE(g.controlli.img_Carte.Enabled);
    EXPECT_TRUE(g.controlli.lblMazGioca.Visible);
}

TEST(Giocate, IlComputerApreEIlGiocatoreRisponde) {
    Copione copione;
    Gioco g = Distribuito(6, copione);
    MenuManuale(g);
    Attende(g.controlli, true);
    ClickLblCom(g); // by hand the label plays slot 1
    EXPECT_EQ(g.partita.NumGiocate, 1);
    EXPECT_EQ(g.partita.ValoreCom, Asse);
    EXPECT_EQ(g.partita.SemeCom, Spadi);
    EXPECT_EQ(InMano(g.partita.CarteCom, 1), Carta{});
    Attende(g.controlli, false);
    ClickImgGio(g, 1);
    EXPECT_EQ(g.partita.NumGiocate, 2);
    // Mano names the leader while a trick is open and its winner from the second play on, before
    // the cards are collected.
    EXPECT_EQ(g.partita.Mano, "C") << "the Asse takes the Tre";
    EXPECT_TRUE(g.controlli.img_Carte.Enabled);
}

// In automatic mode a click is just the signal to play. Slot 1 is tried through the label and
// slots 2 and 3 through their cards, and each time the Asse in slot 1 must go.
TEST(Giocate, InAutomaticoGiocaLaSceltaDelComputerQualunqueCartaSiCliccata) {
    for (std::int16_t cliccata = 1; cliccata <= 3; ++cliccata) {
        Copione copione;
        Gioco g = Distribuito(1, copione);
        ClickImgGio(g, 1); // the Tre di Spadi: the computer takes it with its Asse
        // The default draw: 0.55 gives 6, thrown away, then 0.25 gives slot 3.
        copione.Valori({Cifra(5), Cifra(2)});
        // The record is copied after the player's card and before the reply, so the direct call to
        // SceltaComputer decides from the same position as the click. It gets a second script with
        // the same digits, leaving the game's own draws untouched.
        const Partita prima = g.partita;
        Copione stesso;
        stesso.Valori({Cifra(5), Cifra(2)});
        const std::int16_t attesa = SceltaComputer(prima, stesso.Fonte(), cliccata, prima.Mano);
        EXPECT_EQ(attesa, 1);
        if (cliccata == 1) {
            ClickLblCom(g);
        } else {
            ClickImgCom(g, cliccata);
        }
        SCOPED_TRACE(cliccata);
        // Both digits must be used up although the slot 3 they give is then overruled by the
        // winning card in slot 1.
        EXPECT_EQ(copione.Restanti(), 0u);
        EXPECT_EQ(g.partita.ValoreCom, Asse);
        EXPECT_EQ(g.partita.SemeCom, Spadi);
        EXPECT_EQ(InMano(g.partita.CarteCom, 1), Carta{});
        EXPECT_EQ(InMano(g.partita.CarteCom, 2), kComputer[1]);
        EXPECT_EQ(InMano(g.partita.CarteCom, 3), kComputer[2]);
        EXPECT_EQ(g.partita.Mano, "C");
    }
}

TEST(Giocate, AManoLaCartaCliccataELEtichettaConLoSlotUnoVuoto) {
    Copione copione;
    Gioco g = Distribuito(6, copione);
    MenuManuale(g);
    ClickImgCom(g, 2);
    EXPECT_EQ(g.partita.ValoreCom, Due);
    EXPECT_EQ(g.partita.SemeCom, Coppe);

    // Late in a game slot 1 may be empty: the label then plays the lowest-numbered slot holding
    // a card, here slot 2 ahead of slot 3.
    g.partita.CarteCom[2][1] = g.partita.CarteCom[1][1];
    g.partita.CarteCom[2][2] = g.partita.CarteCom[1][2];
    g.partita.CarteCom[1][1] = 0;
    g.partita.CarteCom[1][2] = 0;
    // This position could not come from play, since the Due di Coppe is simply dropped. Setting
    // the count back to 0 makes the next card a lead, and AbilitaTurno gives the computer the turn
    // again.
    g.partita.NumGiocate = 0;
    AbilitaTurno(g, "C");
    ClickLblCom(g);
    EXPECT_EQ(g.partita.ValoreCom, Asse);
    EXPECT_EQ(g.partita.SemeCom, Spadi);
    EXPECT_EQ(InMano(g.partita.CarteCom, 2), Carta{});
    EXPECT_EQ(InMano(g.partita.CarteCom, 3), (Carta{Re, Denari}));
    EXPECT_EQ(g.partita.NumGiocate, 1);
}

// Tries both piles with either side to lead, so the view must also open from the pile of the side
// that is not on turn.
TEST(Giocate, IMucchiApronoLaVistaSenzaCambiareAltro) {
    for (const int x : {1, 6}) {
        for (const bool computer : {false, true}) {
            Copione copione;
            Gioco g = Distribuito(x, copione);
            const Gioco prima = g;
            if (computer) {
                ClickImgCom(g, 0);
            } else {
                ClickImgGio(g, 0);
            }
            EXPECT_EQ(g.partita, prima.partita);
            EXPECT_EQ(copione.Restanti(), 0u) << "no computer decision";
            EXPECT_TRUE(g.controlli.frameCarteUscite.Visible);
            EXPECT_FALSE(g.controlli.frameC.Visible);
            EXPECT_FALSE(g.controlli.frameG.Visible);
            // The expected controls are the old ones with exactly three flags changed, so a change
            // to any other control fails the comparison.
            Controlli atteso = prima.controlli;
            atteso.frameCarteUscite.Visible = true;
            atteso.frameC.Visible = false;
            atteso.frameG.Visible = false;
            EXPECT_EQ(g.controlli, atteso);

            // Closing must not work out the turn afresh with a different result: the controls have
            // to equal the copy taken before the click.
            ClickCmdChiudi(g);
            EXPECT_EQ(g.controlli, prima.controlli)
                << "closing brings both areas back as they were";
        }
    }
}

} // namespace
} // namespace sorvanta
