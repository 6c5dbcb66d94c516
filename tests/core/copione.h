// Scripted random values for the game's tests: each draw of the game is written down in order,
// so a test fixes every card dealt and drawn and who leads.
#pragma once

#include "carte_di_prova.h"

#include "core/casuale.h"
#include "core/gioco.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace sorvanta::copione {

using namespace sorvanta::prova;

// A value r with floor(10 * r) = cifra.
constexpr double Cifra(int cifra) {
    return cifra / 10.0 + 0.05;
}

class Copione {
  public:
    // Values in the order the game will ask for them.
    Copione& Valori(std::initializer_list<double> valori) {
        stato_->valori.insert(stato_->valori.end(), valori);
        return *this;
    }
    // One accepted draw of EstraiCarta: the value, then the suit at the first try.
    Copione& Pesca(Carta carta) { return Valori({Cifra(carta.valore - 1), Cifra(carta.seme)}); }
    // A deal: the trump card, the computer's three, the player's three, and the first leader
    // x = 1..10 (1..5 the player, 6..10 the computer).
    Copione& Distribuzione(Carta sorvanta, std::array<Carta, 3> computer,
                           std::array<Carta, 3> giocatore, int x) {
        Pesca(sorvanta);
        for (const Carta& c : computer) {
            Pesca(c);
        }
        for (const Carta& c : giocatore) {
            Pesca(c);
        }
        return Valori({Cifra(x - 1)});
    }
    std::size_t Usati() const { return stato_->prossimo; }
    std::size_t Restanti() const { return stato_->valori.size() - stato_->prossimo; }

    Casuale Fonte() const {
        auto stato = stato_;
        return [stato]() {
            if (stato->prossimo >= stato->valori.size()) {
                // Thrown, not returned: a made-up value could keep a rejection loop going.
                throw std::runtime_error("the game asked for more random values than scripted");
            }
            return stato->valori[stato->prossimo++];
        };
    }

  private:
    struct Stato {
        std::vector<double> valori;
        std::size_t prossimo = 0;
    };
    std::shared_ptr<Stato> stato_ = std::make_shared<Stato>();
};

// A deal used by several tests: Sette di Bastoni turned up; the computer holds the Asse di
// Spadi, the Due di Coppe and the Re di Denari, the player the Tre di Spadi, the Cinque di Coppe
// and the Fante di Denari.
inline const Carta kSorvanta{Sette, Bastoni};
inline const std::array<Carta, 3> kComputer{{{Asse, Spadi}, {Due, Coppe}, {Re, Denari}}};
inline const std::array<Carta, 3> kGiocatore{{{Tre, Spadi}, {Cinque, Coppe}, {Fante, Denari}}};

inline Gioco Avviato(const Copione& copione) {
    Gioco gioco;
    gioco.casuale = copione.Fonte();
    Avvio(gioco);
    return gioco;
}

inline Carta InMano(const CarteInMano& mano, std::int16_t slot) {
    return {mano[slot][1], mano[slot][2]};
}

} // namespace sorvanta::copione

namespace sorvanta::copione {

inline std::int16_t PrimoSlot(const CarteInMano& mano) {
    for (std::int16_t slot = 1; slot <= 3; ++slot) {
        if (mano[slot][1] > 0) {
            return slot;
        }
    }
    return 0;
}

// Plays the current trick with the first held card of each side, the computer's by hand (the
// option must be manual), leaving the trick resolved and waiting for the click on the stock.
inline void GiocaPresa(Gioco& g) {
    for (int carta = 0; carta < 2; ++carta) {
        if (g.controlli.lblCom.Enabled) {
            ClickImgCom(g, PrimoSlot(g.partita.CarteCom));
        } else {
            ClickImgGio(g, PrimoSlot(g.partita.CarteGio));
        }
    }
}

} // namespace sorvanta::copione
