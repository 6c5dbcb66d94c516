// The invariants that hold between any two events of a game, checked on the record and on the
// controls together. Each violation comes back as a sentence.
#pragma once

#include "core/gioco.h"

#include <string>
#include <vector>

namespace sorvanta::copione {

std::vector<std::string> Violazioni(const Gioco& gioco);

} // namespace sorvanta::copione
