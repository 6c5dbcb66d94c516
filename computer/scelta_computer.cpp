// The frame of the computer's decision: the random default slot, the choice between reply and
// lead, and the two selection rules that turn per-slot scores into a slot.
#include "computer/scelta_computer.h"

#include "computer/risposta.h"
#include "computer/uscita.h"

namespace sorvanta {

namespace {

// Slot k passes when it holds a card and no other slot beats it; a later slot that passes
// overwrites an earlier one, so ties go to the highest-numbered slot.
template <typename Batte>
void Seleziona(const Partita& partita, Decisione& decisione, Batte batte) {
    const auto& p = decisione.Punteggio;
    for (std::int16_t k = 1; k <= 3; ++k) {
        const std::int16_t a = k % 3 + 1;
        const std::int16_t b = (k + 1) % 3 + 1;
        if (Tiene(partita, k) && !batte(p[a], p[k]) && !batte(p[b], p[k])) {
            decisione.Scelta = k;
        }
    }
}

} // namespace

void SceltaMinima(const Partita& partita, Decisione& decisione) {
    Seleziona(partita, decisione, [](std::int16_t altro, std::int16_t mio) { return altro < mio; });
}

void SceltaMassima(const Partita& partita, Decisione& decisione) {
    Seleziona(partita, decisione, [](std::int16_t altro, std::int16_t mio) { return altro > mio; });
}

std::int16_t SceltaComputer(const Partita& partita, const Casuale& casuale, std::int16_t /*slot*/,
                            const std::string& mano) {
    Decisione decisione;
    // Never reached by the game; an empty hand would make the default draw below loop forever.
    if (!Tiene(partita, 1) && !Tiene(partita, 2) && !Tiene(partita, 3)) {
        return 0;
    }
    // Every held slot equally likely; draws of 4..10 or of an empty slot are thrown away.
    while (decisione.Scelta == 0) {
        const std::int16_t r = DaUnoADieci(casuale);
        if (r <= 3 && Tiene(partita, r)) {
            decisione.Scelta = r;
        }
    }
    if (mano == "C") {
        CercaUscita(partita, decisione);
    } else {
        CercaRisposta(partita, decisione);
    }
    return decisione.Scelta;
}

} // namespace sorvanta
