// The information box: a warning box titled "Sorvanta" with one OK button and the game's text.
#pragma once

#include <QMessageBox>

#include <memory>

namespace sorvanta {

std::unique_ptr<QMessageBox> CreaBoxInformazioni(QWidget* genitore);

// The text of the box as shown: the game's lines, with CR LF turned into plain line breaks.
QString TestoBoxInformazioni();

} // namespace sorvanta
