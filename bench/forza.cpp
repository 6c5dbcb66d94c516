// The strength of the computer player: N games against a uniformly random player and N against
// the greedy player, with the wins, draws and losses of the computer and its mean points.
//
//   forza [N] [seme]   N games per opponent (100000), game i dealt from seed seme + i (1)
#include "avversari.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace sorvanta;
using namespace sorvanta::simulazione;

struct Conti {
    std::int64_t vittorie = 0;
    std::int64_t pareggi = 0;
    std::int64_t sconfitte = 0;
    std::int64_t punti = 0;
    std::int64_t puntiQuadrati = 0;

    void Aggiungi(const Conti& altro) {
        vittorie += altro.vittorie;
        pareggi += altro.pareggi;
        sconfitte += altro.sconfitte;
        punti += altro.punti;
        puntiQuadrati += altro.puntiQuadrati;
    }
};

// Games are handed out by index, so the totals do not depend on the number of threads.
Conti Gioca(const Avversario& avversario, std::int64_t partite, std::uint64_t seme) {
    const unsigned fili = std::max(1U, std::thread::hardware_concurrency());
    std::vector<Conti> parziali(fili);
    std::vector<std::thread> lavoratori;
    for (unsigned f = 0; f < fili; ++f) {
        lavoratori.emplace_back([&, f] {
            Conti& conti = parziali[f];
            for (std::int64_t i = f; i < partite; i += fili) {
                const Esito esito = GiocaPartita(seme + static_cast<std::uint64_t>(i), avversario);
                if (esito.PuntiCom > esito.PuntiGio) {
                    ++conti.vittorie;
                } else if (esito.PuntiCom == esito.PuntiGio) {
                    ++conti.pareggi;
                } else {
                    ++conti.sconfitte;
                }
                conti.punti += esito.PuntiCom;
                conti.puntiQuadrati += std::int64_t{esito.PuntiCom} * esito.PuntiCom;
            }
        });
    }
    Conti totale;
    for (unsigned f = 0; f < fili; ++f) {
        lavoratori[f].join();
        totale.Aggiungi(parziali[f]);
    }
    return totale;
}

// "k (p% [lo%, hi%])" with the Wilson score interval at 95%.
std::string Proporzione(std::int64_t k, std::int64_t n) {
    const double z = 1.959963984540054;
    const double nn = static_cast<double>(n);
    const double p = static_cast<double>(k) / nn;
    const double centro = (p + z * z / (2 * nn)) / (1 + z * z / nn);
    const double mezzo = z / (1 + z * z / nn) * std::sqrt(p * (1 - p) / nn + z * z / (4 * nn * nn));
    char testo[96];
    std::snprintf(testo, sizeof testo, "%lld (%.2f%% [%.2f%%, %.2f%%])", static_cast<long long>(k),
                  100 * p, 100 * (centro - mezzo), 100 * (centro + mezzo));
    return testo;
}

void Stampa(const char* nome, const Conti& c, std::int64_t n) {
    const double nn = static_cast<double>(n);
    const double media = static_cast<double>(c.punti) / nn;
    const double varianza =
        n > 1 ? (static_cast<double>(c.puntiQuadrati) - nn * media * media) / (nn - 1) : 0.0;
    const double mezzo = 1.959963984540054 * std::sqrt(varianza / nn);
    std::printf("avversario %s: vittorie %s pareggi %s sconfitte %s punti medi %.2f [%.2f, %.2f]\n",
                nome, Proporzione(c.vittorie, n).c_str(), Proporzione(c.pareggi, n).c_str(),
                Proporzione(c.sconfitte, n).c_str(), media, media - mezzo, media + mezzo);
}

} // namespace

int main(int argc, char** argv) {
    const std::int64_t partite = argc > 1 ? std::atoll(argv[1]) : 100000;
    const std::uint64_t seme = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    if (partite <= 0) {
        std::fprintf(stderr, "uso: forza [partite] [seme]\n");
        return 2;
    }
    std::printf("forza: %lld partite per avversario, semi da %llu, punti del computer su 120\n",
                static_cast<long long>(partite), static_cast<unsigned long long>(seme));
    Stampa("casuale", Gioca(GiocatoreCasuale, partite, seme), partite);
    Stampa("avido", Gioca(GiocatoreAvido, partite, seme), partite);
    return 0;
}
