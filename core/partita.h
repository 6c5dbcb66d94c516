// The one game-state record: the deck, both hands, what each side has taken, the counters,
// the card tables and the two options. Every procedure of the game reads and writes it directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace sorvanta {

// [value 0..10][suit 0..4]; entries with value 0 or suit 0 are never written.
using Matrice = std::array<std::array<std::int16_t, 5>, 11>;

// [slot 0..3][column 0..2]: column 1 the value, column 2 the suit; slot 0 and column 0 stay 0.
using CarteInMano = std::array<std::array<std::int16_t, 3>, 4>;

struct Partita {
    Matrice Mazzo{};
    Matrice PreseCom{};
    Matrice PreseGio{};
    CarteInMano CarteCom{};
    CarteInMano CarteGio{};
    std::array<std::int16_t, 11> PuntiValore{};
    std::int16_t PuntiCom = 0;
    std::int16_t PuntiGio = 0;
    std::int16_t CarteDaGiocare = 0;
    std::int16_t CarteMazzo = 0;
    std::int16_t NumPreseCom = 0;
    std::int16_t NumPreseGio = 0;
    std::int16_t NumGiocate = 0;
    std::int16_t ValoreSorvanta = 0;
    std::int16_t SemeSorvanta = 0;
    std::array<std::string, 5> NomeSeme{};
    std::array<std::string, 11> NomeValore{};
    std::string TipoCarte;
    std::string TipoRisposta;
    std::string Mano;
    std::int16_t ValoreGio = 0;
    std::int16_t SemeGio = 0;
    std::int16_t ValoreCom = 0;
    std::int16_t SemeCom = 0;

    bool operator==(const Partita&) const = default;
};

} // namespace sorvanta
