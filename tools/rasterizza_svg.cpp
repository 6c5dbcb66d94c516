// Build step: renders SVG pictures into PNG files at given pixel sizes, the same way the table
// renders them at run time, so that a picture made here and one made by the window agree.
// Usage: rasterizza_svg <in.svg> <out.png> <width> <height> [<in.svg> <out.png> <w> <h>]...
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool Rasterizza(const QString& svg, const QString& png, int larghezza, int altezza) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || larghezza <= 0 || altezza <= 0) {
        std::fprintf(stderr, "rasterizza_svg: cannot render %s at %dx%d\n", qPrintable(svg),
                     larghezza, altezza);
        return false;
    }
    QImage immagine(larghezza, altezza, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    renderer.render(&pittore, QRectF(0, 0, larghezza, altezza));
    pittore.end();
    if (!immagine.save(png, "PNG")) {
        std::fprintf(stderr, "rasterizza_svg: cannot write %s\n", qPrintable(png));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // No window is opened; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    const QStringList argomenti = QGuiApplication::arguments();
    if (argomenti.size() < 5 || (argomenti.size() - 1) % 4 != 0) {
        std::fprintf(stderr, "usage: rasterizza_svg <in.svg> <out.png> <width> <height>...\n");
        return 2;
    }
    for (qsizetype i = 1; i + 3 < argomenti.size(); i += 4) {
        if (!Rasterizza(argomenti[i], argomenti[i + 1], argomenti[i + 2].toInt(),
                        argomenti[i + 3].toInt())) {
            return 1;
        }
    }
    return 0;
}
