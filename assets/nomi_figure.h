// Resource paths of the card pictures, by library picture number, for whoever shows a card.
#pragma once

#include <cstdint>
#include <string>

namespace sorvanta {

inline constexpr const char* PercorsoIcona = ":/carte/icona.svg";

// ":/carte/dorso.svg" for FiguraDorso, the face "<seme>_<valore>.svg" for 1..40 (Spadi 1..10,
// Coppe 11..20, Denari 21..30, Bastoni 31..40, each from the Asse to the Re),
// ":/carte/gabola.svg" for FiguraGabola, and the empty string for any other number (a picture
// control showing nothing).
std::string PercorsoFigura(std::int16_t figura);

} // namespace sorvanta
