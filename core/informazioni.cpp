// The text of the information box, with the application's own version.
#include "core/gioco.h"
#include "core/versione.h"

namespace sorvanta {

// Builds the text from an array of lines, with the version numbers converted at each call.
std::string TestoInformazioni() {
    const std::string righe[] = {
        "SORVANTA (versione " + std::to_string(VersioneMaggiore) + "." +
            std::to_string(VersioneMinore) + "." + std::to_string(VersioneRevisione) + ")",
        "",
        "Applicazione didattica per simulare il gioco della 'sorvanta'",
        "tra un giocatore e il computer.",
        "(programma ottimizzato per schermo con risoluzione 800 X 600 pixel)",
        "",
        CreditoAutore,
    };
    std::string testo = righe[0];
    // Starting from the second line puts CR LF only between lines: seven entries give six breaks,
    // and the empty entries become blank lines.
    for (std::size_t i = 1; i < std::size(righe); ++i) {
        testo += "\r\n" + righe[i];
    }
    return testo;
}

} // namespace sorvanta
