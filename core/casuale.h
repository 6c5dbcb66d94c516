// The random source shared by the deal, the refill and the computer player: values in [0, 1).
#pragma once

#include <cstdint>
#include <functional>

namespace sorvanta {

using Casuale = std::function<double()>;

// A Mersenne Twister seeded once from the given seed.
Casuale CasualeDaSeme(std::uint64_t seme);

// Production: seeded once from the time of day, seconds since midnight with their fraction.
Casuale CasualeDaOrario();

// floor(10 * r): a whole number 0..9 from one fresh value of the source.
std::int16_t Decimo(const Casuale& casuale);

// floor(10 * r) + 1: a whole number 1..10 from one fresh value of the source.
std::int16_t DaUnoADieci(const Casuale& casuale);

} // namespace sorvanta
