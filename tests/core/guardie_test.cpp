// The preconditions that no click can break, broken on purpose: each stops the program with a
// message naming the invariant, before anything reads outside its table or a card is lost.
#include "copione.h"

#include <gtest/gtest.h>

namespace sorvanta {
namespace {

using namespace copione;

Gioco Distribuito() {
    Copione copione;
    copione.Distribuzione(kSorvanta, kComputer, kGiocatore, 1);
    return Avviato(copione);
}

void SvuotaMazzo(Gioco& g) {
    for (auto& riga : g.partita.Mazzo) {
        riga.fill(0);
    }
}

TEST(GuardieDeathTest, EstraiCartaDaUnMazzoVuoto) {
    Gioco g = Distribuito();
    SvuotaMazzo(g);
    std::int16_t v = 0;
    std::int16_t s = 0;
    EXPECT_DEATH(EstraiCarta(g, v, s),
                 "broken invariant: EstraiCarta needs a card still in the deck");
    // A refill would have shown picture 10 * 0 + 0 - 10 for the missing card.
    g.partita.CarteGio[2][1] = 0;
    g.partita.CarteGio[2][2] = 0;
    EXPECT_DEATH(PescaCarte(g, "G"), "EstraiCarta needs a card still in the deck");
}

// The script holds no more values: a draw before the search for a slot would fail on the
// script, not on the hand.
TEST(GuardieDeathTest, PescaInUnaManoPiena) {
    Gioco g = Distribuito();
    EXPECT_DEATH(PescaCarte(g, "G"), "broken invariant: a refill needs an empty slot in the hand");
    // The winner has room, the other side not: the winner's card is drawn, the other's is not.
    g.partita.CarteGio[1][1] = 0;
    g.partita.CarteGio[1][2] = 0;
    EXPECT_DEATH(
        {
            g.casuale = Copione().Pesca({Quattro, Spadi}).Fonte();
            PescaCarte(g, "G");
        },
        "a refill needs an empty slot in the hand");
}

TEST(GuardieDeathTest, AvvioSenzaFonteCasuale) {
    Gioco g;
    EXPECT_DEATH(Avvio(g), "broken invariant: Avvio needs the game's random source");
}

} // namespace
} // namespace sorvanta
