// Thousands of whole games clicked at random, only on what a person could click at that moment,
// with options toggled and new deals now and then; every invariant is checked after every event.
#include "copione.h"
#include "invarianti.h"

#include "computer/scelta_computer.h"
#include "core/eventi.h"

#include <gtest/gtest.h>

#include <random>

namespace sorvanta {
namespace {

using namespace copione;

struct Bilancio {
    int finite = 0;
    int abbandonate = 0;
    long eventi = 0;
};

// The computer player is only asked on the computer's turn; it must name a held slot and leave
// the record exactly as it was.
void ControllaScelta(const Gioco& g, const Casuale& altro, std::mt19937_64& dado,
                     std::vector<std::string>& errori) {
    if (!g.controlli.lblCom.Enabled || !g.controlli.frameC.Visible) {
        return;
    }
    const Partita prima = g.partita;
    const std::int16_t slot =
        SceltaComputer(g.partita, altro, static_cast<std::int16_t>(1 + dado() % 3), g.partita.Mano);
    if (slot < 1 || slot > 3 || g.partita.CarteCom[slot][1] <= 0) {
        errori.push_back("SceltaComputer returned an empty slot");
    }
    if (!(g.partita == prima)) {
        errori.push_back("SceltaComputer changed the game state");
    }
}

Evento EventoACaso(const Gioco& g, std::mt19937_64& dado) {
    const int menu = static_cast<int>(dado() % 1000);
    if (menu < 3) {
        return {TipoEvento::NuovaPartita};
    }
    if (menu < 23) {
        const TipoEvento opzioni[] = {TipoEvento::Coperte, TipoEvento::Scoperte,
                                      TipoEvento::Automatica, TipoEvento::Manuale};
        return {opzioni[dado() % 4]};
    }
    const std::vector<Evento> possibili = ClickPossibili(g.controlli);
    if (possibili.empty()) {
        return {TipoEvento::NuovaPartita};
    }
    return possibili[dado() % possibili.size()];
}

Bilancio Gioca(std::uint64_t seme, int partite, std::vector<std::string>& errori) {
    std::mt19937_64 dado(seme);
    const Casuale altro = CasualeDaSeme(seme + 1000003);
    Gioco g;
    g.casuale = CasualeDaSeme(seme * 7919 + 1);
    Avvio(g);
    Bilancio bilancio;
    while (bilancio.finite < partite && errori.size() < 20) {
        const Evento evento = EventoACaso(g, dado);
        const Partita& p = g.partita;
        const std::int16_t preseCom = p.NumPreseCom;
        const std::int16_t preseGio = p.NumPreseGio;
        const bool iniziata = p.NumGiocate > 0;
        ControllaScelta(g, altro, dado, errori);
        Esegui(g, evento);
        ++bilancio.eventi;
        if (evento.Tipo == TipoEvento::NuovaPartita && iniziata) {
            ++bilancio.abbandonate;
        }
        for (const std::string& v : Violazioni(g)) {
            errori.push_back(v + " (event " + std::to_string(bilancio.eventi) + ")");
        }
        // The k-th trick of a side fills thumbnails 2k - 1 and 2k, computer's card first.
        const Controlli& c = g.controlli;
        if (p.NumPreseCom == preseCom + 2 &&
            (c.imgCpresa[preseCom + 1].Figura != c.img_Com.Figura ||
             c.imgCpresa[preseCom + 2].Figura != c.img_Gio.Figura)) {
            errori.push_back("the computer's thumbnails out of order");
        }
        if (p.NumPreseGio == preseGio + 2 &&
            (c.imgGpresa[preseGio + 1].Figura != c.img_Com.Figura ||
             c.imgGpresa[preseGio + 2].Figura != c.img_Gio.Figura)) {
            errori.push_back("the player's thumbnails out of order");
        }
        if (p.CarteDaGiocare == 0 && c.lblRisTot.Visible) {
            ++bilancio.finite;
            if (p.PuntiCom + p.PuntiGio != 120 || p.NumPreseCom + p.NumPreseGio != 40) {
                errori.push_back("a game ended without 120 points and 40 cards taken");
            }
            if (!c.frameCarteUscite.Visible) {
                errori.push_back("the end of a game did not open the taken-cards view");
            }
            MenuNuovaPartita(g);
        }
    }
    return bilancio;
}

// Eight runs of 1,500 games each, so that CTest can play them side by side.
class Proprieta : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(Proprieta, PartiteACasoRispettanoGliInvarianti) {
    Bilancio totale;
    for (std::uint64_t seme = GetParam() * 3 + 1; seme <= GetParam() * 3 + 3; ++seme) {
        std::vector<std::string> errori;
        const Bilancio b = Gioca(seme, 500, errori);
        for (const std::string& errore : errori) {
            ADD_FAILURE() << "seed " << seme << ": " << errore;
        }
        ASSERT_TRUE(errori.empty());
        totale.finite += b.finite;
        totale.abbandonate += b.abbandonate;
        totale.eventi += b.eventi;
    }
    EXPECT_EQ(totale.finite, 1500);
    EXPECT_GT(totale.abbandonate, 0) << "new deals mid-game were exercised";
    RecordProperty("events", static_cast<int>(totale.eventi));
}

INSTANTIATE_TEST_SUITE_P(Semi, Proprieta, ::testing::Range<std::uint64_t>(0, 8));

} // namespace
} // namespace sorvanta
