// The reply strategy: classify the card led as low or high, trump or plain, and try that class's
// sub-strategies until one names a slot.
#include "computer/risposta.h"

namespace sorvanta {

namespace {

std::int16_t Punti(const Partita& partita, std::int16_t k) {
    return partita.PuntiValore[partita.CarteCom[k][1]];
}

bool DiSorvanta(const Partita& partita, std::int16_t k) {
    return partita.CarteCom[k][2] == partita.SemeSorvanta;
}

// A held plain card without points; an empty slot (value 0, suit 0) never qualifies.
bool Liscio(const Partita& partita, std::int16_t k) {
    return Tiene(partita, k) && Punti(partita, k) == 0 && !DiSorvanta(partita, k);
}

} // namespace

void CercaScarto(const Partita& partita, Decisione& decisione) {
    decisione.Scelta = 0;
    // Face values, not trick strength: against a led Tre only the Due of its suit passes here.
    for (std::int16_t k = 1; k <= 3; ++k) {
        if (Liscio(partita, k) && (partita.CarteCom[k][2] != partita.SemeGio ||
                                   partita.CarteCom[k][1] < partita.ValoreGio)) {
            decisione.Scelta = k;
            return;
        }
    }
    for (std::int16_t k = 1; k <= 3; ++k) {
        if (Liscio(partita, k)) {
            decisione.Scelta = k;
            return;
        }
    }
}

void CercaPresa(const Partita& partita, Decisione& decisione, std::int16_t PuntiCartaGio) {
    decisione.Scelta = 0;
    std::int16_t Trovato = 0;
    for (std::int16_t k = 1; k <= 3; ++k) {
        decisione.Punteggio[k] = 0;
        if (!Tiene(partita, k)) {
            decisione.Punteggio[k] = -1000;
        } else if (partita.CarteCom[k][2] == partita.SemeGio && Punti(partita, k) > PuntiCartaGio) {
            decisione.Punteggio[k] = Punti(partita, k);
            Trovato = 1;
        }
    }
    if (Trovato == 0) {
        return;
    }
    SceltaMassima(partita, decisione);
}

void CercaTaglio(const Partita& partita, Decisione& decisione) {
    decisione.Scelta = 0;
    std::int16_t Trovato = 0;
    for (std::int16_t k = 1; k <= 3; ++k) {
        decisione.Punteggio[k] = 100;
        if (!Tiene(partita, k)) {
            decisione.Punteggio[k] = 1000;
        } else if (DiSorvanta(partita, k)) {
            // All worthless trumps score alike, below the Fante.
            decisione.Punteggio[k] = Punti(partita, k) == 0 ? 1 : Punti(partita, k);
            Trovato = 1;
        }
    }
    if (Trovato == 0) {
        return;
    }
    SceltaMinima(partita, decisione);
}

void CercaMinimo(const Partita& partita, Decisione& decisione) {
    decisione.Scelta = 0;
    for (std::int16_t k = 1; k <= 3; ++k) {
        decisione.Punteggio[k] = 0;
        if (!Tiene(partita, k)) {
            decisione.Punteggio[k] = 1000;
        } else {
            decisione.Punteggio[k] =
                static_cast<std::int16_t>(Punti(partita, k) + (DiSorvanta(partita, k) ? 4 : 0));
        }
    }
    SceltaMinima(partita, decisione);
}

void CercaRisposta(const Partita& partita, Decisione& decisione) {
    const std::int16_t PuntiCartaGio = partita.PuntiValore[partita.ValoreGio];
    const bool sorvanta = partita.SemeGio == partita.SemeSorvanta;
    // The first sub-strategy always runs and drops the random default; each later one runs only
    // while no slot has been named.
    if (sorvanta && PuntiCartaGio < 4) {
        // Against a low trump the computer never tries to take the trick.
        CercaScarto(partita, decisione);
    } else if (sorvanta || PuntiCartaGio < 4) {
        // A high trump and a low plain card: take it in the led suit, else throw.
        CercaPresa(partita, decisione, PuntiCartaGio);
        if (decisione.Scelta == 0) {
            CercaScarto(partita, decisione);
        }
    } else {
        // Only a high plain card is worth cutting with a trump.
        CercaPresa(partita, decisione, PuntiCartaGio);
        if (decisione.Scelta == 0) {
            CercaTaglio(partita, decisione);
        }
        if (decisione.Scelta == 0) {
            CercaScarto(partita, decisione);
        }
    }
    if (decisione.Scelta == 0) {
        CercaMinimo(partita, decisione);
    }
}

} // namespace sorvanta
