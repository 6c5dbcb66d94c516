// The computer player's decision: which slot of its hand the computer plays. It reads the game
// state, writes nothing, keeps nothing between calls, and takes values from the shared source.
#pragma once

#include "core/casuale.h"
#include "core/partita.h"

#include <array>
#include <cstdint>
#include <string>

namespace sorvanta {

// Working data of one call, made afresh for every call.
struct Decisione {
    std::int16_t Scelta = 0;
    std::array<std::int16_t, 4> Punteggio{}; // 1..3
};

// The slot to play, 1..3, always one that holds a card; 0 for an empty hand, which the game never
// asks about. The incoming slot takes no part in the choice.
std::int16_t SceltaComputer(const Partita& partita, const Casuale& casuale, std::int16_t slot,
                            const std::string& mano);

// The cheapest and the dearest held card by the scores; ties to the highest-numbered slot. With
// no held card Scelta keeps its value.
void SceltaMinima(const Partita& partita, Decisione& decisione);
void SceltaMassima(const Partita& partita, Decisione& decisione);

// Whether slot 1..3 of the computer's hand holds a card; an emptied slot reads value 0.
inline bool Tiene(const Partita& partita, std::int16_t slot) {
    return partita.CarteCom[slot][1] > 0;
}

} // namespace sorvanta
