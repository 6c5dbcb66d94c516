// The computer's lead: score each card of its hand from its points, its suit and the cards of
// that suit not yet seen, and lead the cheapest.
#pragma once

#include "computer/scelta_computer.h"

#include <array>
#include <cstdint>

namespace sorvanta {

// What one lead knows of the cards still out, rebuilt at every call.
struct Conteggio {
    // 1..10: 1 = the card of that value of the suit counted last is still unseen.
    std::array<std::int16_t, 11> NonViste{};
    std::int16_t NumNonViste = 0;
    // Trumps in the player's hand or face down in the stock.
    std::int16_t SorvantaFuori = 0;
};

// The computer's own lead: scores every held card and names the one with the least score.
void CercaUscita(const Partita& partita, Decisione& decisione);

// Unseen cards of suit s (1..4): neither taken by either side nor in the computer's hand.
void ContaNonViste(const Partita& partita, std::int16_t s, Conteggio& conteggio);

// Sets SorvantaFuori; leaves NonViste and NumNonViste counted for the trump suit.
void ContaSorvantaFuori(const Partita& partita, Conteggio& conteggio);

// Scores the plain card in slot k, with NonViste and NumNonViste counted for its suit.
void ValutaUscita(const Partita& partita, std::int16_t k, const Conteggio& conteggio,
                  Decisione& decisione);

} // namespace sorvanta
