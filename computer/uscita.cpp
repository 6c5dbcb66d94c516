// The lead strategy: count the unseen cards of each suit and the trumps still out, score every
// card of the hand, and lead the one with the least score.
#include "computer/uscita.h"

namespace sorvanta {

void ContaNonViste(const Partita& partita, std::int16_t s, Conteggio& conteggio) {
    conteggio.NumNonViste = 10;
    for (std::int16_t v = 1; v <= 10; ++v) {
        conteggio.NonViste[v] = 1;
        if (partita.PreseCom[v][s] == 1) {
            conteggio.NonViste[v] = 0;
            --conteggio.NumNonViste;
        }
        if (partita.PreseGio[v][s] == 1) {
            conteggio.NonViste[v] = 0;
            --conteggio.NumNonViste;
        }
    }
    // Only the suit is tested: an emptied slot has suit 0 and never matches.
    for (std::int16_t slot = 1; slot <= 3; ++slot) {
        if (partita.CarteCom[slot][2] == s) {
            conteggio.NonViste[partita.CarteCom[slot][1]] = 0;
            --conteggio.NumNonViste;
        }
    }
}

void ContaSorvantaFuori(const Partita& partita, Conteggio& conteggio) {
    ContaNonViste(partita, partita.SemeSorvanta, conteggio);
    conteggio.SorvantaFuori = conteggio.NumNonViste;
    // While the stock lasts the face-up trump card lies beside it in sight of both sides.
    if (partita.CarteDaGiocare > 7) {
        --conteggio.SorvantaFuori;
    }
}

void ValutaUscita(const Partita& partita, std::int16_t k, const Conteggio& conteggio,
                  Decisione& decisione) {
    const std::int16_t p = partita.PuntiValore[partita.CarteCom[k][1]];
    const bool asseVisto = conteggio.NonViste[1] == 0;
    const bool dueVisto = conteggio.NonViste[2] == 0;
    const bool treVisto = conteggio.NonViste[3] == 0;
    const bool reVisto = conteggio.NonViste[10] == 0;
    const bool semeFinito = conteggio.NumNonViste == 0;
    std::int16_t& punteggio = decisione.Punteggio[k];
    if (conteggio.SorvantaFuori == 0) {
        // No trump can cut: lead what cannot lose the trick, then suits whose top cards are gone.
        if (p == 11) {
            punteggio = -1000;
        } else if (p == 10 && asseVisto) {
            punteggio = -900;
        } else if (p == 4 && asseVisto && treVisto) {
            punteggio = -800;
        } else if (p > 0 && semeFinito) {
            punteggio = -700;
        } else if (p == 0 && semeFinito) {
            punteggio = -600;
        } else if (asseVisto && dueVisto && reVisto) {
            punteggio = -500;
        } else if (asseVisto && treVisto) {
            punteggio = -400;
        }
    } else {
        // Trumps out: give away a Re, Cavallo or Fante nobody can take with a higher card of its
        // suit, then a blank card of such a suit; everything else keeps its points.
        if (p > 0 && p < 5 && semeFinito) {
            punteggio = -1000;
        } else if (p > 0 && p < 5 && asseVisto && treVisto) {
            punteggio = -900;
        } else if (p == 0 && semeFinito) {
            punteggio = -800;
        } else if (p == 0 && asseVisto && treVisto) {
            punteggio = -700;
        }
    }
}

void CercaUscita(const Partita& partita, Decisione& decisione) {
    Conteggio conteggio;
    ContaSorvantaFuori(partita, conteggio);
    for (std::int16_t k = 1; k <= 3; ++k) {
        if (!Tiene(partita, k)) {
            decisione.Punteggio[k] = 1000;
            continue;
        }
        const std::int16_t p = partita.PuntiValore[partita.CarteCom[k][1]];
        decisione.Punteggio[k] = p;
        ContaNonViste(partita, partita.CarteCom[k][2], conteggio);
        if (partita.CarteCom[k][2] == partita.SemeSorvanta) {
            decisione.Punteggio[k] = static_cast<std::int16_t>(p + 5);
        } else {
            ValutaUscita(partita, k, conteggio, decisione);
        }
    }
    SceltaMinima(partita, decisione);
}

} // namespace sorvanta
