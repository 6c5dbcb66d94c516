// The frame of the computer's decision: the two selection rules, the random default draw, the
// dispatch between lead and reply, and that the decision reads the game state and writes nothing.
#include "computer/scelta_computer.h"
#include "posizione.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace sorvanta {
namespace {

using namespace prova;

struct Selezione {
    const char* nome;
    std::array<std::int16_t, 3> punteggi;
    std::array<bool, 3> tiene;
    std::int16_t minima; // 0: the rule is not used with these scores
    std::int16_t massima;
};

// A row prints as its name: its bytes hold padding that changes from build to build.
void PrintTo(const Selezione& s, std::ostream* os) {
    *os << s.nome;
}

class RegoleDiSelezione : public testing::TestWithParam<Selezione> {};

TEST_P(RegoleDiSelezione, PariAlloSlotPiuAlto) {
    const Selezione& s = GetParam();
    const Partita partita = Posizione(
        Denari, {{s.tiene[0] ? Carta{Re, Spadi} : Vuoto, s.tiene[1] ? Carta{Re, Coppe} : Vuoto,
                  s.tiene[2] ? Carta{Re, Bastoni} : Vuoto}});
    Decisione decisione;
    for (std::int16_t k = 1; k <= 3; ++k) {
        decisione.Punteggio[k] = s.punteggi[k - 1];
    }
    if (s.minima != 0) {
        decisione.Scelta = 0;
        SceltaMinima(partita, decisione);
        EXPECT_EQ(decisione.Scelta, s.minima);
    }
    if (s.massima != 0) {
        decisione.Scelta = 0;
        SceltaMassima(partita, decisione);
        EXPECT_EQ(decisione.Scelta, s.massima);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Esempi, RegoleDiSelezione,
    testing::Values(Selezione{"PariInBasso", {5, 5, 9}, {true, true, true}, 2, 3},
                    Selezione{"TuttiPari", {3, 3, 3}, {true, true, true}, 3, 3},
                    Selezione{"PariInAlto", {9, 5, 5}, {true, true, true}, 3, 1},
                    Selezione{"VuotoMaiIlMinimo", {1000, 4, 4}, {false, true, true}, 3, 0},
                    Selezione{"VuotoMaiIlMassimo", {-1000, 11, 2}, {false, true, true}, 0, 2},
                    // Every slot is compared with both others: slot 3 is not the least here.
                    Selezione{"OgniSlotControEntrambi", {2, 7, 5}, {true, true, true}, 1, 2}),
    [](const testing::TestParamInfo<Selezione>& info) { return std::string(info.param.nome); });

TEST(RegoleDiSelezione, SenzaCarteLaSceltaResta) {
    const Partita partita = Posizione(Denari, {{Vuoto, Vuoto, Vuoto}});
    Decisione decisione;
    decisione.Scelta = 2;
    decisione.Punteggio = {0, 1000, 1000, 1000};
    SceltaMinima(partita, decisione);
    EXPECT_EQ(decisione.Scelta, 2);
    SceltaMassima(partita, decisione);
    EXPECT_EQ(decisione.Scelta, 2);
}

// A random source that hands out the scripted values in order and counts what it gave.
struct Copione {
    std::vector<double> valori;
    std::size_t dati = 0;
};

Casuale DaCopione(const std::shared_ptr<Copione>& copione) {
    return [copione]() {
        if (copione->dati >= copione->valori.size()) {
            ADD_FAILURE() << "more draws than scripted";
            return 0.0;
        }
        return copione->valori[copione->dati++];
    };
}

// The reply to a led Asse di Coppe is the cut with the Due di Denari in slot 1; the lead is the
// blank Sette di Spadi in slot 2 (scores 5, 0, 4).
Partita DueStrategie() {
    return Posizione(Denari, {{{Due, Denari}, {Sette, Spadi}, {Re, Bastoni}}}, {Asse, Coppe});
}

TEST(SceltaComputer, LaStrategiaDecideDopoLaEstrazione) {
    const Partita partita = DueStrategie();
    for (const auto& [mano, attesa] : {std::pair<std::string, std::int16_t>{"G", 1}, {"C", 2}}) {
        // 0.5 gives r = 6, thrown away; 0.25 gives slot 3, the default the strategy replaces.
        auto copione = std::make_shared<Copione>(Copione{{0.5, 0.25}});
        EXPECT_EQ(SceltaComputer(partita, DaCopione(copione), 1, mano), attesa) << mano;
        EXPECT_EQ(copione->dati, 2U) << mano;
    }
}

TEST(SceltaComputer, LeEstrazioniScartateSonoConsumate) {
    // Slot 1 is empty: 0.5 (r = 6) and 0.05 (slot 1, empty) are thrown away, 0.15 gives slot 2.
    const Partita partita =
        Posizione(Denari, {{Vuoto, {Re, Spadi}, {Sette, Coppe}}}, {Asse, Coppe});
    auto copione = std::make_shared<Copione>(Copione{{0.5, 0.05, 0.15, 0.25}});
    const std::int16_t scelta = SceltaComputer(partita, DaCopione(copione), 1, "G");
    EXPECT_EQ(copione->dati, 3U);
    EXPECT_NE(scelta, 1);
    EXPECT_EQ(scelta, 3); // the worthless plain card, thrown
}

TEST(SceltaComputer, UnaSolaCartaSempreQuellaSlot) {
    const std::vector<double> estrazioni = {0.95, 0.35, 0.0, 0.1, 0.2, 0.29, 0.99};
    for (std::int16_t slot = 1; slot <= 3; ++slot) {
        for (const std::string mano : {"G", "C"}) {
            std::array<Carta, 3> carte{};
            carte[slot - 1] = {Asse, Spadi};
            Partita partita = Posizione(Denari, carte, {Tre, Spadi});
            partita.CarteDaGiocare = 2;
            auto copione = std::make_shared<Copione>(Copione{estrazioni});
            EXPECT_EQ(SceltaComputer(partita, DaCopione(copione), 1, mano), slot) << mano;
        }
    }
}

TEST(SceltaComputer, LoSlotInArrivoNonConta) {
    const Partita partita = DueStrategie();
    for (const std::string mano : {"G", "C"}) {
        std::vector<std::int16_t> risultati;
        for (std::int16_t arrivo = 1; arrivo <= 3; ++arrivo) {
            auto copione = std::make_shared<Copione>(Copione{{0.75, 0.2}});
            risultati.push_back(SceltaComputer(partita, DaCopione(copione), arrivo, mano));
        }
        EXPECT_EQ(risultati[0], risultati[1]) << mano;
        EXPECT_EQ(risultati[0], risultati[2]) << mano;
    }
}

// Only "C" exactly is the computer's lead; any other code is a reply.
TEST(SceltaComputer, SoloCMaiuscoloGuida) {
    const Partita partita = DueStrategie();
    for (const std::string mano : {"G", "c", "", "CC"}) {
        auto copione = std::make_shared<Copione>(Copione{{0.0}});
        EXPECT_EQ(SceltaComputer(partita, DaCopione(copione), 1, mano), 1) << "'" << mano << "'";
    }
}

TEST(SceltaComputer, NonCambiaLaPartita) {
    Partita partita = DueStrategie();
    Prende(partita.PreseCom, {{Tre, Spadi}, {Due, Coppe}});
    Prende(partita.PreseGio, {{Re, Denari}, {Sei, Bastoni}});
    partita.CarteDaGiocare = 34;
    partita.CarteGio[1][1] = Cavallo;
    partita.CarteGio[1][2] = Coppe;
    const Partita prima = partita;
    for (const std::string mano : {"G", "C"}) {
        auto copione = std::make_shared<Copione>(Copione{{0.05}});
        SceltaComputer(partita, DaCopione(copione), 2, mano);
        EXPECT_EQ(partita, prima) << mano;
    }
}

} // namespace
} // namespace sorvanta
