// Only the roles set here are fixed; every other role keeps following the application.
#include "table/tavolozza.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sorvanta {

namespace {

constexpr QPalette::ColorGroup Gruppi[] = {QPalette::Active, QPalette::Inactive,
                                           QPalette::Disabled};

// Undoes the sRGB gamma on each channel before weighting it. The weights add up to 1, so black
// gives 0 and white gives 1.
double Luminanza(const QColor& colore) {
    auto lineare = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(colore.redF()) + 0.7152 * lineare(colore.greenF()) +
           0.0722 * lineare(colore.blueF());
}

} // namespace

bool TemaScuro(const QPalette& piattaforma) {
    return piattaforma.color(QPalette::Window).lightness() <
           piattaforma.color(QPalette::WindowText).lightness();
}

// The order of the arguments does not matter. The 0.05 keeps the divisor above zero: white on
// black is 1.05 / 0.05 = 21.
double Contrasto(const QColor& a, const QColor& b) {
    const double la = Luminanza(a);
    const double lb = Luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ColoreLeggibile(const QColor& testo, const QColor& sfondo, double minimo) {
    // The braces choose the list overload; without them this function would call itself without
    // end.
    return ColoreLeggibile(testo, {sfondo}, minimo);
}

QColor ColoreLeggibile(const QColor& testo, std::initializer_list<QColor> sfondi, double minimo) {
    // Only the dark backgrounds ask for a lighter tone.
    std::vector<QColor> scuri;
    for (const QColor& sfondo : sfondi) {
        // White and black contrast equally at a luminance of about 0.18, so a background below
        // that counts as dark.
        if (Contrasto(sfondo, Qt::white) > Contrasto(sfondo, Qt::black)) {
            scuri.push_back(sfondo);
        }
    }
    auto leggibile = [&](const QColor& colore) {
        // With no dark background the list is empty and all_of is true, so testo comes back
        // unchanged.
        return std::all_of(scuri.begin(), scuri.end(), [&](const QColor& sfondo) {
            return Contrasto(colore, sfondo) >= minimo;
        });
    };
    if (leggibile(testo)) {
        return testo;
    }
    // One step of lightness at a time, the hue kept; white reaches 4.5 to 1 on any background
    // darker than the middle grey.
    for (int l = testo.lightness() + 1; l <= 255; ++l) {
        // The alpha of testo is not carried over: a lightened tone is opaque.
        const QColor colore = QColor::fromHsl(testo.hslHue(), testo.hslSaturation(), l);
        if (leggibile(colore)) {
            return colore;
        }
    }
    // Reached when even white misses minimo on some dark background; the result may then fall
    // short of it.
    return Qt::white;
}

QPalette TavolozzaTavolo(const QPalette& piattaforma) {
    QPalette tavolozza;
    // Decided once, so that the three groups cannot mix black text with the platform's own.
    const bool scura = TemaScuro(piattaforma);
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
        // Document colours move to the window roles group by group, so disabled text keeps the
        // platform's greyed tone.
        tavolozza.setColor(gruppo, QPalette::Window, piattaforma.color(gruppo, QPalette::Base));
        tavolozza.setColor(gruppo, QPalette::WindowText, piattaforma.color(gruppo, QPalette::Text));
    }
    return tavolozza;
}

} // namespace sorvanta
