// Start-up, the deal and its draws, EstraiCarta and the turn controller.
#include "copione.h"

#include "core/carte.h"

#include <gtest/gtest.h>

namespace sorvanta {
namespace {

using namespace copione;

// A Re di Bastoni as the trump card, for its caption in capitals.
const Carta kRe{Re, Bastoni};
// Hands are listed from slot 1, so index 0 of each array is slot 1 of the record, and the loops
// below read slot - 1.
const std::array<Carta, 3> kAlComputer{{{Asse, Spadi}, {Tre, Coppe}, {Sette, Denari}}};
const std::array<Carta, 3> kAlGiocatore{{{Due, Bastoni}, {Fante, Spadi}, {Cavallo, Coppe}}};

// The script lists the trump card, the computer's three cards, the player's three and then the
// number that picks the leader. A zero from Restanti at the end proves that start-up drew exactly
// these values and no more.
TEST(Distribuzione, LeCartePesateNellOrdineDelCopione) {
    Copione copione;
    copione.Distribuzione(kRe, kAlComputer, kAlGiocatore, 5);
    const Gioco g = Avviato(copione);
    const Partita& p = g.partita;
    EXPECT_EQ(copione.Restanti(), 0u);
    EXPECT_EQ(p.ValoreSorvanta, Re);
    EXPECT_EQ(p.SemeSorvanta, Bastoni);
    // The record numbers its places from 1 while the arrays start at 0. Slot 1 is therefore
    // compared with kAlComputer[0], the Asse di Spadi.
    for (std::int16_t slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(InMano(p.CarteCom, slot), kAlComputer[slot - 1]) << slot;
        EXPECT_EQ(InMano(p.CarteGio, slot), kAlGiocatore[slot - 1]) << slot;
    }
    // Slot 0 of a hand must stay empty in the record. Among the controls the same index is the
    // pile of taken cards, so a card stored here would mix the two.
    EXPECT_EQ(InMano(p.CarteCom, 0), Carta{});
    EXPECT_EQ(InMano(p.CarteGio, 0), Carta{});
}

// The four numbers are the two ends of each range: 1 and 5 give the lead to the player, 6 and 10
// to the computer. An off-by-one in the threshold would fail at 5 or at 6.
TEST(Distribuzione, ChiInizia) {
    const struct {
        int x;
        const char* mano;
    } casi[] = {{1, "G"}, {5, "G"}, {6, "C"}, {10, "C"}};
    for (const auto& caso : casi) {
        Copione copione;
        copione.Distribuzione(kRe, kAlComputer, kAlGiocatore, caso.x);
        EXPECT_EQ(Avviato(copione).partita.Mano, caso.mano) << "x = " << caso.x;
    }
}

// Runs the same deal with 5 and with 6, so that what depends on the leader is checked both ways
// and the rest is shown not to depend on it.
TEST(Distribuzione, StatoDopoLaDistribuzione) {
    for (const int x : {5, 6}) {
        Copione copione;
        copione.Distribuzione(kRe, kAlComputer, kAlGiocatore, x);
        const Gioco g = Avviato(copione);
        const Partita& p = g.partita;
        const Controlli& c = g.controlli;
        const bool giocatore = x == 5;
        SCOPED_TRACE(giocatore ? "the player leads" : "the computer leads");

        // Nothing has been played, so all 40 cards are still to play: 34 in the stock and 3 in
        // each hand.
        EXPECT_EQ(p.CarteDaGiocare, 40);
        EXPECT_EQ(p.CarteMazzo, 34);
        EXPECT_EQ(p.NumGiocate, 0);
        int nelMazzo = 0;
        // The sum takes in row 0 and column 0 as well, so a stray write there would also upset the
        // total. It comes to 33 and not 34 because CarteMazzo counts the trump card, which the
        // matrix no longer holds.
        for (const auto& riga : p.Mazzo) {
            for (const auto e : riga) {
                nelMazzo += e;
            }
        }
        EXPECT_EQ(nelMazzo, 33);
        EXPECT_EQ(p.Mazzo[Re][Bastoni], 0) << "the trump card has left the deck";
        EXPECT_EQ(p.TipoCarte, "C");
        EXPECT_EQ(p.TipoRisposta, "A");

        EXPECT_EQ(c.lblMazzo.Testo, " 34 carte ");
        EXPECT_TRUE(c.lblMazzo.Visible);
        // The number is written out instead of calling FiguraCarta, so an error in that function
        // cannot cancel itself out here.
        EXPECT_EQ(c.img_Sorvanta.Figura, 40);
        EXPECT_EQ(c.img_Sorvanta.Tooltip, " Re di BASTONI - SORVANTA ");
        EXPECT_TRUE(c.img_Sorvanta.Visible);
        EXPECT_EQ(c.img_Carte.Figura, FiguraDorso);
        EXPECT_TRUE(c.img_Carte.Visible);
        EXPECT_FALSE(c.img_Carte.Enabled);

        for (std::int16_t slot = 1; slot <= 3; ++slot) {
            const Carta gio = kAlGiocatore[slot - 1];
            EXPECT_EQ(c.imgCom[slot].Figura, FiguraDorso);
            EXPECT_EQ(c.imgCom[slot].Tooltip, " Carta del computer ");
            EXPECT_TRUE(c.imgCom[slot].Visible);
            // The computer's places are enabled on its own turn because a click on them is what
            // makes it play.
            EXPECT_EQ(c.imgCom[slot].Enabled, !giocatore);
            EXPECT_EQ(c.imgGio[slot].Figura, FiguraCarta(gio.valore, gio.seme));
            EXPECT_EQ(c.imgGio[slot].Tooltip, DidascaliaCarta(p, gio.valore, gio.seme));
            EXPECT_TRUE(c.imgGio[slot].Visible);
            EXPECT_EQ(c.imgGio[slot].Enabled, giocatore);
        }
        EXPECT_EQ(c.lblGioGioca.Visible, giocatore);
        EXPECT_EQ(c.lblComGioca.Visible, !giocatore);
        EXPECT_EQ(c.lblCom.Enabled, !giocatore);
        EXPECT_FALSE(c.lblMazGioca.Visible);

        // Hidden until their side takes a trick, but already enabled.
        EXPECT_FALSE(c.imgCom[0].Visible);
        EXPECT_TRUE(c.imgCom[0].Enabled);
        EXPECT_FALSE(c.imgGio[0].Visible);
        EXPECT_TRUE(c.imgGio[0].Enabled);
        for (const Etichetta* e : {&c.lblComCA, &c.lblComPU, &c.lblGioCA, &c.lblGioPU, &c.lblRis,
                                   &c.lblRisTot, &c.lblRisTotX}) {
            EXPECT_FALSE(e->Visible) << e->Testo;
        }
        EXPECT_FALSE(c.img_Com.Visible);
        EXPECT_FALSE(c.img_Gio.Visible);
        EXPECT_FALSE(c.frameCarteUscite.Visible);
        EXPECT_TRUE(c.frameC.Visible);
        EXPECT_TRUE(c.frameG.Visible);
        // None of the pictures in the view of taken cards may show before a trick has been won.
        for (const Immagine& libro : c.imgCarta) {
            EXPECT_FALSE(libro.Visible);
        }
        EXPECT_FALSE(c.imgGabola.Visible);
    }
}

// Two deals are scripted at once: start-up uses the first and MenuNuovaPartita the second. The
// second swaps the hands, so cards left over from the first deal would be noticed.
TEST(Distribuzione, ACarteScoperteIlComputerMostraLeFacce) {
    Copione copione;
    copione.Distribuzione(kRe, kAlComputer, kAlGiocatore, 5);
    copione.Distribuzione({Asse, Denari}, kAlGiocatore, kAlComputer, 6);
    Gioco g = Avviato(copione);
    // The option is changed before the new game, so the second deal itself happens face up and
    // sets the captions of the cards as tooltips, not the covered text.
    MenuScoperte(g);
    MenuNuovaPartita(g);
    EXPECT_EQ(g.partita.TipoCarte, "S") << "a new game keeps the options";
    for (std::int16_t slot = 1; slot <= 3; ++slot) {
        const Carta carta = kAlGiocatore[slot - 1];
        EXPECT_EQ(g.controlli.imgCom[slot].Figura, FiguraCarta(carta.valore, carta.seme));
        EXPECT_EQ(g.controlli.imgCom[slot].Tooltip,
                  DidascaliaCarta(g.partita, carta.valore, carta.seme));
    }
    EXPECT_EQ(g.controlli.img_Sorvanta.Tooltip, " Asse di DENARI - SORVANTA ");
}

// Value 4 at once; suits 0, 5 and 9 are thrown away before 2. The Quattro di Coppe is then
// drawn already, so value and suit are drawn again: 1, then 7 thrown away, then 3.
TEST(EstraiCarta, ScartaISemiFuoriDaUnoAQuattroELeCarteGiaPescate) {
    Copione copione;
    copione.Distribuzione(kRe, kAlComputer, kAlGiocatore, 5);
    Gioco g = Avviato(copione);
    // A value is the digit plus one, so 3 gives Quattro. A suit is the digit itself, so it can
    // fall outside 1 to 4.
    copione.Valori({Cifra(3), Cifra(0), Cifra(5), Cifra(9), Cifra(2)});
    std::int16_t v = 0;
    std::int16_t s = 0;
    EstraiCarta(g, v, s);
    EXPECT_EQ(v, Quattro);
    EXPECT_EQ(s, Coppe);
    // Clearing the entry is what makes a later draw of the same card count as already drawn.
    EXPECT_EQ(g.partita.Mazzo[Quattro][Coppe], 0);

    // The count so far is kept so that the difference covers the second call alone: two values for
    // the refused card, one for the new value and two for its suit, 5 in all.
    const std::size_t prima = copione.Usati();
    copione.Valori({Cifra(3), Cifra(2), Cifra(0), Cifra(7), Cifra(3)});
    EstraiCarta(g, v, s);
    EXPECT_EQ(v, Asse);
    EXPECT_EQ(s, Denari);
    EXPECT_EQ(copione.Usati() - prima, 5u);
    EXPECT_EQ(copione.Restanti(), 0u);
}

// With one card left, the draw has to go on until it hits that card. Digits 0 and 1 give value 1
// and suit 1, which is gone; 5 and 3 then give the Sei di Denari.
TEST(EstraiCarta, LUltimaCartaDelMazzo) {
    Copione copione;
    copione.Distribuzione(kRe, kAlComputer, kAlGiocatore, 5);
    Gioco g = Avviato(copione);
    // Just the matrix is emptied. CarteMazzo still says 34, which does not matter here because the
    // draw is judged by the matrix.
    for (auto& riga : g.partita.Mazzo) {
        riga.fill(0);
    }
    g.partita.Mazzo[Sei][Denari] = 1;
    copione.Valori({Cifra(0), Cifra(1), Cifra(5), Cifra(3)});
    std::int16_t v = 0;
    std::int16_t s = 0;
    EstraiCarta(g, v, s);
    EXPECT_EQ(v, Sei);
    EXPECT_EQ(s, Denari);
    EXPECT_EQ(g.partita.Mazzo[Sei][Denari], 0);
}

// The computer leads, so its cards, its label and its prompt are on before the first call. An
// unknown code must switch them off, not leave the old turn standing. The lower-case g shows that
// codes are case-sensitive.
TEST(AbilitaTurno, CodiceSconosciutoLasciaTuttoDisabilitato) {
    Copione copione;
    copione.Distribuzione(kRe, kAlComputer, kAlGiocatore, 6);
    Gioco g = Avviato(copione);
    for (const char* codice : {"X", "g", ""}) {
        AbilitaTurno(g, codice);
        const Controlli& c = g.controlli;
        for (std::int16_t slot = 1; slot <= 3; ++slot) {
            EXPECT_FALSE(c.imgCom[slot].Enabled);
            EXPECT_FALSE(c.imgGio[slot].Enabled);
        }
        EXPECT_FALSE(c.lblCom.Enabled);
        EXPECT_FALSE(c.img_Carte.Enabled);
        EXPECT_FALSE(c.lblComGioca.Visible);
        EXPECT_FALSE(c.lblGioGioca.Visible);
        EXPECT_FALSE(c.lblMazGioca.Visible);
    }
}

} // namespace
} // namespace sorvanta
