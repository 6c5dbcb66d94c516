// The lead strategy on hand-built positions: the unseen-card count, the trump count with the
// face-up trump card, both ladders of rungs and the worked examples.
#include "computer/uscita.h"
#include "posizione.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace sorvanta {
namespace {

using namespace prova;

std::vector<Carta> TuttoIlSeme(std::int16_t seme) {
    std::vector<Carta> carte;
    for (std::int16_t v = 1; v <= 10; ++v) {
        carte.push_back({v, seme});
    }
    return carte;
}

void Prende(Matrice& prese, const std::vector<Carta>& carte) {
    for (const Carta& c : carte) {
        prese[c.valore][c.seme] = 1;
    }
}

Decisione Uscita(const Partita& partita, std::int16_t predefinita = 0) {
    Decisione decisione;
    decisione.Scelta = predefinita;
    CercaUscita(partita, decisione);
    return decisione;
}

std::array<std::int16_t, 3> Punteggi(const Decisione& d) {
    return {d.Punteggio[1], d.Punteggio[2], d.Punteggio[3]};
}

std::int16_t NonVisteDi(const Partita& partita, std::int16_t seme) {
    Conteggio conteggio;
    ContaNonViste(partita, seme, conteggio);
    return conteggio.NumNonViste;
}

std::int16_t Fuori(const Partita& partita) {
    Conteggio conteggio;
    ContaSorvantaFuori(partita, conteggio);
    return conteggio.SorvantaFuori;
}

// Lead of trick 5, trump Coppe, the Sette di Coppe face up; eight cards taken by both sides.
Partita Esempio1(Carta primo) {
    Partita partita = Posizione(Coppe, {{primo, {Asse, Coppe}, {Cinque, Denari}}});
    partita.CarteDaGiocare = 32;
    Prende(partita.PreseCom, {{Asse, Spadi}, {Due, Denari}, {Due, Bastoni}, {Sei, Bastoni}});
    Prende(partita.PreseGio,
           {{Tre, Spadi}, {Quattro, Bastoni}, {Cinque, Bastoni}, {Sette, Bastoni}});
    return partita;
}

TEST(CercaUscita, EsempioConSorvantaFuori) {
    const Partita partita = Esempio1({Re, Spadi});
    Conteggio conteggio;
    ContaNonViste(partita, Coppe, conteggio);
    EXPECT_EQ(conteggio.NumNonViste, 9);
    EXPECT_EQ(Fuori(partita), 8);
    EXPECT_EQ(NonVisteDi(partita, Spadi), 7);
    EXPECT_EQ(NonVisteDi(partita, Denari), 8);

    const Decisione d = Uscita(partita, 2);
    EXPECT_EQ(Punteggi(d), (std::array<std::int16_t, 3>{-900, 16, 0}));
    EXPECT_EQ(d.Scelta, 1);
}

// The Quattro di Denari in place of the Re: two equal least scores, the higher slot is led.
TEST(CercaUscita, EsempioConSorvantaFuoriQuattroDiDenari) {
    const Decisione d = Uscita(Esempio1({Quattro, Denari}), 1);
    EXPECT_EQ(Punteggi(d), (std::array<std::int16_t, 3>{0, 16, 0}));
    EXPECT_EQ(d.Scelta, 3);
}

// Lead of trick 18, trump Bastoni: every trump gone but the Fante the computer holds; the Tre di
// Denari is in the player's hand.
TEST(CercaUscita, EsempioSenzaSorvantaFuori) {
    Partita partita = Posizione(Bastoni, {{{Fante, Bastoni}, {Tre, Spadi}, {Cavallo, Denari}}});
    partita.CarteDaGiocare = 6;
    std::vector<Carta> bastoni = TuttoIlSeme(Bastoni);
    bastoni.erase(bastoni.begin() + (Fante - 1));
    Prende(partita.PreseGio, {bastoni.begin(), bastoni.begin() + 5});
    Prende(partita.PreseCom, {bastoni.begin() + 5, bastoni.end()});
    Prende(partita.PreseCom, {{Asse, Spadi}, {Due, Denari}});
    Prende(partita.PreseGio, {{Asse, Denari}, {Re, Denari}});

    EXPECT_EQ(NonVisteDi(partita, Bastoni), 0);
    EXPECT_EQ(Fuori(partita), 0);
    const Decisione d = Uscita(partita, 1);
    EXPECT_EQ(Punteggi(d), (std::array<std::int16_t, 3>{7, -900, -500}));
    EXPECT_EQ(d.Scelta, 2);
}

struct Gradino {
    std::string nome;
    bool sorvanta_fuori;
    std::vector<Carta> prese;
    std::array<Carta, 3> mano;
    std::array<std::int16_t, 3> punteggi;
    std::int16_t guida;
};

// A row prints as its name: its bytes hold padding that changes from build to build.
void PrintTo(const Gradino& g, std::ostream* os) {
    *os << g.nome;
}

class Gradini : public testing::TestWithParam<Gradino> {};

// Trump Bastoni. With trumps out it is the lead of trick 5 and no Bastoni is taken; with none out
// it is trick 18 and every Bastoni has been taken.
TEST_P(Gradini, Punteggio) {
    const Gradino& g = GetParam();
    Partita partita = Posizione(Bastoni, g.mano);
    if (g.sorvanta_fuori) {
        partita.CarteDaGiocare = 32;
    } else {
        partita.CarteDaGiocare = 6;
        Prende(partita.PreseGio, TuttoIlSeme(Bastoni));
    }
    Prende(partita.PreseCom, g.prese);
    ASSERT_EQ(Fuori(partita) != 0, g.sorvanta_fuori);

    const Decisione d = Uscita(partita);
    EXPECT_EQ(Punteggi(d), g.punteggi);
    EXPECT_EQ(d.Scelta, g.guida);
}

std::vector<Carta> SpadiTranne(std::int16_t valore) {
    std::vector<Carta> carte = TuttoIlSeme(Spadi);
    carte.erase(carte.begin() + (valore - 1));
    return carte;
}

INSTANTIATE_TEST_SUITE_P(
    Uscite, Gradini,
    testing::Values(
        // No trump out.
        Gradino{"AsseSempre", false, {}, {{{Asse, Spadi}, Vuoto, Vuoto}}, {-1000, 1000, 1000}, 1},
        // Rung 1 comes before rung 4: a suit with nothing left unseen.
        Gradino{"AssePrimaDelSemeFinito",
                false,
                SpadiTranne(Asse),
                {{Vuoto, {Asse, Spadi}, Vuoto}},
                {1000, -1000, 1000},
                2},
        // The computer's own Asse counts as seen.
        Gradino{"TreConLAsseInMano",
                false,
                {},
                {{{Tre, Spadi}, {Asse, Spadi}, {Sette, Coppe}}},
                {-900, -1000, 0},
                2},
        Gradino{"TreConLAsseFuori", false, {}, {{{Tre, Spadi}, Vuoto, Vuoto}}, {10, 1000, 1000}, 1},
        Gradino{"ReSenzaAsseETre",
                false,
                {{Asse, Spadi}, {Tre, Spadi}},
                {{{Re, Spadi}, {Cavallo, Coppe}, Vuoto}},
                {-800, 3, 1000},
                1},
        Gradino{"FiguraDiSemeFinito",
                false,
                SpadiTranne(Cavallo),
                {{{Cavallo, Spadi}, {Sette, Coppe}, Vuoto}},
                {-700, 0, 1000},
                1},
        Gradino{"LiscioDiSemeFinito",
                false,
                SpadiTranne(Cinque),
                {{{Cinque, Spadi}, {Re, Coppe}, Vuoto}},
                {-600, 4, 1000},
                1},
        // Rung 6 needs the Due, not the Tre; the Re may be the card itself.
        Gradino{"CavalloAsseDueRe",
                false,
                {{Asse, Spadi}, {Due, Spadi}, {Re, Spadi}},
                {{{Cavallo, Spadi}, {Sette, Coppe}, Vuoto}},
                {-500, 0, 1000},
                1},
        Gradino{"ReAsseDue",
                false,
                {{Asse, Spadi}, {Due, Spadi}},
                {{{Re, Spadi}, Vuoto, Vuoto}},
                {-500, 1000, 1000},
                1},
        Gradino{"CavalloAsseTre",
                false,
                {{Asse, Spadi}, {Tre, Spadi}},
                {{{Cavallo, Spadi}, {Sette, Coppe}, Vuoto}},
                {-400, 0, 1000},
                1},
        Gradino{"CavalloAsseTreNonDue",
                false,
                {{Asse, Spadi}, {Tre, Spadi}, {Re, Spadi}},
                {{{Cavallo, Spadi}, Vuoto, Vuoto}},
                {-400, 1000, 1000},
                1},
        Gradino{"NessunGradino",
                false,
                {{Due, Spadi}, {Re, Spadi}},
                {{{Cavallo, Spadi}, {Sette, Coppe}, {Fante, Denari}}},
                {3, 0, 2},
                2},
        // Trumps out.
        Gradino{"FiguraSemeFinitoConSorvanta",
                true,
                SpadiTranne(Re),
                {{{Re, Spadi}, {Sette, Coppe}, Vuoto}},
                {-1000, 0, 1000},
                1},
        Gradino{"FanteSenzaAsseETre",
                true,
                {{Asse, Spadi}, {Tre, Spadi}},
                {{{Fante, Spadi}, {Sette, Coppe}, Vuoto}},
                {-900, 0, 1000},
                1},
        Gradino{"LiscioSemeFinitoConSorvanta",
                true,
                SpadiTranne(Sei),
                {{{Sei, Spadi}, {Fante, Coppe}, Vuoto}},
                {-800, 2, 1000},
                1},
        Gradino{"LiscioSenzaAsseETre",
                true,
                {{Asse, Spadi}, {Tre, Spadi}},
                {{{Sei, Spadi}, {Fante, Coppe}, Vuoto}},
                {-700, 2, 1000},
                1},
        // The Asse seen and the Tre not: neither the Sei nor the Fante earns its rung, and the
        // blank Sette di Coppe in the higher slot ties the Sei at 0.
        Gradino{"AsseVistoSenzaIlTre",
                true,
                {{Asse, Spadi}},
                {{{Sei, Spadi}, {Fante, Spadi}, {Sette, Coppe}}},
                {0, 2, 0},
                3},
        // An Asse or a Tre keeps its points even when its suit has nothing left unseen.
        Gradino{"AsseTreTengonoIPunti",
                true,
                {{Due, Spadi},
                 {Quattro, Spadi},
                 {Cinque, Spadi},
                 {Sei, Spadi},
                 {Sette, Spadi},
                 {Fante, Spadi},
                 {Cavallo, Spadi},
                 {Re, Spadi}},
                {{{Asse, Spadi}, {Tre, Spadi}, Vuoto}},
                {11, 10, 1000},
                2},
        // The other rungs of the no-trump ladder do not apply while trumps are out.
        Gradino{"CavalloAsseDueReConSorvanta",
                true,
                {{Asse, Spadi}, {Due, Spadi}, {Re, Spadi}},
                {{{Cavallo, Spadi}, {Sette, Coppe}, Vuoto}},
                {3, 0, 1000},
                2},
        // A plain Asse against two high trumps: 11, 16 and 15.
        Gradino{"AsseControSorvanta",
                true,
                {},
                {{{Asse, Spadi}, {Asse, Bastoni}, {Tre, Bastoni}}},
                {11, 16, 15},
                1},
        // Two blank plain cards tie at 0 around a trump: the higher slot is led.
        Gradino{"PariAlPiuAlto",
                true,
                {},
                {{{Sette, Coppe}, {Due, Bastoni}, {Quattro, Denari}}},
                {0, 5, 0},
                3}),
    [](const testing::TestParamInfo<Gradino>& info) { return info.param.nome; });

// The face-up trump card, the Sette di Coppe, is the one trump not taken: it is out of the count
// while the stock lasts (trick 17) and in the player's hand from trick 18 on.
TEST(CercaUscita, LaSorvantaScopertaFuoriDalConteggio) {
    Partita partita = Posizione(Coppe, {{{Asse, Spadi}, {Due, Bastoni}, Vuoto}});
    std::vector<Carta> coppe = TuttoIlSeme(Coppe);
    coppe.erase(coppe.begin() + (Sette - 1));
    Prende(partita.PreseCom, coppe);

    partita.CarteDaGiocare = 8;
    EXPECT_EQ(Fuori(partita), 0);
    Decisione d = Uscita(partita);
    EXPECT_EQ(d.Punteggio[1], -1000);
    EXPECT_EQ(d.Scelta, 1);

    partita.CarteDaGiocare = 6;
    EXPECT_EQ(Fuori(partita), 1);
    d = Uscita(partita);
    EXPECT_EQ(Punteggi(d), (std::array<std::int16_t, 3>{11, 0, 1000}));
    EXPECT_EQ(d.Scelta, 2);

    // At the first lead nothing is taken: ten trumps unseen, one of them face up.
    EXPECT_EQ(Fuori(Posizione(Coppe, {{{Asse, Spadi}, {Due, Bastoni}, {Re, Coppe}}})), 8);
}

// A trump held by the computer at trick 18 is seen: nothing is out once the rest is taken.
TEST(CercaUscita, LaSorvantaInManoEVista) {
    Partita partita = Posizione(Coppe, {{{Sette, Coppe}, {Cavallo, Spadi}, Vuoto}});
    std::vector<Carta> coppe = TuttoIlSeme(Coppe);
    coppe.erase(coppe.begin() + (Sette - 1));
    Prende(partita.PreseGio, coppe);
    partita.CarteDaGiocare = 4;
    EXPECT_EQ(Fuori(partita), 0);
}

// An emptied slot reads value 0 and suit 0: it makes no card of any suit count as seen, and it
// scores 1000 so it is never led.
TEST(CercaUscita, LoSlotVuotoNonVedeNulla) {
    const Partita partita = Posizione(Denari, {{Vuoto, {Re, Spadi}, Vuoto}});
    EXPECT_EQ(NonVisteDi(partita, Spadi), 9);
    for (std::int16_t seme : {Coppe, Denari, Bastoni}) {
        Conteggio conteggio;
        ContaNonViste(partita, seme, conteggio);
        EXPECT_EQ(conteggio.NumNonViste, 10) << "suit " << seme;
        for (std::int16_t v = 1; v <= 10; ++v) {
            EXPECT_EQ(conteggio.NonViste[v], 1) << "suit " << seme << " value " << v;
        }
    }
    const Decisione d = Uscita(partita, 2);
    EXPECT_EQ(Punteggi(d), (std::array<std::int16_t, 3>{1000, 4, 1000}));
    EXPECT_EQ(d.Scelta, 2);
}

// The count starts afresh for every suit, whatever an earlier count left behind.
TEST(CercaUscita, ContaNonVisteRiparteDaCapo) {
    Partita partita = Posizione(Denari, {{{Re, Spadi}, {Asse, Coppe}, Vuoto}});
    Prende(partita.PreseCom, {{Tre, Spadi}, {Due, Coppe}});
    Prende(partita.PreseGio, {{Sette, Spadi}});
    Conteggio conteggio;
    ContaNonViste(partita, Spadi, conteggio);
    EXPECT_EQ(conteggio.NumNonViste, 7);
    ContaNonViste(partita, Coppe, conteggio);
    EXPECT_EQ(conteggio.NumNonViste, 8);
    EXPECT_EQ(conteggio.NonViste[Tre], 1);
    EXPECT_EQ(conteggio.NonViste[Due], 0);
    EXPECT_EQ(conteggio.NonViste[Asse], 0);
    EXPECT_EQ(conteggio.NonViste[Sette], 1);
}

// With one card in the hand its slot is led, whatever its score.
TEST(CercaUscita, UnaSolaCartaSempreGuidata) {
    for (const Carta& carta : {Carta{Asse, Denari}, Carta{Asse, Spadi}, Carta{Due, Coppe}}) {
        for (std::int16_t slot = 1; slot <= 3; ++slot) {
            std::array<Carta, 3> mano{};
            mano[slot - 1] = carta;
            Partita partita = Posizione(Denari, mano);
            partita.CarteDaGiocare = 2;
            EXPECT_EQ(Uscita(partita, slot).Scelta, slot);
        }
    }
}

} // namespace
} // namespace sorvanta
