// Names for the cards in the game's tests: the suits and values by name, and a card as a pair.
#pragma once

#include <cstdint>

namespace sorvanta::prova {

inline constexpr std::int16_t Spadi = 1, Coppe = 2, Denari = 3, Bastoni = 4;
inline constexpr std::int16_t Asse = 1, Due = 2, Tre = 3, Quattro = 4, Cinque = 5, Sei = 6,
                              Sette = 7, Fante = 8, Cavallo = 9, Re = 10;

struct Carta {
    std::int16_t valore = 0;
    std::int16_t seme = 0;
    bool operator==(const Carta&) const = default;
};

} // namespace sorvanta::prova
