// The reply strategy on hand-built positions: the worked examples, the class boundaries and the
// preferences of each sub-strategy.
#include "computer/risposta.h"
#include "posizione.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace sorvanta {
namespace {

using namespace prova;

enum class Sotto { Scarto, Presa, Taglio, Minimo };

// The sub-strategies of each class of card led, in the order they are tried.
std::vector<Sotto> Sequenza(const Partita& partita) {
    const bool sorvanta = partita.SemeGio == partita.SemeSorvanta;
    const bool basso = partita.PuntiValore[partita.ValoreGio] < 4;
    if (sorvanta && basso) {
        return {Sotto::Scarto, Sotto::Minimo};
    }
    if (sorvanta || basso) {
        return {Sotto::Presa, Sotto::Scarto, Sotto::Minimo};
    }
    return {Sotto::Presa, Sotto::Taglio, Sotto::Scarto, Sotto::Minimo};
}

void Esegui(Sotto sotto, const Partita& partita, Decisione& decisione) {
    switch (sotto) {
    case Sotto::Scarto:
        CercaScarto(partita, decisione);
        break;
    case Sotto::Presa:
        CercaPresa(partita, decisione, partita.PuntiValore[partita.ValoreGio]);
        break;
    case Sotto::Taglio:
        CercaTaglio(partita, decisione);
        break;
    case Sotto::Minimo:
        CercaMinimo(partita, decisione);
        break;
    }
}

// CercaRisposta from every random default the frame could have drawn: a held slot.
std::vector<std::int16_t> Risposte(const Partita& partita) {
    std::vector<std::int16_t> risposte;
    for (std::int16_t predefinita = 1; predefinita <= 3; ++predefinita) {
        if (partita.CarteCom[predefinita][1] > 0) {
            Decisione decisione;
            decisione.Scelta = predefinita;
            CercaRisposta(partita, decisione);
            risposte.push_back(decisione.Scelta);
        }
    }
    return risposte;
}

struct Esempio {
    std::string nome;
    Carta giocata;
    std::array<Carta, 3> mano;
    Sotto decide;
    std::optional<std::array<std::int16_t, 3>> punteggi; // for the sub-strategies that score
    std::int16_t giocata_slot;
};

// Rows print as their names: their bytes hold padding that changes from build to build.
void PrintTo(const Esempio& e, std::ostream* os) {
    *os << e.nome;
}

class EsempiRisposta : public testing::TestWithParam<Esempio> {};

// Trump Denari throughout. Each example checks the slot played, that the sub-strategies before
// the deciding one name nothing, and the deciding one's scores.
TEST_P(EsempiRisposta, DecideLaSottoStrategiaGiusta) {
    const Esempio& e = GetParam();
    const Partita partita = Posizione(Denari, e.mano, e.giocata);

    for (std::int16_t slot : Risposte(partita)) {
        EXPECT_EQ(slot, e.giocata_slot);
    }

    Decisione decisione;
    decisione.Scelta = 3;
    bool deciso = false;
    for (Sotto sotto : Sequenza(partita)) {
        Esegui(sotto, partita, decisione);
        if (sotto == e.decide) {
            EXPECT_EQ(decisione.Scelta, e.giocata_slot);
            if (e.punteggi) {
                EXPECT_EQ(decisione.Punteggio[1], (*e.punteggi)[0]);
                EXPECT_EQ(decisione.Punteggio[2], (*e.punteggi)[1]);
                EXPECT_EQ(decisione.Punteggio[3], (*e.punteggi)[2]);
            }
            deciso = true;
            break;
        }
        EXPECT_EQ(decisione.Scelta, 0) << "an earlier sub-strategy named a slot";
    }
    EXPECT_TRUE(deciso) << "the deciding sub-strategy is not in this class's sequence";
}

INSTANTIATE_TEST_SUITE_P(
    Esempi, EsempiRisposta,
    testing::Values(Esempio{"SetteDenari",
                            {Sette, Denari},
                            {{{Asse, Coppe}, {Cinque, Spadi}, {Re, Denari}}},
                            Sotto::Scarto,
                            std::nullopt,
                            2},
                    Esempio{"QuattroDenari",
                            {Quattro, Denari},
                            {{{Asse, Denari}, {Quattro, Coppe}, {Re, Denari}}},
                            Sotto::Scarto,
                            std::nullopt,
                            2},
                    Esempio{"FanteDenari",
                            {Fante, Denari},
                            {{{Asse, Coppe}, {Re, Spadi}, {Cinque, Denari}}},
                            Sotto::Minimo,
                            std::array<std::int16_t, 3>{11, 4, 4},
                            3},
                    Esempio{"ReDenari",
                            {Re, Denari},
                            {{{Tre, Denari}, {Asse, Denari}, {Quattro, Coppe}}},
                            Sotto::Presa,
                            std::array<std::int16_t, 3>{10, 11, 0},
                            2},
                    Esempio{"CavalloCoppe",
                            {Cavallo, Coppe},
                            {{{Re, Coppe}, {Asse, Coppe}, {Due, Spadi}}},
                            Sotto::Presa,
                            std::array<std::int16_t, 3>{4, 11, 0},
                            2},
                    Esempio{"DueBastoni",
                            {Due, Bastoni},
                            {{{Sette, Bastoni}, {Re, Denari}, {Tre, Denari}}},
                            Sotto::Scarto,
                            std::nullopt,
                            1},
                    Esempio{"CinqueCoppe",
                            {Cinque, Coppe},
                            {{{Asse, Denari}, {Sette, Coppe}, {Tre, Bastoni}}},
                            Sotto::Scarto,
                            std::nullopt,
                            2},
                    Esempio{"ReCoppe",
                            {Re, Coppe},
                            {{{Sei, Coppe}, {Tre, Coppe}, {Due, Denari}}},
                            Sotto::Presa,
                            std::array<std::int16_t, 3>{0, 10, 0},
                            2},
                    Esempio{"AsseBastoni",
                            {Asse, Bastoni},
                            {{{Fante, Denari}, {Quattro, Denari}, {Re, Spadi}}},
                            Sotto::Taglio,
                            std::array<std::int16_t, 3>{2, 1, 100},
                            2},
                    Esempio{"ReSpadi",
                            {Re, Spadi},
                            {{{Due, Denari}, {Sei, Denari}, {Asse, Coppe}}},
                            Sotto::Taglio,
                            std::array<std::int16_t, 3>{1, 1, 100},
                            2},
                    Esempio{"TreSpadi",
                            {Tre, Spadi},
                            {{Vuoto, {Cavallo, Denari}, {Sette, Coppe}}},
                            Sotto::Taglio,
                            std::array<std::int16_t, 3>{1000, 3, 100},
                            2},
                    Esempio{"AsseCoppe",
                            {Asse, Coppe},
                            {{{Quattro, Coppe}, {Re, Spadi}, {Fante, Bastoni}}},
                            Sotto::Scarto,
                            std::nullopt,
                            1}),
    [](const testing::TestParamInfo<Esempio>& info) { return info.param.nome; });

struct Caso {
    std::string nome;
    Carta giocata;
    std::array<Carta, 3> mano;
    std::int16_t giocata_slot;
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

class CasiRisposta : public testing::TestWithParam<Caso> {};

TEST_P(CasiRisposta, GiocaLoSlotAtteso) {
    const Caso& c = GetParam();
    for (std::int16_t slot : Risposte(Posizione(Denari, c.mano, c.giocata))) {
        EXPECT_EQ(slot, c.giocata_slot);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, CasiRisposta,
    testing::Values(
        // A Cavallo is low and a Re high, in either suit: only against a high plain card does
        // the computer cut, and only against a high trump does it try to take with a trump.
        Caso{"CavalloPianoBasso", {Cavallo, Coppe}, {{{Due, Denari}, {Cinque, Spadi}, Vuoto}}, 2},
        Caso{"RePianoAlto", {Re, Coppe}, {{{Due, Denari}, {Cinque, Spadi}, Vuoto}}, 1},
        Caso{"CavalloSorvantaBasso",
             {Cavallo, Denari},
             {{{Tre, Denari}, {Cinque, Spadi}, Vuoto}},
             2},
        Caso{"ReSorvantaAlto", {Re, Denari}, {{{Tre, Denari}, {Cinque, Spadi}, Vuoto}}, 1},
        // Three trumps against a low trump: the least p + 4, the Quattro.
        Caso{"TreCarteDiSorvanta",
             {Sette, Denari},
             {{{Asse, Denari}, {Quattro, Denari}, {Re, Denari}}},
             2},
        // A high plain card, no card of its suit and no trump: a worthless plain card if held,
        // the first of two where the cheapest card would be the later one, else the cheapest.
        Caso{
            "AltoScartaLiscio", {Asse, Coppe}, {{{Re, Spadi}, {Cinque, Bastoni}, {Sei, Spadi}}}, 2},
        Caso{"AltoSenzaLiscio", {Asse, Coppe}, {{{Re, Spadi}, {Tre, Spadi}, {Fante, Bastoni}}}, 3},
        // Several worthless plain cards: the lowest-numbered slot is thrown.
        Caso{"ScartoPiuBasso",
             {Sette, Denari},
             {{{Cinque, Spadi}, {Quattro, Coppe}, {Due, Bastoni}}},
             1},
        // Against a low plain card the hand cannot take, two worthless plain cards: the throw is
        // tried before the cheapest card, which would play the later of the two.
        Caso{"ScartoPrimaDelMinimo",
             {Fante, Coppe},
             {{{Cinque, Spadi}, {Sei, Bastoni}, {Asse, Denari}}},
             1},
        // Several worthless trumps: the cut uses the highest-numbered slot.
        Caso{"TaglioPiuAlto",
             {Asse, Coppe},
             {{{Due, Denari}, {Sette, Denari}, {Quattro, Denari}}},
             3},
        // A worthless card is never taken for a CercaPresa candidate, even one that would win:
        // the Sette on a led Quattro gives way to a Due of another suit.
        Caso{"PresaMaiSenzaPunti",
             {Quattro, Coppe},
             {{{Sette, Coppe}, {Due, Spadi}, {Re, Spadi}}},
             2},
        // Face values, not trick strength: on a led Tre only the Due of its suit passes the
        // first scan, ahead of a Quattro of that suit in a lower slot.
        Caso{"ScartoSottoIlTre", {Tre, Coppe}, {{{Quattro, Coppe}, {Due, Coppe}, {Re, Spadi}}}, 2},
        // On a led Asse no card of its suit passes the first scan.
        Caso{"ScartoSottoLAsse",
             {Asse, Coppe},
             {{{Quattro, Coppe}, {Re, Spadi}, {Sei, Bastoni}}},
             3},
        // An empty slot reads as a worthless plain card of suit 0 and must never be thrown.
        Caso{"VuotoMaiScartato", {Sette, Denari}, {{Vuoto, {Re, Spadi}, {Asse, Coppe}}}, 2}),
    [](const testing::TestParamInfo<Caso>& info) { return info.param.nome; });

// With one card in the hand that card is played, whatever the class of the card led.
TEST(CercaRisposta, UnaSolaCartaSempreGiocata) {
    const std::array<Carta, 4> giocate = {Carta{Sette, Denari}, Carta{Asse, Denari},
                                          Carta{Due, Coppe}, Carta{Asse, Coppe}};
    const std::array<Carta, 6> carte = {Carta{Asse, Denari},  Carta{Due, Denari},
                                        Carta{Cinque, Coppe}, Carta{Tre, Coppe},
                                        Carta{Fante, Spadi},  Carta{Asse, Bastoni}};
    for (const Carta& giocata : giocate) {
        for (const Carta& carta : carte) {
            for (std::int16_t slot = 1; slot <= 3; ++slot) {
                std::array<Carta, 3> mano{};
                mano[slot - 1] = carta;
                for (std::int16_t risposta : Risposte(Posizione(Denari, mano, giocata))) {
                    EXPECT_EQ(risposta, slot);
                }
            }
        }
    }
}

// Every sub-strategy drops what Scelta held, even when it finds nothing.
TEST(CercaRisposta, OgniSottoStrategiaAzzeraLaScelta) {
    const Partita partita =
        Posizione(Denari, {{{Asse, Coppe}, {Re, Spadi}, {Tre, Bastoni}}}, {Asse, Denari});
    for (Sotto sotto : {Sotto::Scarto, Sotto::Presa, Sotto::Taglio}) {
        Decisione decisione;
        decisione.Scelta = 2;
        Esegui(sotto, partita, decisione);
        EXPECT_EQ(decisione.Scelta, 0);
    }
}

} // namespace
} // namespace sorvanta
