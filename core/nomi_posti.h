// What each card place and thumbnail tells a screen reader: the card it shows now, in the words
// of the card texts, apart from its tooltip, which keeps what the deal or the draw wrote.
#pragma once

#include "core/controlli.h"

#include <cstdint>
#include <string>

namespace sorvanta {

struct Gioco;

// What a place stands for, which decides the words of its name.
enum class Posto : std::int16_t {
    Carta,    // a hand, the trick in the middle, a thumbnail: the card it shows
    Sorvanta, // the face-up trump card
    Mazzo,    // the stock, with the cards left in it
    Mucchio,  // a side's pile of taken cards, by its caption
};

// "Asse di Spadi", "Re di BASTONI - SORVANTA", "Carta del computer", "MAZZO - 34 carte",
// "Carte acquisite dal COMPUTER - CLICK per visualizzarle"; empty while the place shows nothing.
std::string NomePosto(const Gioco& gioco, Posto posto, const Immagine& immagine);

} // namespace sorvanta
