// Whole-process start-up of the table window against an empty Qt window of the same size with
// the same menus: the time from entering main to the first frame painted. Run it many times and
// compare the medians (bench/misura_avvio.sh does).
#include "table/frm_sorvanta.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    QElapsedTimer orologio;
    orologio.start();
    QApplication app(argc, argv);
    const bool vuota = argc > 1 && std::strcmp(argv[1], "vuota") == 0;
    std::unique_ptr<QMainWindow> finestra;
    if (vuota) {
        finestra = std::make_unique<QMainWindow>();
        auto* centro = new QWidget;
        centro->setFixedSize(529, 474);
        finestra->setCentralWidget(centro);
        for (const char* menu : {"File", "Opzioni", "?"}) {
            finestra->menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("x"));
        }
    } else {
        finestra = std::make_unique<sorvanta::frmSorvanta>(sorvanta::CasualeDaOrario());
    }
    finestra->show();
    if (!QTest::qWaitForWindowExposed(finestra.get())) {
        return 1;
    }
    finestra->grab(); // one whole paint, the first frame a player sees
    std::printf("%s %.1f ms\n", vuota ? "vuota" : "sorvanta",
                static_cast<double>(orologio.nsecsElapsed()) / 1e6);
    return 0;
}
