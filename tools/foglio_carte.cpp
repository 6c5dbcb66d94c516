// Renders all 43 card pictures into two contact sheets, foglio-1x.png and foglio-3x.png, for
// review; fails if Qt SVG reports anything while drawing them.
#include "assets/nomi_figure.h"
#include "table/ambiente_qt.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Global because Qt's message handler is a plain function that carries no state; main reads it
// once both sheets are drawn.
int MessaggiSvg = 0;

// Prints every message but counts only those whose category starts with qt.svg, subcategories
// included.
void ContaMessaggi(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (contesto.category != nullptr && QByteArray(contesto.category).startsWith("qt.svg")) {
        ++MessaggiSvg;
    }
    std::fprintf(stderr, "%s\n", qPrintable(testo));
    if (tipo == QtFatalMsg) {
        std::abort();
    }
}

struct Posto {
    QString percorso;
    int colonna;
    int riga;
};

// Four rows of faces, Spadi to Bastoni, then the back, the blank card and the icon.
std::vector<Posto> Posti() {
    std::vector<Posto> posti;
    // Ten figures to a row: figure 23 gives (23 - 1) % 10 = 2 and (23 - 1) / 10 = 2, so column 2,
    // row 2, both counted from 0.
    for (std::int16_t figura = 1; figura <= 40; ++figura) {
        posti.push_back({QString::fromStdString(sorvanta::PercorsoFigura(figura)),
                         (figura - 1) % 10, (figura - 1) / 10});
    }
    posti.push_back({QString::fromStdString(sorvanta::PercorsoFigura(0)), 0, 4});
    posti.push_back({QString::fromStdString(sorvanta::PercorsoFigura(41)), 1, 4});
    posti.push_back({QString::fromLatin1(sorvanta::PercorsoIcona), 2, 4});
    return posti;
}

constexpr int Cella = 66;
constexpr int AltezzaCella = 98;
constexpr int Margine = 8;

// Scales the geometry, not a finished image, so each SVG is drawn anew at the larger size. The
// sheet is 676 by 506 pixels at scale 1 and 2028 by 1518 at scale 3. A picture that does not load
// leaves its cell empty and makes the result false, but the others are still drawn.
bool Disegna(const std::vector<Posto>& posti, int scala, const QString& file) {
    QImage foglio((Margine * 2 + Cella * 10) * scala, (Margine * 2 + AltezzaCella * 5) * scala,
                  QImage::Format_ARGB32_Premultiplied);
    foglio.fill(QColor(0xC0, 0xFF, 0xFF));
    QPainter pittore(&foglio);
    bool tutte = true;
    for (const Posto& posto : posti) {
        QSvgRenderer disegno(posto.percorso);
        if (!disegno.isValid()) {
            std::fprintf(stderr, "cannot load %s\n", qPrintable(posto.percorso));
            tutte = false;
            continue;
        }
        const QSize misura = disegno.defaultSize();
        // The picture keeps its own size from the cell's top left corner, so one larger than 66 by
        // 98 would run into its neighbours.
        const QRectF dove((Margine + posto.colonna * Cella) * scala,
                          (Margine + posto.riga * AltezzaCella) * scala, misura.width() * scala,
                          misura.height() * scala);
        disegno.render(&pittore, dove);
        if (posto.percorso == QString::fromLatin1(sorvanta::PercorsoIcona)) {
            // The icon again at half size, as a title bar shows it.
            disegno.render(&pittore,
                           QRectF(dove.right() + 8 * scala, dove.top(),
                                  misura.width() * scala / 2.0, misura.height() * scala / 2.0));
        }
    }
    pittore.end();
    // Saving comes first in the condition, so the sheet is written even with a picture missing.
    return foglio.save(file) && tutte;
}

} // namespace

int main(int argc, char** argv) {
    // Must precede the application object, which chooses its platform as it is built. A platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(ContaMessaggi);
    sorvanta::PreparaAmbienteQt();
    QGuiApplication applicazione(argc, argv);
    const QDir cartella(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    const std::vector<Posto> posti = Posti();
    bool riuscito = Disegna(posti, 1, cartella.filePath("foglio-1x.png"));
    // Disegna stands first so that the second sheet is made even when the first failed.
    riuscito = Disegna(posti, 3, cartella.filePath("foglio-3x.png")) && riuscito;
    if (MessaggiSvg > 0) {
        std::fprintf(stderr, "%d Qt SVG messages\n", MessaggiSvg);
        return 1;
    }
    return riuscito ? 0 : 1;
}
