// Headless games of the computer player, in automatic mode, against two simple opponents that
// play the player's hand through the same clicks a person would make.
#pragma once

#include "core/gioco.h"

#include <cstdint>
#include <functional>
#include <random>

namespace sorvanta::simulazione {

// Which slot of CarteGio the opponent plays; it sees its own hand, the trump suit and, when the
// computer has led, the computer's card on the table.
using Avversario = std::function<std::int16_t(const Partita&, std::mt19937_64&)>;

// A uniformly random card of the hand.
std::int16_t GiocatoreCasuale(const Partita& partita, std::mt19937_64& generatore);

// The greedy player. The cost of a card is, in this order: its points, then trump dearer than
// plain, then its face value (between cards of equal points the lower value is the weaker);
// ties go to the lowest slot. Leading, it plays the cheapest card. Answering, it plays the
// cheapest card that takes the trick if one does, else the cheapest card.
std::int16_t GiocatoreAvido(const Partita& partita, std::mt19937_64& generatore);

// Whether card b, answering card a, takes the trick (a led).
bool Batte(const Partita& partita, std::int16_t va, std::int16_t sa, std::int16_t vb,
           std::int16_t sb);

struct Esito {
    std::int16_t PuntiCom = 0;
    std::int16_t PuntiGio = 0;
};

// One whole game from the deal seeded with seme: the leader is the deal's own draw. The opponent
// draws from a generator of its own, so the deal and the computer see the same source they would
// see in the window. Calls osserva, when given, before every computer play.
Esito GiocaPartita(std::uint64_t seme, const Avversario& avversario,
                   const std::function<void(const Gioco&)>& osserva = {});

} // namespace sorvanta::simulazione
