// The card tables as start-up fills them, and the tooltip texts of a card.
#include "core/carte.h"

#include <cctype>

namespace sorvanta {

// Copies the constant names and sets the card points in the game record; both tooltip builders
// read the names from there, so the tables must be filled before a caption is built.
void RiempiTabelle(Partita& partita) {
    for (std::int16_t s = 1; s <= 4; ++s) {
        partita.NomeSeme[s] = NomiSemi[s];
    }
    for (std::int16_t v = 1; v <= 10; ++v) {
        partita.NomeValore[v] = NomiValori[v];
        partita.PuntiValore[v] = 0;
    }
    // Values 2 and 4 to 7 stay at zero, so a suit totals 11 + 10 + 2 + 3 + 4 = 30 points and the
    // deck 120.
    partita.PuntiValore[1] = 11;
    partita.PuntiValore[3] = 10;
    partita.PuntiValore[8] = 2;
    partita.PuntiValore[9] = 3;
    partita.PuntiValore[10] = 4;
}

std::string DidascaliaCarta(const Partita& partita, std::int16_t valore, std::int16_t seme) {
    return " " + partita.NomeValore[valore] + " di " + partita.NomeSeme[seme] + " ";
}

std::string DidascaliaSorvanta(const Partita& partita, std::int16_t valore, std::int16_t seme) {
    std::string nome = partita.NomeSeme[seme];
    for (char& c : nome) {
        // toupper is undefined for a negative char, hence the step through unsigned char.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return " " + partita.NomeValore[valore] + " di " + nome + " - SORVANTA ";
}

} // namespace sorvanta
