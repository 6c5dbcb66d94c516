// The card tables, the picture of a card and its captions.
#include "core/carte.h"

#include <gtest/gtest.h>

#include <set>

namespace sorvanta {
namespace {

// The captions are built from the name tables inside the Partita, so RiempiTabelle must run before
// a test reads points or asks for a caption.
Partita ConTabelle() {
    Partita partita;
    RiempiTabelle(partita);
    return partita;
}

TEST(Carte, PuntiDiUnSemeSonoTrentaEDelMazzoCentoventi) {
    const Partita p = ConTabelle();
    // Indexed by card value. Entry 0 is no card and is worth 0, so starting the loop there leaves
    // the sum at 11 + 10 + 2 + 3 + 4 = 30.
    const std::int16_t attesi[11] = {0, 11, 0, 10, 0, 0, 0, 0, 2, 3, 4};
    int totale = 0;
    for (std::int16_t v = 0; v <= 10; ++v) {
        EXPECT_EQ(p.PuntiValore[v], attesi[v]) << "value " << v;
        totale += p.PuntiValore[v];
    }
    EXPECT_EQ(4 * totale, 120);
    EXPECT_EQ(p.NomeValore[0], "");
    EXPECT_EQ(p.NomeSeme[0], "");
}

TEST(Carte, OgniCartaHaUnaFiguraPropriaDaUnoAQuaranta) {
    std::set<int> figure;
    for (std::int16_t s = 1; s <= 4; ++s) {
        for (std::int16_t v = 1; v <= 10; ++v) {
            const int f = FiguraCarta(v, s);
            EXPECT_GE(f, 1);
            EXPECT_LE(f, 40);
            figure.insert(f);
        }
    }
    // The set drops duplicates: two cards sharing a picture would leave 39. With the bounds
    // checked above, 40 entries mean each number from 1 to 40 is used once.
    EXPECT_EQ(figure.size(), 40u);
}

// The expected figura follows 10 * (seme - 1) + valore: the Sette di Denari gives 10 * 2 + 7 = 27.
struct CasoDidascalia {
    std::int16_t valore;
    std::int16_t seme;
    int figura;
    const char* carta;
    const char* sorvanta;
};

TEST(Carte, DidascalieEFigure) {
    const Partita p = ConTabelle();
    // Re di Spadi and Asse di Coppe, 10 and 11, pin the step between suits. The spaces at both
    // ends belong to the captions, and only the trump caption has the suit in capitals.
    const CasoDidascalia casi[] = {
        {1, 1, 1, " Asse di Spadi ", " Asse di SPADI - SORVANTA "},
        {10, 1, 10, " Re di Spadi ", " Re di SPADI - SORVANTA "},
        {1, 2, 11, " Asse di Coppe ", " Asse di COPPE - SORVANTA "},
        {7, 3, 27, " Sette di Denari ", " Sette di DENARI - SORVANTA "},
        {9, 4, 39, " Cavallo di Bastoni ", " Cavallo di BASTONI - SORVANTA "},
        {10, 4, 40, " Re di Bastoni ", " Re di BASTONI - SORVANTA "},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(FiguraCarta(c.valore, c.seme), c.figura);
        EXPECT_EQ(DidascaliaCarta(p, c.valore, c.seme), c.carta);
        EXPECT_EQ(DidascaliaSorvanta(p, c.valore, c.seme), c.sorvanta);
    }
}

} // namespace
} // namespace sorvanta
