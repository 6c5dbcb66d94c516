// Only the roles set here are fixed; every other role keeps following the application.
#include "table/tavolozza.h"

namespace sorvanta {

namespace {

constexpr QPalette::ColorGroup Gruppi[] = {QPalette::Active, QPalette::Inactive,
                                           QPalette::Disabled};

bool Scura(const QPalette& tavolozza) {
    return tavolozza.color(QPalette::Window).lightness() <
           tavolozza.color(QPalette::WindowText).lightness();
}

} // namespace

QPalette TavolozzaTavolo(const QPalette& piattaforma) {
    QPalette tavolozza;
    const bool scura = Scura(piattaforma);
    for (const auto gruppo : Gruppi) {
        tavolozza.setColor(gruppo, QPalette::Window, QColor(ColoreTavolo));
        QColor testo = piattaforma.color(gruppo, QPalette::WindowText);
        if (scura) {
            testo = gruppo == QPalette::Disabled ? QColor(0x80, 0x80, 0x80) : QColor(Qt::black);
        }
        tavolozza.setColor(gruppo, QPalette::WindowText, testo);
    }
    return tavolozza;
}

QPalette TavolozzaCarteUscite(const QPalette& piattaforma) {
    QPalette tavolozza;
    for (const auto gruppo : Gruppi) {
        tavolozza.setColor(gruppo, QPalette::Window, piattaforma.color(gruppo, QPalette::Base));
        tavolozza.setColor(gruppo, QPalette::WindowText, piattaforma.color(gruppo, QPalette::Text));
    }
    return tavolozza;
}

} // namespace sorvanta
