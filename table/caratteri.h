// The table's font face, "MS Sans Serif", or the first installed of the metric-close faces that
// stand in for it, resolved once so that no font request searches the substitutes again.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace sorvanta {

inline constexpr const char* FacciaTavolo = "MS Sans Serif";

// The line printed at start-up when neither the face nor any stand-in is installed.
inline constexpr const char* AvvisoSenzaCaratteri =
    "sorvanta: no font for the table is installed, its texts may not show; install the package "
    "fonts-liberation";

// The faces tried in order when "MS Sans Serif" is missing.
QStringList SostitutiFaccia();

// The first of "MS Sans Serif" and its stand-ins among the given installed families; empty when
// none of them is installed.
QString ScegliFaccia(const QStringList& installate);

// Resolves the face once for the whole application from the installed families; when none of
// them is installed, prints AvvisoSenzaCaratteri on the standard error and leaves the choice to
// the platform. Call it before the first font of the table is made.
void RisolviFaccia();

// The table's face at a pixel size of the 96-dpi layout (8.25 pt is 11 pixels, 18 pt is 24).
QFont Carattere(int pixel, bool grassetto);

} // namespace sorvanta
