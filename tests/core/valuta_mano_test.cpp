// Who takes a trick, what is recorded for the winner, and the result of the game.
#include "copione.h"

#include "core/carte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace sorvanta {
namespace {

using namespace copione;

// A deal in which the player's slot 1 and the computer's slot 1 hold the two cards of the trick,
// played by hand in the order of the leader.
Gioco Presa(std::int16_t semeSorvanta, const char* primo, Carta gio, Carta com) {
    // Starts with the two cards of the trick, so that no other place in the deal can receive them
    // again.
    std::vector<Carta> usate{gio, com};
    // Hands out the lowest value of a suit not yet in use and marks it as used. In an untouched
    // suit the first call gives value 1 and the second value 2. The list is captured by reference,
    // so each call sees the cards given before it.
    auto libera = [&usate](std::int16_t seme) {
        for (std::int16_t v = 1; v <= 10; ++v) {
            const Carta c{v, seme};
            if (std::find(usate.begin(), usate.end(), c) == usate.end()) {
                usate.push_back(c);
                return c;
            }
        }
        // Not reached here: at most six cards are in use when the last one is requested, fewer
        // than the ten of a suit.
        return Carta{};
    };
    const Carta sorvanta = libera(semeSorvanta);
    // The computer's hand is filled before the player's, so its spare cards get the lower free
    // values. They only complete the deal, as both sides play slot 1.
    const std::array<Carta, 3> computer{com, libera(Spadi), libera(Coppe)};
    const std::array<Carta, 3> giocatore{gio, libera(Spadi), libera(Coppe)};
    Copione copione;
    // The last value of the deal decides who leads: 1 for the player, 10 for the computer. The
    // conversion to std::string makes this a comparison of text instead of pointers.
    copione.Distribuzione(sorvanta, computer, giocatore, std::string(primo) == "G" ? 1 : 10);
    Gioco g = Avviato(copione);
    MenuManuale(g);
    // The leader is read back from the game, so the clicks follow the turn it has set. The second
    // click completes the trick, and the game returned is already resolved but not yet collected.
    if (g.partita.Mano == "G") {
        ClickImgGio(g, 1);
        ClickImgCom(g, 1);
    } else {
        ClickImgCom(g, 1);
        ClickImgGio(g, 1);
    }
    return g;
}

// One trick and its expected winner. The cards are given by owner, not by order of play; primo
// says which of them was led.
struct CasoPresa {
    const char* descrizione;
    std::int16_t sorvanta;
    const char* primo;
    Carta gio;
    Carta com;
    const char* vince;
};

TEST(ValutaMano, ChiPrendeLaMano) {
    // Within one suit points decide first and value only when the points are equal, so Tre beats
    // Re. Between suits a single trump wins whether led or answered, and without a trump the card
    // led wins, even a Due against an Asse.
    const CasoPresa casi[] = {
        {"no points: higher value", Bastoni, "G", {Sette, Spadi}, {Due, Spadi}, "G"},
        {"no points: higher value", Bastoni, "G", {Due, Spadi}, {Quattro, Spadi}, "C"},
        {"Fante over Sette", Bastoni, "C", {Sette, Coppe}, {Fante, Coppe}, "C"},
        {"Re over Cavallo", Bastoni, "C", {Re, Coppe}, {Cavallo, Coppe}, "G"},
        {"Tre over Re", Bastoni, "G", {Re, Spadi}, {Tre, Spadi}, "C"},
        {"Asse over Tre", Bastoni, "C", {Asse, Denari}, {Tre, Denari}, "G"},
        {"other suit, no trump: the card led", Bastoni, "G", {Due, Spadi}, {Asse, Coppe}, "G"},
        {"other suit, no trump: the card led", Bastoni, "C", {Asse, Spadi}, {Due, Coppe}, "C"},
        {"a trump answers an Asse", Denari, "G", {Asse, Spadi}, {Due, Denari}, "C"},
        {"a trump answers an Asse", Denari, "C", {Quattro, Denari}, {Asse, Spadi}, "G"},
        {"a trump led beats a plain Asse", Denari, "C", {Asse, Spadi}, {Due, Denari}, "C"},
        {"two trumps: points", Coppe, "G", {Re, Coppe}, {Tre, Coppe}, "C"},
        {"two trumps: value", Coppe, "C", {Sei, Coppe}, {Cinque, Coppe}, "G"},
    };
    for (const CasoPresa& caso : casi) {
        SCOPED_TRACE(caso.descrizione);
        // Each case gets a new game, so both piles start empty and the totals checked below come
        // from this trick alone.
        const Gioco g = Presa(caso.sorvanta, caso.primo, caso.gio, caso.com);
        const Partita& p = g.partita;
        const Controlli& c = g.controlli;
        const bool giocatore = std::string(caso.vince) == "G";
        // Mano names the leader while the trick is played and the winner once it has been
        // resolved.
        EXPECT_EQ(p.Mano, caso.vince);
        const Matrice& prese = giocatore ? p.PreseGio : p.PreseCom;
        const Matrice& altre = giocatore ? p.PreseCom : p.PreseGio;
        EXPECT_EQ(prese[caso.gio.valore][caso.gio.seme], 1);
        EXPECT_EQ(prese[caso.com.valore][caso.com.seme], 1);
        EXPECT_EQ(altre, Matrice{});
        // The expected points are read from the game's own table, so this checks how they are
        // added and to whom, not the worth of each card.
        const int punti = p.PuntiValore[caso.gio.valore] + p.PuntiValore[caso.com.valore];
        EXPECT_EQ(giocatore ? p.PuntiGio : p.PuntiCom, punti);
        EXPECT_EQ(giocatore ? p.PuntiCom : p.PuntiGio, 0);
        EXPECT_EQ(giocatore ? p.NumPreseGio : p.NumPreseCom, 2);
        EXPECT_EQ(giocatore ? p.NumPreseCom : p.NumPreseGio, 0);

        // The computer's card first, the player's second.
        const auto& miniature = giocatore ? c.imgGpresa : c.imgCpresa;
        EXPECT_EQ(miniature[1].Figura, FiguraCarta(caso.com.valore, caso.com.seme));
        EXPECT_EQ(miniature[2].Figura, FiguraCarta(caso.gio.valore, caso.gio.seme));
        EXPECT_EQ(miniature[3].Figura, FiguraNessuna);
        EXPECT_EQ((giocatore ? c.imgCpresa : c.imgGpresa)[1].Figura, FiguraNessuna);

        EXPECT_EQ(c.lblRis.Testo,
                  giocatore ? "la 'mano' è del GIOCATORE" : "la 'mano' è del COMPUTER");
        EXPECT_EQ(c.lblRis.Colore, giocatore ? ColoreGiocatore : ColoreComputer);
        EXPECT_TRUE(c.lblRis.Visible);
        // Only the stock takes a click now.
        EXPECT_TRUE(c.img_Carte.Enabled);
        EXPECT_TRUE(c.lblMazGioca.Visible);
        EXPECT_FALSE(c.lblComGioca.Visible);
        EXPECT_FALSE(c.lblGioGioca.Visible);
        EXPECT_FALSE(c.lblCom.Enabled);
        // Both hands stay locked until the click on the stock has collected the trick.
        for (std::int16_t slot = 1; slot <= 3; ++slot) {
            EXPECT_FALSE(c.imgCom[slot].Enabled);
            EXPECT_FALSE(c.imgGio[slot].Enabled);
        }
        EXPECT_FALSE(c.lblRisTot.Visible);
    }
}

// Points before the last trick, the trick itself and the result expected. The earlier points and
// those of the two cards must add up to 120.
struct CasoFinale {
    std::int16_t puntiComPrima;
    std::int16_t puntiGioPrima;
    const char* mano; // who led the last trick
    Carta gio;
    Carta com;
    const char* testo;
    Rgb colore;
    // A game played to its end on the same table before a new deal and this one.
    const CasoFinale* partitaPrima = nullptr;
};

// The last trick of the game, from the points before it, resolved.
void UltimaMano(Gioco& g, const CasoFinale& caso) {
    // Writes the end of a game straight into the record instead of playing the tricks before it.
    // The trump suit is not set here and stays that of the deal.
    Partita& p = g.partita;
    p.PuntiCom = caso.puntiComPrima;
    p.PuntiGio = caso.puntiGioPrima;
    // With 38 cards already taken, the last two bring the total to 40.
    p.NumPreseCom = 18;
    p.NumPreseGio = 20;
    // No cards left to play and an empty stock make this the last trick, so resolving it also
    // composes the result.
    p.CarteDaGiocare = 0;
    p.CarteMazzo = 0;
    p.Mano = caso.mano;
    p.ValoreGio = caso.gio.valore;
    p.SemeGio = caso.gio.seme;
    p.ValoreCom = caso.com.valore;
    p.SemeCom = caso.com.seme;
    // The pictures on the table are set to agree with the record, as the winner's thumbnails are
    // expected to repeat them.
    g.controlli.img_Gio.Figura = FiguraCarta(caso.gio.valore, caso.gio.seme);
    g.controlli.img_Com.Figura = FiguraCarta(caso.com.valore, caso.com.seme);
    ValutaMano(g);
}

TEST(ValutaMano, RisultatoDellaPartitaDopoLUltimaMano) {
    // clang-format off
    const CasoFinale vittoriaDelComputer{79, 30, "C", {Asse, Coppe}, {Quattro, Spadi},
                                         "Vince la partita il COMPUTER per 90 a 30",
                                         ColoreComputer};
    // In the computer's win its Quattro di Spadi was led and the Asse di Coppe is no trump, so it
    // takes 11 points: 79 + 11 = 90 against 30. In the draw the computer's Tre adds 10 to its 50,
    // which makes 60 each.
    const CasoFinale casi[] = {
        {50, 60, "G", {Due, Spadi}, {Tre, Spadi}, "La partita termina in PAREGGIO per 60 a 60",
         ColoreRisultato},
        vittoriaDelComputer,
        {10, 106, "G", {Re, Spadi}, {Due, Spadi}, "Vince la partita il GIOCATORE per 110 a 10",
         ColoreGiocatore},
        {0, 120, "G", {Due, Spadi}, {Quattro, Coppe}, "Vince la partita il GIOCATORE per 120 a 0",
         ColoreGiocatore},
        // The draw takes back the result colour that the winner's game left on the label.
        {50, 60, "G", {Due, Spadi}, {Tre, Spadi}, "La partita termina in PAREGGIO per 60 a 60",
         ColoreRisultato, &vittoriaDelComputer},
    };
    // clang-format on
    for (const CasoFinale& caso : casi) {
        // The suffix tells the two draws apart, since their result text is the same.
        SCOPED_TRACE(caso.partitaPrima ? std::string(caso.testo) + " after a won game"
                                       : caso.testo);
        Copione copione;
        // One deal is scripted for each game started, so a case with an earlier game needs a
        // second one for its new deal. The trump is Bastoni, a suit that none of the last tricks
        // contains.
        for (int partite = caso.partitaPrima ? 2 : 1; partite > 0; --partite) {
            copione.Distribuzione({Sette, Bastoni},
                                  {{{Asse, Denari}, {Due, Denari}, {Tre, Denari}}},
                                  {{{Asse, Bastoni}, {Due, Bastoni}, {Tre, Bastoni}}}, 1);
        }
        Gioco g = Avviato(copione);
        if (caso.partitaPrima) {
            UltimaMano(g, *caso.partitaPrima);
            ClickImgCarte(g);
            // The label must really hold the winner's colour at this point, or the draw that
            // follows would prove nothing about resetting it.
            ASSERT_EQ(g.controlli.lblRisTot.Colore, caso.partitaPrima->colore);
            MenuNuovaPartita(g);
        }
        UltimaMano(g, caso);
        EXPECT_EQ(copione.Restanti(), 0u);
        const Partita& p = g.partita;
        // Guards the table itself: a case with wrong starting points fails here.
        EXPECT_EQ(p.PuntiCom + p.PuntiGio, 120);
        EXPECT_EQ(g.controlli.lblRisTot.Testo, caso.testo);
        EXPECT_EQ(g.controlli.lblRisTot.Colore, caso.colore);
        EXPECT_EQ(g.controlli.lblRisTotX.Testo, caso.testo);
        // The second label keeps the plain result colour even when the first one takes the
        // winner's.
        EXPECT_EQ(g.controlli.lblRisTotX.Colore, ColoreRisultato);
        // Composed, but shown only by the click on the stock.
        EXPECT_FALSE(g.controlli.lblRisTot.Visible);
        EXPECT_FALSE(g.controlli.lblRisTotX.Visible);
    }
}

} // namespace
} // namespace sorvanta
