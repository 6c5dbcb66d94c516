// Google Benchmark of the computer player: one decision on lead and reply positions taken from
// real games, and one whole headless game against each opponent.
#include "avversari.h"
#include "computer/scelta_computer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using namespace sorvanta;
using namespace sorvanta::simulazione;

struct Posizioni {
    std::vector<Partita> uscite;
    std::vector<Partita> risposte;
};

// Every position at which the computer played in 200 games against the random player.
const Posizioni& PosizioniVere() {
    static const Posizioni posizioni = [] {
        Posizioni raccolte;
        for (std::uint64_t seme = 1; seme <= 200; ++seme) {
            GiocaPartita(seme, GiocatoreCasuale, [&](const Gioco& gioco) {
                auto& dove = gioco.partita.Mano == "C" ? raccolte.uscite : raccolte.risposte;
                dove.push_back(gioco.partita);
            });
        }
        return raccolte;
    }();
    return posizioni;
}

void Decisione(benchmark::State& stato, const std::vector<Partita>& posizioni) {
    const Casuale casuale = CasualeDaSeme(7);
    std::size_t i = 0;
    for (auto _ : stato) {
        const Partita& partita = posizioni[i];
        benchmark::DoNotOptimize(SceltaComputer(partita, casuale, 1, partita.Mano));
        i = i + 1 == posizioni.size() ? 0 : i + 1;
    }
    stato.counters["posizioni"] = static_cast<double>(posizioni.size());
}

void BM_SceltaUscita(benchmark::State& stato) {
    Decisione(stato, PosizioniVere().uscite);
}
void BM_SceltaRisposta(benchmark::State& stato) {
    Decisione(stato, PosizioniVere().risposte);
}

void Partite(benchmark::State& stato, const Avversario& avversario) {
    std::uint64_t seme = 1;
    for (auto _ : stato) {
        benchmark::DoNotOptimize(GiocaPartita(seme++, avversario));
    }
}

void BM_PartitaControCasuale(benchmark::State& stato) {
    Partite(stato, GiocatoreCasuale);
}
void BM_PartitaControAvido(benchmark::State& stato) {
    Partite(stato, GiocatoreAvido);
}

BENCHMARK(BM_SceltaUscita);
BENCHMARK(BM_SceltaRisposta);
BENCHMARK(BM_PartitaControCasuale);
BENCHMARK(BM_PartitaControAvido);

} // namespace

BENCHMARK_MAIN();
