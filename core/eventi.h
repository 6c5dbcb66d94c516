// What a person can click at a given moment: a control takes a click only while it is shown,
// enabled, shows a picture where it is a card place, and is not covered by the taken-cards view.
#pragma once

#include "core/controlli.h"

#include <cstdint>
#include <vector>

namespace sorvanta {

struct Gioco;

enum class TipoEvento : std::int16_t {
    ImgGio,
    ImgCom,
    LblCom,
    ImgCarte,
    CmdChiudi,
    NuovaPartita,
    Coperte,
    Scoperte,
    Automatica,
    Manuale,
};

struct Evento {
    TipoEvento Tipo;
    std::int16_t Indice = 0; // the member of imgGio or imgCom
    bool operator==(const Evento&) const = default;
};

// The clicks on the table that would reach the game now; the menu items are always usable and
// not listed.
std::vector<Evento> ClickPossibili(const Controlli& controlli);

// Runs one event on the game.
void Esegui(Gioco& gioco, const Evento& evento);

} // namespace sorvanta
