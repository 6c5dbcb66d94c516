// The check behind the game's preconditions. A correct game never fails one; a failed one stops
// the program at once, naming what was broken, instead of running on into an out-of-range read.
#pragma once

namespace sorvanta {

// Prints "Sorvanta: broken invariant: <invariante>" to the standard error and aborts when the
// condition is false.
void Verifica(bool condizione, const char* invariante);

} // namespace sorvanta
