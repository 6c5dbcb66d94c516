// Maps a library picture number to the resource path of its SVG file.
#include "assets/nomi_figure.h"

#include "core/carte.h"

#include <array>

namespace sorvanta {

namespace {

// Two special numbers get fixed paths, while 1 to 40 is split arithmetically into one index per
// table, so reordering either table would change which picture a number names.
constexpr std::array<const char*, 4> FileSemi = {"spadi", "coppe", "denari", "bastoni"};
constexpr std::array<const char*, 10> FileValori = {"asse", "due",   "tre",   "quattro", "cinque",
                                                    "sei",  "sette", "fante", "cavallo", "re"};

} // namespace

std::string PercorsoFigura(std::int16_t figura) {
    if (figura == FiguraDorso) {
        return ":/carte/dorso.svg";
    }
    if (figura == FiguraGabola) {
        return ":/carte/gabola.svg";
    }
    if (figura < 1 || figura > 40) {
        return {};
    }
    // Subtracting 1 first keeps each suit's tenth card in its own suit: 20 becomes 19, giving
    // indexes 1 and 9, "coppe_re".
    const int seme = (figura - 1) / 10;
    const int valore = (figura - 1) % 10;
    return std::string(":/carte/") + FileSemi[seme] + "_" + FileValori[valore] + ".svg";
}

} // namespace sorvanta
