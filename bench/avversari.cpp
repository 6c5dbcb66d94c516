// The two opponents and the loop of clicks that plays one game to its end.
#include "avversari.h"

#include <cstdlib>
#include <tuple>

namespace sorvanta::simulazione {

namespace {

bool Tiene(const Partita& p, std::int16_t k) {
    return p.CarteGio[k][1] > 0;
}

// Lexicographic cost of the card in slot k; see GiocatoreAvido.
// Within a suit the strength is points then face value, and points already come first.
std::tuple<int, int, int> Costo(const Partita& p, std::int16_t k) {
    const std::int16_t v = p.CarteGio[k][1];
    const std::int16_t s = p.CarteGio[k][2];
    return {p.PuntiValore[v], s == p.SemeSorvanta ? 1 : 0, v};
}

template <typename Ammessa> std::int16_t PiuEconomica(const Partita& p, Ammessa ammessa) {
    std::int16_t scelta = 0;
    for (std::int16_t k = 1; k <= 3; ++k) {
        if (Tiene(p, k) && ammessa(k) && (scelta == 0 || Costo(p, k) < Costo(p, scelta))) {
            scelta = k;
        }
    }
    return scelta;
}

} // namespace

bool Batte(const Partita& p, std::int16_t va, std::int16_t sa, std::int16_t vb, std::int16_t sb) {
    if (sa == sb) {
        const std::int16_t pa = p.PuntiValore[va];
        const std::int16_t pb = p.PuntiValore[vb];
        return pb > pa || (pb == pa && vb > va);
    }
    return sb == p.SemeSorvanta;
}

std::int16_t GiocatoreCasuale(const Partita& p, std::mt19937_64& generatore) {
    std::int16_t tenute[3];
    int n = 0;
    for (std::int16_t k = 1; k <= 3; ++k) {
        if (Tiene(p, k)) {
            tenute[n++] = k;
        }
    }
    return tenute[std::uniform_int_distribution<int>(0, n - 1)(generatore)];
}

std::int16_t GiocatoreAvido(const Partita& p, std::mt19937_64& /*generatore*/) {
    const bool risponde = p.NumGiocate % 2 == 1;
    if (risponde) {
        const std::int16_t presa = PiuEconomica(p, [&](std::int16_t k) {
            return Batte(p, p.ValoreCom, p.SemeCom, p.CarteGio[k][1], p.CarteGio[k][2]);
        });
        if (presa != 0) {
            return presa;
        }
    }
    return PiuEconomica(p, [](std::int16_t) { return true; });
}

Esito GiocaPartita(std::uint64_t seme, const Avversario& avversario,
                   const std::function<void(const Gioco&)>& osserva) {
    Gioco gioco;
    gioco.casuale = CasualeDaSeme(seme);
    std::mt19937_64 generatore(seme ^ 0x9E3779B97F4A7C15ULL);
    Avvio(gioco);
    const Partita& p = gioco.partita;
    const Controlli& c = gioco.controlli;
    for (;;) {
        if (c.img_Carte.Visible && c.img_Carte.Enabled) {
            const bool ultima = p.CarteDaGiocare == 0;
            ClickImgCarte(gioco);
            if (ultima) {
                break;
            }
        } else if (c.lblCom.Enabled) {
            if (osserva) {
                osserva(gioco);
            }
            ClickLblCom(gioco);
        } else if (c.imgGio[1].Enabled || c.imgGio[2].Enabled || c.imgGio[3].Enabled) {
            ClickImgGio(gioco, avversario(p, generatore));
        } else {
            std::abort(); // the turn controller left nothing to click in the middle of a game
        }
    }
    if (p.NumGiocate != 40 || p.PuntiCom + p.PuntiGio != 120) {
        std::abort();
    }
    return {p.PuntiCom, p.PuntiGio};
}

} // namespace sorvanta::simulazione
