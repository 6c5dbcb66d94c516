// Builds the information box; the window decides how it is shown.
#include "table/informazioni.h"

#include "core/gioco.h"

#include <QLabel>

#include <algorithm>

namespace sorvanta {

QString TestoBoxInformazioni() {
    // A label would draw the carriage return as a glyph of its own.
    return QString::fromStdString(TestoInformazioni())
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::unique_ptr<QMessageBox> CreaBoxInformazioni(QWidget* genitore) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("Sorvanta"),
                                             TestoBoxInformazioni(), QMessageBox::Ok, genitore);
    box->setObjectName(QStringLiteral("boxInformazioni"));
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    // The box wraps text wider than half the screen; a label as wide as the longest line keeps
    // each of the seven lines whole.
    if (auto* etichetta = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        etichetta->ensurePolished();
        int larghezza = 0;
        for (const QString& riga : box->text().split(QLatin1Char('\n'))) {
            larghezza = std::max(larghezza, etichetta->fontMetrics().horizontalAdvance(riga));
        }
        etichetta->setMinimumWidth(larghezza + 2);
    }
    return box;
}

} // namespace sorvanta
