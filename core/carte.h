// The cards: names and points by value and suit, the picture of a card, and the three tooltip
// texts that describe a card on the table.
#pragma once

#include "core/partita.h"

#include <array>
#include <cstdint>
#include <string>

namespace sorvanta {

inline constexpr std::array<const char*, 5> NomiSemi = {"", "Spadi", "Coppe", "Denari", "Bastoni"};
inline constexpr std::array<const char*, 11> NomiValori = {
    "", "Asse", "Due", "Tre", "Quattro", "Cinque", "Sei", "Sette", "Fante", "Cavallo", "Re"};

// Library picture numbers: 0 the back, 1..40 the faces, and two numbers of our own for the blank
// card and for a picture control that shows nothing.
inline constexpr std::int16_t FiguraDorso = 0;
inline constexpr std::int16_t FiguraGabola = 41;
inline constexpr std::int16_t FiguraNessuna = -1;

// Spadi 1..10, Coppe 11..20, Denari 21..30, Bastoni 31..40, each from the Asse to the Re.
constexpr std::int16_t FiguraCarta(std::int16_t valore, std::int16_t seme) {
    return static_cast<std::int16_t>(10 * seme + valore - 10);
}

// Fills NomeSeme, NomeValore and PuntiValore as start-up does.
void RiempiTabelle(Partita& partita);

// " Asse di Spadi "
std::string DidascaliaCarta(const Partita& partita, std::int16_t valore, std::int16_t seme);
// " Re di BASTONI - SORVANTA "
std::string DidascaliaSorvanta(const Partita& partita, std::int16_t valore, std::int16_t seme);
inline constexpr const char* DidascaliaCoperta = " Carta del computer ";

} // namespace sorvanta
