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

// The two strategies: the reply to the player's lead, and the computer's own lead.
void CercaRisposta(const Partita& partita, Decisione& decisione);
void CercaUscita(const Partita& partita, Decisione& decisione);

} // namespace sorvanta
