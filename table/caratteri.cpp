// Sizes are set in pixels: the layout is in pixels, and a point size would follow the screen's
// logical dpi and stop fitting the labels' boxes. The face is looked up once among the families
// already listed: a missing family asked of the font database is searched for again, through
// every substitute, for each size and weight.
#include "table/caratteri.h"

#include <QFontDatabase>

#include <cstdio>

namespace sorvanta {

namespace {

QString& Faccia() {
    static QString faccia;
    return faccia;
}

} // namespace

QStringList SostitutiFaccia() {
    return {"Microsoft Sans Serif", "Liberation Sans", "Arimo", "Arial",
            "Nimbus Sans",          "DejaVu Sans"};
}

QString ScegliFaccia(const QStringList& installate) {
    QStringList candidate = SostitutiFaccia();
    candidate.prepend(QString::fromLatin1(FacciaTavolo));
    for (const QString& faccia : candidate) {
        if (installate.contains(faccia, Qt::CaseInsensitive)) {
            return faccia;
        }
    }
    return {};
}

void RisolviFaccia() {
    static const bool risolta = [] {
        Faccia() = ScegliFaccia(QFontDatabase::families());
        if (Faccia().isEmpty()) {
            std::fprintf(stderr, "%s\n", AvvisoSenzaCaratteri);
            Faccia() = QString::fromLatin1(FacciaTavolo);
        }
        return true;
    }();
    (void)risolta;
}

QFont Carattere(int pixel, bool grassetto) {
    RisolviFaccia();
    QFont carattere(Faccia());
    carattere.setPixelSize(pixel);
    carattere.setWeight(grassetto ? QFont::Bold : QFont::Normal);
    carattere.setItalic(false);
    carattere.setUnderline(false);
    return carattere;
}

} // namespace sorvanta
