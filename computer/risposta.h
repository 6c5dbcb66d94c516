// The computer's reply to the player's lead: the four sub-strategies tried in a fixed order for
// each class of card led.
#pragma once

#include "computer/scelta_computer.h"

#include <cstdint>

namespace sorvanta {

// The reply to the card the player has led: the sub-strategies below for its class, the cheapest
// card when none names a slot.
void CercaRisposta(const Partita& partita, Decisione& decisione);

// Each sets Scelta to 0 first and leaves it 0 when it finds no card; only CercaMinimo always
// names a held slot.

// A worthless plain card, preferably one that does not take the trick.
void CercaScarto(const Partita& partita, Decisione& decisione);
// The card of the led suit with most points, among those worth more than the card led.
void CercaPresa(const Partita& partita, Decisione& decisione, std::int16_t PuntiCartaGio);
// The cheapest trump, a worthless one first.
void CercaTaglio(const Partita& partita, Decisione& decisione);
// The cheapest card by points, trumps counted four points dearer.
void CercaMinimo(const Partita& partita, Decisione& decisione);

} // namespace sorvanta
