// Start-up and the deal of a new game.
#include "core/carte.h"
#include "core/gioco.h"
#include "core/verifica.h"

namespace sorvanta {

// Prepares a game once and then deals; NuovaPartita can run again at any moment, so it resets the
// state left by the game before. A deal draws the trump first, then three cards for the computer
// and three for the player, and last picks who leads. The tables and options are set only at
// start-up and survive later deals.
void Avvio(Gioco& gioco) {
    // Only the window's start-up picks the time of day; a replay or a test names its own source.
    Verifica(static_cast<bool>(gioco.casuale), "Avvio needs the game's random source");
    RiempiTabelle(gioco.partita);
    for (Immagine& carta : gioco.controlli.imgCarta) {
        carta.Visible = false;
    }
    gioco.controlli.imgGabola.Visible = false;
    // The options come before the deal because DaiCarta reads TipoCarte to choose between back and
    // face.
    gioco.partita.TipoCarte = "C";
    gioco.partita.TipoRisposta = "A";
    NuovaPartita(gioco);
}

void NuovaPartita(Gioco& gioco) {
    Partita& p = gioco.partita;
    Controlli& c = gioco.controlli;

    // The whole deck returns here, before the first EstraiCarta, which refuses an empty deck. The
    // hands need no clearing, since the deal overwrites slots 1 to 3 of both.
    for (std::int16_t v = 1; v <= 10; ++v) {
        for (std::int16_t s = 1; s <= 4; ++s) {
            p.Mazzo[v][s] = 1;
            p.PreseCom[v][s] = 0;
            p.PreseGio[v][s] = 0;
        }
    }
    p.NumPreseGio = 0;
    p.NumPreseCom = 0;
    p.PuntiGio = 0;
    p.PuntiCom = 0;
    for (Etichetta* etichetta :
         {&c.lblComCA, &c.lblComPU, &c.lblGioCA, &c.lblGioPU, &c.lblRisTot, &c.lblRisTotX,
          &c.lblMazzo, &c.lblRis, &c.lblMazGioca, &c.lblComGioca, &c.lblGioGioca}) {
        etichetta->Visible = false;
    }
    p.CarteDaGiocare = 40;
    for (std::int16_t i = 0; i <= 3; ++i) {
        c.imgCom[i].Visible = false;
        c.imgCom[i].Enabled = false;
        c.imgGio[i].Visible = false;
        c.imgGio[i].Enabled = false;
    }
    c.lblCom.Enabled = false;
    // The pile icons stay enabled for the whole game and appear with their side's first trick.
    c.imgCom[0].Enabled = true;
    c.imgGio[0].Enabled = true;
    c.img_Gio.Visible = false;
    c.img_Com.Visible = false;
    c.img_Carte.Figura = c.imgCarta[0].Figura;
    c.img_Sorvanta.Visible = true;
    c.img_Carte.Visible = true;

    MostraCarteUscite(gioco, false);
    for (std::int16_t i = 1; i <= 40; ++i) {
        c.imgGpresa[i].Figura = FiguraNessuna;
        c.imgCpresa[i].Figura = FiguraNessuna;
    }

    std::int16_t v = 0;
    std::int16_t s = 0;
    // The draw takes the trump out of Mazzo, so neither hand can receive it until the last refill
    // gives it away.
    EstraiCarta(gioco, v, s);
    p.ValoreSorvanta = v;
    p.SemeSorvanta = s;
    c.img_Sorvanta.Figura = c.imgCarta[FiguraCarta(v, s)].Figura;
    c.img_Sorvanta.Tooltip = DidascaliaSorvanta(p, v, s);

    for (const char* parte : {"C", "G"}) {
        for (std::int16_t slot = 1; slot <= 3; ++slot) {
            EstraiCarta(gioco, v, s);
            DaiCarta(gioco, parte, slot, v, s);
        }
    }

    // 40 - 6 = 34 counts the face-up trump along with the 33 cards still in Mazzo, which makes 17
    // refills of two.
    p.CarteMazzo = static_cast<std::int16_t>(p.CarteDaGiocare - 6);
    c.lblMazzo.Testo = " " + std::to_string(p.CarteMazzo) + " carte ";
    c.lblMazzo.Visible = true;

    const std::int16_t x = DaUnoADieci(gioco.casuale);
    // 1 to 5 gives the lead to the player, 6 to 10 to the computer: even odds.
    p.Mano = x > 5 ? "C" : "G";
    AbilitaTurno(gioco, p.Mano);
    // From zero, the first play makes the count 1, odd, so Conta passes the turn to the other
    // side.
    p.NumGiocate = 0;
}

} // namespace sorvanta
