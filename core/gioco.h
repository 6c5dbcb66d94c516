// The whole game as one aggregate: the record, the controls and the random source, with one
// procedure per event of the window. A test or a replay drives a game through these alone.
#pragma once

#include "core/casuale.h"
#include "core/controlli.h"
#include "core/partita.h"

#include <cstdint>
#include <string>

namespace sorvanta {

struct Gioco {
    Partita partita;
    Controlli controlli = ControlliIniziali();
    Casuale casuale;
};

// Loading the window: tables, options and the first deal. The source is already in the aggregate.
void Avvio(Gioco& gioco);

// Clicks, with the index of the member of the control group.
void ClickImgGio(Gioco& gioco, std::int16_t indice);
void ClickImgCom(Gioco& gioco, std::int16_t indice);
void ClickLblCom(Gioco& gioco);
void ClickImgCarte(Gioco& gioco);
void ClickCmdChiudi(Gioco& gioco);

// Menu commands (the new game is also the key F2). Quitting is the window's own business.
void MenuNuovaPartita(Gioco& gioco);
void MenuCoperte(Gioco& gioco);
void MenuScoperte(Gioco& gioco);
void MenuAutomatica(Gioco& gioco);
void MenuManuale(Gioco& gioco);

// The procedures behind the events, exposed for tests.
void NuovaPartita(Gioco& gioco);
void EstraiCarta(Gioco& gioco, std::int16_t& valore, std::int16_t& seme);
// Puts the card into slot 1..3 of the side "C" (the computer) or "G" and shows it there: the
// computer's face down unless TipoCarte is "S".
void DaiCarta(Gioco& gioco, const std::string& parte, std::int16_t slot, std::int16_t valore,
              std::int16_t seme);
void AbilitaTurno(Gioco& gioco, const std::string& codice);
void ValutaMano(Gioco& gioco);
void AggiornaPrese(Gioco& gioco);
void PescaCarte(Gioco& gioco, const std::string& primo);
void MostraCarteUscite(Gioco& gioco, bool mostra);
void GiraCarteCom(Gioco& gioco, bool scoperte);

// The author credit of the window's caption and of the information box.
inline constexpr const char* CreditoAutore = "un gioco libero del progetto Sorvanta";

// The seven lines of the information box, joined by CR LF.
std::string TestoInformazioni();

} // namespace sorvanta
