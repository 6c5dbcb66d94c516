// Build step: renders SVG pictures into PNG files at given pixel sizes, the same way the table
// renders them at run time, so that a picture made here and one made by the window agree.
// Usage: rasterizza_svg <in.svg> <out.png> <width> <height> [<in.svg> <out.png> <w> <h>]...
//        rasterizza_svg --figure <out folder> <sizes.h> <ratios> <icon sides> <in.svg>...
//                       [--icona <icon.svg>]
// The second form renders each picture at its own size for each of the device pixel ratios (a
// comma-separated list, e.g. 1,2), into <out folder>/<name>-<ratio>x.argb32: the pixels exactly as
// the window holds them in memory (premultiplied ARGB, 32 bits each, in the machine's byte order,
// rows with no padding), so that the window uses them with no decoding. Every picture's own size
// goes into a C++ header. The window's icon, when given, is rendered the same way at the square
// sides the window systems ask for (another comma-separated list), into
// <out folder>/<name>-<side>.argb32. Both lists also go into the header.
#include "table/ambiente_qt.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

// A null image when the picture cannot be rendered.
QImage Disegna(QSvgRenderer& renderer, const QString& svg, int larghezza, int altezza) {
    if (!renderer.isValid() || larghezza <= 0 || altezza <= 0) {
        std::fprintf(stderr, "rasterizza_svg: cannot render %s at %dx%d\n", qPrintable(svg),
                     larghezza, altezza);
        return {};
    }
    QImage immagine(larghezza, altezza, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    renderer.render(&pittore, QRectF(0, 0, larghezza, altezza));
    pittore.end();
    return immagine;
}

bool Rasterizza(QSvgRenderer& renderer, const QString& svg, const QString& png, int larghezza,
                int altezza) {
    const QImage immagine = Disegna(renderer, svg, larghezza, altezza);
    if (immagine.isNull()) {
        return false;
    }
    if (!immagine.save(png, "PNG")) {
        std::fprintf(stderr, "rasterizza_svg: cannot write %s\n", qPrintable(png));
        return false;
    }
    return true;
}

bool Scrivi(const QString& percorso, const QByteArray& contenuto) {
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(contenuto) != contenuto.size()) {
        std::fprintf(stderr, "rasterizza_svg: cannot write %s\n", qPrintable(percorso));
        return false;
    }
    return true;
}

int Coppie(const QStringList& argomenti) {
    if (argomenti.size() < 5 || (argomenti.size() - 1) % 4 != 0) {
        std::fprintf(stderr, "usage: rasterizza_svg <in.svg> <out.png> <width> <height>...\n"
                             "       rasterizza_svg --figure <out folder> <sizes.h> <ratios> "
                             "<icon sides> <in.svg>... [--icona <icon.svg>]\n");
        return 2;
    }
    for (qsizetype i = 1; i + 3 < argomenti.size(); i += 4) {
        QSvgRenderer renderer(argomenti[i]);
        if (!Rasterizza(renderer, argomenti[i], argomenti[i + 1], argomenti[i + 2].toInt(),
                        argomenti[i + 3].toInt())) {
            return 1;
        }
    }
    return 0;
}

bool ScriviGrezzo(QSvgRenderer& renderer, const QString& svg, const QString& grezzo, int larghezza,
                  int altezza) {
    const QImage immagine = Disegna(renderer, svg, larghezza, altezza);
    return !immagine.isNull() &&
           Scrivi(grezzo, QByteArray(reinterpret_cast<const char*>(immagine.constBits()),
                                     immagine.sizeInBytes()));
}

// "1,2" as the numbers 1 and 2; empty when any item is not a positive number.
QList<int> Numeri(const QString& elenco) {
    QList<int> numeri;
    for (const QString& voce : elenco.split(QLatin1Char(','))) {
        bool ok = false;
        const int n = voce.toInt(&ok);
        if (!ok || n <= 0) {
            return {};
        }
        numeri.append(n);
    }
    return numeri;
}

void Elenco(QTextStream& righe, const QList<int>& valori) {
    for (qsizetype i = 0; i < valori.size(); ++i) {
        righe << (i == 0 ? "" : ", ") << valori[i];
    }
}

int Figure(const QString& cartella, const QString& intestazione, const QList<int>& rapporti,
           const QList<int>& lati, const QStringList& svg, const QString& icona) {
    QString testo;
    QTextStream righe(&testo);
    righe << "// Written at build time by rasterizza_svg from the card pictures' SVGs.\n"
             "#pragma once\n\nnamespace sorvanta {\n\n"
             "// The device pixel ratios that have a build-time raster of every picture.\n"
             "inline constexpr int RapportiRaster[] = {";
    Elenco(righe, rapporti);
    righe << "};\n\n"
             "// The sides of the window icon's build-time rasters.\n"
             "inline constexpr int LatiIcona[] = {";
    Elenco(righe, lati);
    righe << "};\n\n"
             "struct DimensioneSvg {\n    const char* file;\n    int larghezza;\n    int "
             "altezza;\n};\n\n"
             "// Each picture's own size in logical pixels, as its SVG gives it.\n"
             "inline constexpr DimensioneSvg DimensioniSvg[] = {\n";
    for (const QString& file : svg) {
        QSvgRenderer renderer(file);
        const QSize propria = renderer.defaultSize();
        const QString nome = QFileInfo(file).completeBaseName();
        for (const int r : rapporti) {
            const QString grezzo = QStringLiteral("%1/%2-%3x.argb32").arg(cartella, nome).arg(r);
            if (!ScriviGrezzo(renderer, file, grezzo, propria.width() * r, propria.height() * r)) {
                return 1;
            }
        }
        righe << "    {\"" << QFileInfo(file).fileName() << "\", " << propria.width() << ", "
              << propria.height() << "},\n";
    }
    righe << "};\n\n} // namespace sorvanta\n";
    righe.flush();
    if (!icona.isEmpty()) {
        QSvgRenderer renderer(icona);
        const QString nome = QFileInfo(icona).completeBaseName();
        for (const int lato : lati) {
            const QString grezzo = QStringLiteral("%1/%2-%3.argb32").arg(cartella, nome).arg(lato);
            if (!ScriviGrezzo(renderer, icona, grezzo, lato, lato)) {
                return 1;
            }
        }
    }
    // Rewritten only when it changes, so that its includers do not rebuild for nothing.
    QFile vecchia(intestazione);
    if (vecchia.open(QIODevice::ReadOnly) && vecchia.readAll() == testo.toUtf8()) {
        return 0;
    }
    return Scrivi(intestazione, testo.toUtf8()) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // No window is opened; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    sorvanta::PreparaAmbienteQt();
    QGuiApplication applicazione(argc, argv);
    const QStringList argomenti = QGuiApplication::arguments();
    if (argomenti.size() >= 6 && argomenti[1] == QLatin1String("--figure")) {
        const QList<int> rapporti = Numeri(argomenti[4]);
        const QList<int> lati = Numeri(argomenti[5]);
        if (rapporti.isEmpty() || lati.isEmpty()) {
            std::fprintf(stderr, "rasterizza_svg: the ratios and the icon sides are lists such "
                                 "as 1,2\n");
            return 2;
        }
        QStringList svg = argomenti.mid(6);
        QString icona;
        if (const qsizetype i = svg.indexOf(QLatin1String("--icona")); i >= 0) {
            if (i + 2 != svg.size()) {
                std::fprintf(stderr, "rasterizza_svg: --icona takes one SVG, last\n");
                return 2;
            }
            icona = svg[i + 1];
            svg = svg.first(i);
        }
        return Figure(argomenti[2], argomenti[3], rapporti, lati, svg, icona);
    }
    return Coppie(argomenti);
}
