// The names are the card texts without their padding blanks, built from the picture the place
// shows, so that a computer's card turned face up is named by its face.
#include "core/nomi_posti.h"

#include "core/carte.h"
#include "core/gioco.h"

namespace sorvanta {

namespace {

std::string SenzaSpazi(const std::string& testo) {
    const auto inizio = testo.find_first_not_of(' ');
    if (inizio == std::string::npos) {
        return {};
    }
    return testo.substr(inizio, testo.find_last_not_of(' ') - inizio + 1);
}

bool Faccia(std::int16_t figura) {
    return figura >= 1 && figura <= 40;
}

// The inverse of FiguraCarta.
std::int16_t ValoreDi(std::int16_t figura) {
    return static_cast<std::int16_t>((figura - 1) % 10 + 1);
}
std::int16_t SemeDi(std::int16_t figura) {
    return static_cast<std::int16_t>((figura - 1) / 10 + 1);
}

} // namespace

std::string NomePosto(const Gioco& gioco, Posto posto, const Immagine& immagine) {
    const Partita& p = gioco.partita;
    const std::int16_t figura = immagine.Figura;
    if (figura == FiguraNessuna) {
        return {};
    }
    switch (posto) {
    case Posto::Mazzo:
        return SenzaSpazi(immagine.Tooltip) + " - " + std::to_string(p.CarteMazzo) + " carte";
    case Posto::Mucchio:
        return SenzaSpazi(immagine.Tooltip);
    case Posto::Sorvanta:
        if (Faccia(figura)) {
            return SenzaSpazi(DidascaliaSorvanta(p, ValoreDi(figura), SemeDi(figura)));
        }
        break;
    case Posto::Carta:
        if (Faccia(figura)) {
            return SenzaSpazi(DidascaliaCarta(p, ValoreDi(figura), SemeDi(figura)));
        }
        if (figura == FiguraDorso) {
            return SenzaSpazi(DidascaliaCoperta);
        }
        break;
    }
    return {};
}

} // namespace sorvanta
