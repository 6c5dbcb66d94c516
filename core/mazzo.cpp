// The random draw of one card still in the deck.
#include "core/gioco.h"
#include "core/verifica.h"

namespace sorvanta {

namespace {

bool MazzoVuoto(const Partita& partita) {
    for (std::int16_t v = 1; v <= 10; ++v) {
        for (std::int16_t s = 1; s <= 4; ++s) {
            if (partita.Mazzo[v][s] == 1) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// By rejection: the value from one draw, the suit redrawn until it falls in 1..4, and both again
// while the card has been drawn already. The output parameters see every attempt.
void EstraiCarta(Gioco& gioco, std::int16_t& valore, std::int16_t& seme) {
    Partita& p = gioco.partita;
    // On an empty deck the rejection below would never end.
    Verifica(!MazzoVuoto(p), "EstraiCarta needs a card still in the deck");
    do {
        valore = DaUnoADieci(gioco.casuale);
        do {
            seme = Decimo(gioco.casuale);
        } while (seme < 1 || seme > 4);
    } while (p.Mazzo[valore][seme] == 0);
    p.Mazzo[valore][seme] = 0;
}

} // namespace sorvanta
