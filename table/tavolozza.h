// The colours of the window: the table is a fixed light surface whatever the desktop's theme,
// while the taken-cards view takes the platform's document colours.
#pragma once

#include <QColor>
#include <QPalette>

#include <initializer_list>

namespace sorvanta {

inline constexpr QRgb ColoreTavolo = 0xC0FFFF;

// The table and its two area panels: #C0FFFF, with the platform's text colours where the
// platform's own window is light. A dark theme's light text would vanish on the table, so
// there the texts are black and the greyed ones #808080, as on the light desktops the table was
// drawn for.
QPalette TavolozzaTavolo(const QPalette& piattaforma);

// The taken-cards view: the background and text of a document window (Base and Text), white
// and black in a default theme.
QPalette TavolozzaCarteUscite(const QPalette& piattaforma);

// True where the platform's window is darker than its text.
bool TemaScuro(const QPalette& piattaforma);

// The contrast of two colours by their relative luminance: 1 for the same, 21 for black on white.
double Contrasto(const QColor& a, const QColor& b);

// On a dark background, the tone of testo's hue and saturation nearest to it that stands out
// from sfondo by at least minimo, lighter than testo; testo itself where it stands out already,
// and on a light background, where a lighter tone would only read worse.
QColor ColoreLeggibile(const QColor& testo, const QColor& sfondo, double minimo);

// The same against every background a text is drawn on, such as a window's colour while it is
// active and while it is not: the nearest tone that stands out from each dark one.
QColor ColoreLeggibile(const QColor& testo, std::initializer_list<QColor> sfondi, double minimo);

} // namespace sorvanta
