// The cost of one click on the table window, from the mouse event to the repaint done: a play of
// one of the player's cards, and the click on the stock that collects a trick and refills the
// hands. Each measured click is reached by unmeasured ones through whole games on a fixed seed;
// the time is the manual time of each iteration, offscreen.
#include "core/eventi.h"
#include "table/frm_sorvanta.h"
#include "table/lettore/nome_controllo.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

using namespace sorvanta;

bool Secondario(const Evento& e) {
    return e.Tipo == TipoEvento::ImgCom || (e.Tipo == TipoEvento::ImgGio && e.Indice == 0);
}

class Tavolo {
  public:
    Tavolo() : finestra_(std::make_unique<frmSorvanta>(CasualeDaSeme(1))) {
        finestra_->show();
        // A minute, as the window tests wait on a loaded machine.
        if (!QTest::qWaitForWindowExposed(finestra_.get(), 60000)) {
            std::fprintf(stderr, "click_finestra: the window was never exposed\n");
            std::exit(1);
        }
    }

    // Clicks through the game, unmeasured, until a click of the kind is possible; then makes
    // that click and returns its time in seconds, the repaint included.
    double Prossimo(bool (*voluto)(const Gioco&, const Evento&)) {
        for (;;) {
            const auto possibili = ClickPossibili(finestra_->gioco().controlli);
            if (possibili.empty()) {
                NuovaPartita();
                continue;
            }
            for (const Evento& e : possibili) {
                if (voluto(finestra_->gioco(), e)) {
                    QElapsedTimer orologio;
                    orologio.start();
                    Clicca(e);
                    return static_cast<double>(orologio.nsecsElapsed()) / 1e9;
                }
            }
            // The player's side of the game, never the computer's own cards nor the piles, which
            // only open the view: when nothing else is left the game is over, and a new one starts.
            std::optional<Evento> scelto;
            for (const Evento& e : possibili) {
                if (!scelto && !Secondario(e)) {
                    scelto = e;
                }
            }
            if (!scelto) {
                NuovaPartita();
                continue;
            }
            Clicca(*scelto);
        }
    }

  private:
    void NuovaPartita() {
        finestra_->findChild<QAction*>(QStringLiteral("nmuFilePartita"))->trigger();
        Ridisegna();
    }

    void Clicca(const Evento& e) {
        QWidget* w = finestra_->findChild<QWidget*>(NomeControllo(e));
        QTest::mouseClick(finestra_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          w->mapTo(finestra_.get(), w->rect().center()));
        Ridisegna();
    }

    // The repaint the click asked for, done now rather than on the next turn of the event loop.
    static void Ridisegna() { QCoreApplication::sendPostedEvents(); }

    std::unique_ptr<frmSorvanta> finestra_;
};

// One window for every benchmark, made after the application and gone before it.
std::unique_ptr<Tavolo> condiviso;

Tavolo& Condiviso() {
    if (!condiviso) {
        condiviso = std::make_unique<Tavolo>();
    }
    return *condiviso;
}

void Misura(benchmark::State& stato, bool (*voluto)(const Gioco&, const Evento&)) {
    Tavolo& tavolo = Condiviso();
    for (auto _ : stato) {
        stato.SetIterationTime(tavolo.Prossimo(voluto));
    }
}

void BM_Giocata(benchmark::State& stato) {
    Misura(stato, [](const Gioco&, const Evento& e) {
        return e.Tipo == TipoEvento::ImgGio && e.Indice > 0;
    });
}

void BM_MazzoConPesca(benchmark::State& stato) {
    Misura(stato, [](const Gioco& g, const Evento& e) {
        return e.Tipo == TipoEvento::ImgCarte && g.partita.CarteMazzo > 0;
    });
}

} // namespace

BENCHMARK(BM_Giocata)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MazzoConPesca)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication applicazione(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    condiviso.reset();
    return 0;
}
