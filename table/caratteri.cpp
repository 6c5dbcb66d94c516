// Sizes are set in pixels: the layout is in pixels, and a point size would follow the screen's
// logical dpi and stop fitting the labels' boxes.
#include "table/caratteri.h"

namespace sorvanta {

QStringList SostitutiFaccia() {
    return {"Microsoft Sans Serif", "Liberation Sans", "Arimo", "Arial",
            "Nimbus Sans",          "DejaVu Sans"};
}

void RegistraSostituti() {
    static const bool registrati = [] {
        QFont::insertSubstitutions(FacciaTavolo, SostitutiFaccia());
        return true;
    }();
    (void)registrati;
}

QFont Carattere(int pixel, bool grassetto) {
    QFont carattere(FacciaTavolo);
    carattere.setPixelSize(pixel);
    carattere.setWeight(grassetto ? QFont::Bold : QFont::Normal);
    carattere.setItalic(false);
    carattere.setUnderline(false);
    return carattere;
}

} // namespace sorvanta
