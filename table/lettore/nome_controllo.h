// The name of the window's control that a click event of the game comes from.
#pragma once

#include "core/eventi.h"

#include <QString>

namespace sorvanta {

// "imgGio(i)", "imgCom(i)", "lblCom", "img_Carte" or "cmdChiudi"; empty for a menu command.
QString NomeControllo(const Evento& evento);

} // namespace sorvanta
