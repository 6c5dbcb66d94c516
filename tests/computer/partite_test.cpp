// Whole seeded games in automatic mode: at every computer turn the decision returns a held slot,
// changes nothing, ignores the incoming slot, the player's hand and the stock, and is the card
// that the click on the computer's hand actually plays.
#include "computer/scelta_computer.h"
#include "core/gioco.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace sorvanta {
namespace {

// What a computer that could see the other hand or the stock would decide differently on.
Partita SenzaSegreti(Partita partita) {
    for (std::int16_t k = 1; k <= 3; ++k) {
        partita.CarteGio[k][1] = 0;
        partita.CarteGio[k][2] = 0;
    }
    for (auto& riga : partita.Mazzo) {
        riga.fill(0);
    }
    return partita;
}

void ControllaDecisione(const Gioco& gioco, std::int16_t& attesa) {
    const Partita& p = gioco.partita;
    const Partita prima = p;
    attesa = SceltaComputer(p, CasualeDaSeme(11), 1, p.Mano);
    ASSERT_GE(attesa, 1);
    ASSERT_LE(attesa, 3);
    EXPECT_GT(p.CarteCom[attesa][1], 0);
    EXPECT_EQ(p, prima);
    for (std::int16_t arrivo = 2; arrivo <= 3; ++arrivo) {
        EXPECT_EQ(SceltaComputer(p, CasualeDaSeme(11), arrivo, p.Mano), attesa);
    }
    // The strategies always replace the random default, so another source decides the same.
    EXPECT_EQ(SceltaComputer(p, CasualeDaSeme(12), 1, p.Mano), attesa);
    EXPECT_EQ(SceltaComputer(SenzaSegreti(p), CasualeDaSeme(11), 1, p.Mano), attesa);
}

TEST(PartiteAutomatiche, LeStrategieGiocanoOgniCartaDelComputer) {
    std::int64_t decisioni = 0;
    for (std::uint64_t seme = 1; seme <= 300; ++seme) {
        Gioco gioco;
        gioco.casuale = CasualeDaSeme(seme);
        std::mt19937 giocatore(static_cast<std::uint32_t>(seme));
        Avvio(gioco);
        const Partita& p = gioco.partita;
        const Controlli& c = gioco.controlli;
        while (p.NumGiocate < 40 || c.img_Carte.Enabled) {
            if (c.img_Carte.Enabled) {
                ClickImgCarte(gioco);
                if (p.CarteDaGiocare == 0) {
                    break;
                }
            } else if (c.lblCom.Enabled) {
                std::int16_t attesa = 0;
                ControllaDecisione(gioco, attesa);
                if (testing::Test::HasFatalFailure()) {
                    return;
                }
                const std::int16_t valore = p.CarteCom[attesa][1];
                const std::int16_t seme_carta = p.CarteCom[attesa][2];
                // Clicking any held card of the computer, or its label, plays the same card.
                const std::int16_t cliccata = static_cast<std::int16_t>(1 + giocatore() % 3);
                if (p.CarteCom[cliccata][1] > 0) {
                    ClickImgCom(gioco, cliccata);
                } else {
                    ClickLblCom(gioco);
                }
                EXPECT_EQ(p.ValoreCom, valore);
                EXPECT_EQ(p.SemeCom, seme_carta);
                EXPECT_EQ(p.CarteCom[attesa][1], 0);
                ++decisioni;
            } else {
                ASSERT_TRUE(p.CarteGio[1][1] > 0 || p.CarteGio[2][1] > 0 || p.CarteGio[3][1] > 0)
                    << "the player's turn with an empty hand";
                std::int16_t slot = 0;
                do {
                    slot = static_cast<std::int16_t>(1 + giocatore() % 3);
                } while (p.CarteGio[slot][1] <= 0);
                ASSERT_TRUE(c.imgGio[slot].Enabled) << "nobody's turn in the middle of a game";
                ClickImgGio(gioco, slot);
            }
        }
        EXPECT_EQ(p.NumGiocate, 40);
        EXPECT_EQ(p.PuntiCom + p.PuntiGio, 120);
    }
    EXPECT_EQ(decisioni, 300 * 20);
}

} // namespace
} // namespace sorvanta
