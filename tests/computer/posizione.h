// A small fixture for the computer player's tests: a position built by hand from the trump suit,
// the computer's hand, the card led and the cards already taken.
#pragma once

#include "carte_di_prova.h"

#include "core/carte.h"
#include "core/partita.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace sorvanta::prova {

inline constexpr Carta Vuoto{}; // an emptied slot reads value 0 and suit 0

// The computer's hand in slots 1..3; the card the player has led; nothing taken; CarteDaGiocare
// as at a lead or reply of the first trick unless changed.
inline Partita Posizione(std::int16_t sorvanta, std::array<Carta, 3> mano, Carta giocata = {}) {
    Partita partita;
    RiempiTabelle(partita);
    partita.SemeSorvanta = sorvanta;
    partita.ValoreSorvanta = Sette;
    for (std::int16_t k = 1; k <= 3; ++k) {
        partita.CarteCom[k][1] = mano[k - 1].valore;
        partita.CarteCom[k][2] = mano[k - 1].seme;
    }
    partita.ValoreGio = giocata.valore;
    partita.SemeGio = giocata.seme;
    partita.CarteDaGiocare = 40;
    partita.TipoCarte = "C";
    partita.TipoRisposta = "A";
    return partita;
}

inline void Prende(Matrice& prese, std::initializer_list<Carta> carte) {
    for (const Carta& c : carte) {
        prese[c.valore][c.seme] = 1;
    }
}

} // namespace sorvanta::prova
