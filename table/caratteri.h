// The table's font face, "MS Sans Serif", with the metric-close faces that stand in for it.
#pragma once

#include <QFont>
#include <QStringList>

namespace sorvanta {

inline constexpr const char* FacciaTavolo = "MS Sans Serif";

// The faces tried in order when "MS Sans Serif" is missing.
QStringList SostitutiFaccia();

// Registers the substitutes once for the whole application.
void RegistraSostituti();

// The table's face at a pixel size of the 96-dpi layout (8.25 pt is 11 pixels, 18 pt is 24).
QFont Carattere(int pixel, bool grassetto);

} // namespace sorvanta
