// The check behind the game's preconditions.
#include "core/verifica.h"

#include <cstdio>
#include <cstdlib>

namespace sorvanta {

void Verifica(bool condizione, const char* invariante) {
    if (condizione) {
        return;
    }
    std::fprintf(stderr, "Sorvanta: broken invariant: %s\n", invariante);
    std::fflush(stderr);
    std::abort();
}

} // namespace sorvanta
