// Whole-process start-up of the table window against an empty Qt window of the same size with
// the same menus, both joining the accessibility bus as the game does: the time from entering
// main to the first frame painted, and the peak resident memory. Usage: avvio_finestra
// sorvanta|vuota [seed [screenshot.png]]; with a seed the deal, and so the pictures of the first
// frame, are the same on every run. Run it many times and compare the medians
// (bench/misura_avvio.sh does), or count its instructions (bench/conta_istruzioni.sh).
#include "table/ambiente_qt.h"
#include "table/frm_sorvanta.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

int main(int argc, char** argv) {
    QElapsedTimer orologio;
    orologio.start();
    // Both windows join the accessibility bus from the start as the game does, so that where a
    // bus is present each pays for its registration.
    sorvanta::UnisciBusAccessibilita();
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
        finestra = std::make_unique<sorvanta::frmSorvanta>(
            argc > 2 ? sorvanta::CasualeDaSeme(std::strtoull(argv[2], nullptr, 10))
                     : sorvanta::CasualeDaOrario());
    }
    finestra->show();
    // A minute, as the window tests wait on a loaded machine.
    if (!QTest::qWaitForWindowExposed(finestra.get(), 60000)) {
        return 1;
    }
    // The exposure painted the whole window into its backing store and flushed it: the first
    // frame a player sees. Anything still pending is painted now. A grab() here would paint a
    // second frame, and send the hidden menus the resize events that only opening them needs.
    QCoreApplication::sendPostedEvents();
    const double millisecondi = static_cast<double>(orologio.nsecsElapsed()) / 1e6;
    // The wall clock at the first frame, so that a script can count from before exec.
    timespec adesso{};
    clock_gettime(CLOCK_REALTIME, &adesso);
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    // Last, whether Qt's bridge had joined an accessibility bus by the first frame.
    std::printf("%s %.1f ms %ld kB %lld%09ld %d\n", vuota ? "vuota" : "sorvanta", millisecondi,
                uso.ru_maxrss, static_cast<long long>(adesso.tv_sec), adesso.tv_nsec,
                QAccessible::isActive() ? 1 : 0);
    if (argc > 3) {
        // A screenshot to look at: the window as the screen shows it, which must be the window
        // painted afresh.
        const QImage fotogramma = finestra->screen()->grabWindow(finestra->winId()).toImage();
        if (fotogramma != finestra->grab().toImage().convertToFormat(fotogramma.format())) {
            std::fprintf(stderr, "the first frame is not the whole window\n");
            return 1;
        }
        fotogramma.save(QString::fromLocal8Bit(argv[3]));
    }
    return 0;
}
